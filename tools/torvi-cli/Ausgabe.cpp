// Output checks of torvi-cli.
#include "Ausgabe.h"

#include <QDir>
#include <QFileInfo>

namespace torvi::cli {

bool HatEndung(const QString& datei, const char* endung) {
    return QFileInfo(datei).suffix().compare(QLatin1String(endung), Qt::CaseInsensitive) == 0;
}

QString SchreibHindernis(const QString& datei) {
    const QFileInfo info(datei);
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

} // namespace torvi::cli
