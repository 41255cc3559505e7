// MetafileZeichnen: the elements drawn onto our EMF surface.
#include "io/ExportMetafile.h"

#include "io/Export.h"
#include "surface/EmfSurface.h"

#include <cmath>

namespace torvi {

QByteArray MetafileZeichnen(TEditor& seite) {
    constexpr double kReferenzDpi = 96;
    const TRechteckF b = Gesamtgrenzen(seite);
    const double breite = double(b.x2) - b.x1, hoehe = double(b.y2) - b.y1;
    // One page unit is one millimetre of reference pixels: the frame is ten times the size.
    const double skala = kReferenzDpi / 25.4;
    TEmfSurface emf(QSize(RoundEven(breite * skala), RoundEven(hoehe * skala)),
                    QSize(RoundEven(breite * 100), RoundEven(hoehe * 100)), kReferenzDpi);
    const int32_t ox = -RoundEven(double(b.x1) * skala), oy = -RoundEven(double(b.y1) * skala);
    TAusgabeScope ausgabe(TAusgabeArt::Bitmap);
    ausgabe.Werte().ViewTransform = {skala, skala, ox, oy};
    for (const auto& e : seite.Elemente) {
        emf.SetMapping({skala, skala, double(ox), double(oy)});
        e->Draw(emf);
    }
    return emf.Bytes();
}

} // namespace torvi
