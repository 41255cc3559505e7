// The page viewport: scroll bars over a page that may be far larger than any widget.
#include "app/EditorView.h"

#include "surface/PainterSurface.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>

namespace torvi {

TEditorView::TEditorView(QWidget* parent) : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("ScrollBox_Editor"));
    horizontalScrollBar()->setSingleStep(kSchrittH);
    verticalScrollBar()->setSingleStep(kSchrittV);
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(false);
    setFrameShape(QFrame::NoFrame);
}

void TEditorView::SetzeSeite(TEditor* seite) {
    seite_ = seite;
    Aktualisieren();
}

// The page's idea of the visible area: where its control sits and how much of it shows.
void TEditorView::SichtAnSeite() {
    if (!seite_) return;
    seite_->SichtBreite = viewport()->width();
    seite_->SichtHoehe = viewport()->height();
    seite_->Links = -seite_->ScrollPosH;
    seite_->Oben = -seite_->ScrollPosV;
}

void TEditorView::BalkenSetzen() {
    setzt_ = true;
    const int w = seite_ ? seite_->PixelBreite() : 0;
    const int h = seite_ ? seite_->PixelHoehe() : 0;
    horizontalScrollBar()->setRange(0, std::max(0, w - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, h - viewport()->height()));
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    if (seite_) {
        // The page keeps the position the bars can show.
        seite_->ScrollPosH = std::clamp(seite_->ScrollPosH, 0, horizontalScrollBar()->maximum());
        seite_->ScrollPosV = std::clamp(seite_->ScrollPosV, 0, verticalScrollBar()->maximum());
        horizontalScrollBar()->setValue(seite_->ScrollPosH);
        verticalScrollBar()->setValue(seite_->ScrollPosV);
    }
    setzt_ = false;
}

void TEditorView::Aktualisieren() {
    if (seite_) {
        seite_->SichtBreite = viewport()->width();
        seite_->SichtHoehe = viewport()->height();
    }
    BalkenSetzen();
    SichtAnSeite();
    viewport()->update();
    if (OnVerschoben) OnVerschoben();
}

bool TEditorView::ZoomUm(QPoint pixel, bool hinein) {
    if (!seite_) return false;
    const double z = seite_->Zoom();
    double neu;
    if (hinein) {
        if (seite_->MaxZoom() <= z) return false;
        neu = std::min(z * TEditor::kZoomFaktor, double(seite_->MaxZoom()));
    } else {
        if (z <= float(TEditor::kMinZoom)) return false;
        neu = std::max(z / TEditor::kZoomFaktor, TEditor::kMinZoom);
    }
    const TPunkt unter = seite_->SeiteAusPixel(
        QPointF(pixel.x() + seite_->ScrollPosH, pixel.y() + seite_->ScrollPosV));
    seite_->SetzeZoom(neu);
    const QPoint q = seite_->PixelAusSeite(unter);
    seite_->ScrollPosH = q.x() - pixel.x();
    seite_->ScrollPosV = q.y() - pixel.y();
    Aktualisieren();
    return true;
}

void TEditorView::paintEvent(QPaintEvent* e) {
    QPainter painter(viewport());
    const QRect sicht = e->rect();
    if (!seite_) {
        painter.fillRect(sicht, Umgebung);
        return;
    }
    SichtAnSeite();
    const QRect blatt(seite_->Links, seite_->Oben, seite_->PixelBreite(), seite_->PixelHoehe());
    // Around the page, then the visible part of the page only.
    const QRegion rest = QRegion(sicht).subtracted(QRegion(blatt));
    for (const QRect& r : rest) painter.fillRect(r, Umgebung);
    painter.setClipRect(sicht.intersected(blatt));
    TPainterSurface surface(painter);
    TMalOptionen o;
    o.Clip = sicht;
    // Screens of fewer than 256 colours get the palette that keeps to plain colours.
    o.Palette = TSeitenPalette::Standard(!screen() || screen()->depth() >= 8);
    seite_->Paint(surface, o);
}

void TEditorView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    Aktualisieren();
}

