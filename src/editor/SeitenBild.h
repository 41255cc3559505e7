// TSeitenBild: the picture of a page's visible part kept between paints. The view copies it
// to the screen and paints the transient figures (element being drawn, frames, cross-hair,
// markers) on top, so that moving the pointer repaints only the figures. The picture is made
// anew when the page says it changed, or when page, zoom, scroll position, size or painting
// options differ from those it was made with.
#pragma once

#include "editor/Editor.h"

#include <QColor>
#include <QImage>

class QPainter;

namespace torvi {

class TSeitenBild {
public:
    // The page's content changed: the next paint draws it again.
    void Ungueltig() { gueltig_ = false; }
    bool Gueltig() const { return gueltig_; }

    // Paints the visible area of e (groesse pixels, the page placed at e.Links/e.Oben) onto p
    // within clip: the kept picture, made first when needed, then the page's figures.
    void Male(QPainter& p, TEditor& e, QSize groesse, const QRect& clip, const TMalOptionen& o,
              QColor umgebung);

private:
    void Erneuern(TEditor& e, QSize groesse, const TMalOptionen& o, QColor umgebung);

    QImage bild_;
    bool gueltig_ = false;
    // What the picture was made with.
    const TEditor* seite_ = nullptr;
    float zoom_ = 0;
    QPoint lage_;
    bool kontrast_ = false;
    bool ohneMagnete_ = false;
    bool glatt_ = false;
    TFarbe hintergrund_ = 0;
};

} // namespace torvi
