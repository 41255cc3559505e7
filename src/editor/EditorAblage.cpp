// TEditor's clipboard commands and the drop of a library component: elements from outside
// are read whole into a list of their own before the page takes them, and each paste or drop
// is one undo step, or none when nothing arrived.
#include "editor/Auswahl.h"
#include "editor/Dokument.h"
#include "editor/Editor.h"
#include "editor/Numerierung.h"
#include "editor/Zwischenablage.h"
#include "editor/werkzeuge/EinfuegeWerkzeug.h"
#include "elements/Bauteil.h"
#include "elements/Kontakt.h"
#include "elements/PixelBitmap.h"
#include "elements/SharedState.h"
#include "elements/Text.h"
#include "elements/TextRect.h"
#include "stream/ByteWriter.h"

#include <cmath>

namespace torvi {

namespace {

// The frame a multi-line text arrives in.
constexpr float kTextRahmen = 200;

TElementList TextElemente(const QString& text, const TElementHooks& hooks) {
    TElementList neu;
    if (text.isEmpty()) return neu;
    if (text.contains('\r') || text.contains('\n')) {
        const QStringList zeilen = AblageZeilen(text);
        if (zeilen.isEmpty()) return neu;
        auto t = std::make_unique<TTextRect>();
        t->Connect(hooks);
        t->Rahmen = {TPunkt{0, 0}, {kTextRahmen, 0}, {kTextRahmen, kTextRahmen}, {0, kTextRahmen}};
        const TSchrift schrift = SchriftFromDefaults(Shared().TextRectDefaults);
        t->SetLines(zeilen, schrift, schrift.Height, 0);
        neu.push_back(std::move(t));
        return neu;
    }
    auto t = std::make_unique<TText>();
    t->Connect(hooks);
    const TSchrift schrift = SchriftFromDefaults(Shared().TextDefaults);
    t->Schrift = schrift;
    t->SetTextAndFont(text, schrift, false, schrift.Height);
    t->PlaceAt({0, 0});
    neu.push_back(std::move(t));
    return neu;
}

TElementList AblageElemente(const TAblageInhalt& inhalt, const TElementHooks& hooks) {
    TElementList neu;
    if (inhalt.Elemente) {
        AblageElementeLesen(*inhalt.Elemente, neu, hooks);
        return neu;
    }
    if (inhalt.Text) return TextElemente(*inhalt.Text, hooks);
    if (!inhalt.Bild.isNull()) {
        auto b = std::make_unique<TPixelBitmap>();
        if (b->PastePicture(inhalt.Bild)) neu.push_back(std::move(b));
    }
    return neu;
}

TPunkt Mitte(const TRechteckF& r) {
    return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2};
}

// Elements pasted from far off any page (a block from another program, a damaged one) would
// have their centre beyond the pixels a pointer can reach: they arrive centred on the page
// instead, and follow the pointer from there.
void NaheHolen(TElementList& neu, const TEditor& e) {
    auto grenzen = [&neu] {
        std::optional<TRechteckF> g;
        for (const TElementPtr& el : neu) g = g ? UniteRects(*g, el->GetBounds()) : el->GetBounds();
        return g;
    };
    const std::optional<TRechteckF> g = grenzen();
    if (!g) return;
    const double grenze = double(1 << 29) / std::max(1.0, double(e.Zoom()));
    auto nah = [grenze](float a, float b) {
        return std::isfinite(a) && std::isfinite(b) && std::fabs(double(a) + b) / 2 < grenze;
    };
    if (nah(g->x1, g->x2) && nah(g->y1, g->y2)) return;
    // First by a corner's own coordinates, which moves the points near it exactly onto the
    // origin (their float differences are exact), then to the middle of the page.
    auto endlich = [](float v) { return std::isfinite(v) ? v : 0.f; };
    for (TElementPtr& el : neu) el->MoveBy({-endlich(g->x1), -endlich(g->y1)});
    const TRechteckF h = grenzen().value_or(TRechteckF{});
    const TPunkt d{endlich(5.f * float(e.BreiteMM) - (h.x1 + h.x2) / 2),
                   endlich(5.f * float(e.HoeheMM) - (h.y1 + h.y2) / 2)};
    for (TElementPtr& el : neu) el->MoveBy(d);
}

} // namespace

void TEditor::Aufnehmen(TElementList neu) {
    const TAenderung aenderung(*this);
    VersteckeGriffe();
    AllesDemarkieren();
    std::vector<TBauteil*> nummern;
    for (TElementPtr& el : neu) {
        el->SetFormLayer(FormblattModus);
        el->SetSelected(true);
        if (el->Kind == ElementKind::Bauteil && static_cast<TBauteil&>(*el).AutoNum) {
            // Counted from the numbers the page already uses, not from their own.
            static_cast<TBauteil&>(*el).Nummer = -1;
            nummern.push_back(static_cast<TBauteil*>(el.get()));
        }
        if (Bezugspunkt && el->Kind == ElementKind::Kontakt)
            static_cast<TKontakt&>(*el).KontaktRahmen = true;
        Elemente.push_back(std::move(el));
    }
    for (TBauteil* b : nummern) b->SetNummer(HoechsteNummer(*this, b->Bezeichner) + 1);
    auswahl_->IndexUngueltig();
}

void TEditor::Kopieren() {
    const TAenderung aenderung(*this);
    if (TasteGedrueckt || !Zwischenablage || !Auswahlgrenzen()) return;
    TByteWriter w;
    SchreibeElemente(w, true);
    // A list of no elements is only its count.
    if (w.Size() > 5) Zwischenablage->ElementeSetzen(w.Data());
    Melden();
}

