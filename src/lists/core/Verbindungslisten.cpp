// Contact lines and link rows; link targets are looked up in one table built over all pages.
#include "lists/core/Verbindungslisten.h"

#include "elements/Durchlauf.h"
#include "elements/Gruppe.h"
#include "elements/Kontakt.h"
#include "lists/core/Bauteilsammlung.h"

#include <QHash>

namespace torvi {
namespace {

// Both kinds are read as TText by the static_casts below, so only these kinds may reach those
// casts.
bool IstTextlabel(const TElement& e) {
    return e.Kind == ElementKind::Text || e.Kind == ElementKind::Kontakt;
}

// The default, page -1 with no text, is what a lookup of an unknown name returns.
struct TZiel {
    int seite = -1;
    const TText* text = nullptr;
};

// Every released target in element order, descending into groups; the first one of a name
// (earliest page, then earliest in the page) is kept.
void SammleZiele(const TElementList& liste, int seite, QHash<QString, TZiel>& ziele) {
    FuerAlleElemente(liste, TTiefe::Gruppen, [&](TElement& e) {
        if (!IstTextlabel(e)) return;
        const auto& t = static_cast<const TText&>(e);
        // The contains check keeps the first target of a name. Pages are visited in ascending
        // order, so an earlier page wins.
        if (t.IstLinkZiel && !ziele.contains(t.Text)) ziele.insert(t.Text, {seite, &t});
    });
}

} // namespace

// Components without a symbol are skipped. The page number shown is the 0-based index plus one, so
// index 0 is prefixed "1: ".
QStringList Kontaktzeilen(const TDokument& d, const std::vector<int>& seiten) {
    QStringList zeilen;
    for (const TBauteilOrt& o : SammleBauteile(d, seiten)) {
        if (!o.bauteil->Symbol) continue;
        const TEditor& seite = *d.Seiten[size_t(o.seite)];
        const QString bauteil =
            o.bauteil->BezeichnerText ? o.bauteil->BezeichnerText->Anzeigetext : QString();
        const QString vorne =
            d.BlaetterNumerieren ? QString::number(o.seite + 1) + QStringLiteral(": ") : QString();
        for (TElement* e : CollectContacts(o.bauteil->Symbol->Mitglieder)) {
            const auto& k = static_cast<const TKontakt&>(*e);
            zeilen << vorne + seite.BlattName + u'\t' + bauteil + u'\t' + k.KontaktName + u'\t' +
                          k.Anzeigetext;
        }
    }
    return zeilen;
}

// Example: "a\tb" gives {"a","b","",""}, and "a\tb\tc\td\te" gives {"a","b","c","d\te"}.
std::array<QString, 4> Kontaktzellen(const QString& zeile) {
    std::array<QString, 4> zellen;
    qsizetype von = 0;
    for (size_t i = 0; i < 3; ++i) {
        const qsizetype tab = zeile.indexOf(u'\t', von);
        if (tab < 0) {
            // A missing TAB leaves the rest of the cells empty, the line's rest in this one.
            zellen[i] = zeile.mid(von);
            return zellen;
        }
        zellen[i] = zeile.mid(von, tab - von);
        von = tab + 1;
    }
    zellen[3] = zeile.mid(von);
    return zellen;
}

// All targets are collected before any source is looked at, so a link can point to a page later
// than its own. Sources are taken only from each page's top-level elements, while targets are also
// searched inside groups.
std::vector<TLink> Links(const TDokument& d) {
    QHash<QString, TZiel> ziele;
    for (size_t s = 0; s < d.Seiten.size(); ++s) SammleZiele(d.Seiten[s]->Elemente, int(s), ziele);
    std::vector<TLink> links;
    for (size_t s = 0; s < d.Seiten.size(); ++s) {
        for (const TElementPtr& e : d.Seiten[s]->Elemente) {
            if (!IstTextlabel(*e)) continue;
            const auto& t = static_cast<const TText&>(*e);
            if (t.LinkZiel.isEmpty()) continue;
            // An unknown name yields the default TZiel, which marks the link as having no target.
            const TZiel ziel = ziele.value(t.LinkZiel);
            links.push_back({int(s), &t, ziel.seite, ziel.text});
        }
    }
    return links;
}

std::vector<TLinkZeile> Linkzeilen(const TDokument& d) {
    std::vector<TLinkZeile> zeilen;
    for (const TLink& l : Links(d)) {
        const QString quelle = Tabbeschriftung(d, l.seite);
        // A link without a target gets kKeinZiel in both target cells.
        if (!l.ziel)
            zeilen.push_back({quelle, l.text->Anzeigetext, QStringLiteral("->"),
                              QLatin1String(kKeinZiel), QLatin1String(kKeinZiel)});
        else
            zeilen.push_back({quelle, l.text->Anzeigetext, QStringLiteral("->"),
                              Tabbeschriftung(d, l.zielSeite), l.ziel->Anzeigetext});
    }
    return zeilen;
}

// Every row, the last included, ends with CR LF. An empty input gives an empty string.
QString TabText(const std::vector<QStringList>& zeilen) {
    QString out;
    for (const QStringList& z : zeilen) out += z.join(u'\t') + QLatin1String("\r\n");
    return out;
}

} // namespace torvi
