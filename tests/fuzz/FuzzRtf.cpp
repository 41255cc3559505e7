// Fuzz entry: the rich text reader of the component list. Whatever it reads, the lines written
// as our rich text and read again are the same lines.
#include "FuzzGemeinsam.h"
#include "lists/core/Rtf.h"

using namespace torvi;
using namespace torvi::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TRtfGelesen g =
        RtfLesen(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!g.fehler.isEmpty()) return 0;
    std::vector<TRtfAbsatz> absaetze;
    for (qsizetype i = 0; i < g.zeilen.size(); ++i)
        absaetze.push_back({g.zeilen[i], i == 0, int(i % 3) * 200, i % 2 ? 1440 : 0});
    const TRtfGelesen wieder = RtfLesen(RtfSchreiben(absaetze));
    if (!wieder.fehler.isEmpty()) Fehler("our own rich text cannot be read");
    if (wieder.zeilen != g.zeilen) {
        for (qsizetype i = 0; i < std::min(wieder.zeilen.size(), g.zeilen.size()); ++i)
            if (wieder.zeilen[i] != g.zeilen[i])
                std::fprintf(stderr, "line %lld: '%s' became '%s'\n", (long long)i,
                             qPrintable(g.zeilen[i]), qPrintable(wieder.zeilen[i]));
        Fehler("lines change when written and read again");
    }
    return 0;
}
