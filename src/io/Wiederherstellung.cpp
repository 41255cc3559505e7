// Recovery copies in the state folder, their records, and finding the ones left by a crash.
#include "io/Wiederherstellung.h"

#include "io/Datei.h"
#include "io/Ini.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace torvi {

namespace {

// Every record has only this one section; Schreiben writes the keys Dokument, Geschrieben and
// Prozess under it, and Verwaist reads them back.
constexpr const char* kSektion = "Kopie";

// Whether the process that wrote a copy still runs as an editor: then the copy is its live
// work, not a crash's leftover.
bool LaeuftNoch(qint64 pid) {
    // A pid of 0 or below counts as not running; a record without the Prozess key reads as 0. This
    // process's own pid counts as running without asking the system, so its own copies are never
    // offered.
    if (pid <= 0 || pid == QCoreApplication::applicationPid()) return pid > 0;
    // Signal 0 only asks whether the process exists and can be signalled. Any failure, a refused
    // permission included, is taken as the writer being gone.
    if (::kill(pid_t(pid), 0) != 0) return false;
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    // When /proc cannot be read, an existing process is taken to be an editor. Its copy then stays
    // out of the list rather than being offered while it may be live work.
    if (!comm.open(QIODevice::ReadOnly)) return true;
    // Covers a pid that was reused by another program: comm holds the process name, and only a
    // name equal to this application's counts as a running editor.
    return comm.readAll().trimmed() == QCoreApplication::applicationName().toLocal8Bit();
}

} // namespace

TWiederherstellung::TWiederherstellung(QString ordner)
    : ordner_(ordner.isEmpty() ? StandardOrdner() : std::move(ordner)) {
    // Pfad appends the key straight to the folder, so the trailing '/' is needed.
    if (!ordner_.endsWith('/')) ordner_ += '/';
}

QString TWiederherstellung::StandardOrdner() {
    QString basis = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative XDG_STATE_HOME is ignored, as is an empty one.
    if (basis.isEmpty() || !QDir::isAbsolutePath(basis))
        basis = QDir::homePath() + QStringLiteral("/.local/state");
    return basis + QStringLiteral("/torvi/recovery/");
}

QString TWiederherstellung::SchluesselFuer(const QString& dokument) {
    // Untitled documents get no path to hash. The pid keeps the keys of different editors apart,
    // and the milliseconds keep apart those of one editor.
    if (dokument.isEmpty())
        return QStringLiteral("unbenannt-%1-%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QDateTime::currentMSecsSinceEpoch());
    // The same document always yields the same key, so a new copy overwrites its older copy and
    // record. The key is the first 24 hex digits of the SHA-1 of the absolute path in UTF-8.
    const QByteArray pfad = QFileInfo(dokument).absoluteFilePath().toUtf8();
    return QString::fromLatin1(
        QCryptographicHash::hash(pfad, QCryptographicHash::Sha1).toHex().left(24));
}

QString TWiederherstellung::Pfad(const QString& schluessel, const char* endung) const {
    return ordner_ + schluessel + QLatin1String(endung);
}

bool TWiederherstellung::Schreiben(const QString& schluessel, const QString& dokument,
                                   const QByteArray& bytes) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(ordner_)) return false;
    TDateiSchreiber schreiber;
    // The copy is written before the record, so no record is written when the copy fails.
    if (!schreiber.Schreiben(Pfad(schluessel, ".trv"), bytes)) return false;
    TIniDatei satz;
    satz.Schreiben(kSektion, QStringLiteral("Dokument"), dokument);
    satz.Schreiben(kSektion, QStringLiteral("Geschrieben"),
                   QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    satz.SchreibeInt(kSektion, QStringLiteral("Prozess"), int(QCoreApplication::applicationPid()));
    return satz.Speichern(Pfad(schluessel, ".ini"));
}

void TWiederherstellung::Entfernen(const QString& schluessel) {
    QFile::remove(Pfad(schluessel, ".trv"));
    QFile::remove(Pfad(schluessel, ".ini"));
}

std::vector<TKopie> TWiederherstellung::Verwaist() const {
    std::vector<TKopie> kopien;
    // The records drive the search; a .trv file without a .ini beside it is never listed.
    const QStringList saetze = QDir(ordner_).entryList({QStringLiteral("*.ini")}, QDir::Files);
    for (const QString& name : saetze) {
        TIniDatei satz;
        if (!satz.Laden(ordner_ + name)) continue;
        TKopie k;
        // completeBaseName drops only the last suffix, so "abc.ini" gives the key "abc".
        k.schluessel = QFileInfo(name).completeBaseName();
        k.datei = Pfad(k.schluessel, ".trv");
        k.dokument = satz.Lesen(kSektion, QStringLiteral("Dokument"));
        k.geschrieben = QDateTime::fromString(satz.Lesen(kSektion, QStringLiteral("Geschrieben")),
                                              Qt::ISODateWithMs);
        // Skips a record whose copy is gone or whose time does not parse.
        if (!QFileInfo::exists(k.datei) || !k.geschrieben.isValid()) continue;
        if (LaeuftNoch(satz.LeseInt(kSektion, QStringLiteral("Prozess"), 0))) continue;
        const QFileInfo echt(k.dokument);
        // Example: copy written at 10:00, document modified at 10:05; the document is newer, so
        // the copy is dropped. A document modified at 09:55 keeps the copy in the list.
        if (!k.dokument.isEmpty() && echt.exists() && echt.lastModified() >= k.geschrieben)
            continue; // saved after the copy: nothing was lost
        kopien.push_back(k);
    }
    // Sorted newest first, by the time stored in the record.
    std::sort(kopien.begin(), kopien.end(),
              [](const TKopie& a, const TKopie& b) { return a.geschrieben > b.geschrieben; });
    return kopien;
}

} // namespace torvi