void TEditorView::scrollContentsBy(int, int) {
    if (setzt_ || !seite_) return;
    seite_->ScrollPosH = horizontalScrollBar()->value();
    seite_->ScrollPosV = verticalScrollBar()->value();
    SichtAnSeite();
    viewport()->update();
    if (OnVerschoben) OnVerschoben();
}

void TEditorView::wheelEvent(QWheelEvent* e) {
    e->accept();
    const int schritte = e->angleDelta().y();
    if (schritte == 0) return;
    if (e->modifiers() & Qt::ControlModifier) {
        ZoomUm(e->position().toPoint(), schritte > 0);
        return;
    }
    QScrollBar* v = verticalScrollBar();
    const int fuenftel = viewport()->height() / 5;
    v->setValue(v->value() + (schritte > 0 ? -fuenftel : fuenftel));
}

void TEditorView::SetzeWerkzeug(int werkzeug) {
    werkzeug_ = werkzeug;
    viewport()->setCursor(werkzeug == kZoomWerkzeug ? Qt::CrossCursor : Qt::ArrowCursor);
}

void TEditorView::mousePressEvent(QMouseEvent* e) {
    QAbstractScrollArea::mousePressEvent(e);
    if (!seite_ || werkzeug_ != kZoomWerkzeug || e->button() != Qt::LeftButton) return;
    rahmenStart_ = e->position().toPoint();
    if (!rahmen_) rahmen_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    rahmen_->setGeometry(QRect(*rahmenStart_, QSize()));
    rahmen_->show();
}

void TEditorView::mouseReleaseEvent(QMouseEvent* e) {
    QAbstractScrollArea::mouseReleaseEvent(e);
    if (!seite_ || werkzeug_ != kZoomWerkzeug) return;
    const QPoint p = e->position().toPoint();
    const QPoint auf(p.x() + seite_->ScrollPosH, p.y() + seite_->ScrollPosV);
    const TPunkt mitte = seite_->SeiteAusPixel(QPointF(auf));
    if (e->button() == Qt::RightButton) {
        if (seite_->Zoom() > float(TEditor::kMinZoom)) {
            seite_->SetzeZoom(std::max(seite_->Zoom() / TEditor::kZoomFaktor, TEditor::kMinZoom));
            seite_->ZentriereAuf(mitte);
        }
        Aktualisieren();
        return;
    }
    if (e->button() != Qt::LeftButton || !rahmenStart_) return;
    const QRect r = QRect(*rahmenStart_, p).normalized();
    rahmenStart_.reset();
    rahmen_->hide();
    if (r.width() > 5 && r.height() > 5) {
        const QPointF versatz(seite_->ScrollPosH, seite_->ScrollPosV);
        const TPunkt a = seite_->SeiteAusPixel(QPointF(r.topLeft()) + versatz);
        const TPunkt b = seite_->SeiteAusPixel(QPointF(r.bottomRight()) + versatz);
        seite_->ZoomRechteck({a.x, a.y, b.x, b.y});
    } else if (seite_->MaxZoom() > seite_->Zoom()) {
        seite_->SetzeZoom(
            std::min(seite_->Zoom() * TEditor::kZoomFaktor, double(seite_->MaxZoom())));
        seite_->ZentriereAuf(mitte);
    }
    Aktualisieren();
}

void TEditorView::mouseMoveEvent(QMouseEvent* e) {
    QAbstractScrollArea::mouseMoveEvent(e);
    if (rahmenStart_ && rahmen_)
        rahmen_->setGeometry(QRect(*rahmenStart_, e->position().toPoint()).normalized());
    if (!seite_ || !OnZeiger) return;
    const QPoint p = e->position().toPoint();
    OnZeiger(seite_->SeiteAusPixel(QPointF(p.x() + seite_->ScrollPosH, p.y() + seite_->ScrollPosV)),
             p);
}

void TEditorView::leaveEvent(QEvent* e) {
    QAbstractScrollArea::leaveEvent(e);
    if (OnZeiger) OnZeiger(std::nullopt, {-1, -1});
}

} // namespace torvi
