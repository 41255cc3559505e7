// Fuzz entry: the custom colour file. Reading it over two different sets of colours changes
// the same colours to the same values and leaves every other as it was; what was read, written
// and read again is the same, and writing it again gives the same bytes.
#include "FuzzGemeinsam.h"
#include "io/EigeneFarben.h"

using namespace torvi;
using namespace torvi::fuzz;

namespace {

// Two starting sets that differ in every colour, so that a colour the file sets shows in both.
TEigeneFarben Start(TFarbe grund) {
    TEigeneFarben f{};
    for (size_t i = 0; i < f.size(); ++i) f[i] = (grund + TFarbe(i) * 0x010203) & 0xFFFFFF;
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TEigeneFarben startA = Start(0x000000), startB = Start(0x808080);
    const TEigeneFarben a = EigeneFarbenAusBytes(bytes, startA);
    const TEigeneFarben b = EigeneFarbenAusBytes(bytes, startB);
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] > 0xFFFFFF) Fehler("a colour read has more than 24 bits");
        const bool unberuehrt = a[i] == startA[i] && b[i] == startB[i];
        if (!unberuehrt && a[i] != b[i]) Fehler("a colour read depends on the colour before");
    }
    const QByteArray geschrieben = EigeneFarbenBytes(a);
    const TEigeneFarben wieder = EigeneFarbenAusBytes(geschrieben, startB);
    if (wieder != a) Fehler("colours change when written and read again");
    if (EigeneFarbenBytes(wieder) != geschrieben) Fehler("writing again gives other bytes");
    return 0;
}
