// The manual on disk: where it lies, which language's page to open, its pages' titles and
// plain text for the search, and the shortcut table built from the command tables.
#pragma once

#include <QString>
#include <QUrl>

namespace torvi {

// The manual's folder (holding "de", "en", "fr"), chosen on first use, in this order: the one
// given to SetzeHandbuchOrdner; the environment variable TORVI_HANDBUCH; "manual" beside the
// executable; "../share/doc/torvi/manual" from the executable's folder (installed); the build
// tree's manual. Empty when none holds the contents page.
QString HandbuchOrdner();
// Fixes the folder; an empty one makes the next call choose again.
void SetzeHandbuchOrdner(const QString& ordner);

// The language folder of `sprache` (0 German, 1 English, 2 French; any other value German,
// as the program's forms stay German then).
QString Sprachordner(int sprache);

// The file of a topic in `sprache`, the English one when that language lacks it; empty when
// neither exists.
QString ThemaDatei(const QString& thema, int sprache);
// The topic's address with its anchor; empty when the topic is missing.
QUrl ThemaUrl(const QString& thema, int sprache, const QString& anker = {});
// The topic of a page address ("library" for ".../en/library.html#folders").
QString ThemaVonUrl(const QUrl& url);

// The <title> of a topic's page, the topic's name when it has none.
QString ThemaTitel(const QString& thema, int sprache);
// The page's text without markup, for the search.
QString ThemaText(const QString& thema, int sprache);

// The page of a topic as the help window shows it: the keyboard page gets the table of the
// menus' shortcuts in place of its marker "<!--TASTEN-->".
QString ThemaHtml(const QString& datei, int sprache);
// The table: one row per menu item with keys, in menu order: menu, command, keys.
QString TastenTabelleHtml(int sprache);

} // namespace torvi
