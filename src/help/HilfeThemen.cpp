// The topics and the table from context number to topic.
#include "help/HilfeThemen.h"

#include <algorithm>

namespace torvi {

namespace {

// The contents order; ThemenFuellen and Suchen walk this array, and the contents page comes first.
const THilfeThema kThemen[] = {
    {"index"},       {"getting-started"}, {"window"},         {"drawing"},    {"snapping"},
    {"selection"},   {"magnet-lines"},    {"undo-clipboard"}, {"properties"}, {"special-shapes"},
    {"pages-forms"}, {"text-variables"},  {"library"},        {"components"}, {"lists"},
    {"export"},      {"printing"},        {"settings"},       {"autosave"},   {"keyboard"},
    {"file-types"},  {"torvi-cli"},
};

// clang-format off
const THilfeKontext kKontexte[] = {
    {1400, "pages-forms", "page-setup"},
    {1500, "snapping", "grid"},
    {2100, "special-shapes", ""},
    {2900, "properties", "pen-and-brush"},
    {3000, "properties", "line"},
    {3100, "properties", "label"},
    {3200, "properties", "text-frame"},
    {4200, "components", "component-properties"},
    {4510, "properties", "lettering"},
    {5200, "library", "manage"},
    {5600, "lists", "renumber"},
    {5700, "lists", "component-list"},
    {5800, "printing", ""},
    {5900, "export", ""},
    {6200, "autosave", ""},
    {6600, "lists", "search"},
    {6730, "text-variables", "extended-text"},
    {6740, "text-variables", "constants"},
    {6750, "text-variables", "user-variables"},
    {6900, "library", "folders"},
    {7000, "components", "contacts"},
    {7550, "settings", "defaults"},
};
// clang-format on

} // namespace

// Both spans view static arrays, so they stay valid for the program's lifetime.
std::span<const THilfeThema> HilfeThemen() {
    return kThemen;
}
std::span<const THilfeKontext> HilfeKontexte() {
    return kKontexte;
}

// Linear search in which the first matching number wins. Example: 1500 yields "snapping" with
// anchor "grid", while an entry with an empty anchor opens the top of the page.
const THilfeKontext* KontextThema(int kontext) {
    const auto* it =
        std::find_if(std::begin(kKontexte), std::end(kKontexte),
                     [kontext](const THilfeKontext& k) { return k.Kontext == kontext; });
    return it == std::end(kKontexte) ? nullptr : it;
}

} // namespace torvi
