// The copied elements drawn as printed into a PNG-ready picture and an SVG.
#include "io/AblageBilder.h"

#include "io/Export.h"
#include "stream/ByteReader.h"
#include "surface/PainterSurface.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <cmath>

namespace torvi {

namespace {

constexpr int kSvgDpi = 254; // one user unit per page unit

QByteArray Svg(TEditor& seite, const TExportRahmen& r) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setResolution(kSvgDpi);
    const QSize groesse(int(std::ceil(r.BreiteMM * 10)), int(std::ceil(r.HoeheMM * 10)));
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    QPainter painter;
    if (!painter.begin(&svg)) return {};
    TPainterSurface surface(painter);
    DruckZeichnen(seite, surface, {0, 0}, {r.Ursprung.x, r.Ursprung.y}, 1, 1);
    painter.end();
    return daten;
}

} // namespace

TAblageBilder AblageBilder(const QByteArray& elementListe) {
    TEditor seite;
    try {
        TByteReader r(elementListe);
        seite.LeseElemente(r);
    } catch (const TReadError&) {
        return {};
    }
    if (seite.Elemente.empty()) return {};
    const TExportRahmen r = ExportRahmen(seite);
    // Large selections get fewer dots per inch, so the picture stays a sensible size.
    const double flaeche = r.BreiteMM * r.HoeheMM / (25.4 * 25.4);
    const double dpi = std::min(kAblageDpi, std::sqrt(double(kMaxAblagePixel) / flaeche));
    TAblageBilder b;
    b.Bild = BitmapZeichnen(seite, r.Ursprung, ExportPixel(dpi, r.BreiteMM), false,
                            ExportPixel(dpi, r.HoeheMM), dpi, true);
    b.Svg = Svg(seite, r);
    return b;
}

} // namespace torvi
