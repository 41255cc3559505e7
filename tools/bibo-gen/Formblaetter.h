// The title-block forms installed with the library: a frame with column and row marks and a
// title block whose texts show the document's variables.
#pragma once

#include <QString>

namespace torvi::bibo {

// Writes the forms in language `sprache` (0 German, 1 English, 2 French) into `ordner` (ending
// in '/'); a form that cannot be written stops the build.
void FormblaetterSchreiben(const QString& ordner, int sprache);

} // namespace torvi::bibo
