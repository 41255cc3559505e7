// Component search and the value edit of its rows.
#include "lists/core/Suche.h"

#include "editor/Numerierung.h"
#include "geom/NaturalCompare.h"
#include "lists/core/Bauteilsammlung.h"

#include <algorithm>

namespace torvi {
namespace {

// Visits every component, and per the header also those inside groups, keeping the first one with
// the identity. Returns null when none matches.
TBauteil* FindeBauteil(const TElementList& liste, uint64_t kennung) {
    TBauteil* gefunden = nullptr;
    FuerBauteile(liste, [&](TBauteil& b) {
        if (!gefunden && b.Kennung == kennung) gefunden = &b;
    });
    return gefunden;
}

} // namespace

std::vector<TSuchZeile> BauteileSuchen(const TDokument& d, const QString& bezeichner,
                                       const QString& wert, bool alleBlaetter) {
    // The search covers every page or only the active one.
    const std::vector<int> seiten = alleBlaetter ? AlleSeiten(d) : std::vector<int>{d.AktivesBlatt};
    std::vector<TSuchZeile> zeilen;
    for (const TBauteilOrt& o : SammleBauteile(d, seiten)) {
        const TBauteil& b = *o.bauteil;
        if (!b.InStueckliste) continue;
        const TEditor* seite = d.Seiten[size_t(o.seite)].get();
        // A missing identifier or value text counts as empty. An empty text contains only the
        // empty search text, so such a component matches only when that search field is empty.
        const QString bez =
            b.BezeichnerText ? d.TextAufloesen(b.BezeichnerText->Text, seite, true) : QString();
        const QString w = b.WertText ? b.WertText->Anzeigetext : QString();
        if (!bez.contains(bezeichner) || !w.contains(wert)) continue;
        zeilen.push_back({bez, w, Tabbeschriftung(d, o.seite), seite, b.Kennung});
    }
    // The key joins identifier, value and page caption with TAB, so rows with equal identifiers
    // are ordered by value and then by page.
    std::vector<QByteArray> schluessel;
    for (const TSuchZeile& z : zeilen)
        schluessel.push_back((z.bezeichner + u'\t' + z.wert + u'\t' + z.blatt).toUtf8());
    std::vector<size_t> folge(zeilen.size());
    for (size_t i = 0; i < folge.size(); ++i) folge[i] = i;
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
        const QByteArray &x = schluessel[a], &y = schluessel[b];
        return NaturalCompare({x.constData(), size_t(x.size())},
                              {y.constData(), size_t(y.size())}) < 0;
    });
    std::vector<TSuchZeile> sortiert;
    sortiert.reserve(zeilen.size());
    for (size_t i : folge) sortiert.push_back(std::move(zeilen[i]));
    return sortiert;
}

// The page is found by its address among the document's current pages, and the component by its
// stored identity. Either lookup failing gives the default, -1 and null.
TZeilenZiel ZeilenZiel(const TDokument& d, const TSuchZeile& z) {
    if (!z.seite) return {};
    const int s = d.SeitenIndex(*z.seite);
    if (s < 0) return {};
    TBauteil* b = FindeBauteil(d.Seiten[size_t(s)]->Elemente, z.kennung);
    return b ? TZeilenZiel{s, b} : TZeilenZiel{};
}

bool WertAendern(TDokument& d, const TSuchZeile& z, const QString& wert) {
    const TZeilenZiel ziel = ZeilenZiel(d, z);
    // Fails without changing anything when the component has gone or has no value text.
    if (!ziel.bauteil || !ziel.bauteil->WertText) return false;
    TEditor& seite = *d.Seiten[size_t(ziel.seite)];
    const TAenderung aenderung(seite);
    // The snapshot is taken before the change; the identity is found again afterwards by
    // whoever undoes, as undo makes new elements.
    UndoSchnappschuss(seite);
    TText& t = *ziel.bauteil->WertText;
    // Only the text changes; the font, alignment and font height are passed back unchanged.
    t.SetTextAndFont(wert, t.Schrift, t.Rechtsbuendig, t.Schrift.Height);
    d.DokumentGeaendert = true;
    seite.NeuMalen(true);
    seite.Melden();
    return true;
}

} // namespace torvi
