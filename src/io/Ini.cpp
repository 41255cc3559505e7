// Reading, looking up, changing and writing settings files line by line.
#include "io/Ini.h"

#include "io/DateiLesen.h"
#include "text/Cp1252.h"

#include <QSaveFile>
#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace torvi {

namespace {

// The blanks the profile functions skip; a no-break space is text.
bool IstLeer(QChar c) {
    const char16_t u = c.unicode();
    return u == ' ' || u == '\t' || u == '\r' || u == '\v' || u == '\f' || u == 0x1A;
}

// Cuts only the blanks IstLeer names from both ends, so a line feed or a no-break space stays; an
// all-blank string gives an empty one.
QString Trimmen(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && IstLeer(s[a])) ++a;
    while (b > a && IstLeer(s[b - 1])) --b;
    return s.mid(a, b - a);
}

// Section and key names match regardless of case, so "Farbe" finds "FARBE".
bool Gleich(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Removes one pair only when the first and last characters are the same quote: "'a'" gives a,
// while "\"a'" and a single quote stay as they are.
QString OhneAnfuehrung(const QString& wert) {
    if (wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') &&
        wert.back() == wert.front())
        return wert.mid(1, wert.size() - 2);
    return wert;
}

// The section name of a header line, or nothing when the line is none.
std::optional<QString> Kopfname(const QString& getrimmt) {
    // The trimmed line must open with '['; the last ']' closes the name, so "[a]b]" gives "a]b",
    // and text after it is dropped.
    if (!getrimmt.startsWith('[')) return std::nullopt;
    const qsizetype ende = getrimmt.lastIndexOf(']');
    // Without any ']' the index is -1 and the line is no header; "[]" gives index 1 and an empty
    // name.
    if (ende < 1) return std::nullopt;
    return Trimmen(getrimmt.mid(1, ende - 1));
}

// Leading sign and decimal digits; nothing when there are no digits or the number leaves int.
std::optional<int> ZahlAm(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && IstLeer(s[i])) ++i;
    bool negativ = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativ = s[i++] == '-';
    // Negatives may reach one more, so that "-2147483648" equals the limit and still negates into
    // int.
    const qint64 grenze = qint64(std::numeric_limits<int>::max()) + (negativ ? 1 : 0);
    qint64 wert = 0;
    const qsizetype erste = i;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        wert = wert * 10 + (s[i].unicode() - '0');
        // Stopping as soon as the limit is passed keeps wert from ever overflowing qint64.
        if (wert > grenze) return std::nullopt;
    }
    // A bare sign, or no digits at all, gives nothing; "12abc" gives 12.
    if (i == erste) return std::nullopt;
    return int(negativ ? -wert : wert);
}

// Each CR and each LF becomes one space, so "a\r\nb" becomes "a  b".
QString OhneZeilenumbruch(QString wert) {
    wert.replace('\r', ' ');
    wert.replace('\n', ' ');
    return wert;
}

// The value as it goes into the line: reading trims blanks and takes off a pair of equal
// quotes, so a value that would lose either is put in quotes to read back exactly.
QString Gespeichert(const QString& wert) {
    // Example: " x" is written as "\" x\"", and "'a'" as "\"'a'\"", which Lesen strips back to
    // 'a'; an empty value is written as nothing.
    const bool umschliessend = wert.size() >= 2 && (wert.front() == '"' || wert.front() == '\'') &&
                               wert.back() == wert.front();
    if (Trimmen(wert) == wert && !umschliessend) return wert;
    return QLatin1Char('"') + wert + QLatin1Char('"');
}

// A key that would read back as another key, a section header or a comment is not written.
// A carriage return inside a key is text: lines end at line feeds only.
bool SchluesselSchreibbar(const QString& name) {
    // Schreiben calls this with the trimmed key, so blanks in front of '[' or ';' cannot hide
    // them.
    return !name.isEmpty() && !name.contains('=') && !name.contains('\n') &&
           !name.startsWith('[') && !name.startsWith(';');
}

} // namespace

bool TIniDatei::Laden(const QString& pfad) {
    QByteArray bytes;
    // AusBytes runs whether or not the read succeeded, so the earlier content is always replaced.
    const bool ok = DateiLesenBegrenzt(pfad, bytes, kMaxKleineDatei) == TLeseFehler::Keiner;
    AusBytes(bytes);
    return ok;
}

