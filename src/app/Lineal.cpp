// Ruler ticks and labels in millimetres from the origin, and the red pointer marker.
#include "app/Lineal.h"

#include "geom/Geometry.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace torvi {

int LinealSchritt(double z) {
    if (z > 0.7) return 1;
    if (z > 0.4) return 2;
    if (z > 0.1) return 10;
    return 20;
}

std::vector<TLinealStrich> LinealStriche(double z, int p, double o, int w) {
    std::vector<TLinealStrich> striche;
    if (!(z > 0) || !std::isfinite(o)) return striche;
    const int s = LinealSchritt(z);
    int a = RoundEven(p / (10 * z) - o / 10);
    const int b = a + RoundEven(w / (10 * z));
    if (a == 0) a = 1;
    // A label for every fifth tick while they are close, for every tick once they are far
    // apart; at exactly 40 pixels per millimetre neither rule holds and nothing is labelled.
    const double proMM = 10 * z;
    for (int m = a; m <= b; ++m) {
        if (m % s != 0) continue;
        const int x = RoundEven((m + o / 10) * z * 10) - p + 2;
        const bool lang = (proMM < 40 && m % (5 * s) == 0) || proMM > 40;
        striche.push_back({x, lang ? 7 : 3, lang, m});
    }
    return striche;
}

std::optional<int> LinealBeschriftung(int position, int halb, int laenge) {
    // The page's last millimetre is often right at the far end: its label moves inwards. One
    // cut at the near end is left out, as the next tick is labelled soon after.
    const int mitte = std::min(position, laenge - 1 - halb);
    if (mitte - halb <= 0) return std::nullopt;
    return mitte;
}

TLineal::TLineal(Qt::Orientation richtung, QWidget* parent) : QWidget(parent), richtung_(richtung) {
    if (richtung_ == Qt::Horizontal)
        setFixedHeight(22);
    else
        setFixedWidth(22);
}

void TLineal::Setze(bool aktiv, double zoom, int scroll, double ursprung) {
    aktiv_ = aktiv;
    zoom_ = zoom;
    scroll_ = scroll;
    ursprung_ = ursprung;
    update();
}

void TLineal::SetzeMarke(int position) {
    if (position == marke_) return;
    marke_ = position;
    update();
}

void TLineal::SetzeLaden(bool laden) {
    laden_ = laden;
    update();
}

void TLineal::paintEvent(QPaintEvent*) {
    if (laden_) return;
    QPainter p(this);
    const bool h = richtung_ == Qt::Horizontal;
    p.fillRect(rect(), palette().button());
    p.setPen(QColor(0x80, 0x80, 0x80));
    h ? p.drawLine(0, 0, width(), 0) : p.drawLine(0, 0, 0, height());
    p.setPen(Qt::white);
    h ? p.drawLine(0, 1, width(), 1) : p.drawLine(1, 0, 1, height());
    if (!aktiv_) return;
    MaleStriche(p);
    if (marke_ > 0) {
        p.setPen(QColor(0, 0, 0xFF));
        h ? p.drawLine(marke_, 2, marke_, 22) : p.drawLine(2, marke_, 22, marke_);
    }
}

void TLineal::MaleStriche(QPainter& p) const {
    const bool h = richtung_ == Qt::Horizontal;
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(h ? 14 : 12);
    p.setFont(font);
    p.setPen(Qt::black);
    const QFontMetrics fm(font);
    const int laenge = h ? width() : height();
    for (const TLinealStrich& s : LinealStriche(zoom_, scroll_, ursprung_, laenge)) {
        if (h)
            p.drawLine(s.position, height() - 1, s.position, height() - 1 - s.laenge);
        else
            p.drawLine(width() - 1, s.position, width() - 1 - s.laenge, s.position);
        if (!s.beschriftet) continue;
        const QString text = QString::number(std::abs(s.mm));
        const int halb = fm.horizontalAdvance(text) / 2;
        const std::optional<int> wo = LinealBeschriftung(s.position, halb, laenge);
        if (!wo) continue;
        const int mitte = *wo;
        if (h) {
            p.drawText(mitte - halb + 1, 2 + fm.ascent(), text);
        } else {
            // Written upwards, reading from the bottom like the page's vertical axis.
            p.save();
            p.translate(3 + fm.ascent(), mitte + halb);
            p.rotate(-90);
            p.drawText(0, 0, text);
            p.restore();
        }
    }
}

void TLineal::mousePressEvent(QMouseEvent* e) {
    zieht_ = e->button() == Qt::LeftButton && aktiv_;
    if (zieht_) setCursor(richtung_ == Qt::Horizontal ? Qt::SplitVCursor : Qt::SplitHCursor);
}

void TLineal::mouseMoveEvent(QMouseEvent* e) {
    if (zieht_ && OnZiehen) OnZiehen(e->globalPosition().toPoint(), false);
}

void TLineal::mouseReleaseEvent(QMouseEvent* e) {
    if (!zieht_ || e->button() != Qt::LeftButton) return;
    zieht_ = false;
    unsetCursor();
    if (OnZiehen) OnZiehen(e->globalPosition().toPoint(), true);
}

} // namespace torvi
