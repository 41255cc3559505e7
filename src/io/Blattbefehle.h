// The page and form commands that go through the file layer: copying a page through its page
// block, and replacing a page's form by a form file.
#pragma once

#include "editor/Dokument.h"
#include "editor/Rueckfragen.h"

#include <QString>

namespace torvi {

// Copies page `index` through its page block (elements, magnet lines, origin and page fields)
// into a new page at the end, named the copy prefix followed by the source's name, cut to 30
// characters. The copy becomes the active page and the document counts as changed. Returns the
// copy's index; -1 (document unchanged) for an index outside the pages. A block that would not
// read back (a fault of its writer) throws TReadError and leaves the document as it was.
int BlattKopieren(TDokument& d, int index);

// Loads a form file into the active page in place of its form: the elements of the old form
// layer are deleted, the others stay. When the file cannot be read the old form is put back
// where it was, so a damaged file loses nothing.
bool FormblattLaden(TDokument& d, const QString& datei, TRueckfragen& rueckfragen);

} // namespace torvi