bool TIniDatei::Speichern(const QString& pfad) const {
    QSaveFile f(pfad);
    // Without the fallback, a folder where no temporary file can be made fails the open instead of
    // writing into the target directly.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = Bytes();
    if (f.write(bytes) != bytes.size()) {
        // After cancelWriting, commit discards the temporary file, so the old file stays
        // untouched.
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

void TIniDatei::AusBytes(const QByteArray& bytes) {
    sektionen_.clear();
    // The headerless first section always exists, so sektionen_.back() below is valid even before
    // any header.
    sektionen_.push_back(TSektion{false, {}, {}});
    zeilenende_ = QStringLiteral("\r\n");
    ohneSchlussZeilenende_ = false;
    const QString text = FromCp1252(bytes);
    if (text.isEmpty()) return;
    const qsizetype erster = text.indexOf('\n');
    // Only the first line decides: an LF at index 0 or without a CR before it means LF; a text
    // with no LF at all keeps CRLF.
    if (erster == 0 || (erster > 0 && text[erster - 1] != '\r')) zeilenende_ = QStringLiteral("\n");
    ohneSchlussZeilenende_ = !text.endsWith('\n');
    // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty piece, which the next line drops.
    QStringList zeilen = text.split('\n');
    if (!ohneSchlussZeilenende_) zeilen.removeLast();
    // Each line keeps its carriage return, if it has one: a file of mixed line ends, or one
    // ending in a lone CR, is written back as it was read.
    for (const QString& roh : zeilen) {
        const QString getrimmt = Trimmen(roh);
        if (const auto name = Kopfname(getrimmt)) {
            sektionen_.push_back(TSektion{true, *name, {TZeile{roh}}});
            continue;
        }
        TZeile z{roh};
        const qsizetype gleich = roh.indexOf('=');
        // Only the first '=' splits, so a key never holds one; "=x" has an empty key and stays
        // plain text.
        if (!getrimmt.startsWith(';') && gleich >= 0) {
            z.schluessel = Trimmen(roh.left(gleich));
            z.wert = Trimmen(roh.mid(gleich + 1));
            z.eintrag = !z.schluessel.isEmpty();
        }
        sektionen_.back().zeilen.push_back(std::move(z));
    }
}

QByteArray TIniDatei::Bytes() const {
    QString text;
    bool erste = true;
    for (const TSektion& s : sektionen_) {
        for (const TZeile& z : s.zeilen) {
            // The LF goes only between lines and after the last one; the CR, if any, is already
            // part of roh.
            if (!erste) text += QLatin1Char('\n');
            text += z.roh;
            erste = false;
        }
    }
    if (!erste && !ohneSchlussZeilenende_) text += QLatin1Char('\n');
    return ToCp1252(text);
}

QString TIniDatei::NeueZeile(const QString& text) const {
    // zeilenende_ is only ever CRLF or LF, so its size tells which.
    return zeilenende_.size() == 2 ? text + QLatin1Char('\r') : text;
}

void TIniDatei::Aendern() {
    if (!ohneSchlussZeilenende_) return;
    // The last line gets its line end before anything changes after it.
    ohneSchlussZeilenende_ = false;
    // Example: a CRLF-less file "a=1" read without a final LF turns its last line into "a=1\r"
    // before a new line follows; empty sections are skipped.
    for (auto s = sektionen_.rbegin(); s != sektionen_.rend(); ++s) {
        if (s->zeilen.empty()) continue;
        QString& roh = s->zeilen.back().roh;
        // A last line that already ends in a lone CR keeps it and only gains the LF from Bytes.
        if (!roh.endsWith(QLatin1Char('\r'))) roh = NeueZeile(roh);
        return;
    }
}

const TIniDatei::TSektion* TIniDatei::FindeSektion(const QString& sektion) const {
    const QString name = Trimmen(sektion);
    for (const TSektion& s : sektionen_)
        if (s.kopf && Gleich(s.name, name)) return &s;
    return nullptr;
}

TIniDatei::TSektion* TIniDatei::FindeSektion(const QString& sektion) {
    return const_cast<TSektion*>(std::as_const(*this).FindeSektion(sektion));
}

const TIniDatei::TZeile* TIniDatei::FindeEintrag(const QString& sektion,
                                                 const QString& schluessel) const {
    // FindeSektion only matches sections with a header, so entries before the first header can
    // never be read.
    const TSektion* s = FindeSektion(sektion);
    if (!s) return nullptr;
    const QString name = Trimmen(schluessel);
    for (const TZeile& z : s->zeilen)
        if (z.eintrag && Gleich(z.schluessel, name)) return &z;
    return nullptr;
}

QString TIniDatei::Lesen(const QString& sektion, const QString& schluessel,
                         const QString& vorgabe) const {
    const TZeile* z = FindeEintrag(sektion, schluessel);
    return z ? OhneAnfuehrung(z->wert) : vorgabe;
}

int TIniDatei::LeseInt(const QString& sektion, const QString& schluessel, int vorgabe) const {
    const TZeile* z = FindeEintrag(sektion, schluessel);
    if (!z) return vorgabe;
    // Quotes come off first, so "\"12\"" reads as 12.
    return ZahlAm(OhneAnfuehrung(z->wert)).value_or(vorgabe);
}

bool TIniDatei::LeseBool(const QString& sektion, const QString& schluessel, bool vorgabe) const {
    // "yes" has no digits and gives the default; "-3" gives true.
    return LeseInt(sektion, schluessel, vorgabe ? 1 : 0) != 0;
}

void TIniDatei::Schreiben(const QString& sektion, const QString& schluessel, const QString& wert) {
    const QString name = Trimmen(schluessel);
    if (!SchluesselSchreibbar(name)) return;
    // Line breaks become spaces before the quoting decision, so "a\n" turns into "a " and is
    // written quoted.
    const QString gespeichert = Gespeichert(OhneZeilenumbruch(wert));
    TSektion* s = FindeSektion(sektion);
    if (!s) {
        // The last line gets its line end before the new header is appended at the very end of the
        // file.
        Aendern();
        const QString kopf = QLatin1Char('[') + Trimmen(sektion) + QLatin1Char(']');
        sektionen_.push_back(TSektion{true, Trimmen(sektion), {TZeile{NeueZeile(kopf)}}});
        s = &sektionen_.back();
    }
    // Index 0 is the header, so a key new to a section goes right after the header, or after the
    // last entry, ahead of any trailing comments or blank lines.
    qsizetype nachLetztem = 1;
    for (qsizetype i = 0; i < qsizetype(s->zeilen.size()); ++i) {
        TZeile& z = s->zeilen[size_t(i)];
        if (!z.eintrag) continue;
        if (Gleich(z.schluessel, name)) {
            // A line that already reads as the value stays as it is, quotes and blanks included.
            if (OhneAnfuehrung(z.wert) == OhneAnfuehrung(gespeichert)) return;
            Aendern();
            // The key keeps the spelling it has in the file; wert keeps the quotes, as
            // TZeile::wert holds for read lines.
            z.roh = NeueZeile(z.schluessel + QLatin1Char('=') + gespeichert);
            z.wert = gespeichert;
            return;
        }
        nachLetztem = i + 1;
    }
    Aendern();
    s->zeilen.insert(s->zeilen.begin() + nachLetztem,
                     TZeile{NeueZeile(name + QLatin1Char('=') + gespeichert), name, gespeichert});
}

void TIniDatei::SchreibeInt(const QString& sektion, const QString& schluessel, int wert) {
    Schreiben(sektion, schluessel, QString::number(wert));
}

void TIniDatei::SchreibeBool(const QString& sektion, const QString& schluessel, bool wert) {
    Schreiben(sektion, schluessel, wert ? QStringLiteral("1") : QStringLiteral("0"));
}

bool TIniDatei::HatSektion(const QString& sektion) const {
    return FindeSektion(sektion) != nullptr;
}

bool TIniDatei::HatSchluessel(const QString& sektion, const QString& schluessel) const {
    return FindeEintrag(sektion, schluessel) != nullptr;
}

QStringList TIniDatei::Sektionen() const {
    QStringList namen;
    for (const TSektion& s : sektionen_)
        if (s.kopf) namen << s.name;
    return namen;
}

QStringList TIniDatei::Schluessel(const QString& sektion) const {
    QStringList namen;
    if (const TSektion* s = FindeSektion(sektion))
        for (const TZeile& z : s->zeilen)
            if (z.eintrag) namen << z.schluessel;
    return namen;
}

void TIniDatei::SektionLoeschen(const QString& sektion) {
    const QString name = Trimmen(sektion);
    // Every section with a header of that name goes, with its entries and comments; the headerless
    // part never matches.
    const auto weg = std::remove_if(sektionen_.begin(), sektionen_.end(), [&](const TSektion& s) {
        return s.kopf && Gleich(s.name, name);
    });
    if (weg == sektionen_.end()) return;
    Aendern();
    sektionen_.erase(weg, sektionen_.end());
}

void TIniDatei::SchluesselLoeschen(const QString& sektion, const QString& schluessel) {
    TSektion* s = FindeSektion(sektion);
    if (!s) return;
    const QString name = Trimmen(schluessel);
    // Every matching entry is removed, not only the first; comments and other lines in the section
    // stay.
    const auto weg = std::remove_if(s->zeilen.begin(), s->zeilen.end(), [&](const TZeile& z) {
        return z.eintrag && Gleich(z.schluessel, name);
    });
    if (weg == s->zeilen.end()) return;
    Aendern();
    s->zeilen.erase(weg, s->zeilen.end());
}

} // namespace torvi
