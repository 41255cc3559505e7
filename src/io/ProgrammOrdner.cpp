// Choosing, creating and seeding the program folder.
#include "io/ProgrammOrdner.h"

#include "io/Ini.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <optional>

namespace torvi {

namespace {

std::optional<QString> g_ordner;

QString MitSchraegstrich(const QString& ordner) {
    if (ordner.isEmpty() || ordner.endsWith('/')) return ordner;
    return ordner + QLatin1Char('/');
}

// Writable means a file can be created there: permissions, read-only mounts and missing
// folders all answer the same way.
bool Beschreibbar(const QString& ordner) {
    if (ordner.isEmpty() || !QFileInfo(ordner).isDir()) return false;
    QTemporaryFile probe(MitSchraegstrich(ordner) + QStringLiteral(".torvi-probe-XXXXXX"));
    return probe.open();
}

QString ExeOrdner() {
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString KonfigurationsOrdner() {
    // The user's configuration folder under the program's own name, whatever names the
    // running application was given.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/torvi");
}

QString Waehlen() {
    const QString env = qEnvironmentVariable("TORVI_PROGRAMMORDNER");
    if (!env.isEmpty()) {
        QDir().mkpath(env);
        return MitSchraegstrich(QDir::cleanPath(env));
    }
    const QString exe = ExeOrdner();
    const QString vorgaben =
        exe.isEmpty() ? QString() : QDir::cleanPath(exe + QStringLiteral("/../share/torvi"));
    return WaehleProgrammOrdner(exe, KonfigurationsOrdner(), vorgaben);
}

} // namespace

QString ProgrammOrdner() {
    if (!g_ordner) g_ordner = Waehlen();
    return *g_ordner;
}

void SetzeProgrammOrdner(const QString& ordner) {
    if (ordner.isEmpty())
        g_ordner.reset();
    else
        g_ordner = MitSchraegstrich(ordner);
}

QString WaehleProgrammOrdner(const QString& programm, const QString& ersatz,
                             const QString& vorgaben) {
    if (Beschreibbar(programm)) return MitSchraegstrich(QDir::cleanPath(programm));
    if (ersatz.isEmpty() || !QDir().mkpath(ersatz)) return {};
    if (!vorgaben.isEmpty()) OrdnerErgaenzen(vorgaben, ersatz);
    return MitSchraegstrich(QDir::cleanPath(ersatz));
}

int OrdnerErgaenzen(const QString& vorgaben, const QString& ziel) {
    const QDir quelle(vorgaben);
    if (!quelle.exists()) return 0;
    int kopiert = 0;
    QDirIterator it(vorgaben, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        const QString nach = MitSchraegstrich(ziel) + quelle.relativeFilePath(datei);
        if (QFileInfo::exists(nach)) continue;
        if (!QDir().mkpath(QFileInfo(nach).absolutePath()) || !QFile::copy(datei, nach)) continue;
        QFile::setPermissions(nach, QFile::permissions(nach) | QFile::ReadOwner |
                                        QFile::WriteOwner);
        ++kopiert;
    }
    return kopiert;
}

QString ProgrammDatei(const QString& name) {
    const QString ordner = ProgrammOrdner();
    if (QFileInfo::exists(ordner + name)) return ordner + name;
    const bool alsOrdner = name.endsWith('/');
    const QString bloss = alsOrdner ? name.chopped(1) : name;
    const QStringList eintraege =
        QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& e : eintraege)
        if (e.compare(bloss, Qt::CaseInsensitive) == 0)
            return ordner + e + (alsOrdner ? QStringLiteral("/") : QString());
    return ordner + name;
}

int LeseSprache() {
    TIniDatei ini;
    ini.Laden(ProgrammDatei(QStringLiteral("SPRACHE.INI")));
    return ini.LeseInt(QStringLiteral("Sprache"), QStringLiteral("Sprache"), 0);
}

} // namespace torvi
