// The library panel: painting, pointer, drag and the tagged commands.
#include "library/Bibo.h"

#include "editor/BauteilBearbeiten.h"
#include "elements/Bauteil.h"
#include "elements/ElementList.h"
#include "elements/Rechteck.h"
#include "elements/SharedState.h"
#include "stream/ByteReader.h"
#include "stream/ByteWriter.h"
#include "surface/PainterSurface.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace torvi {

namespace {

// TFarbe keeps red in the low byte, green in the next and blue in the third; for example, 0x00FF00
// gives pure green.
QColor Farbe(TFarbe f) {
    return QColor(int(f & 0xFF), int((f >> 8) & 0xFF), int((f >> 16) & 0xFF));
}

// Background and highlight: the page palette's two panel entries.
QColor Hintergrund() {
    return Farbe(TSeitenPalette::Standard().Eintraege[2]);
}
QColor Hervorhebung() {
    return Farbe(TSeitenPalette::Standard().Eintraege[3]);
}

// The pointer must move at least 3 pixels (Manhattan distance) from the press before a drag
// starts. For example, a move of (2, 1) starts one, but (1, 1) does not.
constexpr int kZiehSchwelle = 3;
// During a drag, a pointer within 20 pixels of the visible top or bottom scrolls the box by 16
// pixels on each move event.
constexpr int kScrollRand = 20;
constexpr int kScrollSchritt = 16;
// The side length in pixels of the red square that marks the drop target.
constexpr int kMarke = 10;

// The caption font: a cell height of w / 6 pixels (at most 24), smaller while the caption is
// wider than 94 % of the cell.
QFont UnterschriftFont(const QString& text, int zelle) {
    QFont f(QStringLiteral("Arial"));
    // Example: a cell of 120 gives 20 px, and one of 180 gives 30, capped to 24. The loop then
    // takes off one pixel at a time until the text fits in 94 % of the cell or the size reaches 4.
    int h = std::min(24, int(std::lround(zelle / 6.0)));
    f.setPixelSize(std::max(1, h));
    while (h > 4 && QFontMetrics(f).horizontalAdvance(text) > 0.94 * zelle) {
        --h;
        f.setPixelSize(h);
    }
    return f;
}

} // namespace

// The panel keeps references to the library and to `transfer`, where each press stores the dragged
// record, so both must outlive it. `box` may be null: then there is no scrolling, and the visible
// height is the panel's own.
TBibo::TBibo(TBibliothek& bibliothek, QByteArray& transfer, QScrollArea* box)
    : QWidget(nullptr), bibo_(bibliothek), transfer_(transfer), box_(box) {
    setObjectName(QStringLiteral("Bibo"));
    setAccessibleName(QStringLiteral("Bibliothek"));
    setMouseTracking(true);
    setAcceptDrops(true);
    // paintEvent fills the whole dirty rectangle with the background, so Qt need not clear it
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A separate tooltip-style window, so the hint can be shown beyond the panel's edges; it stays
    // hidden until HintZeigen.
    hintFenster_ = new QLabel(this, Qt::ToolTip | Qt::FramelessWindowHint);
    hintFenster_->setObjectName(QStringLiteral("BiboHint"));
    hintFenster_->setStyleSheet(
        QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #808080;"
                       " padding: 1px 3px; }"));
    hintFenster_->hide();
    // By default every change is saved at once; the owner may replace this callback.
    OnBibliothekGeaendert = [this] { bibo_.Speichern(); };
    if (box_) {
        box_->setWidget(this);
        // The panel sets its own height in Layout, and its width follows the viewport through the
        // event filter.
        box_->setWidgetResizable(false);
        box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        box_->viewport()->installEventFilter(this);
        // Scrolling moves the cells away from a shown hint, so the hint is hidden.
        connect(box_->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this] { HintVerbergen(); });
    }
}

TBibo::~TBibo() = default;

void TBibo::SetzeSpalten(int spalten) {
    spalten_ = BegrenzteSpalten(spalten);
    Layout();
    NeuMalen();
}

void TBibo::SetzeHintModus(bool an) {
    hint_ = an;
    HintVerbergen();
    Layout();
    NeuMalen();
}

void TBibo::SpaltePlus() {
    // Columns only grow up to kMaxSpalten and only shrink down to 1.
    if (spalten_ < kMaxSpalten) SetzeSpalten(spalten_ + 1);
}

