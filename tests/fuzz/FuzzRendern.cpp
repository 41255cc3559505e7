// Fuzz entry: a file of the schematic family read and every page drawn as "torvi-cli render"
// draws it, so that what a damaged file holds (far-away points, odd widths, huge texts) is
// drawn in bounded time and memory. The first byte picks the kind as in the file entry.
#include "Rendern.h"
#include "editor/Dokument.h"
#include "io/Datei.h"

#include <algorithm>
#include <cstdint>

namespace {

using namespace torvi;

// Drawn at up to 150 dpi with the longer side at most 600 pixels: small pictures keep the
// fuzzer fast while the elements still meet a real painter.
void Zeichnen(TEditor& seite) {
    const double laengsteSeite = std::max({seite.BreiteMM, seite.HoeheMM, 1}) / 25.4;
    (void)cli::SeiteRendern(seite, std::min(150.0, 600.0 / laengsteSeite));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    TFesteAntworten still(true);
    try {
        if (data[0] % 4 == 3) {
            TEditor seite;
            LeseBibliothek(bytes, seite);
            Zeichnen(seite);
            return 0;
        }
        TDokument d;
        d.NeuesBlatt("Vorhanden");
        if (data[0] % 4 == 0) LeseDokument(bytes, d, still);
        if (data[0] % 4 == 1) LeseBlattDatei(bytes, d, still);
        if (data[0] % 4 == 2) LeseFormblatt(bytes, d, still);
        for (auto& seite : d.Seiten) Zeichnen(*seite);
    } catch (const std::exception&) {
    }
    return 0;
}
