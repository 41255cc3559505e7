// The page viewport: scroll bars over a page that may be far larger than any widget.
#include "app/EditorView.h"

#include "app/WerkzeugCursor.h"
#include "editor/werkzeuge/WerkzeugModus.h"

#include <QDragMoveEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

namespace torvi {

// Mouse tracking sends moves without a held button to mouseMoveEvent. Drops are accepted on both
// the widget and its viewport.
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
    // The old page's repaint callback is cleared so a page left behind no longer calls into this
    // view. Setting the same page again just installs it anew.
    if (seite_ && seite_ != seite) seite_->OnNeuMalen = nullptr;
    seite_ = seite;
    if (seite_)
        seite_->OnNeuMalen = [this](TEditor&, bool seiteGeaendert) {
            if (seiteGeaendert) bild_.Ungueltig();
            viewport()->update();
        };
    bild_.Ungueltig();
    // Forgetting the cursor kind makes CursorSetzen set it again for the new page.
    cursorArt_.reset();
    CursorSetzen();
    Aktualisieren();
}

TZeigerEreignis TEditorView::Ereignis(const QMouseEvent& e) const {
    static const std::pair<Qt::MouseButton, TMausTaste> kTasten[] = {
        {Qt::LeftButton, TMausTaste::Links},
        {Qt::RightButton, TMausTaste::Rechts},
        {Qt::MiddleButton, TMausTaste::Mitte}};
    TZeigerEreignis z;
    const QPoint p = e.position().toPoint();
    // The viewport position plus the scroll offsets gives the pixel on the whole page, which
    // SeiteAusPixel turns into page coordinates.
    z.Pixel = QPoint(p.x() + seite_->ScrollPosH, p.y() + seite_->ScrollPosV);
    z.Seite = seite_->SeiteAusPixel(QPointF(z.Pixel));
    // Only the button that caused the event is mapped; a move reports no button, so Taste keeps
    // its default there.
    for (const auto& [qt, taste] : kTasten)
        if (e.button() == qt) z.Taste = taste;
    z.LinksGehalten = e.buttons() & Qt::LeftButton;
    z.RechtsGehalten = e.buttons() & Qt::RightButton;
    z.Shift = e.modifiers() & Qt::ShiftModifier;
    z.Ctrl = e.modifiers() & Qt::ControlModifier;
    z.Alt = e.modifiers() & Qt::AltModifier;
    return z;
}

QPoint TEditorView::ZeigerPixel() const {
    // Without a page the viewport position is returned unshifted.
    const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
    return seite_ ? QPoint(p.x() + seite_->ScrollPosH, p.y() + seite_->ScrollPosV) : p;
}

void TEditorView::CursorSetzen() {
    if (!seite_) return;
    const TCursorArt art = seite_->Cursor();
    // Unveraendert keeps whatever cursor is set, and an unchanged kind skips setCursor.
    if (art == TCursorArt::Unveraendert) return;
    if (art == cursorArt_) return;
    cursorArt_ = art;
    viewport()->setCursor(WerkzeugCursor(art));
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
    // setzt_ makes scrollContentsBy ignore the bar moves caused here; otherwise setRange and
    // setValue would copy bar values back into the page halfway through clamping.
    setzt_ = true;
    const int w = seite_ ? seite_->PixelBreite() : 0;
    const int h = seite_ ? seite_->PixelHoehe() : 0;
    // The range is page size minus viewport size, never below 0. A page 3000 pixels wide in a
    // 1000-pixel view scrolls from 0 to 2000, and a page smaller than the view gets 0..0.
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
    // The view size is written before BalkenSetzen, and SichtAnSeite runs after it, so Links and
    // Oben follow the clamped scroll positions.
    bild_.Ungueltig();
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
    // The zoom moves by kZoomFaktor and is clamped to kMinZoom..MaxZoom. The method returns false
    // without changes when already at that limit.
    const double z = seite_->Zoom();
    double neu;
    if (hinein) {
        if (seite_->MaxZoom() <= z) return false;
        neu = std::min(z * TEditor::kZoomFaktor, double(seite_->MaxZoom()));
    } else {
        if (z <= float(TEditor::kMinZoom)) return false;
        neu = std::max(z / TEditor::kZoomFaktor, TEditor::kMinZoom);
    }
    // The page point under the pointer is taken before zooming, then the view scrolls so that
    // point stays at the same pixel. If it maps to page pixel 900 and the pointer is at 300,
    // ScrollPosH becomes 600; Aktualisieren then clamps it.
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
    if (!seite_) {
        painter.fillRect(e->rect(), Umgebung);
        return;
    }
    // Size and offsets are brought up to date before painting, since a scroll or resize may have
    // happened since the last paint.
    SichtAnSeite();
    TMalOptionen o;
    o.KontrastRaster = KontrastRaster;
    o.TextGlaettung = TextGlaettung;
    o.MagnetlinienAusgeblendet = seite_->FangEinstellungen->MagnetlinienAusgeblendet;
    // Screens of fewer than 256 colours get the palette that keeps to plain colours.
    o.Palette = TSeitenPalette::Standard(!screen() || screen()->depth() >= 8);
    bild_.Male(painter, *seite_, viewport()->size(), e->rect(), o, Umgebung);
}

// Forces a full rebuild of the kept picture on the next paint.
void TEditorView::Neu() {
    bild_.Ungueltig();
    viewport()->update();
}

void TEditorView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    Aktualisieren();
}

