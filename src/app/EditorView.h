// TEditorView: the scrolling viewport that shows one page editor. It paints only the visible
// part of the page, keeps the page's scroll position in step with its scroll bars, and turns
// Ctrl+wheel into a zoom about the pointer. The page logic stays in TEditor.
#pragma once

#include "editor/Editor.h"
#include "editor/SeitenBild.h"

#include <QAbstractScrollArea>
#include <functional>

class QTimer;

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
    // The page changed in a way it did not announce: its picture is painted anew.
    void Neu();

    // Zooms about a viewport pixel so that the page point under it stays there; false when
    // the zoom is at its limit in that direction.
    bool ZoomUm(QPoint pixel, bool hinein);
    // The page pixel under the mouse pointer (outside the view too).
    QPoint ZeigerPixel() const;
    // The page's tool changed: the pointer takes its cursor.
    void SetzeWerkzeug(int werkzeug);
    // The program-wide strong-contrast grid.
    bool KontrastRaster = false;
    // Texts drawn smoothed (the "TextAntiAliasing" setting).
    bool TextGlaettung = false;

    // The view scrolled or zoomed (rulers follow); the pointer left the view (the page's
    // status reports tell where it is while over it).
    std::function<void()> OnVerschoben;
    std::function<void()> OnZeigerWeg;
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
    // One step of scrolling at the view's edge (sicht: viewport pixel); false when none.
    bool AutoRollen(QPoint sicht);

    TEditor* seite_ = nullptr;
    bool setzt_ = false;
    QTimer* rollTimer_ = nullptr;
    // The page's picture, kept while only the figures over it change.
    TSeitenBild bild_;
    std::optional<TCursorArt> cursorArt_;
};

} // namespace torvi
