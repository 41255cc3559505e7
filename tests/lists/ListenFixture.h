// Documents with components, contacts and link labels built in memory for the list tests.
#pragma once

#include "editor/Dokument.h"
#include "elements/Bauteil.h"
#include "elements/Gruppe.h"
#include "elements/Kontakt.h"
#include "elements/Polyline.h"

#include <memory>

namespace torvi::test {

// Data for one test component. Defaults let a brace list give only the leading fields: {"R", 3,
// true} is prefix R, number 3, numbered automatically, with empty value and comment, and listed.
struct TBauteilDaten {
    TBauteilDaten(QString bez, int nr = 0, bool autom = false, QString w = {}, QString k = {},
                  bool gel = true)
        : bezeichner(std::move(bez)), nummer(nr), autoNum(autom), wert(std::move(w)),
          kommentar(std::move(k)), gelistet(gel) {}
    QString bezeichner; // prefix with AutoNum, whole identifier without
    int nummer = 0;
    bool autoNum = false;
    QString wert;
    QString kommentar;
    // Becomes InStueckliste, so false keeps the component out of the component list.
    bool gelistet = true;
};

// A component whose bounds are a 20-unit square centred at `mitte` (its texts hidden), so
// that the numbering sees exactly that centre.
inline std::unique_ptr<TBauteil> Bauteil(TEditor& seite, const TBauteilDaten& d,
                                         TPunkt mitte = {100, 100}) {
    auto b = std::make_unique<TBauteil>();
    auto quadrat = std::make_unique<TPolyline>();
    quadrat->Punkte = {{mitte.x - 10, mitte.y - 10},
                       {mitte.x + 10, mitte.y - 10},
                       {mitte.x + 10, mitte.y + 10},
                       {mitte.x - 10, mitte.y + 10}};
    // The square is the only shape in the symbol, so the component's bounds are the square.
    b->Symbol->Add(std::move(quadrat));
    b->BezSichtbar = false;
    b->WertSichtbar = false;
    b->Connect(seite.Hooks());
    b->Bezeichner = d.bezeichner;
    b->AutoNum = d.autoNum;
    // With AutoNum the shown text is prefix plus number, "R" and 3 giving "R3"; without it the
    // identifier is shown as given, and Nummer is still set, so {"R7", 0, false} has number 0.
    b->BezeichnerText->SetText(d.autoNum ? d.bezeichner + QString::number(d.nummer) : d.bezeichner);
    b->Nummer = d.nummer;
    b->WertText->SetText(d.wert);
    b->SLText = d.kommentar;
    b->InStueckliste = d.gelistet;
    return b;
}

// Appends a new component to the page and returns it; the tests keep these references across later
// calls.
inline TBauteil& Hinzu(TEditor& seite, const TBauteilDaten& d, TPunkt mitte = {100, 100}) {
    seite.Elemente.push_back(Bauteil(seite, d, mitte));
    return static_cast<TBauteil&>(*seite.Elemente.back());
}

// The contact goes into the component's symbol under the given name and text, without being
// connected to the page's hooks.
inline void KontaktHinzu(TBauteil& b, const QString& name, const QString& text) {
    auto k = std::make_unique<TKontakt>();
    k->KontaktName = name;
    k->SetText(text);
    b.Symbol->Add(std::move(k));
}

// A text connected to the page with a link target; istZiel marks it as a target rather than a
// reference.
inline std::unique_ptr<TText> Label(TEditor& seite, const QString& text, const QString& linkZiel,
                                    bool istZiel) {
    auto t = std::make_unique<TText>();
    t->Connect(seite.Hooks());
    t->SetText(text);
    t->LinkZiel = linkZiel;
    t->IstLinkZiel = istZiel;
    return t;
}

} // namespace torvi::test
