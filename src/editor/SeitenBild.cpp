// The kept page picture and the figures over it.
#include "editor/SeitenBild.h"

#include "surface/PainterSurface.h"

#include <QPainter>

namespace torvi {

void TSeitenBild::Erneuern(TEditor& e, QSize groesse, const TMalOptionen& o, QColor umgebung) {
    if (bild_.size() != groesse) bild_ = QImage(groesse, QImage::Format_RGB32);
    QPainter p(&bild_);
    const QRect alles(QPoint(0, 0), groesse);
    const QRect blatt(e.Links, e.Oben, e.PixelBreite(), e.PixelHoehe());
    // Around the page, then the visible part of the page only.
    for (const QRect& r : QRegion(alles).subtracted(QRegion(blatt))) p.fillRect(r, umgebung);
    p.setClipRect(alles.intersected(blatt));
    TPainterSurface surface(p);
    // Labels through the font's glyph cache: the same glyphs as their outlines, drawn many
    // times faster than filling those.
    surface.SetzeEchteSchrift(true);
    TMalOptionen mit = o;
    mit.Clip = alles;
    mit.Griffe = false;
    e.Paint(surface, mit);
    gueltig_ = true;
    seite_ = &e;
    zoom_ = e.Zoom();
    lage_ = {e.Links, e.Oben};
    kontrast_ = o.KontrastRaster;
    ohneMagnete_ = o.MagnetlinienAusgeblendet;
    glatt_ = o.TextGlaettung;
    hintergrund_ = o.Palette.Eintraege[0];
}

void TSeitenBild::Male(QPainter& p, TEditor& e, QSize groesse, const QRect& clip,
                       const TMalOptionen& o, QColor umgebung) {
    const bool gleich = gueltig_ && seite_ == &e && zoom_ == e.Zoom() &&
                        lage_ == QPoint(e.Links, e.Oben) && bild_.size() == groesse &&
                        kontrast_ == o.KontrastRaster &&
                        ohneMagnete_ == o.MagnetlinienAusgeblendet && glatt_ == o.TextGlaettung &&
                        hintergrund_ == o.Palette.Eintraege[0];
    if (!gleich) Erneuern(e, groesse, o, umgebung);
    p.drawImage(clip.topLeft(), bild_, clip);
    const QRect blatt(e.Links, e.Oben, e.PixelBreite(), e.PixelHoehe());
    p.save();
    p.setClipRect(clip.intersected(blatt));
    TPainterSurface surface(p);
    if (o.Hilfen) e.PaintGriffe(surface, o.TextGlaettung);
    e.MaleRueckmeldung(surface, o.TextGlaettung);
    p.restore();
}

} // namespace torvi
