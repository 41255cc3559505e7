// The patterned splitter handle.
#include "app/MusterSplitter.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSplitterHandle>

namespace torvi {

// The 8 x 8 tile is filled with the face colour and gets four white dots, each with a grey dot one
// pixel to the right and one down, e.g. white at (1,0) and grey at (2,1), so every dot looks
// raised; a brush repeats the tile every 8 pixels.
QImage SplitterMuster(const QColor& flaeche) {
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(flaeche);
    for (const QPoint p : {QPoint(1, 0), QPoint(1, 4), QPoint(4, 2), QPoint(4, 6)})
        bild.setPixelColor(p, Qt::white);
    for (const QPoint p : {QPoint(2, 1), QPoint(2, 5), QPoint(5, 3), QPoint(5, 7)})
        bild.setPixelColor(p, QColor(0x80, 0x80, 0x80));
    return bild;
}

namespace {
class TMusterGriff : public QSplitterHandle {
public:
    using QSplitterHandle::QSplitterHandle;

protected:
    // The tile is rebuilt on every paint from the current palette's button colour, so a palette
    // change shows at the next repaint; only the exposed rectangle is filled.
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        QBrush muster(SplitterMuster(palette().color(QPalette::Button)));
        // The pattern starts at the handle's left edge, wherever the handle is.
        muster.setTransform(QTransform::fromTranslate(0, 0));
        p.fillRect(e->rect(), muster);
    }
};
} // namespace

// Handles are 7 pixels wide, and with collapsing off neither pane can be dragged shut.
TMusterSplitter::TMusterSplitter(QWidget* parent) : QSplitter(Qt::Horizontal, parent) {
    setHandleWidth(7);
    setChildrenCollapsible(false);
}

// The splitter calls this for each handle it inserts, so every handle paints the pattern.
QSplitterHandle* TMusterSplitter::createHandle() {
    return new TMusterGriff(orientation(), this);
}

} // namespace torvi
