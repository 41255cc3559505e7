// Components made from the selection and edited through the properties dialog, each as one
// undo step kept only when the page changed; and a picture replaced in place.
#include "editor/BauteilBearbeiten.h"

#include "editor/Anordnen.h"
#include "editor/Numerierung.h"
#include "elements/Bauteil.h"
#include "elements/Gruppe.h"
#include "elements/Kontakt.h"
#include "elements/PixelBitmap.h"

#include <algorithm>
#include <utility>

namespace torvi {

namespace {

// The page as it was before `op` becomes one undo step when op changed it; a drawing tool's
// own pre-snapshot waiting meanwhile is kept for that tool.
bool SchrittAb(TEditor& e, TSeitenStand vorher, const std::function<void()>& op) {
    const TAenderung aenderung(e);
    const TSeitenStand werkzeugVorab = std::exchange(e.Vorab, {});
    op();
    const bool geaendert = !(e.SeitenStand() == vorher);
    if (geaendert) {
        e.Vorab = std::move(vorher);
        e.UndoMerken();
    }
    e.Vorab = werkzeugVorab;
    if (geaendert) {
        e.ZeigeGriffe();
        e.ZeigeKnoten();
    }
    e.NeuMalen();
    return geaendert;
}

bool Markiert(const TEditor& e, const TElement& el) {
    return el.Selected && el.FormLayer == e.FormblattModus;
}

// An empty text in a component's default font, its top-left at p.
void LeererText(TText& t, const TTextDefaults& vorgabe, TPunkt p) {
    const TSchrift s = SchriftFromDefaults(vorgabe);
    t.SetTextAndFont(QString(), s, false, s.Height);
    t.PlaceAt(p);
}

// Removes el from the list or from a group inside it; true when found.
bool Entfernen(TElementList& l, const TElement* el) {
    for (auto it = l.begin(); it != l.end(); ++it) {
        if (it->get() == el) {
            l.erase(it);
            return true;
        }
        if ((*it)->Kind == ElementKind::Gruppe &&
            Entfernen(static_cast<TGruppe&>(**it).Mitglieder, el))
            return true;
    }
    return false;
}

// A component whose symbol holds nothing any more is no component: it goes.
void LeeresBauteilEntfernen(TEditor& e, TBauteil& b) {
    if (!b.Symbol->Mitglieder.empty()) return;
    e.VersteckeGriffe();
    Entfernen(e.Elemente, &b);
}

void TextSetzen(TText& t, const QString& text) {
    t.SetTextAndFont(text.left(kMaxTextLength), t.Schrift, t.Rechtsbuendig, t.Schrift.Height);
}

} // namespace

TBauteil* BauteilErstellen(TEditor& e) {
    if (e.TasteGedrueckt) return nullptr;
    if (std::none_of(e.Elemente.begin(), e.Elemente.end(),
                     [&](const TElementPtr& el) { return Markiert(e, *el); }))
        return nullptr;
    TBauteil* neu = nullptr;
    e.VersteckeGriffe();
    SchrittAb(e, e.SeitenStand(), [&] {
        auto b = std::make_unique<TBauteil>();
        b->Connect(e.Hooks());
        TElementList rest;
        for (TElementPtr& el : e.Elemente) {
            if (Markiert(e, *el))
                b->Symbol->Add(std::move(el));
            else
                rest.push_back(std::move(el));
        }
        e.Elemente = std::move(rest);
        const TRechteckF r = NormRectF(b->Symbol->GetBounds());
        LeererText(*b->WertText, Shared().ValueTextDefaults, {r.x1, r.y1 - kWertAbstand});
        LeererText(*b->BezeichnerText, Shared().IdentifierTextDefaults,
                   {r.x1, r.y1 - kBezeichnerAbstand});
        b->SetFormLayer(e.FormblattModus);
        b->SetSelected(true);
        neu = b.get();
        e.Elemente.push_back(std::move(b));
    });
    return neu;
}

TBauteilWerte BauteilWerteLesen(const TBauteil& b) {
    TBauteilWerte w;
    w.Bezeichner = b.Bezeichner;
    w.BezSichtbar = b.BezSichtbar;
    w.AutoNum = b.AutoNum;
    w.Wert = b.WertText->Text;
    w.WertSichtbar = b.WertSichtbar;
    w.Nachfragen = b.Nachfragen;
    w.Beschreibung = b.Beschreibung;
    w.SLText = b.SLText;
    w.InStueckliste = b.InStueckliste;
    for (TElement* el : CollectContacts(b.Symbol->Mitglieder)) {
        const auto& k = static_cast<const TKontakt&>(*el);
        // The name may be showing (the symbol editor): the contact's text is the kept one.
        w.Kontakte.push_back({k.KontaktName, k.NameSichtbar() ? k.GesicherterText : k.Text});
    }
    return w;
}

void BauteilWerteSpeichern(TBauteil& b, const TBauteilWerte& w) {
    b.Bezeichner = w.Bezeichner.left(kMaxBauteilString);
    b.BezSichtbar = w.BezSichtbar;
    b.AutoNum = w.AutoNum;
    TextSetzen(*b.WertText, w.Wert);
    b.WertSichtbar = w.WertSichtbar;
    b.Nachfragen = w.Nachfragen;
    b.Beschreibung = w.Beschreibung.left(kMaxBauteilString);
    b.SLText = w.SLText.left(kMaxBauteilString);
    b.InStueckliste = w.InStueckliste;
    const std::vector<TElement*> kontakte = CollectContacts(b.Symbol->Mitglieder);
    for (size_t i = 0; i < std::min(kontakte.size(), w.Kontakte.size()); ++i) {
        auto& k = static_cast<TKontakt&>(*kontakte[i]);
        k.KontaktName = w.Kontakte[i].Name.left(kMaxTextLength);
        TextSetzen(k, w.Kontakte[i].Text);
        k.GesicherterText = k.Text;
    }
}

void BauteilNumerieren(const TEditor& seite, TBauteil& b, bool bezeichnerGeaendert) {
    if (b.AutoNum) {
        if (bezeichnerGeaendert) b.SetNummer(-1);
        if (b.Nummer < 0)
            b.SetNummer(HoechsteNummer(seite, b.Bezeichner) + (seite.IstBibliothek ? 0 : 1));
        else
            b.SetNummer(b.Nummer);
    } else {
        b.SetNummer(-1);
        TextSetzen(*b.BezeichnerText, b.Bezeichner);
    }
    // Prefix and number together may outgrow a text record.
    if (b.BezeichnerText->Text.size() > kMaxTextLength)
        TextSetzen(*b.BezeichnerText, b.BezeichnerText->Text);
}

bool BauteilEigenschaften(TEditor& e, TBauteil& b, TEigenschaftenDialoge& dialoge) {
    if (e.TasteGedrueckt) return false;
    TSeitenStand vorher = e.SeitenStand();
    // Compared with the identifier from before the dialog: the symbol editor stores the
    // dialog's fields while the dialog is still open.
    const QString bezeichner = b.Bezeichner;
    const TEigenschaftenDialoge::TSpeichern speichern = dialoge.Bauteil(b);
    return SchrittAb(e, std::move(vorher), [&] {
        if (speichern) {
            speichern();
            BauteilNumerieren(e, b, b.Bezeichner != bezeichner);
        }
        LeeresBauteilEntfernen(e, b);
    });
}

void BildUebernehmen(TPixelBitmap& ziel, const TPixelBitmap& neu) {
    ziel.Bild = neu.Bild;
    ziel.IstJpeg = neu.IstJpeg;
}

} // namespace torvi
