// The manual's topics in the order of its contents, and which topic explains which window:
// the context numbers the dialogs send when the user asks them for help.
#pragma once

#include <span>

namespace torvi {

// One topic: its file name in each language's folder, without ".html".
struct THilfeThema {
    const char* Datei;
};

// A dialog's context number, the topic that explains the dialog, and the place in it (an
// anchor, empty for the top of the page).
struct THilfeKontext {
    int Kontext;
    const char* Thema;
    const char* Anker;
};

// Every topic, in contents order; the first is the contents page itself.
std::span<const THilfeThema> HilfeThemen();
std::span<const THilfeKontext> HilfeKontexte();
// The topic of a context number; nullptr for a number no window sends.
const THilfeKontext* KontextThema(int kontext);

inline constexpr const char* kInhaltThema = "index";
inline constexpr const char* kTastenThema = "keyboard";

} // namespace torvi
