// The components of chosen pages and their list view.
#include "lists/core/Bauteilsammlung.h"

#include "elements/Durchlauf.h"
#include "elements/Gruppe.h"

#include <algorithm>

namespace torvi {

// Forwards to FuerAlleBauteile with the same list and callback.
void FuerBauteile(const TElementList& liste, const std::function<void(TBauteil&)>& f) {
    FuerAlleBauteile(liste, f);
}

// For a document of 3 pages this gives {0, 1, 2}.
std::vector<int> AlleSeiten(const TDokument& d) {
    std::vector<int> alle(d.Seiten.size());
    for (size_t i = 0; i < alle.size(); ++i) alle[i] = int(i);
    return alle;
}

// Filters out indices outside the document, then sorts and removes duplicates. With 3 pages, {2,
// 0, 2, 7} becomes {0, 2}. The stored pointers point into the pages' element lists.
std::vector<TBauteilOrt> SammleBauteile(const TDokument& d, const std::vector<int>& seiten) {
    std::vector<int> gewaehlt;
    for (int s : seiten)
        if (s >= 0 && s < int(d.Seiten.size())) gewaehlt.push_back(s);
    std::sort(gewaehlt.begin(), gewaehlt.end());
    gewaehlt.erase(std::unique(gewaehlt.begin(), gewaehlt.end()), gewaehlt.end());
    std::vector<TBauteilOrt> orte;
    for (int s : gewaehlt)
        FuerBauteile(d.Seiten[size_t(s)]->Elemente, [&](TBauteil& b) { orte.push_back({&b, s}); });
    return orte;
}

// Only ASCII digits are stripped. "R12" gives "R", "12" gives an empty key, and "X1A" stays whole
// because it does not end in a digit.
QString Gruppenpraefix(const TBauteil& b) {
    if (b.AutoNum) return b.Bezeichner;
    qsizetype n = b.Bezeichner.size();
    while (n > 0 && b.Bezeichner[n - 1] >= u'0' && b.Bezeichner[n - 1] <= u'9') --n;
    return b.Bezeichner.left(n);
}

// A missing identifier or value text gives an empty string.
TListenBauteil ListenBauteil(const TBauteil& b) {
    TListenBauteil l;
    l.bezeichner = b.BezeichnerText ? b.BezeichnerText->Anzeigetext : QString();
    l.wert = b.WertText ? b.WertText->Anzeigetext : QString();
    l.praefix = Gruppenpraefix(b);
    l.kommentar = b.SLText;
    l.gelistet = b.InStueckliste;
    return l;
}

std::vector<TListenBauteil> ListenBauteile(const std::vector<TBauteilOrt>& orte) {
    std::vector<TListenBauteil> out;
    out.reserve(orte.size());
    for (const TBauteilOrt& o : orte) out.push_back(ListenBauteil(*o.bauteil));
    return out;
}

} // namespace torvi
