// The contact list (every contact of the components on chosen pages) and the link list (every
// text label on a page that points to a link target, and where that target is).
#pragma once

#include "editor/Dokument.h"
#include "elements/Text.h"

#include <QStringList>
#include <array>
#include <vector>

namespace torvi {

// One line per contact: page name, component identifier, contact name and contact text joined
// by TAB; with numbered pages the page number and ": " come first.
QStringList Kontaktzeilen(const TDokument& d, const std::vector<int>& seiten);
// The four cells of a contact line: the first three TAB-separated fields, then the rest.
std::array<QString, 4> Kontaktzellen(const QString& zeile);

// A text label on a page that names a link target, and the target found for it (page -1 and
// no text when none is).
struct TLink {
    int seite = -1;
    const TText* text = nullptr;
    int zielSeite = -1;
    const TText* ziel = nullptr;
};
std::vector<TLink> Links(const TDokument& d);

// Source page caption, source shown text, "->", target page caption, target shown text; both
// target cells "???" when no page holds the target.
using TLinkZeile = std::array<QString, 5>;
std::vector<TLinkZeile> Linkzeilen(const TDokument& d);
inline constexpr const char* kKeinZiel = "???";

// Data rows as the clipboard takes them: cells joined by TAB, each row ended by CR LF.
QString TabText(const std::vector<QStringList>& zeilen);

} // namespace torvi
