// The page viewport: scroll bars over a page that may be far larger than any widget.
#include "app/EditorView.h"

#include "editor/werkzeuge/WerkzeugModus.h"
#include "surface/PainterSurface.h"

#include <QDragMoveEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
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
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setFrameShape(QFrame::NoFrame);
}

void TEditorView::SetzeSeite(TEditor* seite) {
    if (seite_ && seite_ != seite) seite_->OnNeuMalen = nullptr;
    seite_ = seite;
    if (seite_) seite_->OnNeuMalen = [this](TEditor&, bool) { viewport()->update(); };
    Aktualisieren();
}

TZeigerEreignis TEditorView::Ereignis(const QMouseEvent& e) const {
    static const std::pair<Qt::MouseButton, TMausTaste> kTasten[] = {
        {Qt::LeftButton, TMausTaste::Links},
        {Qt::RightButton, TMausTaste::Rechts},
        {Qt::MiddleButton, TMausTaste::Mitte}};
    TZeigerEreignis z;
    const QPoint p = e.position().toPoint();
    z.Pixel = QPoint(p.x() + seite_->ScrollPosH, p.y() + seite_->ScrollPosV);
    z.Seite = seite_->SeiteAusPixel(QPointF(z.Pixel));
    for (const auto& [qt, taste] : kTasten)
        if (e.button() == qt) z.Taste = taste;
    z.LinksGehalten = e.buttons() & Qt::LeftButton;
    z.RechtsGehalten = e.buttons() & Qt::RightButton;
    z.Shift = e.modifiers() & Qt::ShiftModifier;
    z.Ctrl = e.modifiers() & Qt::ControlModifier;
    z.Alt = e.modifiers() & Qt::AltModifier;
    return z;
}

void TEditorView::CursorSetzen() {
    static const std::pair<TCursorArt, Qt::CursorShape> kFormen[] = {
        {TCursorArt::Pfeil, Qt::ArrowCursor},
        {TCursorArt::Versteckt, Qt::BlankCursor},
        {TCursorArt::Kreuz, Qt::CrossCursor},
        {TCursorArt::GroesseWO, Qt::SizeHorCursor},
        {TCursorArt::GroesseNS, Qt::SizeVerCursor},
        {TCursorArt::GroesseNWSO, Qt::SizeFDiagCursor},
        {TCursorArt::GroesseNOSW, Qt::SizeBDiagCursor},
        {TCursorArt::SpalteTeilen, Qt::SplitHCursor},
        {TCursorArt::ZeileTeilen, Qt::SplitVCursor}};
    if (!seite_ || werkzeug_ == kZoomWerkzeug) return;
    const TCursorArt art = seite_->Cursor();
    if (art == TCursorArt::Unveraendert) return;
    Qt::CursorShape form = Qt::CrossCursor; // tool cursors without an image of their own yet
    for (const auto& [a, f] : kFormen)
        if (a == art) form = f;
    viewport()->setCursor(form);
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
    // The tool's figures go over the page, in its mapping.
    seite_->Abbildung(surface);
    seite_->MaleRueckmeldung(surface);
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
    if (seite_ && werkzeug_ != kZoomWerkzeug) {
        seite_->ZeigerDruecken(Ereignis(*e));
        CursorSetzen();
        return;
    }
    if (!seite_ || e->button() != Qt::LeftButton) return;
    rahmenStart_ = e->position().toPoint();
    if (!rahmen_) rahmen_ = new QRubberBand(QRubberBand::Rectangle, viewport());
    rahmen_->setGeometry(QRect(*rahmenStart_, QSize()));
    rahmen_->show();
}

void TEditorView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (seite_ && werkzeug_ != kZoomWerkzeug) {
        seite_->ZeigerDoppelklick(Ereignis(*e));
        CursorSetzen();
        return;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(e);
}

void TEditorView::keyPressEvent(QKeyEvent* e) {
    if (seite_) {
        TTastenEreignis t;
        t.Taste = e->key();
        t.Shift = e->modifiers() & Qt::ShiftModifier;
        t.Ctrl = e->modifiers() & Qt::ControlModifier;
        t.Alt = e->modifiers() & Qt::AltModifier;
        if (seite_->TasteDruecken(t)) {
            CursorSetzen();
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void TEditorView::mouseReleaseEvent(QMouseEvent* e) {
    QAbstractScrollArea::mouseReleaseEvent(e);
    if (seite_ && werkzeug_ != kZoomWerkzeug) {
        seite_->ZeigerLoslassen(Ereignis(*e));
        CursorSetzen();
        return;
    }
    if (!seite_) return;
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
    if (seite_ && werkzeug_ != kZoomWerkzeug) {
        seite_->ZeigerBewegen(Ereignis(*e));
        CursorSetzen();
    }
    if (!seite_ || !OnZeiger) return;
    const QPoint p = e->position().toPoint();
    OnZeiger(seite_->SeiteAusPixel(QPointF(p.x() + seite_->ScrollPosH, p.y() + seite_->ScrollPosV)),
             p);
}

void TEditorView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    // A popup menu of the page itself takes the focus while the gesture is already over.
    if (!seite_ || e->reason() == Qt::PopupFocusReason) return;
    seite_->Modus().Abbrechen(*seite_);
    seite_->TasteGedrueckt = false;
}

void TEditorView::dragEnterEvent(QDragEnterEvent* e) {
    if (seite_ && !AblegeTyp.isEmpty() && e->mimeData()->hasFormat(AblegeTyp))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TEditorView::dragMoveEvent(QDragMoveEvent* e) {
    const QPoint p = e->position().toPoint();
    const QPointF pixel(p.x() + (seite_ ? seite_->ScrollPosH : 0),
                        p.y() + (seite_ ? seite_->ScrollPosV : 0));
    if (seite_ && !AblegeTyp.isEmpty() &&
        seite_->ZiehenUeber(seite_->SeiteAusPixel(pixel), e->mimeData()->data(AblegeTyp),
                            e->modifiers() & Qt::ShiftModifier))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TEditorView::dropEvent(QDropEvent* e) {
    // The drag's source finishes the drop (it knows where it ended); the page only takes it.
    if (seite_ && seite_->AblegenLaeuft())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TEditorView::leaveEvent(QEvent* e) {
    QAbstractScrollArea::leaveEvent(e);
    if (OnZeiger) OnZeiger(std::nullopt, {-1, -1});
}

} // namespace torvi
