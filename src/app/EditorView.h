// TEditorView: the scrolling viewport that shows one page editor. It paints only the visible
// part of the page, keeps the page's scroll position in step with its scroll bars, and turns
// Ctrl+wheel into a zoom about the pointer. The page logic stays in TEditor.
#pragma once

#include "editor/Editor.h"

#include <QAbstractScrollArea>
#include <QRubberBand>
#include <functional>

namespace torvi {

class TEditorView : public QAbstractScrollArea {
public:
    // Scroll steps of the arrow buttons, in pixels.
    static constexpr int kSchrittH = 47;
    static constexpr int kSchrittV = 31;

    explicit TEditorView(QWidget* parent = nullptr);

    // The page shown; null shows nothing.
    void SetzeSeite(TEditor* seite);
    TEditor* Seite() const { return seite_; }
    // After the page's zoom, size or scroll position changed: scroll bars and picture.
    void Aktualisieren();

    // Zooms about a viewport pixel so that the page point under it stays there; false when
    // the zoom is at its limit in that direction.
    bool ZoomUm(QPoint pixel, bool hinein);
    // The tool of the page; the view itself handles the zoom tool (6): a click zooms in, a
    // right click out, a dragged frame zooms to the frame.
    void SetzeWerkzeug(int werkzeug);
    static constexpr int kZoomWerkzeug = 6;

    // The view scrolled or zoomed (rulers follow); the pointer moved over the page (page
    // point) or left it (nullopt).
    std::function<void()> OnVerschoben;
    std::function<void(std::optional<TPunkt>, QPoint)> OnZeiger;
    // The colour around the page.
    QColor Umgebung = QColor(0x80, 0x80, 0x80);
    // Drags carrying this type (a library component's element list) are dropped on the page.
    QString AblegeTyp;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    // A gesture whose release may never come (another window took the pointer) is dropped.
    void focusOutEvent(QFocusEvent* e) override;

private:
    void SichtAnSeite();
    void BalkenSetzen();
    // The only place where a pixel of the view becomes a page point.
    TZeigerEreignis Ereignis(const QMouseEvent& e) const;
    void CursorSetzen();

    TEditor* seite_ = nullptr;
    bool setzt_ = false;
    int werkzeug_ = 0;
    std::optional<QPoint> rahmenStart_;
    QRubberBand* rahmen_ = nullptr;
};

} // namespace torvi
