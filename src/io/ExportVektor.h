// Whole pages as vector files other programs open: the document (or some of its pages) as one
// PDF with a page of its own paper size for every page, and one page as SVG.
#pragma once

#include "editor/Dokument.h"

#include <QString>
#include <vector>

namespace torvi {

// Page i of `seiten` (document page indices) on PDF page i, at the page's size in millimetres,
// vector, texts as filled outlines. Written completely or not at all; false with the message
// for the user in fehler.
bool PdfExportieren(TDokument& d, const std::vector<int>& seiten, const QString& datei,
                    QString& fehler);

// The whole page as SVG at its size in millimetres (one user unit is 0.1 mm).
bool SvgExportieren(TEditor& seite, const QString& datei, QString& fehler);

} // namespace torvi
