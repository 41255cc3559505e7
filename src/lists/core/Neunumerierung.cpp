// The renumbering command's pass over the pages.
#include "lists/core/Neunumerierung.h"

#include "editor/Numerierung.h"
#include "text/ListenTexte.h"

#include <algorithm>

namespace torvi {

// Every page gets the order and area size, chosen or not. Only pages in n.seiten are renumbered,
// in ascending page index whatever order n.seiten lists them. One counter set runs across all of
// them, so numbering continues from page to page. The TAenderung lives until the end of the loop
// pass, so the page's whole renumbering falls inside it; redrawing and notification follow.
void BauteileNeuNumerieren(TDokument& d, const TNeunumerierung& n,
                           const std::function<void(const QString&, int)>& fortschritt) {
    TAutoNumListe zaehler;
    for (size_t i = 0; i < d.Seiten.size(); ++i) {
        TEditor& seite = *d.Seiten[i];
        seite.NumOrdnung = n.ordnung;
        seite.NumRaster = n.raster;
        if (std::find(n.seiten.begin(), n.seiten.end(), int(i)) == n.seiten.end()) continue;
        const QString titel =
            Tr3(texte::kFortschrittBlatt) + QStringLiteral(" \"") + seite.BlattName + u'"';
        if (fortschritt) fortschritt(titel, 0);
        const TAenderung aenderung(seite);
        Neunumerieren(seite, zaehler, [&](int prozent) {
            if (fortschritt) fortschritt(titel, prozent);
        });
        seite.NeuMalen(true);
        seite.Melden();
    }
}

} // namespace torvi
