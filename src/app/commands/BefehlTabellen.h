// The main window's commands as data: menus, popup menus, tool bar buttons, tool choice, images.
#pragma once

#include "text/Sprache.h"

#include <QString>
#include <span>
#include <string_view>

namespace torvi {

// One menu item. A nullptr English or French caption keeps the German one.
struct TMenuePunkt {
    const char* Name = nullptr;
    TText3 Text{};
    const char* Tasten = "";          // key sequence in Qt's portable text ("Ctrl+N", "Del")
    int Tag = 0;                      // the value the command reads (grid step, align mode, ...)
    bool Pruefbar = false;            // carries a check mark
    bool Geprueft = false;            // checked at start
    bool Versteckt = false;           // not shown in its menu, reached through its keys
    const char* Untermenue = nullptr; // name of the submenu item it belongs to
    int Bild = -1;                    // index in ToolsBilder(), -1 none
};

// A top-level menu of the menu bar (with its caption) or a popup menu (empty caption).
struct TMenueTafel {
    const char* Name;
    TText3 Text;
    std::span<const TMenuePunkt> Punkte;
};

// A tool button. Name nullptr is a separator.
struct TKnopf {
    const char* Name = nullptr;
    TText3 Hinweis{};             // tool tip
    int Bild = -1;                // index in ToolsBilder() (tool bar) or ModiBilder() (mode bar)
    const char* Befehl = nullptr; // menu item whose command (and action) the button shares
    const char* Menue = nullptr;  // popup menu the button drops down
    int Tag = 0;                  // tool-mode buttons: the button's tag
};

// A button of the tool mode bar, its tag and the editor tool mode it chooses.
struct TWerkzeugWahl {
    const char* Knopf;
    int Tag;
    int Werkzeug;
};

std::span<const TMenueTafel> Hauptmenue();
std::span<const TMenueTafel> Popups();
std::span<const TKnopf> Werkzeugleiste(); // ToolBar1, with separators
std::span<const TKnopf> Modusleiste();    // TB_Modus
std::span<const TKnopf> WeitereKnoepfe(); // buttons on the library panel, rulers and status bar
std::span<const TWerkzeugWahl> Werkzeugwahl();
std::span<const char* const> ToolsBilder(); // image names of IL_Tools by index
std::span<const char* const> ModiBilder();  // image names of IL_Modi by index

// The caption in the current language; German where the table keeps it.
QString Beschriftung(const TText3& t);

// Table lookups by name; nullptr when there is none.
const TMenueTafel* MenueTafel(std::string_view name);
const TKnopf* Knopf(std::string_view name);

} // namespace torvi
