// Fuzz entry: a settings file as the INI class reads it. An unchanged file writes back byte for
// byte; writing one key changes that key to exactly the value written and no other key.
// Input: one byte picking the key, a value and a section name (length-prefixed), the file.
#include "FuzzGemeinsam.h"
#include "io/Ini.h"
#include "text/Cp1252.h"

#include <QStringList>
#include <map>

namespace {

using namespace torvi;
using namespace torvi::fuzz;

using TStand = std::map<std::pair<QString, QString>, QString>;

// Every key the lookups find, by lower-case section and key.
TStand Stand(const TIniDatei& ini) {
    TStand s;
    for (const QString& sek : ini.Sektionen())
        for (const QString& k : ini.Schluessel(sek))
            s.emplace(std::make_pair(sek.toLower(), k.toLower()), ini.Lesen(sek, k));
    return s;
}

TIniDatei Aus(const QByteArray& bytes) {
    TIniDatei ini;
    ini.AusBytes(bytes);
    return ini;
}

QString Zeile(QString s) {
    s.replace('\r', ' ');
    s.replace('\n', ' ');
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TEingabe ein(data, size);
    const uint8_t wahl = ein.Byte();
    const QString wert = FromCp1252(ein.Stueck());
    const QString neueSektion = Zeile(FromCp1252(ein.Stueck(40)));
    const QByteArray datei = ein.Rest();

    TIniDatei ini = Aus(datei);
    if (ini.Bytes() != datei) Fehler("an unchanged file writes back different bytes");
    const TStand vorher = Stand(ini);

    // An existing key, or a new one in a section named by the input.
    QString sektion = neueSektion, schluessel = QStringLiteral("Neu");
    if (!vorher.empty() && wahl % 4 != 0) {
        auto it = vorher.begin();
        std::advance(it, wahl % vorher.size());
        std::tie(sektion, schluessel) = it->first;
    }
    ini.Schreiben(sektion, schluessel, wert);
    const TIniDatei zurueck = Aus(ini.Bytes());
    if (zurueck.Bytes() != ini.Bytes()) Fehler("a written file writes back different bytes");
    // A key starting with '[' could turn into a section header: the class does not write it.
    if (!schluessel.startsWith('[') && zurueck.Lesen(sektion, schluessel) != Zeile(wert))
        Fehler("the value written reads back different");
    for (const auto& [name, alt] : vorher) {
        if (name.second == schluessel.toLower()) continue;
        if (zurueck.Lesen(name.first, name.second) != alt)
            Fehler("writing one key changed another");
    }
    return 0;
}
