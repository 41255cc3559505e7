// TEditor: page model, zoom and scrolling, mapping and painting.
#include "editor/Editor.h"

#include "editor/Auswahl.h"
#include "editor/werkzeuge/WerkzeugModus.h"
#include "elements/ElementList.h"

#include <algorithm>
#include <cmath>

namespace torvi {

// The entries follow TSeitenPalette's order: background, grid, then the library panel's two. The
// reduced set keeps only a grey grid on white.
TSeitenPalette TSeitenPalette::Standard(bool farbig) {
    if (farbig)
        return {{Rgb(255, 254, 242), Rgb(240, 240, 240), Rgb(232, 238, 248), Rgb(190, 200, 255)}};
    return {{Rgb(255, 255, 255), Rgb(178, 178, 178), Rgb(255, 255, 255), Rgb(255, 255, 255)}};
}

// OnStatus is still empty here, so SetzeZoom only stores the standard zoom.
TEditor::TEditor() : auswahl_(std::make_unique<TAuswahl>(*this)) {
    SetzeZoom(kStandardZoom);
    // A new page holds nothing, as an empty page's file would.
    GespeichertMerken();
}

TEditor::~TEditor() = default;

// The zoom is kept as a float. The status report carries only the zoom; its texts stay empty and
// its position stays at (-100, -100).
void TEditor::SetzeZoom(double z) {
    zoom_ = float(z);
    if (OnStatus) {
        TStatusInfo info;
        info.zoom = zoom_;
        OnStatus(*this, info);
    }
}

// The zoom at which the longer page side becomes about 30000 pixels. For example, 297 mm gives
// 2970 units, and 30000 / 2970 ≈ 10.1 rounds to 10. If neither size is positive, the result is 0.
int32_t TEditor::MaxZoom() const {
    const double seite = 10.0 * std::max(BreiteMM, HoeheMM);
    return seite > 0 ? RoundEven(30000.0 / seite) : 0;
}

// A non-finite zoom falls back to the standard zoom. The upper bound is at least kMinZoom, so
// std::clamp's lo <= hi precondition holds even when MaxZoom rounds to 0 on a very long page.
double TEditor::BegrenzterZoom(double z) const {
    if (!std::isfinite(z)) z = kStandardZoom;
    return std::clamp(z, kMinZoom, std::max(kMinZoom, double(MaxZoom())));
}

// Example: 297 mm at zoom 0.2 gives 10 * 297 * 0.2 = 594 pixels.
int32_t TEditor::PixelBreite() const {
    return RoundEven(10.0 * BreiteMM * zoom_);
}

int32_t TEditor::PixelHoehe() const {
    return RoundEven(10.0 * HoeheMM * zoom_);
}

TPunkt TEditor::SeiteAusPixel(QPointF pixel) const {
    return {float(pixel.x() / zoom_), float(pixel.y() / zoom_)};
}

// Rounds to whole pixels, so a page point mapped here and back through SeiteAusPixel can move by
// up to half a pixel's worth of units.
QPoint TEditor::PixelAusSeite(TPunkt p) const {
    return {RoundEven(double(p.x) * zoom_), RoundEven(double(p.y) * zoom_)};
}

// Scrolls so that p sits at the centre of the visible area. Each scroll position is clamped so the
// view never runs past the page's end, and it stays 0 when the page is smaller than the view.
void TEditor::ZentriereAuf(TPunkt p) {
    const QPoint q = PixelAusSeite(p);
    ScrollPosH = std::clamp(q.x() - SichtBreite / 2, 0, std::max(0, PixelBreite() - SichtBreite));
    ScrollPosV = std::clamp(q.y() - SichtHoehe / 2, 0, std::max(0, PixelHoehe() - SichtHoehe));
    if (OnAnsichtVerschoben) OnAnsichtVerschoben(*this, true, true);
}

// The far edge is tested first. Example: with a 500-pixel visible width and the pointer at x =
// 495, 500 - 495 = 5 < 10, so the step is +8 as long as the page goes on to the right.
QPoint TEditor::AutoRollSchritt(QPoint sicht) const {
    constexpr int kRand = 10, kSchritt = 8;
    const auto achse = [](int p, int sichtbar, int scroll, int ganz) {
        if (sichtbar - p < kRand && scroll < ganz - sichtbar) return kSchritt;
        if (p < kRand && scroll > 0) return -kSchritt;
        return 0;
    };
    return {achse(sicht.x(), SichtBreite, ScrollPosH, PixelBreite()),
            achse(sicht.y(), SichtHoehe, ScrollPosV, PixelHoehe())};
}

// Equal corners are widened to one pixel so the division cannot be by zero. The smaller of the two
// ratios wins, so the whole rectangle fits. Example: a view of 800x600 and a rectangle of 400x100
// pixels give min(2, 6) = 2, which doubles the zoom.
void TEditor::ZoomRechteck(TRechteckF r) {
    const QPoint a = PixelAusSeite({r.x1, r.y1});
    QPoint b = PixelAusSeite({r.x2, r.y2});
    if (b.x() == a.x()) b.rx() += 1;
    if (b.y() == a.y()) b.ry() += 1;
    const double f =
        std::min(double(SichtBreite) / (b.x() - a.x()), double(SichtHoehe) / (b.y() - a.y()));
    double z = zoom_ * f;
    if (z >= MaxZoom()) z = MaxZoom();
    SetzeZoom(z);
    // The minimum is checked on the stored float, so a zoom that was too small reaches OnStatus
    // twice, the second time as kMinZoom.
    if (zoom_ < kMinZoom) SetzeZoom(kMinZoom);
    ZentriereAuf({(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2});
}

void TEditor::ZoomBlatt() {
    // The factor 1.005 adds a thin margin past the page's right and bottom edges.
    ZoomRechteck({0, 0, float(10.0 * BreiteMM * 1.005), float(10.0 * HoeheMM * 1.005)});
}

void TEditor::ZoomAufBereich(TRechteckF r, float anteil) {
    // Example: a rectangle from 100 to 300 with anteil 0.05 gives dx = 10, so it becomes 90 to
    // 310. It is then cut to 0..10 * BreiteMM.
    const float dx = (r.x2 - r.x1) * anteil, dy = (r.y2 - r.y1) * anteil;
    r = {std::max(0.f, r.x1 - dx), std::max(0.f, r.y1 - dy),
         std::min(float(10 * BreiteMM), r.x2 + dx), std::min(float(10 * HoeheMM), r.y2 + dy)};
    ZoomRechteck(r);
}

void TEditor::ZoomElemente() {
    std::optional<TRechteckF> grenzen;
    // Only elements of the current layer count, because FormLayer must equal FormblattModus.
    // Without such elements the zoom stays unchanged. With Bezugspunkt set, the margin grows from
    // 5% to 20%.
    for (const auto& e : Elemente)
        if (e->FormLayer == FormblattModus)
            grenzen = grenzen ? UniteRects(*grenzen, e->GetBounds()) : e->GetBounds();
    if (grenzen) ZoomAufBereich(*grenzen, Bezugspunkt ? 0.2f : 0.05f);
}

std::optional<TRechteckF> TEditor::Auswahlgrenzen() const {
    return auswahl_->Grenzen();
}

void TEditor::ZentriereAufAuswahl() {
    if (const auto r = Auswahlgrenzen()) ZentriereAuf({(r->x1 + r->x2) / 2, (r->y1 + r->y2) / 2});
}

void TEditor::ZoomMarkierte() {
    if (const auto r = Auswahlgrenzen()) ZoomAufBereich(*r, 0.05f);
}

void TEditor::ZoomRein() {
    // The page point at the visible centre is taken before the zoom changes, so it stays centred
    // afterwards. Example: 0.2 becomes 0.28, capped at MaxZoom.
    if (TasteGedrueckt || MehrpunktZeichnen || MaxZoom() <= zoom_) return;
    const TPunkt c =
        SeiteAusPixel(QPointF(ScrollPosH + SichtBreite / 2, ScrollPosV + SichtHoehe / 2));
    SetzeZoom(std::min(kZoomFaktor * zoom_, double(MaxZoom())));
    ZentriereAuf(c);
}

void TEditor::ZoomRaus() {
    // float(0.05) lies slightly above 0.05, so the test against 0.051 still recognises a zoom
    // already at its minimum.
    if (TasteGedrueckt || MehrpunktZeichnen || zoom_ <= 0.051) return;
    const TPunkt c =
        SeiteAusPixel(QPointF(ScrollPosH + SichtBreite / 2, ScrollPosV + SichtHoehe / 2));
    double z = zoom_ / kZoomFaktor;
    if (z <= kMinZoom) z = kMinZoom;
    SetzeZoom(z);
    ZentriereAuf(c);
}

// Setting a grid step also shows the grid.
void TEditor::SetzeRaster(int32_t schritt) {
    Raster = schritt;
    RasterSichtbar = true;
}

void TEditor::Abbildung(TSurface& s) const {
    // The exact zoom, the same the hit tests, handles and the cross-hair use: a scale rounded
    // to thousandths drifts several pixels away from them on large pages.
    s.SetMapping({zoom_, zoom_, double(Links), double(Oben)});
}

TZeichenKontext TEditor::ZeichenKontext(bool textGlatt) const {
    // The output target is the caller's: an export or a print job paints the page as printed.
    TZeichenKontext k = Kontext();
    // This uses the same zoom and offset as Abbildung, so painting and hit tests agree.
    k.ViewTransform = {zoom_, zoom_, Links, Oben};
    k.TextAntiAliasing = textGlatt;
    k.ShiftHeld = umschalt_;
    k.BoundsFromPoints = grenzenAusPunkten_;
    return k;
}

void TEditor::Paint(TSurface& s, const TMalOptionen& o) {
    // The scope sets the view transform for this paint and restores the previous one when it ends.
    const TAnsichtScope ansicht(*this, o.TextGlaettung);
    // In form mode the background and grid palette indices trade places (see MaleRaster). The & 3
    // keeps an index inside the four entries.
    const uint8_t hintergrund = FormblattModus ? RasterFarbe : HintergrundFarbe;
    const QRect seite(Links, Oben, PixelBreite(), PixelHoehe());
    s.SetPixelMapping();
    s.FillRect(seite,
               {o.Hintergrund.value_or(o.Palette.Eintraege[hintergrund & 3]), TBrushStyle::Solid});
    Abbildung(s);
    if (RasterSichtbar && o.Raster) MaleRaster(s, o);
    // In drawing mode the form layer's elements are painted as well; only form mode hides the
    // drawing's elements.
    MaleElemente(s, o.Clip ? o.Clip->intersected(seite) : seite);
    if (!o.Hilfen) return;
    if (o.Griffe) PaintGriffe(s);
    // The page mapping is selected again before the magnet lines, whatever the handles left on s.
    Abbildung(s);
    if (!o.MagnetlinienAusgeblendet) MaleMagnetlinien(s);
}

void TEditor::PaintGriffe(TSurface& s, bool textGlatt) {
    const TAnsichtScope ansicht(*this, textGlatt);
    Abbildung(s);
    MaleGriffe(s);
}

void TEditor::MaleRaster(TSurface& s, const TMalOptionen& o) const {
    const double schritt = Raster;
    const double smm = schritt / 10;
    // Grid lines closer than 5 pixels are not drawn. Example: a step of 10 units at zoom 0.2 gives
    // 2 pixels, so no grid appears; at zoom 0.5 it gives 5 pixels and the grid is drawn.
    if (Raster <= 0 || RoundEven(smm * 10 * zoom_) < 5) return;
    const uint8_t index = FormblattModus ? HintergrundFarbe : RasterFarbe;
    TPen pen;
    pen.color = o.KontrastRaster ? Rgb(192, 192, 192) : o.Palette.Eintraege[index & 3];
    pen.width = 0;
    s.SetPen(pen);
    const int32_t cw = SichtBreite > 0 ? SichtBreite : PixelBreite();
    const int32_t ch = SichtHoehe > 0 ? SichtHoehe : PixelHoehe();
    // Lines span only the visible part of the page, or the whole page when there is no client
    // size.
    const double x0 = RoundEven(ScrollPosH / zoom_), x1 = x0 + RoundEven(cw / zoom_);
    const double y0 = RoundEven(ScrollPosV / zoom_), y1 = y0 + RoundEven(ch / zoom_);
    // The grid runs through the origin, not through the page corner.
    const double ox = Ursprung.x - std::trunc(Ursprung.x / schritt) * schritt;
    const double oy = Ursprung.y - std::trunc(Ursprung.y / schritt) * schritt;
    // Multiplying instead of summing keeps far lines from drifting.
    const double cx = (ox - schritt) / 10;
    for (int k = 1; cx + (k - 1) * smm < BreiteMM; ++k) {
        const double x = RoundEven(10 * (cx + k * smm));
        s.MoveTo({x, y0});
        s.LineTo({x, y1});
    }
    const double cy = (oy - schritt) / 10;
    for (int k = 1; cy + (k - 1) * smm < HoeheMM; ++k) {
        const double y = RoundEven(10 * (cy + k * smm));
        s.MoveTo({x0, y});
        s.LineTo({x1, y});
    }
}

void TEditor::MaleElemente(TSurface& s, const QRect& clip) {
    for (size_t i = 0; i < Elemente.size(); ++i) {
        TElement& e = *Elemente[i];
        // The element being drawn is a figure over the picture, painted with every move.
        if (&e == Rueckmeldung.Gummi) continue;
        if ((FormblattModus && !e.FormLayer) || auswahl_->Ausgeblendet(e)) continue;
        Abbildung(s); // elements leave the surface in pixel mapping
        const TRechteckI r = e.GetScreenRect(s);
        // Normalising keeps a rectangle with swapped corners from failing the intersection test.
        if (QRect(QPoint(r.x1, r.y1), QPoint(r.x2, r.y2)).normalized().intersects(clip)) e.Draw(s);
    }
}

void TEditor::MaleGriffe(TSurface& s) {
    // The frame is painted first and the point handles over it. Both get the zoom and offset
    // directly.
    auswahl_->Rahmen.Male(s, zoom_, Links, Oben);
    auswahl_->PunktGriffe.Male(s, zoom_, Links, Oben);
}

void TEditor::MaleMagnetlinien(TSurface& s) const {
    // Across the whole page, however large: a line that stopped short would leave a part
    // that neither repaints nor snaps visibly.
    TPen pen;
    pen.width = 0;
    pen.style = TPenStyle::Dot;
    const bool fixiert = FangEinstellungen->MagnetlinienFixiert;
    const auto farbe = [&](bool markiert) {
        // Fixed lines are grey whether selected or not. Otherwise selected lines are magenta and
        // the rest blue.
        if (fixiert) return Rgb(192, 192, 192);
        return markiert ? Rgb(240, 40, 240) : Rgb(0, 0, 255);
    };
    const double b = 10.0 * BreiteMM, h = 10.0 * HoeheMM;
    for (const TMagnetlinieV& m : MagnetlinienV) {
        pen.color = farbe(m.Selected);
        s.SetPen(pen);
        s.MoveTo({m.x, 0});
        s.LineTo({m.x, h});
    }
    for (const TMagnetlinieH& m : MagnetlinienH) {
        pen.color = farbe(m.Selected);
        s.SetPen(pen);
        s.MoveTo({0, m.y});
        s.LineTo({b, m.y});
    }
}

TElementHooks TEditor::Hooks() {
    TElementHooks h;
    // Both hooks capture this, so they must not be used after the editor is gone. Without
    // OnTextErsetzen, the stored text is shown unchanged.
    h.textChanged = [this](TElement& e) {
        if (OnTextAufloesen) OnTextAufloesen(*this, e);
    };
    h.textAufloesenFuer = [this](const TElement& e, const QString& text) {
        return OnTextErsetzen ? OnTextErsetzen(*this, e, text) : text;
    };
    return h;
}

void TEditor::LeseElemente(TByteReader& r) {
    TElementList neu;
    ReadElementList(r, neu, Hooks());
    for (auto& e : neu) {
        // Elements arrive unselected, so reading never adds to the page's selection.
        e->SetSelected(false);
        Elemente.push_back(std::move(e));
    }
}

void TEditor::SchreibeElemente(TByteWriter& w, bool nurAusgewaehlte) const {
    if (nurAusgewaehlte)
        WriteElementList(w, Elemente, [](const TElement& e) { return e.Selected; });
    else
        WriteElementList(w, Elemente);
}

void TEditor::FormblattSchreiben(TByteWriter& w) const {
    // Writes only the form layer's elements, whatever is selected.
    WriteElementList(w, Elemente, [](const TElement& e) { return e.FormLayer; });
}

void TEditor::FormblattLesen(TByteReader& r) {
    // The old size marks the first appended element, so only new elements move to the form layer.
    // If nothing is appended, the loop does not run.
    const size_t vorher = Elemente.size();
    LeseElemente(r);
    for (size_t i = vorher; i < Elemente.size(); ++i) Elemente[i]->SetFormLayer(true);
}

void TEditor::Absichern() {
    // The sizes are repaired before BegrenzterZoom because MaxZoom depends on them. For example, a
    // width of 0 becomes 297 mm. The final SetzeZoom also reports to OnStatus.
    if (BreiteMM <= 0) BreiteMM = kStandardBreiteMM;
    if (HoeheMM <= 0) HoeheMM = kStandardHoeheMM;
    BreiteMM = std::min(BreiteMM, kMaxSeiteMM);
    HoeheMM = std::min(HoeheMM, kMaxSeiteMM);
    if (Raster <= 0) Raster = kStandardRaster;
    if (!std::isfinite(Ursprung.x)) Ursprung.x = 0;
    if (!std::isfinite(Ursprung.y)) Ursprung.y = 0;
    SetzeZoom(BegrenzterZoom(zoom_));
}

} // namespace torvi
