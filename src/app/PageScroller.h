// The tool bar row: a panel with a bevel line along its top, and a page scroller that shows
// arrow buttons and scrolls its tool bar sideways when the window is too narrow for it.
#pragma once

#include <QWidget>

class QScrollArea;
class QToolButton;

namespace torvi {

// A panel whose top edge is a grey line with a white one below it.
class TBevelPanel : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* e) override;
};

class TPageScroller : public QWidget {
public:
    // How far one click on an arrow scrolls: one tool button.
    static constexpr int kSchritt = 27;

    explicit TPageScroller(QWidget* parent = nullptr);
    // The scrolled control (the tool bar); owned by the scroller.
    void SetzeInhalt(QWidget* inhalt);
    // How far the content is scrolled to the left, in pixels.
    int Position() const;
    void Rollen(int pixel);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Pfeile();

    QScrollArea* flaeche_;
    QToolButton* links_;
    QToolButton* rechts_;
};

} // namespace torvi
