// Component numbering in a page: the highest number a prefix uses, and the renumbering of the
// automatically numbered components in a geometric order with counters that run on across
// pages.
#pragma once

#include "editor/Editor.h"

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

namespace torvi {

// One prefix and the next number to give it.
struct TAutoNumRecord {
    QString Praefix;
    int32_t Naechste = 1;
};

// The counters of one renumbering run, handed to every page in turn.
class TAutoNumListe {
public:
    // The next number of the prefix; 1 when it has none yet.
    int32_t Naechste(const QString& praefix) const;
    void Setze(const QString& praefix, int32_t naechste);
    const std::vector<TAutoNumRecord>& Eintraege() const { return eintraege_; }

private:
    std::vector<TAutoNumRecord> eintraege_;
    QHash<QString, size_t> index_;
};

// The highest number a component of the page (also inside groups) uses for the prefix
// (automatically numbered ones by their number, others by the digits ending their identifier);
// 0 for none. Numbers whose successor would not fit in 32 bits are not counted.
int32_t HoechsteNummer(const TEditor& seite, const QString& praefix);

// Pushes the page's undo snapshot, then gives the automatically numbered components of the
// page (also inside groups) the numbers 1, 2, ... per prefix, continuing the counters, in the
// page's order: the areas of NumRaster units visited column by column (1) or row by row (2),
// or the whole page (0); components in one area in element order; a component whose centre
// lies on the border of two areas belongs to the one visited first; one whose centre is off
// the page keeps its number. Numbers whose identifier a manually named component already
// uses are skipped. `fortschritt` hears the percentage done now and then.
void Neunumerieren(TEditor& seite, TAutoNumListe& zaehler,
                   const std::function<void(int)>& fortschritt = {});

// The page's undo step (TEditor::UndoMerken), for callers outside the editor.
void UndoSchnappschuss(TEditor& seite);

} // namespace torvi
