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

std::optional<TOrdnerWahl> g_ordner;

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

// The user's configuration and data folders under the program's own name, whatever names the
// running application was given.
QString KonfigurationsOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/torvi");
}

QString BenutzerDatenOrdner() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/torvi");
}

TOrdnerWahl Waehlen() {
    const QString env = qEnvironmentVariable("TORVI_PROGRAMMORDNER");
    if (!env.isEmpty()) {
        QDir().mkpath(env);
        const QString ordner = MitSchraegstrich(QDir::cleanPath(env));
        return {ordner, ordner};
    }
    // An installed program keeps the user's files in the user's folders even where it could
    // write beside itself (run by root, installed into the home folder): settings and library
    // pages never land among the programs in <prefix>/bin.
    const QString exe = ExeOrdner();
    const bool installiert =
        QFileInfo(exe).fileName() == QLatin1String("bin") && QFileInfo(VorgabenOrdner()).isDir();
    return WaehleOrdner(installiert ? QString() : exe, KonfigurationsOrdner(),
                        BenutzerDatenOrdner(), VorgabenOrdner());
}

const TOrdnerWahl& Gewaehlt() {
    if (!g_ordner) g_ordner = Waehlen();
    return *g_ordner;
}

// A fallback folder, created and completed from its part of the defaults; empty when it
// cannot be created.
QString Ersatz(const QString& ordner, const QString& vorgaben, TVorgabeTeil teil, int sprache) {
    if (ordner.isEmpty() || !QDir().mkpath(ordner)) return {};
    if (!vorgaben.isEmpty()) OrdnerErgaenzen(vorgaben, ordner, teil, sprache);
    return MitSchraegstrich(QDir::cleanPath(ordner));
}

const QString kSprachen = QStringLiteral("SPRACHEN");

QStringList Eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// One file of the defaults, unless `nach` exists; 1 when it was copied.
int Kopieren(const QString& von, const QString& nach) {
    if (QFileInfo::exists(nach)) return 0;
    if (!QDir().mkpath(QFileInfo(nach).absolutePath()) || !QFile::copy(von, nach)) return 0;
    QFile::setPermissions(nach, QFile::permissions(nach) | QFile::ReadOwner | QFile::WriteOwner);
    return 1;
}

} // namespace

QString VorgabenOrdner() {
    const QString exe = ExeOrdner();
    return exe.isEmpty() ? QString() : QDir::cleanPath(exe + QStringLiteral("/../share/torvi"));
}

QString ProgrammOrdner() {
    return Gewaehlt().programm;
}

QString DatenOrdner() {
    return Gewaehlt().daten;
}

void SetzeProgrammOrdner(const QString& ordner) {
    if (ordner.isEmpty())
        g_ordner.reset();
    else
        g_ordner = TOrdnerWahl{MitSchraegstrich(ordner), MitSchraegstrich(ordner)};
}

void SetzeOrdner(const TOrdnerWahl& wahl) {
    g_ordner = TOrdnerWahl{MitSchraegstrich(wahl.programm), MitSchraegstrich(wahl.daten)};
}

TOrdnerWahl WaehleOrdner(const QString& programm, const QString& konfig, const QString& daten,
                         const QString& vorgaben) {
    if (Beschreibbar(programm)) {
        const QString ordner = MitSchraegstrich(QDir::cleanPath(programm));
        return {ordner, ordner};
    }
    // The worded defaults are copied in the language the program is about to start in. (An
    // empty folder must not turn into a file name relative to the working folder.)
    auto sprachDatei = [](const QString& ordner) {
        return ordner.isEmpty() ? QString()
                                : MitSchraegstrich(ordner) + QStringLiteral("SPRACHE.INI");
    };
    const QString benutzer = sprachDatei(konfig);
    const int sprache = LeseSprache(QFileInfo::exists(benutzer) ? benutzer : sprachDatei(vorgaben));
    return {Ersatz(konfig, vorgaben, TVorgabeTeil::Dateien, sprache),
            Ersatz(daten, vorgaben, TVorgabeTeil::Ordner, sprache)};
}

QString SprachOrdner(int sprache) {
    static const char* const kKuerzel[] = {nullptr, "EN", "FR"};
    if (sprache <= 0 || sprache >= int(std::size(kKuerzel))) return {};
    return kSprachen + '/' + QLatin1String(kKuerzel[sprache]);
}

QString VorgabeEintrag(const QString& vorgaben, const QString& name, int sprache) {
    const QString oben = MitSchraegstrich(vorgaben);
    const QString sprachOrdner = SprachOrdner(sprache);
    if (!sprachOrdner.isEmpty() && QFileInfo::exists(oben + sprachOrdner + '/' + name))
        return oben + sprachOrdner + '/' + name;
    return oben + name;
}

int OrdnerErgaenzen(const QString& vorgaben, const QString& ziel, TVorgabeTeil teil, int sprache) {
    if (!QDir(vorgaben).exists()) return 0;
    // Every entry at the top, from the language folder where that has one of the name.
    QStringList namen = Eintraege(vorgaben);
    namen.removeAll(kSprachen);
    if (!SprachOrdner(sprache).isEmpty())
        for (const QString& n : Eintraege(MitSchraegstrich(vorgaben) + SprachOrdner(sprache)))
            if (!namen.contains(n)) namen.append(n);
    int kopiert = 0;
    for (const QString& name : namen) {
        const QString von = VorgabeEintrag(vorgaben, name, sprache);
        const QString nach = MitSchraegstrich(ziel) + name;
        const bool ordner = QFileInfo(von).isDir();
        if ((teil == TVorgabeTeil::Dateien && ordner) || (teil == TVorgabeTeil::Ordner && !ordner))
            continue;
        if (!ordner) {
            kopiert += Kopieren(von, nach);
            continue;
        }
        const QDir quelle(von);
        QDirIterator it(von, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            kopiert += Kopieren(datei, nach + '/' + quelle.relativeFilePath(datei));
        }
    }
    return kopiert;
}

QString ProgrammDatei(const QString& name) {
    const QString ordner = name.contains('/') ? DatenOrdner() : ProgrammOrdner();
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
    return LeseSprache(ProgrammDatei(QStringLiteral("SPRACHE.INI")));
}

int LeseSprache(const QString& datei) {
    TIniDatei ini;
    ini.Laden(datei);
    return ini.LeseInt(QStringLiteral("Sprache"), QStringLiteral("Sprache"), 0);
}

} // namespace torvi
