// The start picture: "TITEL.BMP" from the program folder, shown at start and in the about
// window.
#pragma once

#include <QPixmap>

namespace torvi {

// The picture; without the file a plain one with the program's name, so that neither the
// start nor the about window fails on a missing file.
QPixmap Startbild();

} // namespace torvi
