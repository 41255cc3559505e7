// The standard tool: deciding what a press starts, handing moves to the drag in progress,
// applying it on release with one undo step, the context menus, the keys and the cursor.
#include "editor/werkzeuge/StandardWerkzeug.h"

#include "editor/Auswahl.h"
#include "editor/werkzeuge/StandardZug.h"
#include "elements/Bauteil.h"
#include "elements/Gruppe.h"
#include "elements/Text.h"
#include "text/AuswahlTexte.h"

#include <QLocale>
#include <Qt>
#include <cmath>

namespace torvi {

// zug_ is held by unique_ptr so that the header needs only a forward declaration. The destructor
// is defaulted here, where TZugZustand is a complete type.
TStandardWerkzeug::TStandardWerkzeug() : zug_(std::make_unique<TZugZustand>()) {}
TStandardWerkzeug::~TStandardWerkzeug() = default;

bool TStandardWerkzeug::Aktiv() const {
    // True from the press on, even before any move.
    return zug_->Art != TZugArt::Keine;
}

const std::vector<TPunkt>& TStandardWerkzeug::Marken() const {
    // The reference points into zug_, which each release and each cancel reset.
    return zug_->Marken;
}

namespace {

bool IstLinie(const TElement* e) {
    // Polylines and polygons are the kinds whose segments can be dragged with Ctrl; null gives
    // false.
    return e && (e->Kind == ElementKind::Polyline || e->Kind == ElementKind::Polygon);
}

// A component's identifier, value or (first hit, among its symbol's top-level members)
// contact under the pixel: the label dragged on its own.
TElement* LabelUnter(TBauteil& b, TSurface& s, QPoint p) {
    // Identifier, then value, then contacts: where these overlap, this order decides the hit.
    // Hidden labels are skipped.
    if (b.BezSichtbar && b.BezeichnerText && b.BezeichnerText->HitTest(s, p.x(), p.y()))
        return b.BezeichnerText.get();
    if (b.WertSichtbar && b.WertText && b.WertText->HitTest(s, p.x(), p.y()))
        return b.WertText.get();
    if (b.Symbol)
        for (const TElementPtr& m : b.Symbol->Mitglieder)
            if (m->Kind == ElementKind::Kontakt && m->HitTest(s, p.x(), p.y())) return m.get();
    return nullptr;
}

// Magnet lines within 5 pixels of the pointer: vertical ones from the last, then horizontal.
bool MagnetGreifen(TEditor& e, TZugZustand& z, QPoint p) {
    // Hidden lines cannot be seen and fixed ones must not move.
    if (!e.MagnetlinienBearbeitbar()) return false;
    auto nah = [&](float pos, int pixel) {
        // The line's page coordinate is scaled by the zoom and rounded, then compared with the
        // pixel. At zoom 1.5, x = 100 gives 150, and a pointer at 154 is within 5.
        return std::abs(RoundEven(double(pos) * e.Zoom()) - pixel) <= 5;
    };
    // The search runs from the last line down and stops at the first hit, so among close lines the
    // later one in the list wins.
    for (int i = int(e.MagnetlinienV.size()) - 1; i >= 0 && z.MagnetV < 0; --i)
        if (nah(e.MagnetlinienV[size_t(i)].x, p.x())) z.MagnetV = i;
    for (int i = int(e.MagnetlinienH.size()) - 1; i >= 0 && z.MagnetH < 0; --i)
        if (nah(e.MagnetlinienH[size_t(i)].y, p.y())) z.MagnetH = i;
    // With no line near, the lines' selection flags are left untouched.
    if (z.MagnetV < 0 && z.MagnetH < 0) return false;
    // Only the grabbed lines are flagged as selected; MagnetAnwenden later deletes by this flag.
    for (size_t i = 0; i < e.MagnetlinienV.size(); ++i)
        e.MagnetlinienV[i].Selected = int(i) == z.MagnetV;
    for (size_t i = 0; i < e.MagnetlinienH.size(); ++i)
        e.MagnetlinienH[i].Selected = int(i) == z.MagnetH;
    // The previews start at the lines' current positions.
    if (z.MagnetV >= 0) z.VorschauV = e.MagnetlinienV[size_t(z.MagnetV)].x;
    if (z.MagnetH >= 0) z.VorschauH = e.MagnetlinienH[size_t(z.MagnetH)].y;
    return true;
}

void MagnetZiehen(TEditor& e, TZugZustand& z, const TZeigerEreignis& p) {
    // The pointer's offset from the press, in page units, rounded half to even: 21 pixels at zoom
    // 2 give 10.5, which rounds to 10.
    const TPunkt d = {float(RoundEven((p.Pixel.x() - z.Druck.x()) / double(e.Zoom()))),
                      float(RoundEven((p.Pixel.y() - z.Druck.y()) / double(e.Zoom())))};
    if (z.MagnetV >= 0) {
        const float x = e.MagnetlinienV[size_t(z.MagnetV)].x + d.x;
        // Only the coordinate on the line's own axis is taken from the grid-snapped point.
        z.VorschauV = AuswahlRasterPunkt(e, {x, 0}, p.Shift).x;
    }
    if (z.MagnetH >= 0) {
        const float y = e.MagnetlinienH[size_t(z.MagnetH)].y + d.y;
        z.VorschauH = AuswahlRasterPunkt(e, {0, y}, p.Shift).y;
    }
    // Only the feedback shows the new place; the line itself moves on release.
    if (z.MagnetV >= 0) e.Rueckmeldung.MagnetV = z.VorschauV;
    if (z.MagnetH >= 0) e.Rueckmeldung.MagnetH = z.VorschauH;
    z.Gezeichnet = true;
    e.NeuMalen(false);
}

void MagnetAnwenden(TEditor& e, TZugZustand& z) {
    // The page size is taken as 10 units per millimetre: a 210 mm width gives 2100.
    const float breite = 10.f * float(e.BreiteMM), hoehe = 10.f * float(e.HoeheMM);
    bool weg = false;
    if (z.MagnetV >= 0) {
        e.MagnetlinienV[size_t(z.MagnetV)].x = z.VorschauV;
        weg = weg || z.VorschauV < 0 || z.VorschauV >= breite;
    }
    if (z.MagnetH >= 0) {
        e.MagnetlinienH[size_t(z.MagnetH)].y = z.VorschauH;
        weg = weg || z.VorschauH < 0 || z.VorschauH >= hoehe;
    }
    // A line dragged off the page is deleted.
    if (weg) {
        // Every selected line of either kind is removed; after MagnetGreifen these are just the
        // grabbed ones.
        std::erase_if(e.MagnetlinienV, [](const TMagnetlinieV& m) { return m.Selected; });
        std::erase_if(e.MagnetlinienH, [](const TMagnetlinieH& m) { return m.Selected; });
    }
}

// The page's figures this tool showed.
void FigurenLeeren(TEditor& e) {
    // Called on release and on cancel alike, so no stale markers or frame remain.
    e.Rueckmeldung.AnschlussMarken.clear();
    e.Rueckmeldung.Rahmen.reset();
    e.Rueckmeldung.MagnetV.reset();
    e.Rueckmeldung.MagnetH.reset();
}

} // namespace

void TStandardWerkzeug::Druecken(TEditor& e, const TZeigerEreignis& z) {
    // Any press ends the suppression of the release after a double click. A right press while the
    // left button is held is ignored.
    nachDoppelklick_ = false;
    if (z.Taste == TMausTaste::Links)
        LinksDruecken(e, z);
    else if (z.Taste == TMausTaste::Rechts && !z.LinksGehalten)
        RechtsDruecken(e, z);
}

void TStandardWerkzeug::LinksDruecken(TEditor& e, const TZeigerEreignis& z) {
    // A gesture still running is dropped before a new one starts.
    Abbrechen(e);
    TZugZustand& g = *zug_;
    g.Druck = z.Pixel;
    g.DruckSeite = z.Seite;
    g.Shift = z.Shift;
    g.Ctrl = z.Ctrl;
    TAuswahl& a = e.Auswahl();
    // Point handles are looked for only when they are visible, and frame handles only when no
    // point handle is hit: a point handle wins.
    const int punkt = a.PunktGriffe.Sichtbar() ? a.PunktGriffe.Treffer(z.Pixel, e.Zoom()) : -1;
    const int griff = punkt < 0 ? a.Rahmen.Treffer(z.Pixel, e.Zoom()) : -1;
    if (punkt >= 0) {
        g.Art = TZugArt::Punkt;
        // Point handles belong to the first selected element.
        g.Element = a.Markierte().front();
        g.Indizes = {punkt};
    } else if (griff >= 0) {
        g.Art = TZugArt::Griff;
        g.Griff = griff;
        g.Grenzen = a.Rahmen.Grenzen;
        // The anchor is the opposite handle: the 8 frame handles go round the frame, so index + 4
        // mod 8 lies across; handle 0 is anchored at handle 4.
        g.Anker = a.Rahmen.Position((griff + 4) % 8);
        // In rotate style the middle handles shear and the corners rotate; the grid-snapped frame
        // centre is the pivot.
        g.Scheren = a.Rahmen.DrehStil && TGriffRahmen::IstMitte(griff);
        g.Drehen = a.Rahmen.DrehStil && !TGriffRahmen::IstMitte(griff);
        g.Zentrum = AuswahlRasterPunkt(
            e, {(g.Grenzen.x1 + g.Grenzen.x2) / 2, (g.Grenzen.y1 + g.Grenzen.y2) / 2});
        g.Bewegte = a.Markierte();
    }
    if (g.Art != TZugArt::Keine) {
        // The handles are hidden during the drag; the page is changed only on release.
        a.VersteckeGriffe();
        return;
    }
    if (MagnetGreifen(e, g, z.Pixel)) {
        g.Art = TZugArt::Magnet;
        a.VersteckeGriffe();
        // The elements are deselected, so that only the grabbed line is highlighted.
        for (TElement* el : a.Markierte()) el->SetSelected(false);
        e.NeuMalen(true);
        return;
    }
    TElement* el = e.FindeElement(z.Pixel);
    if (el && el->Selected) {
        // Shift takes the element out of the selection, and the gesture becomes a move of what
        // remains selected.
        if (z.Shift) {
            a.Markiere(*el, false);
        } else if (z.Ctrl && IstLinie(el)) {
            const TAbbildungScope treffer(a.TrefferAbbildung());
            const int seg = el->SegmentAt(a.Trefferflaeche(), z.Pixel);
            const int n = int(el->Points().size());
            if (seg >= 0 && seg < n) {
                g.Art = TZugArt::Segment;
                g.Element = el;
                // The segment's end points; the closing segment of a 4-point polygon (seg 3) goes
                // back to point 0.
                g.Indizes = {seg, seg + 1 < n ? seg + 1 : 0};
            }
        }
        // A plain press on the selection switches between scale handles and rotate/shear handles.
        // BewegenZiehen switches the rotate style off again once a drag actually moves.
        if (g.Art == TZugArt::Keine && !z.Shift) a.Rahmen.DrehStil = !a.Rahmen.DrehStil;
        if (g.Art == TZugArt::Keine) {
            g.Art = TZugArt::Bewegen;
            g.Bewegte = a.Markierte();
        }
        e.NeuMalen(false);
        return;
    }
    if (!z.Shift) {
        // Without Shift a press elsewhere starts a new selection in scale style; with Shift the
        // old selection is kept.
        a.AllesDemarkieren();
        a.Rahmen.DrehStil = false;
    }
    if (!el) {
        // A press on empty space starts a frame selection at the press point.
        g.Art = TZugArt::Rahmen;
        g.RahmenEnde = z.Seite;
        return;
    }
    // The scope applies the hit-test mapping for the label test below.
    const TAbbildungScope treffer(a.TrefferAbbildung());
    TElement* label = el->Kind == ElementKind::Bauteil
                          ? LabelUnter(static_cast<TBauteil&>(*el), a.Trefferflaeche(), z.Pixel)
                          : nullptr;
    g.Art = TZugArt::Bewegen;
    // Without Shift the selection was just cleared, so only the label moves; with Shift the
    // earlier selection moves with it.
    if (label) {
        // The label stays its component's; the drag only holds on to it.
        g.Label = label;
        label->SetSelected(true);
        g.Bewegte = a.Markierte();
        g.Bewegte.push_back(label);
    } else {
        a.Markiere(*el, true);
        g.Bewegte = a.Markierte();
    }
    // The frame's bounds follow the new selection; with no bounds an empty rectangle is used.
    a.Rahmen.Grenzen = a.Grenzen().value_or(TRechteckF{});
    e.NeuMalen(true);
}

void TStandardWerkzeug::RechtsDruecken(TEditor& e, const TZeigerEreignis& z) {
    TAuswahl& a = e.Auswahl();
    // A hit on a node opens the node menu and nothing else.
    if (a.KnotenMerken(z.Pixel)) {
        e.NeuMalen(false);
        if (e.OnKnotenMenue) e.OnKnotenMenue(e, z.Pixel);
        return;
    }
    TElement* el = e.FindeElement(z.Pixel);
    // Right-clicking an unselected element makes it the only selection before the menu opens.
    if (el && !el->Selected) {
        a.AllesDemarkieren();
        a.Markiere(*el, true);
        a.ZeigeGriffe();
        a.ZeigeKnoten();
    }
    e.Melden();
    // Tells the menu whether the right click concerns a single element: one was hit, or exactly
    // one is selected.
    const bool erstes = el || a.Markierte().size() == 1;
    if (e.OnPlanMenue) e.OnPlanMenue(e, z.Pixel, erstes);
}

void TStandardWerkzeug::Bewegen(TEditor& e, const TZeigerEreignis& z) {
    TZugZustand& g = *zug_;
    // A move without the left button held, or with no gesture, only updates the hint and the
    // cursor.
    if (!z.LinksGehalten || g.Art == TZugArt::Keine) {
        Schweben(e, z);
        return;
    }
    switch (g.Art) {
    case TZugArt::Bewegen:
        BewegenZiehen(e, g, z);
        break;
    case TZugArt::Punkt:
        PunktZiehen(e, g, z);
        break;
    case TZugArt::Segment:
        SegmentZiehen(e, g, z);
        break;
    case TZugArt::Griff:
        GriffZiehen(e, g, z);
        break;
    case TZugArt::Magnet:
        MagnetZiehen(e, g, z);
        break;
    case TZugArt::Rahmen:
        g.RahmenEnde = z.Seite;
        g.Gezeichnet = true;
        // The frame from the press to the pointer, in page units.
        e.Rueckmeldung.Rahmen = TRechteckF{g.DruckSeite.x, g.DruckSeite.y, z.Seite.x, z.Seite.y};
        e.NeuMalen(false);
        break;
    case TZugArt::Keine:
        break;
    }
    // The drag functions use ErsteBewegung to take their copies and hide the originals on the
    // first move only.
    g.ErsteBewegung = false;
}

void TStandardWerkzeug::Loslassen(TEditor& e, const TZeigerEreignis& z) {
    // Only the left release ends a gesture.
    if (z.Taste != TMausTaste::Links) return;
    TZugZustand& g = *zug_;
    TAuswahl& a = e.Auswahl();
    // The release that ends a double click does nothing.
    if (nachDoppelklick_) {
        nachDoppelklick_ = false;
        return;
    }
    bool geaendert = false;
    // Gezeichnet is set only by a move that drew something, so a click without a move takes no
    // undo step.
    if (g.Gezeichnet) {
        switch (g.Art) {
        case TZugArt::Bewegen:
        case TZugArt::Punkt:
        case TZugArt::Segment:
        case TZugArt::Griff:
        case TZugArt::Magnet:
            // One undo step for the whole gesture; until now the page was not touched.
            e.UndoMerken();
            geaendert = true;
            break;
        case TZugArt::Rahmen:
            a.MarkiereImRahmen({g.DruckSeite.x, g.DruckSeite.y, g.RahmenEnde.x, g.RahmenEnde.y});
            break;
        case TZugArt::Keine:
            break;
        }
        // Each apply step runs after UndoMerken, so the undo step holds the page from before the
        // gesture.
        if (g.Art == TZugArt::Bewegen) BewegenAnwenden(e, g);
        if (g.Art == TZugArt::Punkt || g.Art == TZugArt::Segment) PunktAnwenden(e, g);
        if (g.Art == TZugArt::Griff) GriffAnwenden(e, g);
        if (g.Art == TZugArt::Magnet) MagnetAnwenden(e, g);
    } else if (g.Art == TZugArt::Rahmen) {
        // A click on empty space, with no move, passes a zero-size frame at the press point.
        a.MarkiereImRahmen({g.DruckSeite.x, g.DruckSeite.y, g.DruckSeite.x, g.DruckSeite.y});
    }
    // The label was selected only for the drag.
    if (g.Label) g.Label->SetSelected(false);
    *zug_ = TZugZustand{};
    FigurenLeeren(e);
    a.Einblenden();
    a.ZeigeGriffe();
    a.ZeigeKnoten();
    e.NeuMalen(true);
    // The selection's index is dropped only when the page changed.
    if (geaendert) a.IndexUngueltig();
    e.Melden();
}

bool TStandardWerkzeug::Doppelklick(TEditor& e, const TZeigerEreignis& z) {
    // The release that ends the double click starts nothing.
    Abbrechen(e);
    // The flag makes the next left release do nothing.
    nachDoppelklick_ = true;
    if (e.OnEigenschaften) e.OnEigenschaften(e, z.Pixel);
    return true;
}

void TStandardWerkzeug::Abbrechen(TEditor& e) {
    TZugZustand& g = *zug_;
    // With no gesture nothing happens, so LinksDruecken can call this on every press.
    if (g.Art == TZugArt::Keine) return;
    if (g.Label) g.Label->SetSelected(false);
    // Grabbing selects the lines of both kinds; a cancelled grab lets go of both.
    if (g.Art == TZugArt::Magnet) {
        for (auto& m : e.MagnetlinienV) m.Selected = false;
        for (auto& m : e.MagnetlinienH) m.Selected = false;
    }
    *zug_ = TZugZustand{};
    FigurenLeeren(e);
    e.Auswahl().Einblenden();
    e.Auswahl().ZeigeGriffe();
    e.Auswahl().ZeigeKnoten();
    e.NeuMalen(true);
}

bool TStandardWerkzeug::Taste(TEditor& e, const TTastenEreignis& t) {
    // Escape is taken only during a gesture; otherwise it is left to the caller.
    if (t.Taste == Qt::Key_Escape && Aktiv()) {
        Abbrechen(e);
        return true;
    }
    // During a gesture the arrow, Tab and Delete keys are not handled here.
    if (Aktiv()) return false;
    static const std::pair<int, TRichtung> kPfeile[] = {{Qt::Key_Right, TRichtung::Rechts},
                                                        {Qt::Key_Left, TRichtung::Links},
                                                        {Qt::Key_Down, TRichtung::Unten},
                                                        {Qt::Key_Up, TRichtung::Oben}};
    for (const auto& [taste, richtung] : kPfeile)
        if (t.Taste == taste) {
            e.Verschieben(richtung, t.Shift);
            return true;
        }
    if (t.Taste == Qt::Key_Tab || t.Taste == Qt::Key_Backtab) {
        // Tab without Shift goes forward; Shift+Tab and Backtab go backwards.
        e.MarkiereNaechstes(t.Taste == Qt::Key_Tab && !t.Shift);
        return true;
    }
    if (t.Taste == Qt::Key_Delete) {
        e.Loeschen();
        return true;
    }
    return false;
}

void TStandardWerkzeug::MaleRueckmeldung(TEditor& e, TSurface& s) {
    MaleZug(e, *zug_, s);
}

namespace {

// The identifier and value of a listed component, or the target of a link target under the
// pointer, for the window's hint labels.
void Hinweis(TEditor& e, TElement* el) {
    // With no callback nothing is reported.
    if (!e.OnHinweis) return;
    if (el && el->Kind == ElementKind::Bauteil) {
        const auto& b = static_cast<const TBauteil&>(*el);
        // Only components in the parts list that have both texts give a hint.
        if (b.InStueckliste && b.BezeichnerText && b.WertText) {
            e.OnHinweis(e, b.BezeichnerText->Anzeigetext, Rgb(0, 0, 128), b.WertText->Anzeigetext);
            return;
        }
    }
    if (el && el->Kind == ElementKind::Text && static_cast<const TText&>(*el).IstLinkZiel) {
        e.OnHinweis(e, QStringLiteral("Link ->"), Rgb(128, 0, 0),
                    static_cast<const TText&>(*el).LinkZiel);
        return;
    }
    // Anything else clears the hint labels.
    e.OnHinweis(e, QString(), Rgb(0, 0, 0), QString());
}

} // namespace

void TStandardWerkzeug::Schweben(TEditor& e, const TZeigerEreignis& z) {
    TAuswahl& a = e.Auswahl();
    // The hint is updated only when no button is held and no multi-point drawing runs.
    if (!z.LinksGehalten && !z.RechtsGehalten && !e.MehrpunktZeichnen)
        Hinweis(e, e.FindeElement(z.Pixel));
    // The cursor checks overwrite each other in turn, so the last that applies wins: magnet lines,
    // then point handles, then frame handles, then a Ctrl segment.
    cursor_ = TCursorArt::Pfeil;
    const bool magnete = e.MagnetlinienBearbeitbar();
    for (const auto& m : e.MagnetlinienV)
        if (magnete && std::abs(RoundEven(double(m.x) * e.Zoom()) - z.Pixel.x()) <= 5)
            cursor_ = TCursorArt::SpalteTeilen;
    for (const auto& m : e.MagnetlinienH)
        if (magnete && std::abs(RoundEven(double(m.y) * e.Zoom()) - z.Pixel.y()) <= 5)
            cursor_ = TCursorArt::ZeileTeilen;
    if (a.PunktGriffe.Treffer(z.Pixel, e.Zoom()) >= 0) cursor_ = TCursorArt::Changer;
    const int griff = a.Rahmen.Treffer(z.Pixel, e.Zoom());
    if (griff >= 0) {
        static const TCursorArt kGroesse[] = {TCursorArt::GroesseNWSO, TCursorArt::GroesseNS,
                                              TCursorArt::GroesseNOSW, TCursorArt::GroesseWO};
        static const TCursorArt kDreh[] = {TCursorArt::Drehen, TCursorArt::ScherenH,
                                           TCursorArt::Drehen, TCursorArt::ScherenV};
        // Opposite handles share a cursor through index mod 4: handles 0 and 4 get the NW–SE size
        // cursor, 1 and 5 the N–S one; in rotate style the corners rotate and the middles shear.
        cursor_ = (a.Rahmen.DrehStil ? kDreh : kGroesse)[griff % 4];
    }
    const TAbbildungScope treffer(a.TrefferAbbildung());
    if (z.Ctrl)
        for (TElement* el : a.Markierte())
            if (IstLinie(el) && el->SegmentAt(a.Trefferflaeche(), z.Pixel) >= 0)
                cursor_ = TCursorArt::Kreuz;
}

TCursorArt TStandardWerkzeug::Cursor(const TEditor&) const {
    return cursor_;
}

bool TStandardWerkzeug::Messung(const TEditor&, const TZeigerEreignis&, QString& zeile1,
                                QString& zeile2) const {
    // Only a handle drag has measurement lines; false leaves the status bar to the caller.
    if (zug_->Art != TZugArt::Griff) return false;
    std::tie(zeile1, zeile2) = Messung();
    return true;
}

std::pair<QString, QString> TStandardWerkzeug::Messung() const {
    const TZugZustand& g = *zug_;
    if (g.Art != TZugArt::Griff) return {};
    const QLocale l;
    if (g.Drehen) {
        // The angle in degrees is brought into (-180, 180]: 270 becomes -90.
        double grad = g.Winkel * 180 / kPi;
        while (grad <= -180) grad += 360;
        while (grad > 180) grad -= 360;
        return {Tr3(texte::kDrehenStatus), l.toString(grad, 'f', 2) + QStringLiteral("°")};
    }
    // Shear shows Sx negated and Sy, as percentages in the user's locale.
    if (g.Scheren)
        return {l.toString(-100 * g.Sx, 'f', 2) + QLatin1Char('%'),
                l.toString(100 * g.Sy, 'f', 2) + QLatin1Char('%')};
    // Scale factors as percentages: Fx = 1.5 shows as 150.00%.
    return {l.toString(100 * g.Fx, 'f', 2) + QLatin1Char('%'),
            l.toString(100 * g.Fy, 'f', 2) + QLatin1Char('%')};
}

} // namespace torvi
