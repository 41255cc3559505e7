// What QPdfWriter cannot write into a PDF: an outline with an entry for every page and links
// from a place on one page to a place on another. Added afterwards with libqpdf, which reads
// the finished file and writes it again whole.
#pragma once

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QStringList>
#include <vector>

namespace torvi {

// A clickable area of a page leading to a place on another page. Both in PDF points measured
// from the top-left corner of their page, y downwards, as a painter on the PDF draws.
struct TPdfVerweis {
    int seite = 0;
    QRectF flaeche;
    int zielSeite = 0;
    QPointF ziel;
};

struct TPdfGliederung {
    // The outline entry of each PDF page, in page order.
    QStringList seitenNamen;
    std::vector<TPdfVerweis> verweise;
};

// The PDF with the outline (shown when the file opens) and the links as link annotations;
// empty when the PDF cannot be read or a link names a page it does not have.
QByteArray PdfGliedern(const QByteArray& pdf, const TPdfGliederung& g);

} // namespace torvi