void TBibo::SpalteMinus() {
    if (spalten_ >= 2) SetzeSpalten(spalten_ - 1);
}

int TBibo::SichtOben() const {
    return box_ ? box_->verticalScrollBar()->value() : 0;
}

int TBibo::SichtHoehe() const {
    return box_ ? box_->viewport()->height() : height();
}

void TBibo::Layout() {
    // The width always follows the viewport, since the horizontal scroll bar is off.
    if (box_ && width() != box_->viewport()->width()) resize(box_->viewport()->width(), height());
    TEditor& seite = bibo_.Seite();
    // Cells fit the symbols' drawn points, whatever a curve's hit area at some zoom would be.
    seite.SetzeGrenzenAusPunkten(true);
    const TAnsichtScope ansicht(seite);
    raster_ = BerechneBiboRaster(width(), spalten_, hint_, BiboPosten(seite));
    // A component moved into its cell may change its own bounds a little (texts are laid out
    // anew), so the cells are measured once more after a move.
    if (BiboVerschieben(seite, raster_) > 0)
        raster_ = BerechneBiboRaster(width(), spalten_, hint_, BiboPosten(seite));
    // The panel is at least as tall as the viewport, so the opaque paint covers the whole visible
    // area even with few cells.
    const int hoehe = std::max(raster_.hoehe, SichtHoehe());
    if (hoehe != height()) resize(width(), hoehe);
}

// The highlight, drag indices and mark refer to the previous list, so all are reset before the new
// layout.
void TBibo::SeiteGeladen() {
    gesperrt_ = false;
    markiert_ = -1;
    quelle_ = ziel_ = -1;
    marke_.reset();
    HintVerbergen();
    Layout();
    if (box_) box_->verticalScrollBar()->setValue(0);
    NeuMalen();
}

void TBibo::NeuMalen() {
    update();
}

QRect TBibo::ZellenRechteck(int index) const {
    // An index out of range, -1 included, gives an empty rectangle, which ZelleNeuMalen skips.
    if (index < 0 || index >= int(raster_.zellen.size())) return {};
    const TBiboZelle& z = raster_.zellen[size_t(index)];
    const int w = raster_.zelle;
    return QRect(QPoint(z.spalte * w, z.oben), QPoint((z.spalte + 1) * w, z.unten));
}

void TBibo::ZelleNeuMalen(int index) {
    const QRect r = ZellenRechteck(index);
    // Widened by one pixel so the separator lines at the right and bottom edges are repainted too.
    if (r.isValid()) update(r.adjusted(0, 0, 1, 1));
}

void TBibo::Markieren(int index) {
    // Only the old and the new cell are repainted, not the whole panel.
    if (index >= int(raster_.zellen.size())) index = -1;
    if (index == markiert_) return;
    const int alt = markiert_;
    markiert_ = index;
    ZelleNeuMalen(alt);
    ZelleNeuMalen(index);
}

void TBibo::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.fillRect(e->rect(), Hintergrund());
    const int w = raster_.zelle;
    if (w <= 0) return;
    // Cells are drawn when they overlap the dirty rectangle widened by one cell width above and
    // below. For example, with w = 100 and a dirty rectangle from 300 to 350, cells touching 200
    // to 450 are drawn.
    const int von = e->rect().top() - w, bis = e->rect().bottom() + w;
    p.setPen(Qt::black);
    for (size_t i = 0; i < raster_.zellen.size(); ++i) {
        const TBiboZelle& z = raster_.zellen[i];
        if (z.unten < von || z.oben > bis) continue;
        MaleZelle(p, int(i));
        // MaleZelle changes the pen, so it is set to black again for the separator below the cell.
        p.setPen(Qt::black);
        p.drawLine(z.spalte * w, z.unten, (z.spalte + 1) * w, z.unten);
    }
    p.setPen(Qt::black);
    // Vertical column lines are drawn over the whole height, after the cells, so no cell fill
    // covers them.
    for (int k = 1; k < raster_.spalten; ++k) p.drawLine(k * w, 0, k * w, height());
    // Drawn last, so the drop mark lies on top of cells and lines.
    if (marke_) p.fillRect(QRect(*marke_, QSize(kMarke, kMarke)), Qt::red);
}

