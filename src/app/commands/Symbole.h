// The tool bar and menu images, drawn from the SVG files compiled into the program.
#pragma once

#include <QIcon>

namespace torvi {

// 20 x 20 images of IL_Tools and IL_Modi by index; a null icon outside the lists.
QIcon ToolsSymbol(int index);
QIcon ModiSymbol(int index);

// An image by its name ("NEU", "PFEIL", ...); a null icon when there is no such file.
QIcon Symbol(const char* name);

} // namespace torvi
