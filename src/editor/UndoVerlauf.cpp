// The undo history's lists and the saved-state comparison.
#include "editor/UndoVerlauf.h"

#include <algorithm>

namespace torvi {

// Pictures count as equal only when their cacheKey, bit depth and resolution agree; a QImage copy
// that shares its data has the same cacheKey.
bool operator==(const TSeitenStand& a, const TSeitenStand& b) {
    const auto& x = a.Ablage.Bilder;
    const auto& y = b.Ablage.Bilder;
    return a.Daten == b.Daten && x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(),
                      [](const TRasterBild& p, const TRasterBild& q) {
                          return p.image.cacheKey() == q.image.cacheKey() &&
                                 p.bitsPerPixel == q.bitsPerPixel &&
                                 p.pixelsPerMeterX == q.pixelsPerMeterX &&
                                 p.pixelsPerMeterY == q.pixelsPerMeterY;
                      });
}

std::optional<TSeitenStand> TUndoVerlauf::VorabNehmen() {
    // An element list record holds at least its count; anything shorter is no snapshot.
    if (Vorab.Daten.size() < 3) return std::nullopt;
    // Moved out and then cleared, so each pre-snapshot is handed out only once.
    TSeitenStand s = std::move(Vorab);
    Vorab.Leeren();
    return s;
}

void TUndoVerlauf::Merken(TSchnappschuss s) {
    // A negative depth counts as 0. Example with Tiefe 30: a list of 31 loses its oldest entry and
    // grows back to 31; a list of 30 simply grows to 31.
    if (int32_t(Undo.size()) > std::max(Tiefe, 0))
        Undo.erase(Undo.begin(), Undo.end() - std::max(Tiefe, 0));
    Undo.push_back(std::move(s));
    // A new edit makes the undone steps unreachable.
    Redo.clear();
}

namespace {

std::optional<TSchnappschuss> Tauschen(std::vector<TSchnappschuss>& von,
                                       std::vector<TSchnappschuss>& nach, TSchnappschuss jetzt) {
    // With nothing to take, jetzt is dropped and neither list changes.
    if (von.empty()) return std::nullopt;
    TSchnappschuss s = std::move(von.back());
    von.pop_back();
    nach.push_back(std::move(jetzt));
    return s;
}

} // namespace

std::optional<TSchnappschuss> TUndoVerlauf::Zurueck(TSchnappschuss jetzt) {
    return Tauschen(Undo, Redo, std::move(jetzt));
}

std::optional<TSchnappschuss> TUndoVerlauf::Vor(TSchnappschuss jetzt) {
    return Tauschen(Redo, Undo, std::move(jetzt));
}

void TUndoVerlauf::Loeschen() {
    Undo.clear();
    Redo.clear();
    Vorab.Leeren();
}

} // namespace torvi