void TEditor::Ausschneiden() {
    const TAenderung aenderung(*this);
    if (TasteGedrueckt || !Zwischenablage || !Auswahlgrenzen()) return;
    Kopieren();
    Loeschen();
}

void TEditor::Duplizieren() {
    const TAenderung aenderung(*this);
    if (TasteGedrueckt || !Zwischenablage || !Auswahlgrenzen()) return;
    Kopieren();
    Einfuegen();
}

bool TEditor::Einfuegen() {
    const TAenderung aenderung(*this);
    if (TasteGedrueckt || MehrpunktZeichnen || !Zwischenablage ||
        AktuellesWerkzeug() == TWerkzeug::Einfuegen)
        return false;
    TElementList neu = AblageElemente(Zwischenablage->Lesen(), Hooks());
    if (neu.empty()) return false;
    TUndoVerlauf::TSicherung vorher = Verlauf.Sichern();
    UndoMerken();
    NaheHolen(neu, *this);
    Aufnehmen(std::move(neu));
    Melden();
    const TPunkt c = Mitte(Auswahlgrenzen().value_or(TRechteckF{}));
    SetzeWerkzeug(TWerkzeug::Standard);
    Werkzeug = uint8_t(TWerkzeug::Einfuegen);
    static_cast<TEinfuegeWerkzeug&>(Modus()).Starten(*this, c, std::move(vorher));
    NeuMalen();
    return true;
}

namespace {

// d reduced to the remainder of a grid step, as the grid alignment of a dropped component
// wants: computed directly, since a huge offset from a library file would take forever (or,
// past float precision, never end) step by step.
float Rest(float d, int32_t raster) {
    if (!std::isfinite(d)) return 0;
    if (raster <= 0) return d;
    return float(std::fmod(double(d), double(raster)));
}

} // namespace

bool TEditor::ZiehenUeber(TPunkt p, const QByteArray& transfer, bool shift) {
    const TAenderung aenderung(*this);
    if (MehrpunktZeichnen) return false;
    if (!ablegen_) {
        TElementList neu;
        {
            const TTextVariablenModusScope modus(TTextVariablenModus::Immer);
            if (!AblageElementeLesen(transfer, neu, Hooks())) return false;
        }
        // Only the last element of the record is dropped.
        TElementList eines;
        eines.push_back(std::move(neu.back()));
        TAblegen a;
        a.Vorher = Verlauf.Sichern();
        auswahl_->Rahmen.DrehStil = false;
        UndoMerken();
        Aufnehmen(std::move(eines));
        a.Element = Elemente.back().get();
        TElement& e = *a.Element;
        const TPunkt ref = e.GetRefPoint();
        const TPunkt o = e.Kind == ElementKind::Bauteil
                             ? static_cast<const TBauteil&>(e).UrsprungOffset
                             : TPunkt{0, 0};
        const TPunkt q = RasterPunkt(ref, shift);
        e.MoveBy({Rest(q.x - ref.x - o.x, Raster), Rest(q.y - ref.y - o.y, Raster)});
        a.Bezug = RasterPunkt(Mitte(e.GetBounds()), shift);
        ablegen_ = std::move(a);
        Melden();
    }
    TElement& e = *ablegen_->Element;
    const TPunkt q = RasterPunkt(p, shift);
    const TPunkt d{float(RoundEven(double(q.x) - ablegen_->Bezug.x)),
                   float(RoundEven(double(q.y) - ablegen_->Bezug.y))};
    e.MoveBy(d);
    ablegen_->Bezug = {ablegen_->Bezug.x + d.x, ablegen_->Bezug.y + d.y};
    Rueckmeldung.AnschlussMarken.clear();
    if (FangEinstellungen->AnschlussFang) {
        std::vector<TPunkt*> eigene;
        e.AddConnectionPoints(eigene);
        TPunkt k{0, 0};
        const TAnschlussAusschluss aus{.Ausgewaehlte = true};
        const TPunktFang fang = [&](TPunkt& x) { return AnschlussPunkt(x, aus); };
        if (AnschlussDelta(Fang(shift), eigene, fang, k, Rueckmeldung.AnschlussMarken)) {
            e.MoveBy(k);
            ablegen_->Bezug = {ablegen_->Bezug.x + k.x, ablegen_->Bezug.y + k.y};
        }
    }
    auswahl_->IndexUngueltig();
    NeuMalen();
    // The status bar follows the pointer during the drop as during any move; no measurement
    // is running, so the last one's dX and dY go.
    TZeigerEreignis z;
    z.Seite = p;
    z.Shift = shift;
    StatusMelden(z);
    return true;
}

void TEditor::AblegenBeenden(bool hier) {
    const TAenderung aenderung(*this);
    if (!ablegen_) return;
    TAblegen a = std::move(*ablegen_);
    ablegen_.reset();
    Rueckmeldung.AnschlussMarken.clear();
    if (!hier) {
        std::erase_if(Elemente, [&](const TElementPtr& el) { return el.get() == a.Element; });
        auswahl_->ElementeErsetzt();
        Verlauf.Zuruecksetzen(std::move(a.Vorher));
        NeuMalen();
        Melden();
        return;
    }
    TElement& e = *a.Element;
    if (e.Kind == ElementKind::Bauteil) {
        auto& b = static_cast<TBauteil&>(e);
        if (b.Nachfragen && b.WertText && OnWertAbfrage)
            if (const std::optional<QString> wert = OnWertAbfrage(b.WertText->Text))
                b.WertText->SetText(*wert);
    }
    if (AktuellesWerkzeug() == TWerkzeug::Standard) {
        e.SetSelected(true);
        ZeigeGriffe();
    } else {
        e.SetSelected(false);
    }
    NeuMalen();
    Melden();
}

} // namespace torvi
