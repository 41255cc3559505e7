// Fuzz entry: the program's settings file. Whatever it holds, the settings read from it, written
// and read again are the same settings, and writing them once more gives the same file.
#include "FuzzGemeinsam.h"
#include "io/Einstellungen.h"

namespace {

using namespace torvi;
using namespace torvi::fuzz;

QByteArray Geschrieben(const TEinstellungen& e) {
    TIniDatei ini;
    EinstellungenSchreiben(ini, e);
    OrdnerSchreiben(ini, e);
    SchriftenSchreiben(ini, e);
    return ini.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TIniDatei ini;
    ini.AusBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    const TEinstellungen e = EinstellungenLesen(ini, QStringLiteral("/prog/"));
    // Written into the file it came from, as at close: unknown keys stay, and a second start
    // reads what the first one had.
    TIniDatei beimSchliessen = ini;
    EinstellungenSchreiben(beimSchliessen, e);
    const QByteArray einmal = Geschrieben(e);
    TIniDatei neu;
    neu.AusBytes(beimSchliessen.Bytes());
    const TEinstellungen wieder = EinstellungenLesen(neu, QStringLiteral("/prog/"));
    if (Geschrieben(wieder) != einmal) Fehler("settings change from one start to the next");
    return 0;
}
