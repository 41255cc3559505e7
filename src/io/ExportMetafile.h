// A page's elements as an enhanced metafile (EMF): vector records whose frame is ten times the
// drawing's real size, as the image export writes them.
#pragma once

#include "editor/Editor.h"

#include <QByteArray>

namespace torvi {

// The metafile of all elements of the page, unselected, with no border: one page unit becomes
// one millimetre of the reference device (96 dpi), and the drawing's top-left corner its origin.
QByteArray MetafileZeichnen(TEditor& seite);

} // namespace torvi