void TBibo::MaleZelle(QPainter& p, int index) {
    const TBiboZelle& z = raster_.zellen[size_t(index)];
    const int w = raster_.zelle, m = raster_.rand;
    // The fill leaves the separator lines alone: the first column starts at x + 1, the others at x
    // + 2, and only the top row starts at y + 1.
    const int x1 = z.spalte * w + 1 + (z.spalte > 0 ? 1 : 0);
    const int y1 = z.oben + (z.oben > 0 ? 2 : 1);
    // The fill reaches the margin below the symbol, except in hint mode with more than one column.
    const int y2 = z.zeichenUnten + ((!raster_.hint || raster_.spalten == 1) ? m : 0);
    p.fillRect(QRect(QPoint(x1, y1), QPoint((z.spalte + 1) * w - 1, y2 - 1)),
               index == markiert_ ? Hervorhebung() : Hintergrund());
    // Cell i shows element i of the library page, and every element there is treated as a
    // component.
    auto& b = static_cast<TBauteil&>(*bibo_.Seite().Elemente[size_t(index)]);
    // Captions are drawn only outside hint mode; in hint mode the description appears in the hint
    // window.
    if (!raster_.hint && !b.Beschreibung.isEmpty()) {
        const QFont f = UnterschriftFont(b.Beschreibung, w);
        // A caption squeezed down to 4 pixels is still drawn; smaller sizes are not.
        if (f.pixelSize() > 3) {
            p.setFont(f);
            p.setPen(QColor(0, 0, 255));
            const QFontMetrics fm(f);
            // The caption's bottom lies half a margin below the symbol's bottom.
            const int oben = z.zeichenUnten + m / 2 - fm.height();
            p.drawText(QRect(z.spalte * w, oben, w, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                       b.Beschreibung);
        }
    }
    // The symbol at the cell's scale; what the tolerance left unmoved is made up here.
    const double s = z.massstab;
    // The page's zoom is set to each cell's own scale while that cell is drawn.
    bibo_.Seite().SetzeZoom(s);
    p.save();
    {
        TPainterSurface flaeche(p);
        flaeche.SetzeGlatt(true);
        // The offset is rounded to whole device pixels, and the text context below gets the same
        // integer offset.
        const double ox = std::round(z.verschiebung.x * s), oy = std::round(z.verschiebung.y * s);
        flaeche.SetMapping({s, s, ox, oy});
        TKontextScope kontext(bibo_.Seite().ZeichenKontext(TextGlaettung));
        kontext.Werte().ViewTransform = {s, s, int32_t(ox), int32_t(oy)};
        const bool ausgewaehlt = b.Selected;
        // Selection marks must not appear in the panel, so the component is drawn unselected and
        // its selection is then restored.
        b.SetSelected(false);
        b.Draw(flaeche);
        b.SetSelected(ausgewaehlt);
    }
    p.restore();
}

// ---- pointer ----------------------------------------------------------------------------

void TBibo::mousePressEvent(QMouseEvent* e) {
    // The first press after a double click is consumed here and does nothing else.
    if (ignoriereDruck_) {
        ignoriereDruck_ = false;
        return;
    }
    const QPoint pos = e->position().toPoint();
    const int i = raster_.Treffer(pos.x(), pos.y());
    // Locks the highlight to the clicked cell; hovering no longer moves it until the pointer
    // leaves, a drag passes over the panel, or a double click ends.
    gesperrt_ = true;
    Markieren(i);
    quelle_ = i;
    if (e->button() == Qt::LeftButton && i >= 0) {
        // The record is built at the press, before any drag. A press on no cell leaves druckPunkt_
        // unset, so no drag starts.
        transfer_ = Datensatz(i);
        druckPunkt_ = pos;
    } else if (e->button() == Qt::RightButton) {
        HintVerbergen();
        if (OnKontextmenue) OnKontextmenue(e->globalPosition().toPoint());
    }
}

void TBibo::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    const int i = raster_.Treffer(pos.x(), pos.y());
    // The hint goes as soon as the pointer leaves the cell it describes.
    if (hint_ && i != hintIndex_) HintVerbergen();
    if (e->buttons() & Qt::LeftButton) {
        if (druckPunkt_ && (pos - *druckPunkt_).manhattanLength() >= kZiehSchwelle) ZiehenStarten();
        return;
    }
    // While the highlight is locked, hovering leaves it where it is.
    if (!gesperrt_) Markieren(i);
    if (hint_ && i != hintIndex_) HintZeigen(i);
}

