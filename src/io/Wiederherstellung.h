// Recovery copies: while a document has unsaved changes, a copy of it is kept in the user's
// state folder (never beside the real file, which it must not touch), so that after a crash the
// next start can offer the work back. Each copy has a small record of the document it belongs
// to, when it was written and by which process.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

namespace torvi {

struct TKopie {
    QString schluessel; // names the copy and its record in the folder
    QString datei;      // the copy itself, a document file
    QString dokument;   // the real document's name; empty for an untitled one
    QDateTime geschrieben;
};

class TWiederherstellung {
public:
    // `ordner` empty: "$XDG_STATE_HOME/torvi/recovery" (or "~/.local/state/torvi/recovery").
    explicit TWiederherstellung(QString ordner = {});

    static QString StandardOrdner();
    const QString& Ordner() const { return ordner_; }

    // The key for a document: from its absolute path, or one of this process for an untitled
    // one (two editors never share it).
    static QString SchluesselFuer(const QString& dokument);

    // Writes the copy (complete or not at all) and its record. False when it cannot be written.
    bool Schreiben(const QString& schluessel, const QString& dokument, const QByteArray& bytes);
    // Removes the copy and its record; nothing when there is none.
    void Entfernen(const QString& schluessel);

    // The copies worth offering at start: those of no running editor that are newer than their
    // document (or whose document is untitled or gone), newest first.
    std::vector<TKopie> Verwaist() const;

private:
    QString Pfad(const QString& schluessel, const char* endung) const;
    QString ordner_;
};

} // namespace torvi
