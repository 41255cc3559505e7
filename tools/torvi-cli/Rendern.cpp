// Drawing a page into a picture for "torvi-cli render".
#include "Rendern.h"

#include "surface/PainterSurface.h"

#include <algorithm>

namespace torvi::cli {

QImage SeiteRendern(TEditor& seite, double dpi, bool glatt) {
    seite.SetzeZoom(dpi / 254.0); // pixels per 0.1 mm
    if (qint64(seite.PixelBreite()) * seite.PixelHoehe() > kMaxBildpunkte) return {};
    QImage bild(std::max(1, seite.PixelBreite()), std::max(1, seite.PixelHoehe()),
                QImage::Format_RGB32);
    if (bild.isNull()) return bild;
    bild.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    bild.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    TPainterSurface surface(&bild);
    surface.SetzeGlatt(glatt);
    TMalOptionen m;
    m.TextGlaettung = glatt;
    m.Raster = false;
    m.Hilfen = false;
    m.Hintergrund = Rgb(255, 255, 255);
    seite.Paint(surface, m);
    return bild;
}

QImage SeiteVorschau(TEditor& seite, int groesse) {
    // A damaged page may claim no size at all: it still gets a picture, of its background.
    const double laengere = 10.0 * std::max({seite.BreiteMM, seite.HoeheMM, 1}); // in 0.1 mm
    QImage bild = SeiteRendern(seite, groesse * 254.0 / laengere, true);
    if (bild.isNull()) return bild;
    // The page's pixel sizes are rounded on their own, so the longer side may miss by one.
    const QSize ziel = bild.size().scaled(groesse, groesse, Qt::KeepAspectRatio);
    if (bild.size() != ziel)
        bild = bild.scaled(ziel, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return bild;
}

} // namespace torvi::cli