void TBibo::mouseReleaseEvent(QMouseEvent*) {
    druckPunkt_.reset();
}

void TBibo::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    // A double click on no cell clears the highlight, so Bearbeiten is not available and does
    // nothing.
    Markieren(raster_.Treffer(pos.x(), pos.y()));
    druckPunkt_.reset();
    Ausfuehren(TBiboBefehl::Bearbeiten);
    ignoriereDruck_ = true;
    gesperrt_ = false;
}

void TBibo::leaveEvent(QEvent*) {
    // A highlight that only followed the pointer goes with it; one the user clicked stays for
    // the commands (the context menu takes the pointer away too).
    if (!gesperrt_ && !druckPunkt_) Markieren(-1);
    gesperrt_ = false;
    HintVerbergen();
}

bool TBibo::eventFilter(QObject* o, QEvent* e) {
    // The scroll box changed its size: the cells follow its width.
    if (box_ && o == box_->viewport() && e->type() == QEvent::Resize) {
        Layout();
        NeuMalen();
    }
    // The base result is returned, so the viewport still handles its own events.
    return QWidget::eventFilter(o, e);
}

void TBibo::HintZeigen(int index) {
    hintIndex_ = index;
    if (index < 0) return;
    const auto& b = static_cast<const TBauteil&>(*bibo_.Seite().Elemente[size_t(index)]);
    if (b.Beschreibung.isEmpty()) return;
    const TBiboZelle& z = raster_.zellen[size_t(index)];
    // The hint goes just below the cell, but never below the visible bottom of the box.
    const int y = std::min(z.unten, SichtOben() + SichtHoehe());
    hintFenster_->setText(b.Beschreibung);
    hintFenster_->setAccessibleName(b.Beschreibung);
    hintFenster_->adjustSize();
    // The hint is placed 4 pixels left of the cell's left edge and 1 pixel below the chosen line.
    hintFenster_->move(mapToGlobal(QPoint(z.spalte * raster_.zelle - 4, y + 1)));
    hintFenster_->show();
}

void TBibo::HintVerbergen() {
    hintIndex_ = -1;
    if (hintFenster_) hintFenster_->hide();
}

// ---- drag -------------------------------------------------------------------------------

QByteArray TBibo::Datensatz(int index) const {
    const auto& liste = bibo_.Seite().Elemente;
    if (index < 0 || index >= int(liste.size())) return {};
    const TElement* gewaehlt = liste[size_t(index)].get();
    TByteWriter w;
    // The whole list is written with a filter that keeps only the chosen element, so the record
    // has the list's format with one entry.
    WriteElementList(w, liste, [gewaehlt](const TElement& e) { return &e == gewaehlt; });
    return w.Take();
}

void TBibo::ZiehenStarten() {
    // Cleared first, so further moves during or after exec cannot start a second drag.
    druckPunkt_.reset();
    if (quelle_ < 0 || transfer_.isEmpty()) return;
    HintVerbergen();
    auto* daten = new QMimeData; // owned by the drag
    daten->setData(QString::fromLatin1(kBiboMimeTyp), transfer_);
    // The drag may be deleted while exec runs, so its target is read only while the pointer is
    // still set.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(daten);
    ziel_ = -1;
    bool aufPanel = false;
    const Qt::DropAction aktion = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    QObject* ziel = drag ? drag->target() : nullptr;
    // The list is reordered only when the drop was accepted on this panel itself.
    aufPanel = aktion != Qt::IgnoreAction && (ziel == this);
    if (OnZiehenEnde) OnZiehenEnde(ziel);
    AblegenBeenden(aufPanel);
}

