// Output checks of torvi-cli.
#include "Ausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace torvi::cli {

// QFileInfo::suffix is the text after the last dot only. So "plan.v2.PNG" gives "PNG" and matches
// "png", while a name without a dot gives an empty suffix.
bool HatEndung(const QString& datei, const char* endung) {
    return QFileInfo(datei).suffix().compare(QLatin1String(endung), Qt::CaseInsensitive) == 0;
}

QString SchreibHindernis(const QString& datei) {
    const QFileInfo info(datei);
    // The causes are tried from the name outward to its folder and then back to the file itself,
    // and the first one found is the one reported; a missing folder wins over a read-only file.
    if (info.isDir()) return QStringLiteral("it is a folder");
    const QFileInfo ordner(info.absolutePath());
    const QString name = QDir::toNativeSeparators(info.absolutePath());
    if (!ordner.exists()) return QStringLiteral("the folder %1 does not exist").arg(name);
    if (!ordner.isDir()) return QStringLiteral("%1 is not a folder").arg(name);
    if (!ordner.isWritable()) return QStringLiteral("the folder %1 is not writable").arg(name);
    if (info.exists() && !info.isWritable()) return QStringLiteral("the file is read-only");
    return {};
}

QString NichtGeschrieben(const QString& datei) {
    const QString grund = SchreibHindernis(datei);
    return grund.isEmpty() ? QStringLiteral("%1: cannot be written").arg(datei)
                           : QStringLiteral("%1: cannot be written: %2").arg(datei, grund);
}

bool DieselbeDatei(const QString& a, const QString& b) {
    struct stat sa {
    }, sb{};
    // stat follows symbolic links, so a link and its target give the same device and inode. A name
    // that does not exist yet, such as a new output, makes the answer false.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0) return false;
    if (::stat(QFile::encodeName(b).constData(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool AusgabeAbschliessen() {
    // errno is cleared first so that a zero afterwards means no system reason was recorded, and
    // the message then ends without ": reason".
    errno = 0;
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return true;
    const int fehler = errno;
    std::fprintf(stderr, "torvi-cli: standard output: cannot be written%s%s\n", fehler ? ": " : "",
                 fehler ? std::strerror(fehler) : "");
    return false;
}

} // namespace torvi::cli
