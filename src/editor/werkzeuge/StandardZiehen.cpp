// The drags of the standard tool: moving the selection, a point, a segment or a handle. The
// page's elements are changed only by the Anwenden steps; the feedback is painted from copies.
#include "editor/Auswahl.h"
#include "editor/werkzeuge/StandardZug.h"
#include "elements/Bauteil.h"
#include "elements/ElementList.h"
#include "elements/Gruppe.h"

#include <algorithm>
#include <cmath>

namespace torvi {

namespace {

TPunkt Plus(TPunkt a, TPunkt b) {
    return {a.x + b.x, a.y + b.y};
}

TPunkt Minus(TPunkt a, TPunkt b) {
    return {a.x - b.x, a.y - b.y};
}

// The offset of the pointer from the press in whole units.
// In double: the press point of elements far off the page lies at the end of int's range,
// where the difference would overflow.
TPunkt Einheiten(const TEditor& e, QPoint pixel, QPoint druck) {
    // The pixel offset divided by the zoom, rounded half to even: 15 pixels at zoom 2 give 7.5,
    // which rounds to 8.
    return {float(RoundEven((double(pixel.x()) - druck.x()) / double(e.Zoom()))),
            float(RoundEven((double(pixel.y()) - druck.y()) / double(e.Zoom())))};
}

// The press point moved by `um` page units, held within int as RoundEven holds it.
QPoint Verschoben(const TEditor& e, QPoint druck, TPunkt um) {
    // The press pixel shifted by `um`, so that later offsets are measured from the aligned
    // position.
    return {RoundEven(double(druck.x()) + double(um.x) * e.Zoom()),
            RoundEven(double(druck.y()) + double(um.y) * e.Zoom())};
}

// The alignment that puts the reference point of the top-left-most moved element (plus its
// origin offset, for components and groups) on the grid.
TPunkt Ausrichtung(const TEditor& e, const std::vector<TElement*>& bewegte, bool shift) {
    if (bewegte.empty()) return {0, 0};
    auto versatz = [](const TElement& el) -> TPunkt {
        if (el.Kind == ElementKind::Bauteil) return static_cast<const TBauteil&>(el).UrsprungOffset;
        if (el.Kind == ElementKind::Gruppe) return GroupOrigin(static_cast<const TGruppe&>(el));
        return {0, 0};
    };
    // An element replaces the current pick only when it is both not to the right and strictly
    // above; one further left but lower does not.
    TPunkt p = bewegte.front()->GetRefPoint();
    TPunkt o = versatz(*bewegte.front());
    for (size_t i = 1; i < bewegte.size(); ++i) {
        const TPunkt q = bewegte[i]->GetRefPoint();
        if (q.x <= p.x && q.y < p.y) {
            p = q;
            o = versatz(*bewegte[i]);
        }
    }
    // With reference point (13, 7) snapped to (15, 5), the alignment is (2, -2) less the origin
    // offset.
    return Minus(Minus(AuswahlRasterPunkt(e, p, shift), p), o);
}

std::vector<TElementPtr> Kopien(const std::vector<TElement*>& elemente) {
    std::vector<TElementPtr> k;
    k.reserve(elemente.size());
    // Copies in the same order as the elements.
    for (const TElement* el : elemente) k.push_back(CopyElement(*el));
    return k;
}

void MaleKopie(TEditor& e, TSurface& s, TElement& k) {
    e.Abbildung(s);
    TPen pen = s.Pen();
    // The copy is drawn with the NotXor pen mode over the page's picture, after the page mapping
    // is set.
    pen.mode = TPenMode::NotXor;
    s.SetPen(pen);
    k.Draw(s);
}

// Copies of the attached lines, with the indices of their ends that follow the move.
void LinienKopieren(TZugZustand& z) {
    // For each attached line, the band's moved points that lie inside that line's point array are
    // found by address, and their indices and original values are stored. MaleZug sets those
    // indices to original + offset on the line's copy.
    z.LinienKopien.clear();
    z.LinienPunkte.clear();
    for (TElement* linie : z.Band.Linien) {
        const std::span<TPunkt> punkte = linie->Points();
        std::vector<std::pair<size_t, TPunkt>> folgen;
        for (TPunkt* p : z.Band.Bewegte)
            if (!punkte.empty() && p >= punkte.data() && p < punkte.data() + punkte.size())
                folgen.push_back({size_t(p - punkte.data()), *p});
        z.LinienKopien.push_back(CopyElement(*linie));
        z.LinienPunkte.push_back(std::move(folgen));
    }
}

} // namespace

void BewegenStart(TEditor& e, TZugZustand& z) {
    e.Auswahl().VersteckeGriffe();
    // A label drag collects no attached lines: the label moves alone with its selection.
    if (!z.Label) z.Band = AuswahlBandSammeln(e);
    // In a label drag every moved element but the label is hidden, so the label stays visible.
    std::vector<TElement*> aus = z.Label ? std::vector<TElement*>{} : z.Bewegte;
    aus.insert(aus.end(), z.Band.Linien.begin(), z.Band.Linien.end());
    if (z.Label)
        for (TElement* el : z.Bewegte)
            if (el != z.Label) aus.push_back(el);
    e.Auswahl().Ausblenden(aus);
    // The press is shifted by the alignment, so the first offset already lands on the grid.
    z.Ausrichtung = Ausrichtung(e, z.Bewegte, z.Shift);
    z.Druck = Verschoben(e, z.Druck, z.Ausrichtung);
    std::optional<TRechteckF> g;
    // The union of the moved bounds, shifted by the alignment, is what the page clamp checks.
    for (TElement* el : z.Bewegte) g = g ? UniteRects(*g, el->GetBounds()) : el->GetBounds();
    const TRechteckF r = g.value_or(TRechteckF{});
    z.Grenzen = {r.x1 + z.Ausrichtung.x, r.y1 + z.Ausrichtung.y, r.x2 + z.Ausrichtung.x,
                 r.y2 + z.Ausrichtung.y};
    z.Kopien = Kopien(z.Bewegte);
    // The copies still sit where the originals are; MaleZug moves them by what is still missing.
    z.KopienVersatz = {0, 0};
    LinienKopieren(z);
}

void BewegenZiehen(TEditor& e, TZugZustand& z, const TZeigerEreignis& p) {
    const bool erste = z.ErsteBewegung;
    if (erste) BewegenStart(e, z);
    TPunkt d = Einheiten(e, p.Pixel, z.Druck);
    // The selection stays on the page.
    const float breite = 10.f * float(e.BreiteMM), hoehe = 10.f * float(e.HoeheMM);
    // With a 2100-unit width, Grenzen.x2 = 2050 and d.x = 80, the offset is cut to 50.
    if (z.Grenzen.x1 + d.x < 0) d.x = -z.Grenzen.x1;
    if (z.Grenzen.y1 + d.y < 0) d.y = -z.Grenzen.y1;
    if (z.Grenzen.x2 + d.x > breite) d.x = breite - z.Grenzen.x2;
    if (z.Grenzen.y2 + d.y > hoehe) d.y = hoehe - z.Grenzen.y2;
    // The connection snap works on the whole offset from where the points are now.
    auto anschluss = [&](TPunkt& dd) {
        // The points have not moved yet, so the snap gets the alignment added and the result has
        // it taken off again.
        TPunkt gesamt = Plus(dd, z.Ausrichtung);
        const bool ok = AuswahlAnschlussDelta(e, z.Band, gesamt, z.Marken);
        if (ok) dd = Minus(gesamt, z.Ausrichtung);
        return ok;
    };
    z.Marken.clear();
    // The connection snap needs the snap option and points of the band's own. The raw offset is
    // tried first; when nothing is caught, grid and magnet lines apply, then the snap is tried
    // once more.
    const bool anschlussFang = AuswahlAnschlussFang(e) && !z.Band.Eigene.empty();
    if (!anschlussFang || !anschluss(d)) {
        d = AuswahlRasterDelta(e, d, p.Shift);
        d = AuswahlMagnetDelta(e, d, z.Grenzen, p.Shift);
        if (anschlussFang) anschluss(d);
    }
    e.Rueckmeldung.AnschlussMarken = z.Marken;
    // An unchanged offset does not repaint after the first move.
    if (d == z.Versatz && !erste) return;
    // A real drag undoes the rotate-style switch that the press made.
    if (!erste) e.Auswahl().Rahmen.DrehStil = false;
    z.Versatz = d;
    z.Gezeichnet = true;
    e.NeuMalen(false);
}

void BewegenAnwenden(TEditor& e, TZugZustand& z) {
    // Elements and the attached line points move by the same total, so the lines stay connected;
    // AuswahlBandAufraeumen then tidies the band.
    const TPunkt d = Plus(z.Ausrichtung, z.Versatz);
    for (TElement* el : z.Bewegte) el->MoveBy(d);
    for (TPunkt* p : z.Band.Bewegte) *p = Plus(*p, d);
    AuswahlBandAufraeumen(e, z.Band);
}

void PunktZiehen(TEditor& e, TZugZustand& z, const TZeigerEreignis& p) {
    std::vector<TPunkt*> griffe;
    // The handles are fetched anew on each move; an index out of range does nothing.
    z.Element->AddHandles(griffe);
    if (z.Indizes.empty() || size_t(z.Indizes[0]) >= griffe.size()) return;
    const TPunkt punkt = *griffe[size_t(z.Indizes[0])];
    const bool erste = z.ErsteBewegung;
    if (erste) {
        // On the first move the handle is snapped to the grid. The correction (start − handle)
        // also shifts the press, so offsets count from the snapped place.
        z.Start = AuswahlRasterPunkt(e, punkt, p.Shift);
        z.Korrektur = Minus(z.Start, punkt);
        z.Druck = Verschoben(e, z.Druck, z.Korrektur);
        e.Auswahl().Ausblenden({z.Element});
        z.Kopien.clear();
        z.Kopien.push_back(CopyElement(*z.Element));
    }
    TPunkt q = p.Seite;
    // The raw pointer is tried for a connection point first, then its grid point. A caught point
    // keeps its exact offset; otherwise grid and magnet lines apply, with a zero-size frame at the
    // start point.
    bool gefangen = AuswahlAnschlussPunkt(e, q, z.Element);
    if (!gefangen) {
        q = AuswahlRasterPunkt(e, q, p.Shift);
        gefangen = AuswahlAnschlussPunkt(e, q, z.Element);
    }
    TPunkt d = Minus(q, z.Start);
    if (!gefangen)
        d = AuswahlMagnetDelta(e, AuswahlRasterDelta(e, d, p.Shift),
                               {z.Start.x, z.Start.y, z.Start.x, z.Start.y}, p.Shift);
    z.Marken.clear();
    if (gefangen) z.Marken.push_back(q);
    e.Rueckmeldung.AnschlussMarken = z.Marken;
    if (d == z.Versatz && !erste) return;
    z.Versatz = d;
    z.Gezeichnet = true;
    e.NeuMalen(false);
}

void PunktAnwenden(TEditor&, TZugZustand& z) {
    // A handle at (12, 7) snapped to (10, 5) gives a correction of (-2, -2); with an offset of
    // (30, 0) it moves by (28, -2) to (40, 5).
    const TPunkt d = Plus(z.Korrektur, z.Versatz);
    // A segment moves its two points through Points; a point drag moves the handle through the
    // pointer AddHandles gives. HandlesChanged runs in both cases.
    if (z.Art == TZugArt::Segment) {
        const std::span<TPunkt> punkte = z.Element->Points();
        for (int i : z.Indizes)
            if (size_t(i) < punkte.size()) punkte[size_t(i)] = Plus(punkte[size_t(i)], d);
    } else {
        std::vector<TPunkt*> griffe;
        z.Element->AddHandles(griffe);
        if (!z.Indizes.empty() && size_t(z.Indizes[0]) < griffe.size()) {
            TPunkt& p = *griffe[size_t(z.Indizes[0])];
            p = Plus(p, d);
        }
    }
    z.Element->HandlesChanged();
}

void SegmentZiehen(TEditor& e, TZugZustand& z, const TZeigerEreignis& p) {
    const std::span<TPunkt> punkte = z.Element->Points();
    // Anything other than two indices, or a first index out of range, does nothing.
    if (z.Indizes.size() != 2 || size_t(z.Indizes[0]) >= punkte.size()) return;
    const bool erste = z.ErsteBewegung;
    if (erste) {
        const TPunkt a = punkte[size_t(z.Indizes[0])];
        z.Korrektur = Minus(AuswahlRasterPunkt(e, a, p.Shift), a);
        z.Druck = Verschoben(e, z.Druck, z.Korrektur);
        // From the press, so that the way to the first move counts too.
        z.Start = z.DruckSeite;
        e.Auswahl().Ausblenden({z.Element});
        z.Kopien.clear();
        z.Kopien.push_back(CopyElement(*z.Element));
    }
    TPunkt d = Minus(p.Seite, z.Start);
    // The offset is rounded to whole units.
    d = {float(RoundEven(d.x)), float(RoundEven(d.y))};
    const TPunkt a = punkte[size_t(z.Indizes[0])], b = punkte[size_t(z.Indizes[1])];
    // The segment's bounds, shifted by the correction, are what the magnet lines snap.
    TRechteckF g{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    g = {g.x1 + z.Korrektur.x, g.y1 + z.Korrektur.y, g.x2 + z.Korrektur.x, g.y2 + z.Korrektur.y};
    // The segment's two points are its own connection points, so that a segment can be dragged
    // onto a pin; the snap works on the whole offset from where the points are now.
    TPunkt eigenA = a, eigenB = b;
    TPunkt* const eigene[] = {&eigenA, &eigenB};
    const TPunktFang fang = [&](TPunkt& q) { return AuswahlAnschlussPunkt(e, q, z.Element); };
    auto anschluss = [&](TPunkt& dd) {
        TPunkt gesamt = Plus(dd, z.Korrektur);
        const bool ok = AnschlussDelta(e.Fang(p.Shift), eigene, fang, gesamt, z.Marken);
        if (ok) dd = Minus(gesamt, z.Korrektur);
        return ok;
    };
    z.Marken.clear();
    const bool anschlussFang = AuswahlAnschlussFang(e);
    if (!anschlussFang || !anschluss(d)) {
        d = AuswahlMagnetDelta(e, AuswahlRasterDelta(e, d, p.Shift), g, p.Shift);
        if (anschlussFang) anschluss(d);
    }
    e.Rueckmeldung.AnschlussMarken = z.Marken;
    if (d == z.Versatz && !erste) return;
    z.Versatz = d;
    z.Gezeichnet = true;
    e.NeuMalen(false);
}

void GriffFaktoren(TZugZustand& z) {
    const float w = z.Grenzen.x2 - z.Grenzen.x1, h = z.Grenzen.y2 - z.Grenzen.y1;
    // Handles 0–2 are on top and 4–6 at the bottom, 0, 6 and 7 on the left and 2–4 on the right;
    // odd indices are the middles.
    double dx = RoundEven(z.Versatz.x), dy = RoundEven(z.Versatz.y);
    const int i = z.Griff;
    z.Fx = z.Fy = 1;
    z.Sx = z.Sy = 0;
    if (z.Scheren) {
        // Shear: handles 1 and 5 tilt sideways by dx / h with opposite signs, handles 3 and 7 tilt
        // vertically by dy / w; a zero side leaves the factor at 0.
        if (h > 0 && i == 1) z.Sx = -dx / h;
        if (h > 0 && i == 5) z.Sx = dx / h;
        if (w > 0 && i == 3) z.Sy = dy / w;
        if (w > 0 && i == 7) z.Sy = -dy / w;
        return;
    }
    // Never smaller than 5 units.
    if (i == 0 || i == 6 || i == 7) dx = std::min(dx, double(w) - 5);
    if (i == 2 || i == 3 || i == 4) dx = std::max(dx, 5 - double(w));
    if (i == 0 || i == 1 || i == 2) dy = std::min(dy, double(h) - 5);
    if (i == 4 || i == 5 || i == 6) dy = std::max(dy, 5 - double(h));
    // Top handles shrink as they move down, bottom ones grow: with h = 100 and handle 5, dy = 20
    // gives Fy = 1.2 while Fx stays 1.
    if (h > 0) z.Fy = i <= 3 ? (h - dy) / h : (h + dy) / h;
    if (w > 0) z.Fx = (i == 0 || i == 1 || i == 6 || i == 7) ? (w - dx) / w : (w + dx) / w;
    if (i == 1 || i == 5) z.Fx = 1;
    if (i == 3 || i == 7) z.Fy = 1;
    // Corners scale in proportion, following the vertical movement.
    if (i % 2 == 0) {
        // A corner copies the vertical factor to both axes: handle 4 with dy = 50 and h = 100
        // gives 1.5 and 1.5. A frame of zero width keeps Fy at 1.
        if (w != 0)
            z.Fx = z.Fy;
        else
            z.Fy = 1;
    }
}

void GriffUmformen(const TZugZustand& z, TElement& el) {
    // Rotation turns about the frame centre; shear and scale work about the anchor across from the
    // handle.
    if (z.Drehen)
        el.RotateAbout(z.Zentrum, z.Winkel);
    else if (z.Scheren)
        el.ShearAbout(z.Anker, z.Sx, z.Sy);
    else
        el.ScaleAbout(z.Anker, z.Fx, z.Fy);
}

void GriffZiehen(TEditor& e, TZugZustand& z, const TZeigerEreignis& p) {
    if (z.Drehen) {
        const TPunkt q = p.Seite;
        if (z.ErsteBewegung) {
            // The pointer's angle at the first move is the zero from which the rotation is
            // measured.
            z.StartWinkel = Angle(z.Zentrum, q);
            z.Winkel = 0;
            e.Auswahl().Ausblenden(z.Bewegte);
        }
        // AuswahlDrehWinkel gets the turn so far and the Ctrl state.
        const double theta = AuswahlDrehWinkel(e, z.StartWinkel - Angle(z.Zentrum, q), p.Ctrl);
        z.Zeiger = q;
        // Only a change of more than 0.05° drops the copies, and MaleZug rebuilds them; the
        // pointer is kept for the indicator on each move.
        if (std::abs(theta - z.Winkel) > 0.05 * kPi / 180 || !z.Gezeichnet) {
            z.Winkel = theta;
            z.Gezeichnet = true;
            z.Kopien.clear();
        }
        e.NeuMalen(false);
        return;
    }
    TPunkt d = AuswahlRasterDelta(e, Einheiten(e, p.Pixel, z.Druck), p.Shift);
    d = {float(RoundEven(d.x)), float(RoundEven(d.y))};
    // An unchanged grid-rounded offset neither repaints nor hides anything.
    if (d == z.Versatz) return;
    // The originals are hidden only at the first change.
    if (!z.Gezeichnet) e.Auswahl().Ausblenden(z.Bewegte);
    z.Versatz = d;
    z.Gezeichnet = true;
    GriffFaktoren(z);
    z.Kopien.clear();
    e.NeuMalen(false);
}

void GriffAnwenden(TEditor&, TZugZustand& z) {
    // The factors are computed again from the last offset; rotation uses the stored angle.
    if (!z.Drehen) GriffFaktoren(z);
    for (TElement* el : z.Bewegte) GriffUmformen(z, *el);
}

namespace {

void MaleDrehanzeige(TEditor& e, TSurface& s, const TZugZustand& z) {
    // A circle and a small square mark the centre in pixel mapping, and a dotted line joins it to
    // the pointer.
    const QPoint c = e.PixelAusSeite(z.Zentrum), q = e.PixelAusSeite(z.Zeiger);
    s.SetPixelMapping(e.Links, e.Oben);
    TPen pen;
    pen.color = Rgb(0, 0, 255);
    pen.width = 1;
    s.SetPen(pen);
    s.SetBrush({0, TBrushStyle::Clear});
    s.Ellipse(QRectF(c.x() - 8, c.y() - 8, 17, 17));
    s.FillRect(QRectF(c.x() - 1, c.y() - 1, 4, 4), {Rgb(0, 0, 255), TBrushStyle::Solid});
    pen.color = Rgb(128, 128, 128);
    pen.style = TPenStyle::Dot;
    s.SetPen(pen);
    s.MoveTo(c);
    s.LineTo(q);
}

} // namespace

void MaleZug(TEditor& e, TZugZustand& z, TSurface& s) {
    switch (z.Art) {
    case TZugArt::Bewegen: {
        if (!z.Gezeichnet) break;
        const TPunkt d = Plus(z.Ausrichtung, z.Versatz);
        // The copies move only by the difference from what was painted last: painted at (10, 0)
        // and now at (15, 0), they move by (5, 0).
        for (TElementPtr& k : z.Kopien) {
            k->MoveBy(Minus(d, z.KopienVersatz));
        }
        z.KopienVersatz = d;
        for (TElementPtr& k : z.Kopien) MaleKopie(e, s, *k);
        for (size_t i = 0; i < z.LinienKopien.size(); ++i) {
            const std::span<TPunkt> punkte = z.LinienKopien[i]->Points();
            // The following points of each line copy are set from their stored originals, so the
            // offset is never added twice.
            for (const auto& [index, original] : z.LinienPunkte[i])
                if (index < punkte.size()) punkte[index] = Plus(original, d);
            MaleKopie(e, s, *z.LinienKopien[i]);
        }
        break;
    }
    case TZugArt::Punkt:
    case TZugArt::Segment: {
        // Kopien only marks that the first move ran; the painted copy is made fresh from the
        // unchanged element on each paint.
        if (!z.Gezeichnet || z.Kopien.empty()) break;
        TElementPtr k = CopyElement(*z.Element);
        const TPunkt d = Plus(z.Korrektur, z.Versatz);
        if (z.Art == TZugArt::Segment) {
            const std::span<TPunkt> punkte = k->Points();
            for (int i : z.Indizes)
                if (size_t(i) < punkte.size()) punkte[size_t(i)] = Plus(punkte[size_t(i)], d);
        } else {
            std::vector<TPunkt*> griffe;
            k->AddHandles(griffe);
            if (!z.Indizes.empty() && size_t(z.Indizes[0]) < griffe.size()) {
                TPunkt& p = *griffe[size_t(z.Indizes[0])];
                p = Plus(p, d);
            }
            k->HandlesChanged();
        }
        MaleKopie(e, s, *k);
        break;
    }
    case TZugArt::Griff:
        if (!z.Gezeichnet) break;
        // Copies are rebuilt only after GriffZiehen cleared them on a change of shape.
        if (z.Kopien.empty()) {
            z.Kopien = Kopien(z.Bewegte);
            for (TElementPtr& k : z.Kopien) GriffUmformen(z, *k);
        }
        for (TElementPtr& k : z.Kopien) MaleKopie(e, s, *k);
        if (z.Drehen) MaleDrehanzeige(e, s, z);
        break;
    // Markers, magnet line previews and the frame are the page's own figures.
    case TZugArt::Magnet:
    case TZugArt::Rahmen:
    case TZugArt::Keine:
        break;
    }
}

} // namespace torvi
