// TUndoVerlauf: the undo and redo history of one page as whole-page snapshots, the
// pre-snapshot of the tools that create elements by dragging, the depth, and the state the
// page was saved or opened in, which decides whether the page counts as changed.
#pragma once

#include "elements/PixelBitmap.h"

#include <QByteArray>
#include <cstdint>
#include <optional>
#include <vector>

namespace torvi {

// One state of a page: its element list and magnet line records. Pictures are not encoded in
// the records but kept in Bilder, sharing their pixels with the page, so a snapshot of a page
// with a large picture costs the records only.
struct TSeitenStand {
    QByteArray Daten;
    TBildAblage Ablage;

    bool Leer() const { return Daten.isEmpty(); }
    void Leeren() { *this = {}; }
    // The same records and the very same pictures. A picture loaded again with equal pixels
    // counts as different: comparing pixels would cost as much as copying them.
    friend bool operator==(const TSeitenStand& a, const TSeitenStand& b);
};

struct TSchnappschuss {
    // The program-wide page-number option of component identifiers when it was taken.
    bool Seitennummer = false;
    TSeitenStand Stand;
};

class TUndoVerlauf {
public:
    static constexpr int32_t kStandardTiefe = 30;
    // Older snapshots beyond this many go; the undo list then holds at most Tiefe + 1.
    int32_t Tiefe = kStandardTiefe;
    // Oldest first.
    std::vector<TSchnappschuss> Undo;
    std::vector<TSchnappschuss> Redo;
    // Taken at the press of a drag-creating tool, before its element exists; consumed by the
    // next step.
    TSeitenStand Vorab;

    // The pre-snapshot when one is waiting (it is taken out), else nothing.
    std::optional<TSeitenStand> VorabNehmen();
    // Pushes the state before an edit; drops the oldest beyond the depth; clears redo.
    void Merken(TSchnappschuss s);
    // Undo: `jetzt` goes onto the redo list and the newest undo snapshot comes back (nullopt
    // and nothing changed when there is none). Vor is redo, the lists exchanged.
    std::optional<TSchnappschuss> Zurueck(TSchnappschuss jetzt);
    std::optional<TSchnappschuss> Vor(TSchnappschuss jetzt);
    // Frees both lists and the pre-snapshot; the saved state stays.
    void Loeschen();

    // Both lists as they are now (the snapshots' data is shared, not copied), for a change
    // that may be taken back whole: a paste removed again, a drop that ended elsewhere.
    struct TSicherung {
        std::vector<TSchnappschuss> Undo;
        std::vector<TSchnappschuss> Redo;
    };
    TSicherung Sichern() const { return {Undo, Redo}; }
    void Zuruecksetzen(TSicherung s) {
        Undo = std::move(s.Undo);
        Redo = std::move(s.Redo);
    }

    // The page now holds what its file holds (after opening or saving).
    void GespeichertMerken(TSeitenStand s) { gespeichert_ = std::move(s); }
    // The size of the newest state known, for writing the next one without regrowing.
    qsizetype GroesseHinweis() const {
        return Undo.empty() ? gespeichert_.Daten.size() : Undo.back().Stand.Daten.size();
    }
    // True when the page's content differs from the state saved or opened.
    bool Geaendert(const TSeitenStand& jetzt) const { return !(jetzt == gespeichert_); }

private:
    TSeitenStand gespeichert_;
};

} // namespace torvi
