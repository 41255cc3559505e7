// Whole pages as vector files other programs open: the document (or some of its pages) as one
// PDF with a page of its own paper size for every page, and one page as SVG.
#pragma once

#include "editor/Dokument.h"
#include "io/Export.h"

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

// The export of page `seite` (index into d.Seiten) in any format, into a.Datei: pictures through
// BildExportieren, PDF of the page or (a.AlleBlaetter) of all pages, SVG of the page.
TExportFehler DokumentExportieren(TDokument& d, int seite, const TExportAuftrag& a,
                                  QString& fehler);

} // namespace torvi
