// Pasted text cut into lines and pasted element lists read whole or not at all.
#include "editor/Zwischenablage.h"

#include "elements/ElementList.h"
#include "stream/ByteReader.h"

namespace torvi {

QStringList AblageZeilen(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    QStringList zeilen = t.split(QChar('\n'));
    if (!zeilen.isEmpty() && zeilen.back().isEmpty()) zeilen.removeLast();
    return zeilen;
}

bool AblageElementeLesen(const QByteArray& daten, TElementList& out, const TElementHooks& hooks) {
    // Count and one kind byte at least; the block may be longer than the list it holds.
    if (daten.size() < 6) return false;
    try {
        TByteReader r(daten);
        const int32_t n = r.Int32();
        if (n < 0 || n >= kMaxAblageElemente) return false;
        r.Seek(0);
        TElementList neu;
        ReadElementList(r, neu, hooks);
        if (neu.empty()) return false;
        for (auto& e : neu) out.push_back(std::move(e));
        return true;
    } catch (const TReadError&) {
        return false;
    }
}

} // namespace torvi