bool TBibo::ZiehenUeber(QPoint p) {
    const int oben = SichtOben();
    // Near the top or bottom edge of the visible part the box scrolls on its own.
    if (box_) {
        QScrollBar* sb = box_->verticalScrollBar();
        // Example: visible top at 100, pointer at y 110; 10 < 20, so the box scrolls up 16 pixels.
        if (p.y() - oben < kScrollRand)
            sb->setValue(sb->value() - kScrollSchritt);
        else if (p.y() - oben > SichtHoehe() - kScrollRand)
            sb->setValue(sb->value() + kScrollSchritt);
    }
    gesperrt_ = false;
    const int z = raster_.Treffer(p.x(), p.y());
    ziel_ = z;
    const std::optional<QPoint> alt = marke_;
    if (z >= 0 && z != quelle_) {
        const TBiboZelle& zelle = raster_.zellen[size_t(z)];
        const int x = zelle.spalte * raster_.zelle + (zelle.spalte > 0 ? 1 : 0);
        // For a cell in the top row, the mark sits at the visible top, never above 0. Elsewhere it
        // sits one pixel below the cell's top.
        const int y = z < raster_.spalten ? SichtOben() : zelle.oben + 1;
        marke_ = QPoint(x, z < raster_.spalten ? std::max(y, 0) : y);
    } else {
        marke_.reset();
    }
    // Only the squares of the old and the new mark are repainted, and only when the mark moved.
    if (alt != marke_) {
        if (alt) update(QRect(*alt, QSize(kMarke + 1, kMarke + 1)));
        if (marke_) update(QRect(*marke_, QSize(kMarke + 1, kMarke + 1)));
    }
    // True only over a cell other than the source; dragMoveEvent accepts the drop just then.
    return marke_.has_value();
}

void TBibo::AblegenBeenden(bool aufPanel) {
    if (marke_) update(QRect(*marke_, QSize(kMarke + 1, kMarke + 1)));
    marke_.reset();
    auto& liste = bibo_.Seite().Elemente;
    // Checks every index against the list, since the list may have changed while the drag ran.
    if (!aufPanel || quelle_ < 0 || ziel_ < 0 || quelle_ == ziel_ || quelle_ >= int(liste.size()) ||
        ziel_ >= int(liste.size()))
        return;
    // A list move: the items between shift by one.
    TElementPtr e = std::move(liste[size_t(quelle_)]);
    liste.erase(liste.begin() + quelle_);
    liste.insert(liste.begin() + ziel_, std::move(e));
    // The highlight and the source follow the moved component to its new place.
    markiert_ = ziel_;
    quelle_ = ziel_;
    Layout();
    NeuMalen();
    Geaendert();
}

void TBibo::dragEnterEvent(QDragEnterEvent* e) {
    // Only this panel's own drags with its MIME type are accepted, so drops from elsewhere are
    // refused.
    if (e->source() == this && e->mimeData()->hasFormat(QString::fromLatin1(kBiboMimeTyp)))
        e->accept();
    else
        e->ignore();
}

