// The print preview's arithmetic without widgets.
#include "print/DruckLayout.h"

#include <algorithm>
#include <cmath>

namespace torvi {

// A resolution of zero or less falls back to 72. An offset of 0 becomes 1, which keeps a margin
// later in the preview.
TDruckerMasse TDruckerMasse::Gemessen(double dpiX, double dpiY, QSize papier, QRect druckbereich,
                                      bool hochformat) {
    TDruckerMasse m;
    m.DpiX = dpiX > 0 ? dpiX : 72;
    m.DpiY = dpiY > 0 ? dpiY : 72;
    m.PapierBreite = papier.width();
    m.PapierHoehe = papier.height();
    m.DruckBreite = druckbereich.width();
    m.DruckHoehe = druckbereich.height();
    m.OffsetLinks = druckbereich.left() == 0 ? 1 : druckbereich.left();
    m.OffsetOben = druckbereich.top() == 0 ? 1 : druckbereich.top();
    m.Hochformat = hochformat;
    return m;
}

// Compares the printable width and height in inches. For example, 4800×7000 dots at 600 dpi gives
// 8/11.67 ≈ 0.686. An empty area gives 1.
double TDruckerMasse::Seitenverhaeltnis() const {
    if (DruckBreite <= 0 || DruckHoehe <= 0) return 1;
    return (DruckBreite / DpiX) / (DruckHoehe / DpiY);
}

namespace {

// A share of the preview's paper side for a share of the printer's paper side.
int Anteil(int preview, int teil, int ganz) {
    // Example: a 400-pixel preview side, a 100-dot margin and a 4800-dot paper side give 8.33,
    // which rounds to 8. A zero paper side gives 0.
    return ganz > 0 ? RoundEven(double(preview) * teil / ganz) : 0;
}

} // namespace

// The paper keeps the printable area's aspect within the surface less 15 pixels per side, and is
// centred. Example: 630×830 at a=0.75 gives 600×800 at (15,15). Wide paper fills the width first
// and tall paper the height, shrinking when the other side overflows.
TPapierLayout PapierLayout(const TDruckerMasse& m, QSize flaeche) {
    const double a = m.Seitenverhaeltnis();
    const int breite = flaeche.width() - 30, hoehe = flaeche.height() - 30;
    int pw = 0, ph = 0;
    if (a >= 1) {
        pw = breite;
        ph = RoundEven(pw / a);
        if (ph > hoehe) {
            ph = hoehe;
            pw = RoundEven(a * ph);
        }
    } else {
        ph = hoehe;
        pw = RoundEven(a * ph);
        if (pw > breite) {
            pw = breite;
            ph = RoundEven(pw / a);
        }
    }
    pw = std::max(pw, 0);
    ph = std::max(ph, 0);
    TPapierLayout l;
    l.Papier = QRect((flaeche.width() - pw) / 2, (flaeche.height() - ph) / 2, pw, ph);
    l.Schatten = l.Papier.translated(4, 4);
    // A margin of 0 still leaves a pixel, so that the red frame stays inside the paper.
    const int rechterRand = std::max(m.PapierBreite - m.DruckBreite - m.OffsetLinks, 1);
    const int untererRand = std::max(m.PapierHoehe - m.DruckHoehe - m.OffsetOben, 1);
    const int links = Anteil(pw, m.OffsetLinks, m.PapierBreite);
    const int oben = Anteil(ph, m.OffsetOben, m.PapierHoehe);
    const int rechts = Anteil(pw, rechterRand, m.PapierBreite);
    const int unten = Anteil(ph, untererRand, m.PapierHoehe);
    l.Druckbereich = QRect(l.Papier.left() + links, l.Papier.top() + oben,
                           std::max(pw - links - rechts, 0), std::max(ph - oben - unten, 0));
    return l;
}

namespace {

// Without the free setting the scale is 1:1.
double Faktor(const TDruckEinstellungen& e) {
    return e.Frei ? e.Prozent / 100.0 : 1.0;
}

// Turns NaN, infinities and values of zero or less into 0.
double NichtNegativ(double v) {
    return std::isfinite(v) && v > 0 ? v : 0;
}

} // namespace

// Gives preview pixels per content unit. Dividing pixels per millimetre by 10 makes the unit a
// tenth of a millimetre.
QPointF VorschauSkala(const TPapierLayout& l, const TDruckerMasse& m,
                      const TDruckEinstellungen& e) {
    const double bmm = m.DruckBreiteMM(), hmm = m.DruckHoeheMM();
    if (bmm <= 0 || hmm <= 0) return {0, 0};
    return {NichtNegativ(l.Druckbereich.width() / bmm / 10 * Faktor(e)),
            NichtNegativ(l.Druckbereich.height() / hmm / 10 * Faktor(e))};
}

// Gives printer dots per tenth of a millimetre. For example, 600 dpi at 100% gives 600/25.4/10 ≈
// 2.362.
QPointF DruckSkala(const TDruckerMasse& m, const TDruckEinstellungen& e) {
    return {m.DpiX / 25.4 / 10 * Faktor(e), m.DpiY / 25.4 / 10 * Faktor(e)};
}

QPointF PixelVersatz(const TDruckEinstellungen& e, QPointF skala) {
    return {double(RoundEven(e.VersatzX * skala.x())), double(RoundEven(e.VersatzY * skala.y()))};
}

// Content counts as empty only when it is empty on both axes. The offset centres the content on
// the paper and then adds the printable area's inset, since drawing starts at the printable
// corner.
void Zentrieren(TDruckEinstellungen& e, const TRechteckF& inhalt, const TPapierLayout& l,
                QPointF skala) {
    const double sx = skala.x(), sy = skala.y();
    const bool leer = inhalt.x2 <= inhalt.x1 && inhalt.y2 <= inhalt.y1;
    if (leer || sx <= 0 || sy <= 0) return;
    const double w = double(inhalt.x2) - inhalt.x1, h = double(inhalt.y2) - inhalt.y1;
    e.VersatzX = inhalt.x1 - (l.Papier.width() - RoundEven(sx * w)) / 2.0 / sx +
                 (l.Druckbereich.left() - l.Papier.left()) / sx;
    e.VersatzY = inhalt.y1 - (l.Papier.height() - RoundEven(sy * h)) / 2.0 / sy +
                 (l.Druckbereich.top() - l.Papier.top()) / sy;
}

// The printable size in tenths of a millimetre is divided by the content size. For example, 8 in
// is 2032 units against 4064 units of content, giving 0.5, which becomes 49% after the 98% factor
// and the clamp. The content is then centred in the printable area at the new preview scale.
void Anpassen(TDruckEinstellungen& e, const TRechteckF& inhalt, const TDruckerMasse& m,
              const TPapierLayout& l) {
    const double w = double(inhalt.x2) - inhalt.x1, h = double(inhalt.y2) - inhalt.y1;
    if (w <= 0 || h <= 0) return;
    const double rx = m.DruckBreite / m.DpiX * 254 / w;
    const double ry = m.DruckHoehe / m.DpiY * 254 / h;
    e.Frei = true;
    e.Prozent = std::clamp(RoundEven(std::min(rx, ry) * 98), TDruckEinstellungen::kMinProzent,
                           TDruckEinstellungen::kMaxProzent);
    const QPointF c = VorschauSkala(l, m, e);
    if (c.x() <= 0 || c.y() <= 0) return;
    e.VersatzX = inhalt.x1 - (l.Druckbereich.width() - RoundEven(c.x() * w)) / 2.0 / c.x();
    e.VersatzY = inhalt.y1 - (l.Druckbereich.height() - RoundEven(c.y() * h)) / 2.0 / c.y();
}

// Converts a drag in preview pixels into content units. An axis whose scale is not positive is
// left as it is.
void Verschieben(TDruckEinstellungen& e, QPointF skala, QPointF pixel) {
    if (skala.x() > 0) e.VersatzX -= pixel.x() / skala.x();
    if (skala.y() > 0) e.VersatzY -= pixel.y() / skala.y();
}

// Wrapping both sides in commas matches whole entries only. For example, ",1,12," does not contain
// ",2,".
bool SeiteInAuswahl(const QString& text, int seite) {
    return (u',' + text + u',').contains(u',' + QString::number(seite) + u',');
}

// Returns 0-based indices in ascending order for the 1-based numbers in the text, whatever order
// the text lists them in. Numbers above n are ignored.
std::vector<int> AuswahlSeiten(const QString& text, int n) {
    std::vector<int> seiten;
    for (int i = 0; i < n; ++i)
        if (SeiteInAuswahl(text, i + 1)) seiten.push_back(i);
    return seiten;
}

// Sorts, removes duplicates and writes the pages 1-based. For example, {2,0,2} gives "1,3".
QString AuswahlText(std::vector<int> seiten) {
    std::sort(seiten.begin(), seiten.end());
    seiten.erase(std::unique(seiten.begin(), seiten.end()), seiten.end());
    QStringList teile;
    for (int s : seiten) teile << QString::number(s + 1);
    return teile.join(u',');
}

} // namespace torvi
