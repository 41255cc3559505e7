// The component search: components found by parts of their identifier and value, rows that
// find their component again by its identity (never by a remembered address), and the value
// edit from a result row as one undo step.
#pragma once

#include "editor/Dokument.h"
#include "elements/Bauteil.h"

#include <QString>
#include <vector>

namespace torvi {

struct TSuchZeile {
    QString bezeichner; // shown identifier
    QString wert;       // shown value
    QString blatt;      // page tab caption
    const TEditor* seite = nullptr;
    uint64_t kennung = 0; // the component's identity
};

// Components on listed pages (all pages, or only the active one) whose shown identifier and
// value contain the search texts (case-sensitive; an empty text matches all), in the natural
// order of their rows.
std::vector<TSuchZeile> BauteileSuchen(const TDokument& d, const QString& bezeichner,
                                       const QString& wert, bool alleBlaetter);

// The row's page index and component, when the page is still one of the document and still
// holds (also inside groups) the component the row was made for; -1 / null otherwise.
struct TZeilenZiel {
    int seite = -1;
    TBauteil* bauteil = nullptr;
};
TZeilenZiel ZeilenZiel(const TDokument& d, const TSuchZeile& z);

// Sets the value text of the row's component (font, size and alignment kept) as one undo step
// of its page and marks the document changed. False, changing nothing, when the row's
// component no longer exists.
bool WertAendern(TDokument& d, const TSuchZeile& z, const QString& wert);

} // namespace torvi
