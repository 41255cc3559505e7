// Component list generation with hashed groups, so that a large document is listed in one pass
// over its components instead of one per group.
#include "lists/core/Stueckliste.h"

#include "geom/NaturalCompare.h"
#include "text/ListenTexte.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace torvi {
namespace {

// Compares the two UTF-8 byte arrays through string views over their data. A negative result means
// a sorts before b, as NatuerlicheFolge's comparator relies on.
int Vergleiche(const QByteArray& a, const QByteArray& b) {
    return NaturalCompare(std::string_view(a.constData(), size_t(a.size())),
                          std::string_view(b.constData(), size_t(b.size())));
}

// Indices 0..n-1 stably ordered by the natural order of their keys.
std::vector<size_t> NatuerlicheFolge(const std::vector<QByteArray>& schluessel) {
    // Starts from the identity order 0..n-1, so the result can be used to index the key vector and
    // any parallel vector.
    std::vector<size_t> folge(schluessel.size());
    std::iota(folge.begin(), folge.end(), size_t(0));
    // The sort is stable so that entries whose keys compare equal keep their input order.
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
        return Vergleiche(schluessel[a], schluessel[b]) < 0;
    });
    return folge;
}

// Keeps a group's shown line together with its export row, so sorting the shown text moves the
// matching row along with it.
struct TGruppenzeile {
    QString text;
    TExportZeile export_;
};

// Encodes each text to UTF-8 once, not once per comparison, and sorts by the whole shown text, TAB
// included.
void SortiereZeilen(std::vector<TGruppenzeile>& zeilen) {
    std::vector<QByteArray> schluessel;
    schluessel.reserve(zeilen.size());
    for (const auto& z : zeilen) schluessel.push_back(z.text.toUtf8());
    std::vector<TGruppenzeile> sortiert;
    sortiert.reserve(zeilen.size());
    // Moves every line into its new position. The moved-from originals are then discarded by the
    // assignment below.
    for (size_t i : NatuerlicheFolge(schluessel)) sortiert.push_back(std::move(zeilen[i]));
    zeilen = std::move(sortiert);
}

// Gives one line per member. For example "R1", "10k" and comment "1%" give "R1\t= 10k (1%)", with
// the export row {"R1","10k","1%"}. The export cells are trimmed, but the shown text is not.
std::vector<TGruppenzeile> EinzelZeilen(const std::vector<TListenBauteil>& bauteile,
                                        const TBauteilGruppe& g) {
    std::vector<TGruppenzeile> zeilen;
    zeilen.reserve(g.glieder.size());
    for (size_t i : g.glieder) {
        const TListenBauteil& b = bauteile[i];
        QString text = b.bezeichner + QStringLiteral("\t= ") + b.wert;
        if (!b.kommentar.isEmpty()) text += QStringLiteral(" (") + b.kommentar + u')';
        zeilen.push_back(
            {std::move(text), {b.bezeichner.trimmed(), b.wert.trimmed(), b.kommentar.trimmed()}});
    }
    SortiereZeilen(zeilen);
    return zeilen;
}

std::vector<TGruppenzeile> Wertzeilen(const std::vector<TListenBauteil>& bauteile,
                                      const TBauteilGruppe& g) {
    // Equal values (case-sensitive) in order of their first component.
    QHash<QString, size_t> nachWert;
    std::vector<QStringList> namen;
    std::vector<QString> werte;
    // Members are visited in collected order, so each value's slot index is its order of first
    // appearance. namen and werte stay parallel because both grow only when a new value is
    // inserted.
    for (size_t i : g.glieder) {
        const TListenBauteil& b = bauteile[i];
        auto it = nachWert.find(b.wert);
        if (it == nachWert.end()) {
            // The new value's index is the current size of werte, taken before the push_back
            // below.
            it = nachWert.insert(b.wert, werte.size());
            werte.push_back(b.wert);
            namen.emplace_back();
        }
        namen[*it] << b.bezeichner;
    }
    std::vector<TGruppenzeile> zeilen;
    zeilen.reserve(werte.size());
    // Suppose R1=10k, R3=10k and R2=4k7. This gives "R1,R3\t= 2 x 10k" with export
    // {"R1,R3","2","10k"}, and "R2\t= 1 x 4k7".
    for (size_t w = 0; w < werte.size(); ++w) {
        // Sorting the names before the join makes the line independent of collection order. Its
        // sorted text then also decides the line's place in the group below.
        NatuerlichSortieren(namen[w]);
        const QString liste = namen[w].join(u',');
        const QString anzahl = QString::number(namen[w].size());
        zeilen.push_back(
            {liste + QStringLiteral("\t= ") + anzahl + QStringLiteral(" x ") + werte[w],
             {liste.trimmed(), anzahl, werte[w].trimmed()}});
    }
    SortiereZeilen(zeilen);
    return zeilen;
}

// Date and time are formatted with the system locale, the date in short form and the time in long
// form. The first header line is left empty, and each page name gets a line of its own in quotes.
void Kopfzeilen(const TStuecklistenOptionen& o, std::vector<TListenZeile>& out) {
    const QLocale locale = QLocale::system();
    out.push_back({TZeilenArt::Kopf, {}});
    out.push_back({TZeilenArt::Kopf, Tr3(texte::kListeVom) + u'\t' +
                                         locale.toString(o.jetzt.date(), QLocale::ShortFormat) +
                                         Tr3(texte::kListeUm) +
                                         locale.toString(o.jetzt.time(), QLocale::LongFormat) +
                                         Tr3(texte::kListeUhr)});
    out.push_back({TZeilenArt::Kopf, Tr3(texte::kListeDatei) + u'\t' + o.dateiname});
    for (const QString& blatt : o.blattNamen)
        out.push_back(
            {TZeilenArt::Kopf, Tr3(texte::kListeBlatt) + QStringLiteral("\t\"") + blatt + u'"'});
}

} // namespace