// The deltas are ignored; the page takes the bar values, which already include any clamping.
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
    // A purely horizontal wheel gives 0 and does nothing. With Ctrl held the view zooms around the
    // pointer. Otherwise each event, whatever its size, scrolls a fifth of the height: 200 pixels
    // in a 1000-pixel view.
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

// The tool number is unused. Without a page the arrow cursor is shown and the kind forgotten, so a
// later page sets its own.
void TEditorView::SetzeWerkzeug(int) {
    if (!seite_) {
        cursorArt_.reset();
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    CursorSetzen();
}

void TEditorView::mousePressEvent(QMouseEvent* e) {
    QAbstractScrollArea::mousePressEvent(e);
    if (!seite_) return;
    seite_->ZeigerDruecken(Ereignis(*e));
    CursorSetzen();
}

// Without a page the base class handles it; with one, the double click goes only to the page.
void TEditorView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (!seite_) {
        QAbstractScrollArea::mouseDoubleClickEvent(e);
        return;
    }
    seite_->ZeigerDoppelklick(Ereignis(*e));
    CursorSetzen();
}

void TEditorView::keyPressEvent(QKeyEvent* e) {
    if (seite_) {
        TTastenEreignis t;
        t.Taste = e->key();
        t.Shift = e->modifiers() & Qt::ShiftModifier;
        t.Ctrl = e->modifiers() & Qt::ControlModifier;
        t.Alt = e->modifiers() & Qt::AltModifier;
        // Keys the page takes are not passed on; any other key goes to the scroll area.
        if (seite_->TasteDruecken(t)) {
            CursorSetzen();
            return;
        }
    }
    QAbstractScrollArea::keyPressEvent(e);
}

void TEditorView::mouseReleaseEvent(QMouseEvent* e) {
    QAbstractScrollArea::mouseReleaseEvent(e);
    if (!seite_) return;
    seite_->ZeigerLoslassen(Ereignis(*e));
    CursorSetzen();
}

void TEditorView::mouseMoveEvent(QMouseEvent* e) {
    QAbstractScrollArea::mouseMoveEvent(e);
    if (!seite_) return;
    const TZeigerEreignis z = Ereignis(*e);
    // Near the edge during a drag or a drawing the view scrolls on by itself; the page learns
    // of the move at the scrolled position.
    const bool ziehen = z.LinksGehalten || seite_->MehrpunktZeichnen ||
                        seite_->AktuellesWerkzeug() == TWerkzeug::Einfuegen;
    // When the view scrolls, AutoRollen has already passed the move to the page, so it is not
    // passed twice.
    if (ziehen && AutoRollen(e->position().toPoint())) return;
    seite_->ZeigerBewegen(z);
    CursorSetzen();
}

bool TEditorView::AutoRollen(QPoint sicht) {
    // A null step means the pointer is not in the scrolling zone, so the normal move path goes on.
    const QPoint schritt = seite_->AutoRollSchritt(sicht);
    if (schritt.isNull()) return false;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + schritt.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + schritt.y());
    // The next move comes by itself while the pointer rests at the edge.
    if (!rollTimer_) {
        // The timer is made once and restarted on each scrolling move. Its timeout sends a move at
        // the current pointer, which scrolls again every 10 ms while the drag lasts. It stops once
        // the step is null, because nothing restarts it.
        rollTimer_ = new QTimer(this);
        rollTimer_->setSingleShot(true);
        rollTimer_->setInterval(10);
        connect(rollTimer_, &QTimer::timeout, this, [this] {
            const QPoint p = viewport()->mapFromGlobal(QCursor::pos());
            QMouseEvent m(QEvent::MouseMove, QPointF(p), viewport()->mapToGlobal(QPointF(p)),
                          Qt::NoButton, QGuiApplication::mouseButtons(),
                          QGuiApplication::keyboardModifiers());
            mouseMoveEvent(&m);
        });
    }
    rollTimer_->start();
    const QPoint p = sicht;
    QMouseEvent m(QEvent::MouseMove, QPointF(p), viewport()->mapToGlobal(QPointF(p)), Qt::NoButton,
                  QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers());
    // The move keeps its viewport point, but Ereignis adds the new scroll offsets, so the page
    // point moves along with the scroll.
    seite_->ZeigerBewegen(Ereignis(m));
    return true;
}

void TEditorView::focusOutEvent(QFocusEvent* e) {
    QAbstractScrollArea::focusOutEvent(e);
    // A popup menu of the page itself takes the focus while the gesture is already over.
    if (!seite_ || e->reason() == Qt::PopupFocusReason) return;
    seite_->FokusVerloren();
}

void TEditorView::dragEnterEvent(QDragEnterEvent* e) {
    // A drag is accepted only when AblegeTyp is set and the data carries that format.
    if (seite_ && !AblegeTyp.isEmpty() && e->mimeData()->hasFormat(AblegeTyp))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TEditorView::dragMoveEvent(QDragMoveEvent* e) {
    const QPoint p = e->position().toPoint();
    const QPointF pixel(p.x() + (seite_ ? seite_->ScrollPosH : 0),
                        p.y() + (seite_ ? seite_->ScrollPosV : 0));
    // The page decides for each position whether the drop would be taken, with Shift passed along.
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
    // OnZeigerWeg fires even without a page. During multi-point drawing the cross-hair stays.
    if (OnZeigerWeg) OnZeigerWeg();
    // The cross-hair belongs to the pointer over the page.
    if (seite_ && seite_->Rueckmeldung.Fadenkreuz.Gueltig && !seite_->MehrpunktZeichnen) {
        seite_->Rueckmeldung.Fadenkreuz.Gueltig = false;
        viewport()->update();
    }
}

} // namespace torvi
