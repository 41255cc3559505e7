// Document checks for torvi-cli check.
#include "lists/core/Pruefung.h"

#include "lists/core/Bauteilsammlung.h"
#include "lists/core/Verbindungslisten.h"

#include <QHash>

namespace torvi {

// A value outside the three cases gives an empty key.
const char* BefundSchluessel(TBefundArt a) {
    switch (a) {
    case TBefundArt::DoppelterBezeichner:
        return "duplicate-identifier";
    case TBefundArt::OhneBezeichner:
        return "missing-identifier";
    case TBefundArt::LinkOhneZiel:
        return "link-without-target";
    }
    return "";
}

// Two passes over the same components: the first counts each trimmed shown identifier, the second
// reports. Missing identifiers are judged on the stored text, but duplicates are compared on the
// shown text. So two components shown as "R1" on pages 0 and 2 give two findings, one at each.
std::vector<TBefund> Pruefen(const TDokument& d) {
    std::vector<TBefund> befunde;
    const std::vector<TBauteilOrt> orte = SammleBauteile(d, AlleSeiten(d));
    // Without identifier: nothing stored (a page-number prefix alone is no identifier).
    auto ohne = [](const TBauteil& b) {
        return !b.BezeichnerText || b.BezeichnerText->Text.trimmed().isEmpty();
    };
    QHash<QString, int> anzahl;
    for (const TBauteilOrt& o : orte)
        if (!ohne(*o.bauteil)) ++anzahl[ListenBauteil(*o.bauteil).bezeichner.trimmed()];
    for (const TBauteilOrt& o : orte) {
        const TListenBauteil b = ListenBauteil(*o.bauteil);
        const QString bez = b.bezeichner.trimmed();
        if (ohne(*o.bauteil))
            befunde.push_back({TBefundArt::OhneBezeichner, o.seite, bez, b.wert});
        else if (anzahl.value(bez) > 1)
            befunde.push_back({TBefundArt::DoppelterBezeichner, o.seite, bez, b.wert});
    }
    // A link without a target is reported with its LinkZiel text and an empty value.
    for (const TLink& l : Links(d))
        if (!l.ziel) befunde.push_back({TBefundArt::LinkOhneZiel, l.seite, l.text->LinkZiel, {}});
    return befunde;
}

} // namespace torvi
