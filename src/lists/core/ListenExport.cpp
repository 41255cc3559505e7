// Export rows of the component list and their delimited text.
#include "lists/core/ListenExport.h"

#include "text/ListenTexte.h"

namespace torvi {
namespace {

// Trims blanks and control characters at both ends.
QString Getrimmt(const QString& s) {
    // Besides isSpace, every code below 0x20 counts as a blank. An all-blank string gives an empty
    // result.
    qsizetype a = 0, e = s.size();
    while (a < e && (s[a].isSpace() || s[a].unicode() < 0x20)) ++a;
    while (e > a && (s[e - 1].isSpace() || s[e - 1].unicode() < 0x20)) --e;
    return s.mid(a, e - a);
}

// z = "R1, R2 = 2 x 10k" arrives as " 2 x 10k". " x " is at index 2, so the count is "2" and the
// value is the rest after index 5: "10k". Without " x " the whole text becomes the count and the
// value stays empty.
TExportZeile Wertzeile(const QString& bezeichner, const QString& nachGleich) {
    // The count ends at the first " x " after the "=", so an identifier with an x stays whole.
    const qsizetype x = nachGleich.indexOf(QLatin1String(" x "));
    if (x < 0) return {bezeichner, Getrimmt(nachGleich), {}};
    return {bezeichner, Getrimmt(nachGleich.left(x)), Getrimmt(nachGleich.mid(x + 3))};
}

// "10k (metal)" has size 11 and " (" at 3, so the value is "10k" and the comment is mid(5, 7):
// "metal". Without a closing ")" the whole rest is the value.
TExportZeile Einzelzeile(const QString& bezeichner, const QString& nachGleich) {
    const QString rest = Getrimmt(nachGleich);
    const qsizetype klammer = rest.lastIndexOf(QLatin1String(" ("));
    if (klammer < 0 || !rest.endsWith(u')')) return {bezeichner, rest, {}};
    return {bezeichner, Getrimmt(rest.left(klammer)),
            rest.mid(klammer + 2, rest.size() - klammer - 3)};
}

} // namespace

// The second and third columns swap meaning between the two modes: count and value when values are
// collected, otherwise value and comment.
TExportZeile Spaltennamen(bool werteSammeln) {
    if (werteSammeln)
        return {Tr3(texte::kSpalteBezeichner), Tr3(texte::kSpalteAnzahl), Tr3(texte::kSpalteWert)};
    return {Tr3(texte::kSpalteBezeichner), Tr3(texte::kSpalteWert), Tr3(texte::kSpalteKommentar)};
}

// Group rows are copied as they are. An empty row goes only between groups, never before the first
// group or after the last.
std::vector<TExportZeile> ExportZeilen(const TStueckliste& liste, const TExportOptionen& o) {
    std::vector<TExportZeile> out;
    if (o.feldnamen) out.push_back(Spaltennamen(liste.werteSammeln));
    for (size_t g = 0; g < liste.gruppen.size(); ++g) {
        if (g > 0 && o.leerzeilen) out.emplace_back();
        out.insert(out.end(), liste.gruppen[g].begin(), liste.gruppen[g].end());
    }
    return out;
}

// Without the single-space line only the optional column-name row comes back. When values are
// collected, lines without "=" are wrapped identifier parts and are joined onto the next
// identifier; in the other mode they are dropped. A pending empty row is written only before a
// later data row and only once out holds a row, so trailing empty lines leave nothing.
std::vector<TExportZeile> ExportZeilenAusText(const QStringList& zeilen, bool werteSammeln,
                                              const TExportOptionen& o) {
    std::vector<TExportZeile> out;
    if (o.feldnamen) out.push_back(Spaltennamen(werteSammeln));
    qsizetype i = zeilen.indexOf(QStringLiteral(" "));
    if (i < 0) return out;
    QString offen; // the head of a wrapped identifier run
    bool leerOffen = false;
    for (++i; i < zeilen.size(); ++i) {
        const QString z = Getrimmt(zeilen[i]);
        if (z.isEmpty()) {
            // An empty row only between rows, never at the end.
            leerOffen = o.leerzeilen;
            continue;
        }
        const qsizetype q = z.indexOf(u'=');
        if (q < 0) {
            if (werteSammeln) offen += z;
            continue;
        }
        if (leerOffen && !out.empty()) out.emplace_back();
        leerOffen = false;
        const QString bezeichner = Getrimmt(offen + z.left(q));
        offen.clear();
        out.push_back(werteSammeln ? Wertzeile(bezeichner, z.mid(q + 1))
                                   : Einzelzeile(bezeichner, z.mid(q + 1)));
    }
    return out;
}

// With ',' as the separator, a,b becomes "a,b", and say "hi" becomes "say ""hi""" with its inner
// quotes doubled.
QString Feld(const QString& wert, QChar trenner) {
    const bool quoten = wert.contains(trenner) || wert.contains(u'"') || wert.contains(u'\n') ||
                        wert.contains(u'\r') || wert.contains(u'\t');
    if (!quoten) return wert;
    QString q = wert;
    q.replace(u'"', QLatin1String("\"\""));
    return u'"' + q + u'"';
}

// Each row, including the last, ends in CR LF. No rows give an empty string, and a row with no
// fields gives a bare CR LF.
QString Zeilentext(const std::vector<QStringList>& zeilen, QChar trenner) {
    QString out;
    for (const QStringList& z : zeilen) {
        for (qsizetype i = 0; i < z.size(); ++i) {
            if (i > 0) out += trenner;
            out += Feld(z[i], trenner);
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

// Takes the three fields of each export row in order, then joins them like any other rows.
QString Zeilentext(const std::vector<TExportZeile>& zeilen, QChar trenner) {
    std::vector<QStringList> z;
    z.reserve(zeilen.size());
    for (const auto& r : zeilen) z.push_back({r[0], r[1], r[2]});
    return Zeilentext(z, trenner);
}

} // namespace torvi
