// TIniDatei: a settings file read and written the way the Windows profile functions treat one,
// so that files written by either side read the same on the other.
//
// - Sections and keys match without regard to case; the first of duplicate sections or keys
//   wins, and writing changes that first one.
// - A line is a section header ("[name]", spaces around the name ignored), a comment (first
//   non-blank character ';'), a "key=value" entry (spaces around key and value ignored) or
//   anything else; only entries are keys, a line without '=' is not one.
// - No escapes: backslashes, '#' and "[General]" are plain text. A value enclosed in a pair of
//   equal quotes (' or ") reads without them.
// - Lines end in CRLF or LF; lines the object writes get the ending of the first line (CRLF for
//   a new file). Every line that was not changed is written back as it was read, in its order,
//   with its own line end.
// - The text is Windows-1252 both ways; characters outside it are written as '?'.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace torvi {

class TIniDatei {
public:
    // Reads the file; a missing or unreadable file leaves the object empty and gives false.
    bool Laden(const QString& pfad);
    // Writes the whole file so that it is complete or not there (temporary file, then rename).
    bool Speichern(const QString& pfad) const;

    void AusBytes(const QByteArray& bytes);
    QByteArray Bytes() const;

    QString Lesen(const QString& sektion, const QString& schluessel,
                  const QString& vorgabe = {}) const;
    // Optional blanks, an optional sign and decimal digits, anything after them ignored. No
    // digits, or a number outside int, gives the default.
    int LeseInt(const QString& sektion, const QString& schluessel, int vorgabe) const;
    // True for any number other than 0; the default when there is no number.
    bool LeseBool(const QString& sektion, const QString& schluessel, bool vorgabe) const;

    // A line break in a value would end the line in the file: it is written as a space. A value
    // with blanks at either end, or enclosed in a pair of equal quotes, is written in quotes, so
    // that Lesen gives back exactly what was written. A key with '=' or a line feed, or one
    // starting with '[' or ';', would read as something else and is not written.
    void Schreiben(const QString& sektion, const QString& schluessel, const QString& wert);
    void SchreibeInt(const QString& sektion, const QString& schluessel, int wert);
    // Written as 1 or 0.
    void SchreibeBool(const QString& sektion, const QString& schluessel, bool wert);

    bool HatSektion(const QString& sektion) const;
    bool HatSchluessel(const QString& sektion, const QString& schluessel) const;
    // Section names and the keys of a section as the file spells them, in file order.
    QStringList Sektionen() const;
    QStringList Schluessel(const QString& sektion) const;
    // Removes every section of that name with all its lines.
    void SektionLoeschen(const QString& sektion);
    // Removes every entry of that key from the section.
    void SchluesselLoeschen(const QString& sektion, const QString& schluessel);

private:
    struct TZeile {
        explicit TZeile(QString r) : roh(std::move(r)) {}
        TZeile(QString r, QString k, QString w)
            : roh(std::move(r)), eintrag(true), schluessel(std::move(k)), wert(std::move(w)) {}
        QString roh; // as read, with the carriage return of a CRLF line
        bool eintrag = false;
        QString schluessel; // trimmed, for entries
        QString wert;       // trimmed, quotes kept
    };
    struct TSektion {
        bool kopf = true; // false for the lines before the first section
        QString name;
        std::vector<TZeile> zeilen; // header line first when kopf
    };

    const TSektion* FindeSektion(const QString& sektion) const;
    TSektion* FindeSektion(const QString& sektion);
    const TZeile* FindeEintrag(const QString& sektion, const QString& schluessel) const;
    // A line the object writes, with the file's line end (the LF comes between lines).
    QString NeueZeile(const QString& text) const;
    // Called before every change: the unterminated last line gets its line end.
    void Aendern();

    std::vector<TSektion> sektionen_;
    QString zeilenende_ = QStringLiteral("\r\n");
    // The file as read had no line break after its last line; kept while nothing changes.
    bool ohneSchlussZeilenende_ = false;
};

} // namespace torvi
