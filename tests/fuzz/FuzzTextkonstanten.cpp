// Fuzz entry: the text constants file. The phrases read from it, written and read again are the
// same phrases; sorting keeps every phrase that is not blank and is stable when repeated.
#include "FuzzGemeinsam.h"
#include "io/Textkonstanten.h"

using namespace torvi;
using namespace torvi::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList texte =
        TextkonstantenAusBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (TextkonstantenAusBytes(TextkonstantenBytes(texte)) != texte)
        Fehler("phrases change when written and read again");
    const QStringList sortiert = SortiereTextkonstanten(texte);
    if (SortiereTextkonstanten(sortiert) != sortiert) Fehler("sorting twice changes the order");
    qsizetype behalten = 0;
    for (const QString& t : texte) behalten += t.trimmed().isEmpty() ? 0 : 1;
    if (sortiert.size() != behalten) Fehler("sorting lost or added a phrase");
    return 0;
}
