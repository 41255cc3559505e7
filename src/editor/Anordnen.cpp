// Arranging and restyling: each operation runs inside one undo step that is kept only when the
// page's stored state changed.
#include "editor/Anordnen.h"

#include "editor/BauteilBearbeiten.h"
#include "editor/Dokument.h"
#include "elements/Bauteil.h"
#include "elements/Bezier.h"
#include "elements/Gruppe.h"
#include "elements/Kontakt.h"
#include "elements/PixelBitmap.h"
#include "elements/Polyline.h"
#include "elements/TextRect.h"
#include "stream/ByteWriter.h"

#include <algorithm>
#include <span>
#include <utility>

namespace torvi {

namespace {

// Runs op with the page's state taken first; the step is pushed only when the stored page
// differs afterwards, so a command that found nothing to do leaves the history alone.
// A drawing tool's own pre-snapshot, taken before this command, is kept for that tool.
template <class F> bool EinSchritt(TEditor& e, F&& op) {
    // The tool's pre-snapshot is set aside while the command runs and put back afterwards, whether
    // or not a step was kept.
    const TSeitenStand werkzeugVorab = std::exchange(e.Vorab, {});
    const TSeitenStand vorher = e.SeitenStand();
    e.UndoVorab();
    op();
    // Equality of the page's state decides: aligning elements that are already aligned leaves it
    // equal, and no step is pushed.
    const bool geaendert = e.SeitenStand() != vorher;
    if (geaendert) e.UndoMerken();
    e.Vorab = werkzeugVorab;
    // The selection's frame and handles follow what moved or grew, so that the next handle
    // drag starts from the new bounds.
    if (geaendert) {
        e.ZeigeGriffe();
        e.ZeigeKnoten();
    }
    // The page is repainted even when nothing changed.
    e.NeuMalen();
    return geaendert;
}

// An element is on the layer being edited when its form-layer flag matches the form mode: form
// elements in form mode, drawing elements otherwise.
bool AufEbene(const TEditor& e, const TElement& el) {
    return el.FormLayer == e.FormblattModus;
}

bool Markiert(const TEditor& e, const TElement& el) {
    return el.Selected && AufEbene(e, el);
}

// Length of the leading block of form-layer elements.
size_t FormblattBlock(const TEditor& e) {
    // This relies on form elements being kept at the front of the list, which the stable partition
    // in FormblattBearbeiten establishes.
    size_t n = 0;
    while (n < e.Elemente.size() && e.Elemente[n]->FormLayer) ++n;
    return n;
}

// Moves one element to position nach, shifting the ones between by one; e.g. [A,B,C,D] with von 1
// and nach 3 gives [A,C,D,B], and with von 3 and nach 1 gives [A,D,B,C].
void Verschiebe(TElementList& l, size_t von, size_t nach) {
    if (von < nach)
        std::rotate(l.begin() + von, l.begin() + von + 1, l.begin() + nach + 1);
    else if (nach < von)
        std::rotate(l.begin() + nach, l.begin() + von, l.begin() + von + 1);
}

bool IstLinie(ElementKind k) {
    return k == ElementKind::Linie || k == ElementKind::Polyline || k == ElementKind::Bezier;
}

bool IstText(ElementKind k) {
    return k == ElementKind::Text || k == ElementKind::Kontakt;
}

void GemeinsamerStil(TElement& ziel, const TElement& q) {
    ziel.PenWidth = q.PenWidth;
    ziel.PenColor = q.PenColor;
    ziel.LineStyle = q.LineStyle;
    ziel.FillColor = q.FillColor;
    ziel.FillStyle = q.FillStyle;
}

// Line ends and arrows exist only on polylines and Bézier curves, so they are copied only between
// two elements of the same kind.
template <class L> void LinienEnden(L& ziel, const L& q) {
    ziel.Zweifarbig = q.Zweifarbig;
    ziel.StartEnde = q.StartEnde;
    ziel.EndEnde = q.EndEnde;
    ziel.PfeilGroesse = q.PfeilGroesse;
}

// Copies the style of q onto p within the same family: lines from lines, text from text, other
// shapes from any non-text source; a pairing that does not fit leaves p unchanged.
void StilRegel(TElement& p, const TElement& q) {
    if (IstLinie(p.Kind)) {
        if (!IstLinie(q.Kind)) return;
        GemeinsamerStil(p, q);
        if (p.Kind == ElementKind::Polyline && q.Kind == ElementKind::Polyline)
            LinienEnden(static_cast<TPolyline&>(p), static_cast<const TPolyline&>(q));
        if (p.Kind == ElementKind::Bezier && q.Kind == ElementKind::Bezier)
            LinienEnden(static_cast<TBezier&>(p), static_cast<const TBezier&>(q));
    } else if (IstText(p.Kind)) {
        if (!IstText(q.Kind)) return;
        auto& t = static_cast<TText&>(p);
        const auto& s = static_cast<const TText&>(q);
        // The text keeps its own string and takes only the source's font, alignment and font
        // height.
        t.SetTextAndFont(t.Text, s.Schrift, s.Rechtsbuendig, s.Schrift.Height);
        t.UmrisseVeraltet = true;
    } else if (p.Kind == ElementKind::Gruppe) {
        // In a group, only the selected members are restyled; the source itself is skipped when it
        // is one of them.
        for (const TElementPtr& m : static_cast<TGruppe&>(p).Mitglieder)
            if (m->Selected && m.get() != &q) StilRegel(*m, q);
    } else if (!IstText(q.Kind)) {
        GemeinsamerStil(p, q);
        p.NoLine = q.NoLine;
        p.NoFill = q.NoFill;
    }
}

// Every element of the list with groups and components opened up (a component gives its
// value text, its identifier text and its symbol's members), depth first.
void Ausgebreitet(std::span<const TElementPtr> l, std::vector<TElement*>& aus) {
    for (const TElementPtr& el : l) {
        if (el->Kind == ElementKind::Gruppe) {
            Ausgebreitet(static_cast<TGruppe&>(*el).Mitglieder, aus);
        } else if (el->Kind == ElementKind::Bauteil) {
            auto& b = static_cast<TBauteil&>(*el);
            if (b.WertText) aus.push_back(b.WertText.get());
            if (b.BezeichnerText) aus.push_back(b.BezeichnerText.get());
            if (b.Symbol) Ausgebreitet(b.Symbol->Mitglieder, aus);
        } else {
            aus.push_back(el.get());
        }
    }
}

// Collects components at any depth of groups, but does not look inside components; with
// nurMarkierte, only the Selected flag counts, whatever the layer.
void Bauteile(const TElementList& l, std::vector<TBauteil*>& aus, bool nurMarkierte) {
    for (const TElementPtr& el : l) {
        if (el->Kind == ElementKind::Gruppe)
            Bauteile(static_cast<TGruppe&>(*el).Mitglieder, aus, nurMarkierte);
        else if (el->Kind == ElementKind::Bauteil && (!nurMarkierte || el->Selected))
            aus.push_back(static_cast<TBauteil*>(el.get()));
    }
}

void NeueSchrift(TText* t, const TSchrift& s) {
    if (t) t->SetTextAndFont(t->Text, s, t->Rechtsbuendig, s.Height);
}

// Moves the members out of a group or symbol to the top of the page, selected.
void MitgliederNachOben(TEditor& e, TElementList& mitglieder) {
    const TAenderung aenderung(e);
    for (TElementPtr& m : mitglieder) {
        m->Connect(e.Hooks());
        m->SetSelected(true);
        e.Elemente.push_back(std::move(m));
    }
    mitglieder.clear();
}

} // namespace

// Page order runs from back to front, so this is the rearmost selected element on the current
// layer.
TElement* ErstesMarkiertes(TEditor& e) {
    for (const TElementPtr& el : e.Elemente)
        if (Markiert(e, *el)) return el.get();
    return nullptr;
}

bool NachVorne(TEditor& e) {
    const TAenderung aenderung(e);
    if (e.TasteGedrueckt || e.Elemente.empty()) return false;
    return EinSchritt(e, [&] {
        const size_t block = FormblattBlock(e);
        // The highest position of the current layer: with a form block of 3, form mode gives 2; in
        // drawing mode with 5 elements it gives 4.
        const size_t oben = e.FormblattModus ? (block ? block - 1 : 0) : e.Elemente.size() - 1;
        // Walks downwards from the top, rotating each selected element up to that highest
        // position.
        for (size_t i = e.Elemente.size(); i-- > 0;)
            if (Markiert(e, *e.Elemente[i]) && i <= oben) Verschiebe(e.Elemente, i, oben);
    });
}

bool NachHinten(TEditor& e) {
    const TAenderung aenderung(e);
    if (e.TasteGedrueckt || e.Elemente.empty()) return false;
    return EinSchritt(e, [&] {
        // The lowest position of the current layer: 0 in form mode, otherwise the first slot after
        // the form block, so drawing elements never move beneath the form.
        const size_t unten = e.FormblattModus ? 0 : FormblattBlock(e);
        for (size_t i = 0; i < e.Elemente.size(); ++i)
            if (Markiert(e, *e.Elemente[i]) && i >= unten) Verschiebe(e.Elemente, i, unten);
    });
}

bool GruppeBilden(TEditor& e) {
    const TAenderung aenderung(e);
    if (e.TasteGedrueckt) return false;
    const auto n = std::count_if(e.Elemente.begin(), e.Elemente.end(),
                                 [&](const TElementPtr& el) { return Markiert(e, *el); });
    // One element in a group of its own would be dissolved again at once: nothing to do.
    if (n < 2) return false;
    return EinSchritt(e, [&] {
        auto gruppe = std::make_unique<TGruppe>();
        gruppe->Connect(e.Hooks());
        TElementList rest;
        // Selected elements go into the group in page order, the others keep their order, and the
        // new group is placed on top.
        for (TElementPtr& el : e.Elemente) {
            if (Markiert(e, *el))
                gruppe->Add(std::move(el));
            else
                rest.push_back(std::move(el));
        }
        e.Elemente = std::move(rest);
        gruppe->SetFormLayer(e.FormblattModus);
        gruppe->SetSelected(true);
        e.Elemente.push_back(std::move(gruppe));
    });
}

bool GruppeAufloesen(TEditor& e) {
    const TAenderung aenderung(e);
    if (e.TasteGedrueckt) return false;
    return EinSchritt(e, [&] {
        // The groups are gathered first because MitgliederNachOben appends to e.Elemente, which
        // would invalidate a loop still iterating over it; the group objects themselves stay put,
        // since only the owning pointers move.
        std::vector<TGruppe*> gruppen;
        for (const TElementPtr& el : e.Elemente)
            if (Markiert(e, *el) && el->Kind == ElementKind::Gruppe)
                gruppen.push_back(static_cast<TGruppe*>(el.get()));
        for (TGruppe* g : gruppen) {
            MitgliederNachOben(e, g->Mitglieder);
            // The group is already empty here; removing its pointer from the page destroys it.
            std::erase_if(e.Elemente, [g](const TElementPtr& el) { return el.get() == g; });
        }
    });
}

bool BauteilAufloesen(TEditor& e) {
    if (e.TasteGedrueckt) return false;
    // Gathered before the loop, because each step appends symbol members to e.Elemente and removes
    // the component from it.
    std::vector<TBauteil*> bauteile;
    for (const TElementPtr& el : e.Elemente)
        if (Markiert(e, *el) && el->Kind == ElementKind::Bauteil)
            bauteile.push_back(static_cast<TBauteil*>(el.get()));
    // One step per component, so that undo brings them back one at a time: each its own
    // transaction, the one command that announces itself more than once.
    bool geaendert = false;
    for (TBauteil* b : bauteile) {
        const TAenderung schritt(e);
        geaendert |= EinSchritt(e, [&] {
            if (b->Symbol) MitgliederNachOben(e, b->Symbol->Mitglieder);
            std::erase_if(e.Elemente, [b](const TElementPtr& el) { return el.get() == b; });
        });
    }
    return geaendert;
}

bool Ausrichten(TEditor& e, int modus) {
    const TAenderung aenderung(e);
    if (modus < 1 || modus > 6) return false;
    TElement* bezug = ErstesMarkiertes(e);
    if (!bezug) return false;
    return EinSchritt(e, [&] {
        const TRechteckF r = NormRectF(bezug->GetBounds());
        for (const TElementPtr& el : e.Elemente) {
            if (el.get() == bezug || !Markiert(e, *el)) continue;
            const TRechteckF o = NormRectF(el->GetBounds());
            // Modes 1 to 6 align, in order, the top edges, the bottom edges, the left edges, the
            // right edges, the horizontal centres and the vertical centres; e.g. mode 3 with r.x1
            // = 10 and o.x1 = 30 moves the element by (-20, 0).
            const TPunkt d[] = {{0, r.y1 - o.y1},
                                {0, r.y2 - o.y2},
                                {r.x1 - o.x1, 0},
                                {r.x2 - o.x2, 0},
                                {(r.x1 + r.x2) / 2 - (o.x1 + o.x2) / 2, 0},
                                {0, (r.y1 + r.y2) / 2 - (o.y1 + o.y2) / 2}};
            const TPunkt v = d[modus - 1];
            // An element that already lines up is not moved.
            if (v.x != 0 || v.y != 0) el->MoveBy(v);
        }
    });
}

bool Einfaerben(TEditor& e, TFarbe farbe) {
    const TAenderung aenderung(e);
    return EinSchritt(e, [&] {
        for (const TElementPtr& el : e.Elemente)
            if (Markiert(e, *el)) el->SetColor(farbe & 0xFFFFFF);
    });
}

int32_t NeueStrichstaerke(int32_t breite, int32_t prozent) {
    // p × (w ÷ 100) exactly: floating point would put some halves on the wrong side.
    const int64_t n = int64_t(prozent) * breite;
    int64_t q = n / 100;
    const int64_t r = n % 100;
    // Halves go to the even neighbour: width 10 at 125% gives 1250, so q = 12 with remainder 50
    // and stays 12; at 135% it gives 13 with remainder 50 and becomes 14.
    if (r > 50 || (r == 50 && (q % 2) != 0)) ++q;
    // The same rule holds below zero, where division truncates towards zero: -1250 gives q = -12
    // with remainder -50, which stays -12.
    if (r < -50 || (r == -50 && (q % 2) != 0)) --q;
    return int32_t(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

bool StrichstaerkeAendern(TEditor& e, const TStrichstaerke& s) {
    const TAenderung aenderung(e);
    // The selection of the current layer, groups and components opened up.
    std::vector<TElement*> ziele;
    for (const TElementPtr& el : e.Elemente)
        if (Markiert(e, *el)) Ausgebreitet(std::span(&el, 1), ziele);
    return EinSchritt(e, [&] {
        for (TElement* z : ziele) {
            switch (z->Kind) {
            case ElementKind::Kreis:
            case ElementKind::Rechteck:
            case ElementKind::Polyline:
            case ElementKind::Polygon:
            case ElementKind::Bezier:
                // Only circles, rectangles, polylines, polygons and Bézier curves take the new
                // width; every other kind is passed over. A fixed width replaces the old one,
                // otherwise the percentage scales it.
                z->PenWidth = s.fest ? s.breite : NeueStrichstaerke(z->PenWidth, s.prozent);
                break;
            default:
                break;
            }
        }
    });
}

bool BauteilSchriften(TEditor& e, const TSchrift& bezeichner, const TSchrift& wert,
                      bool nurMarkierte) {
    const TAenderung aenderung(e);
    std::vector<TBauteil*> ziele;
    // Without nurMarkierte, every component on the page is restyled, including those inside groups
    // and on either layer.
    Bauteile(e.Elemente, ziele, nurMarkierte);
    return EinSchritt(e, [&] {
        for (TBauteil* b : ziele) {
            NeueSchrift(b->BezeichnerText.get(), bezeichner);
            NeueSchrift(b->WertText.get(), wert);
        }
    });
}

void FormblattBearbeiten(TEditor& e, bool an) {
    const TAenderung aenderung(e);
    // The stable partition puts all form elements first in their existing order, which is the
    // leading block that FormblattBlock and the stacking commands rely on.
    std::stable_partition(e.Elemente.begin(), e.Elemente.end(),
                          [](const TElementPtr& el) { return el->FormLayer; });
    e.HintergrundFarbe = an ? 1 : 0;
    e.RasterFarbe = an ? 0 : 1;
    e.FormblattModus = an;
    // The layer switch is not an undo step; all selections are cleared, so nothing stays selected
    // on the layer that is now inactive.
    e.AllesDemarkieren();
    e.NeuMalen();
    e.Melden();
}

bool EntferneFormblatt(TEditor& e) {
    const TAenderung aenderung(e);
    return EinSchritt(e, [&] { FormblattEntfernen(e); });
}

void UebertrageStil(TEditor& e, const TElement& quelle) {
    const TAenderung aenderung(e);
    // Uses Selected alone, not the current layer, so selected elements on either layer take the
    // style.
    for (const TElementPtr& el : e.Elemente)
        if (el->Selected && el.get() != &quelle) StilRegel(*el, quelle);
}

bool Eigenschaften(TEditor& e, TElement& el, TEigenschaftenDialoge& dialoge) {
    const TAenderung aenderung(e);
    if (e.TasteGedrueckt) return false;
    using S = TEigenschaftenDialoge::TSpeichern;
    S speichern;
    bool uebertragen = true;
    switch (el.Kind) {
    case ElementKind::Linie:
    case ElementKind::Polyline:
    case ElementKind::Bezier:
        speichern = dialoge.Linie(el);
        break;
    case ElementKind::Text:
        speichern = dialoge.Text(static_cast<TText&>(el));
        break;
    case ElementKind::TextRect:
        speichern = dialoge.TextRect(static_cast<TTextRect&>(el));
        break;
    case ElementKind::Kontakt:
        speichern = dialoge.Kontakt(static_cast<TKontakt&>(el));
        break;
    case ElementKind::PixelBitmap:
        speichern = dialoge.Bild(static_cast<TPixelBitmap&>(el));
        uebertragen = false;
        break;
    case ElementKind::Bauteil:
        // Components have their own properties path and return from here directly.
        return BauteilEigenschaften(e, static_cast<TBauteil&>(el), dialoge);
    default:
        speichern = dialoge.Umriss(el);
        break;
    }
    // An empty save function means the dialog was cancelled: no step and no change.
    if (!speichern) return false;
    return EinSchritt(e, [&] {
        // The dialog's values are applied inside the step, so the step is kept only when they
        // really changed the page.
        speichern();
        if (el.Kind == ElementKind::Text) static_cast<TText&>(el).UmrisseVeraltet = true;
        // Pictures do not pass their style on; every other kind copies its new style to the other
        // selected elements in the same step.
        if (uebertragen) UebertrageStil(e, el);
    });
}

} // namespace torvi
