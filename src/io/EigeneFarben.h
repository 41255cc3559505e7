// The custom colours of the colour dialog as kept in "TORVI_COLORS.DAT": sixteen lines
// "ColorA=..." to "ColorP=...", each colour as hexadecimal digits in 0x00BBGGRR order. Reading
// and writing without widgets, so that the dialogs and the fuzzer share one parser.
#pragma once

#include "surface/Surface.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace torvi {

inline constexpr int kEigeneFarben = 16;
using TEigeneFarben = std::array<TFarbe, kEigeneFarben>;

// A text file of a few hundred bytes; anything much larger is not ours.
inline constexpr qint64 kMaxFarbDatei = 64 * 1024;

// The colours the bytes give, over `vorher`: a missing line, an unknown name or a value that is
// no colour leaves that colour as it was. Names are compared without regard to case, and the
// last line of a name counts.
TEigeneFarben EigeneFarbenAusBytes(const QByteArray& bytes, const TEigeneFarben& vorher);
// All sixteen lines, CR LF ended, six upper-case digits each; bits past 24 are not written.
QByteArray EigeneFarbenBytes(const TEigeneFarben& farben);

// Reads the file over `farben`; false, leaving them as they were, when it is missing, no
// regular file, too large or unreadable.
bool LeseEigeneFarben(const QString& datei, TEigeneFarben& farben);
// Writes the file whole or not at all; false when that failed.
bool SchreibeEigeneFarben(const QString& datei, const TEigeneFarben& farben);

} // namespace torvi
