// Copying pages and replacing forms.
#include "io/Blattbefehle.h"

#include "elements/SharedState.h"
#include "io/Datei.h"
#include "text/HauptfensterTexte.h"

#include <unordered_map>
#include <vector>

namespace torvi {

int BlattKopieren(TDokument& d, int index) {
    if (index < 0 || index >= int(d.Seiten.size())) return -1;
    const TEditor& quelle = *d.Seiten[size_t(index)];
    TByteWriter w;
    BlattSchreiben(w, quelle);
    const QByteArray block = w.Take();
    const size_t vorher = d.Seiten.size();
    const int aktiv = d.AktivesBlatt;
    try {
        TByteReader r(block);
        BlattLesen(r, d, kCurrentVersion);
    } catch (const TReadError&) {
        // Our own block always reads; should it not, the document stays as it was.
        while (d.Seiten.size() > vorher) d.BlattEntfernen(int(d.Seiten.size()) - 1);
        d.AktivesBlatt = aktiv;
        throw;
    }
    TEditor& kopie = *d.Seiten.back();
    kopie.BlattName = (Tr3(texte::kKopieVon) + quelle.BlattName).left(30);
    d.DokumentGeaendert = true;
    return int(d.Seiten.size()) - 1;
}

bool FormblattLaden(TDokument& d, const QString& datei, TRueckfragen& rueckfragen) {
    TEditor* seite = d.Aktiv();
    if (!seite) return false;
    std::vector<const TElement*> reihenfolge;
    for (const TElementPtr& e : seite->Elemente) reihenfolge.push_back(e.get());
    TElementList alt = FormblattHerausnehmen(*seite);
    if (DateiLaden(d, datei, TDateiArt::Formblatt, rueckfragen)) return true;
    // A failed reading adds nothing: the page holds exactly the elements that stayed.
    std::unordered_map<const TElement*, TElementPtr> besitz;
    for (TElementPtr& e : seite->Elemente) besitz[e.get()] = std::move(e);
    for (TElementPtr& e : alt) besitz[e.get()] = std::move(e);
    seite->Elemente.clear();
    for (const TElement* e : reihenfolge) seite->Elemente.push_back(std::move(besitz[e]));
    return false;
}

} // namespace torvi