// Uses the same keying as SortiereZeilen, so names within a value line follow the same natural
// order as the lines themselves.
void NatuerlichSortieren(QStringList& texte) {
    std::vector<QByteArray> schluessel;
    schluessel.reserve(size_t(texte.size()));
    for (const QString& t : texte) schluessel.push_back(t.toUtf8());
    QStringList sortiert;
    sortiert.reserve(texte.size());
    for (size_t i : NatuerlicheFolge(schluessel)) sortiert << texte[qsizetype(i)];
    texte = std::move(sortiert);
}

// Unlisted components are skipped. Prefixes are matched exactly, so an empty prefix forms a group
// of its own. Each group stores indices into bauteile, not copies.
std::vector<TBauteilGruppe> Gruppentabelle(const std::vector<TListenBauteil>& bauteile) {
    QHash<QString, size_t> nachPraefix;
    std::vector<TBauteilGruppe> tabelle;
    for (size_t i = 0; i < bauteile.size(); ++i) {
        if (!bauteile[i].gelistet) continue;
        auto it = nachPraefix.find(bauteile[i].praefix);
        if (it == nachPraefix.end()) {
            it = nachPraefix.insert(bauteile[i].praefix, tabelle.size());
            tabelle.push_back({bauteile[i].praefix, {}});
        }
        tabelle[*it].glieder.push_back(i);
    }
    return tabelle;
}

std::vector<size_t> Gruppenfolge(const std::vector<TBauteilGruppe>& tabelle, TGruppenOrdnung o) {
    // The alphabetical order keeps every group, including the empty prefix. The frequency order
    // below drops it and puts larger groups first.
    if (o == TGruppenOrdnung::Alphabetisch) {
        std::vector<QByteArray> schluessel;
        for (const auto& g : tabelle) schluessel.push_back(g.praefix.toUtf8());
        return NatuerlicheFolge(schluessel);
    }
    std::vector<size_t> folge;
    for (size_t i = 0; i < tabelle.size(); ++i)
        if (!tabelle[i].praefix.isEmpty()) folge.push_back(i);
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
        return tabelle[a].glieder.size() > tabelle[b].glieder.size();
    });
    return folge;
}

// Example: "R1,R2,R3,R4,R5,R6\t= 6 x 10k" has '=' at index 18, and the last comma at or before
// index 14 is at 14. That yields "R1,R2,R3,R4,R5," and leaves "R6\t= 6 x 10k", where '=' is at 3,
// so the loop stops.
QStringList Umbrechen(const QString& zeile) {
    QStringList out;
    QString rest = zeile;
    for (;;) {
        const qsizetype gleich = rest.indexOf(u'=');
        // 1-based position above 16 is 0-based 16 or more; the comma is searched at 1-based
        // positions 15 down to 1.
        const qsizetype komma = gleich >= 16 ? rest.lastIndexOf(u',', 14) : -1;
        // Each cut removes at least one character, so the loop ends. A rest without '=' gives -1
        // and also stops it.
        if (komma < 0) break;
        out << rest.left(komma + 1);
        rest = rest.mid(komma + 1);
    }
    out << rest;
    return out;
}

// Only the texts are returned; the line kinds are dropped.
QStringList TStueckliste::Zeilen() const {
    QStringList out;
    out.reserve(qsizetype(zeilen.size()));
    for (const auto& z : zeilen) out << z.text;
    return out;
}

// The title comes first, then the optional file block. After that each emitted group gets a
// single-space separator line and then its lines. gruppen receives exactly one entry per emitted
// group, in separator order.
TStueckliste ErzeugeStueckliste(const std::vector<TListenBauteil>& bauteile,
                                const TStuecklistenOptionen& o) {
    TStueckliste liste;
    liste.werteSammeln = o.werteSammeln;
    liste.zeilen.push_back({TZeilenArt::Titel, Tr3(texte::kStuecklisteTitel)});
    if (o.dateidaten) Kopfzeilen(o, liste.zeilen);
    const std::vector<TBauteilGruppe> tabelle = Gruppentabelle(bauteile);
    for (size_t g : Gruppenfolge(tabelle, o.ordnung)) {
        liste.zeilen.push_back({TZeilenArt::Trenner, QStringLiteral(" ")});
        auto zeilen =
            o.werteSammeln ? Wertzeilen(bauteile, tabelle[g]) : EinzelZeilen(bauteile, tabelle[g]);
        // The group's row vector is created before its lines, so it exists even when the group
        // yields no lines.
        auto& rows = liste.gruppen.emplace_back();
        rows.reserve(zeilen.size());
        for (auto& z : zeilen) {
            // A collected line may become several Eintrag lines through wrapping, but it still
            // gives only one export row.
            if (o.werteSammeln)
                for (QString& teil : Umbrechen(z.text))
                    liste.zeilen.push_back({TZeilenArt::Eintrag, std::move(teil)});
            else
                liste.zeilen.push_back({TZeilenArt::Eintrag, std::move(z.text)});
            rows.push_back(std::move(z.export_));
        }
    }
    return liste;
}

} // namespace torvi