void TBibo::dragMoveEvent(QDragMoveEvent* e) {
    if (e->source() != this) {
        e->ignore();
        return;
    }
    if (ZiehenUeber(e->position().toPoint()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TBibo::dragLeaveEvent(QDragLeaveEvent*) {
    if (marke_) update(QRect(*marke_, QSize(kMarke + 1, kMarke + 1)));
    marke_.reset();
    ziel_ = -1;
}

void TBibo::dropEvent(QDropEvent* e) {
    // The reordering is not done here; AblegenBeenden does it after exec returns.
    if (e->source() == this && ziel_ >= 0 && ziel_ != quelle_)
        e->acceptProposedAction();
    else
        e->ignore();
}

// ---- commands ---------------------------------------------------------------------------

void TBibo::Geaendert() {
    if (OnBibliothekGeaendert) OnBibliothekGeaendert();
}

void TBibo::ZumEnde() {
    if (box_) box_->verticalScrollBar()->setValue(box_->verticalScrollBar()->maximum());
}

bool TBibo::Verfuegbar(TBiboBefehl befehl) const {
    // Neu needs only a loaded library; every other command needs a highlighted cell that exists.
    if (befehl == TBiboBefehl::Neu) return bibo_.Geladen();
    return bibo_.Geladen() && markiert_ >= 0 && markiert_ < int(bibo_.Seite().Elemente.size());
}

bool TBibo::Ausfuehren(TBiboBefehl befehl) {
    if (!Verfuegbar(befehl)) return false;
    auto& liste = bibo_.Seite().Elemente;
    // For Neu the highlight may be -1; the index is then unused.
    const size_t i = size_t(std::max(markiert_, 0));
    switch (befehl) {
    case TBiboBefehl::Neu: {
        Markieren(-1);
        TBauteil* b = NeuesBauteil();
        // Cancelling the dialog keeps the new component as it was made.
        if (b && OnBauteilBearbeiten) OnBauteilBearbeiten(*b);
        // A component made by the dialog may carry a number, so all are set back to 0.
        NullNummern();
        Layout();
        NeuMalen();
        // The new component comes last, so the box scrolls to the end to show it.
        ZumEnde();
        break;
    }
    case TBiboBefehl::Bearbeiten: {
        auto& b = static_cast<TBauteil&>(*liste[i]);
        // A missing callback or a cancelled dialog ends without a relayout or a change report.
        if (!OnBauteilBearbeiten || !OnBauteilBearbeiten(b)) return false;
        NullNummern();
        break;
    }
    case TBiboBefehl::NachOben:
    case TBiboBefehl::NachUnten: {
        TElementPtr e = std::move(liste[i]);
        liste.erase(liste.begin() + std::ptrdiff_t(i));
        if (befehl == TBiboBefehl::NachOben)
            liste.insert(liste.begin(), std::move(e));
        else
            liste.push_back(std::move(e));
        // The component moved far from the pointer, so the highlight is cleared.
        markiert_ = -1;
        break;
    }
    case TBiboBefehl::EinsNachOben:
        if (i == 0) return false;
        std::swap(liste[i], liste[i - 1]);
        markiert_ = int(i) - 1;
        break;
    case TBiboBefehl::EinsNachUnten:
        if (i + 1 >= liste.size()) return false;
        std::swap(liste[i], liste[i + 1]);
        markiert_ = int(i) + 1;
        break;
    case TBiboBefehl::Loeschen:
        // Deletes only after the user confirms.
        if (!bibo_.Rueckfragen().Frage(Tr3(texte::kBiboBauteilLoeschen))) return false;
        liste.erase(liste.begin() + std::ptrdiff_t(i));
        markiert_ = -1;
        break;
    }
    // Neu has already laid out and scrolled.
    if (befehl != TBiboBefehl::Neu) {
        Layout();
        NeuMalen();
    }
    // Every successful command reports a change; by default this saves the library.
    Geaendert();
    return true;
}

TBauteil* TBibo::NeuesBauteil() {
    TEditor& seite = bibo_.Seite();
    seite.AllesDemarkieren();
    // A square from (200, 200) to (400, 400) is added as the page's only selected element, and
    // BauteilErstellen then works on that selection.
    auto r = std::make_unique<TRechteck>();
    r->SetCorners({200, 200, 400, 400});
    r->Connect(seite.Hooks());
    r->SetSelected(true);
    seite.Elemente.push_back(std::move(r));
    TBauteil* b = BauteilErstellen(seite);
    // The panel shows its own highlight, not the page's selection.
    seite.AllesDemarkieren();
    return b;
}

void TBibo::NullNummern() {
    // In the library every component keeps number 0 (the dialog may also have removed one).
    for (const TElementPtr& e : bibo_.Seite().Elemente)
        if (e->Kind == ElementKind::Bauteil) static_cast<TBauteil&>(*e).SetNummer(0);
}

bool TBibo::BauteileKopieren(TEditor& quelle) {
    if (!bibo_.Geladen()) return false;
    TByteWriter w;
    // Writing and reading back gives the library its own elements, separate from those on the
    // source page.
    quelle.SchreibeElemente(w, true);
    const QByteArray bytes = w.Take();
    TElementList neu;
    TByteReader r(bytes);
    // Texts are resolved as on the page they come from.
    ReadElementList(r, neu, quelle.Hooks());
    TEditor& seite = bibo_.Seite();
    const size_t vorher = seite.Elemente.size();
    for (auto& e : neu) {
        // Each copied element is unselected and tied to the library page's hooks before it is
        // added.
        e->SetSelected(false);
        e->Connect(seite.Hooks());
        seite.Elemente.push_back(std::move(e));
    }
    NurBauteileBehalten(seite);
    // Without a component among the selection the page stays as it is, and so does its file.
    if (seite.Elemente.size() <= vorher) return false;
    Layout();
    NeuMalen();
    ZumEnde();
    Geaendert();
    return true;
}

} // namespace torvi
