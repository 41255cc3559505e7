// The component list as a rich text file: a small writer of what the list window shows (title,
// indented lines with a tab stop), and a reader that takes the paragraphs' plain text out of
// what we write and of plain files from word processors, with limits on size and nesting.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace torvi {

struct TRtfAbsatz {
    QString text;       // TAB for the tab stop
    bool titel = false; // 14 pt bold, italic, underlined; else 8 pt regular
    int einzug = 0;     // left indent in twips
    int tabstopp = 0;   // tab stop in twips, 0 for none
};

QByteArray RtfSchreiben(const std::vector<TRtfAbsatz>& absaetze);

// Files larger than this are refused before reading.
inline constexpr qsizetype kMaxRtfGroesse = 16 * 1024 * 1024;
// Groups nested deeper than this are refused.
inline constexpr int kMaxRtfTiefe = 200;

struct TRtfGelesen {
    QStringList zeilen; // one per paragraph
    QString fehler;     // empty when it was read
};
TRtfGelesen RtfLesen(const QByteArray& bytes);
// Why a file beyond kMaxRtfGroesse is refused.
QString RtfZuGross();

} // namespace torvi
