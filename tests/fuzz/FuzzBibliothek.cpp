// Fuzz entry: a library page file in a library folder, as the library panel lists, loads and
// saves it. A page that did not load is never written; a page that loaded is saved as a file
// that loads again and saves to the same bytes.
#include "FuzzGemeinsam.h"
#include "io/Bibliothek.h"
#include "io/Datei.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

using namespace torvi;
using namespace torvi::fuzz;

// Keeps what was written, so that a write of a page that did not load is seen.
class TMitschrift : public TDateiSchreiber {
public:
    QByteArray bytes;
    int schreibvorgaenge = 0;

protected:
    bool SchreibeStueck(QSaveFile& f, const char* daten, qint64 laenge) override {
        if (bytes.isEmpty()) ++schreibvorgaenge;
        bytes.append(daten, laenge);
        return TDateiSchreiber::SchreibeStueck(f, daten, laenge);
    }
};

const QTemporaryDir& Ordner() {
    static const QTemporaryDir ordner;
    return ordner;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString pfad = Ordner().filePath(QStringLiteral("LIB1.LIB"));
    {
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly)) Fehler("cannot write the page file");
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    TFesteAntworten still;
    TBibliothek b(still);
    TMitschrift mitschrift;
    b.SetzeSchreiber(&mitschrift);
    b.OrdnerSetzen(Ordner().path(), false);
    if (b.Seiten().empty()) return 0;
    const bool geladen = b.Laden(0);
    b.Speichern();
    if (!geladen) {
        if (mitschrift.schreibvorgaenge != 0) Fehler("a page that did not load was written");
        return 0;
    }
    if (mitschrift.bytes.isEmpty()) return 0;
    TEditor wieder;
    wieder.IstBibliothek = true;
    try {
        LeseBibliothek(mitschrift.bytes, wieder);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Fehler("a saved library page does not load");
    }
    if (BibliothekBytes(wieder) != mitschrift.bytes) Fehler("a saved library page saves different");
    return 0;
}
