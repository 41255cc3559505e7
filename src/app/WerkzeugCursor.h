// The pointer shapes of the page: Qt's standard cursors where they fit, our own drawn images for
// the drawing tools (a small cross on the hot spot with the tool's image beside it) and for the
// point, rotate and shear handles.
#pragma once

#include "editor/Werkzeug.h"

#include <QCursor>

namespace torvi {

// The cursor for a shape the editor asks for; Unveraendert gives the arrow.
QCursor WerkzeugCursor(TCursorArt art);

} // namespace torvi
