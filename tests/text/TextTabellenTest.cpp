// The text tables share one namespace: every table in one translation unit, so that two texts
// of one name in different tables no longer compile. (Across translation units the linker would
// keep one of them silently, and a dialog would show another dialog's caption.)
#include "text/AuswahlTexte.h"
#include "text/BauteilTexte.h"
#include "text/DialogTexte.h"
#include "text/DokumentTexte.h"
#include "text/DruckTexte.h"
#include "text/EigenschaftenTexte.h"
#include "text/EinstellungsTexte.h"
#include "text/ExportTexte.h"
#include "text/HauptfensterTexte.h"
#include "text/HilfeTexte.h"
#include "text/ListenTexte.h"
#include "text/ZeichnenTexte.h"

#include <gtest/gtest.h>
#include <string_view>

namespace torvi {
namespace {

TEST(TextTabellen, NamesOnceUsedTwiceKeepTheirOwnTexts) {
    using std::string_view;
    EXPECT_EQ(string_view(texte::kTabZeilen.en), "Rows:");
    EXPECT_EQ(string_view(texte::kListeZeilen.en), " Lines: ");
    EXPECT_EQ(string_view(texte::kExportTitel.de), "Schaltplan exportieren");
    EXPECT_EQ(string_view(texte::kListeExportTitel.de), "Export");
}

} // namespace
} // namespace torvi
