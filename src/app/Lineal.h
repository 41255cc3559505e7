// The rulers beside the page: millimetre ticks counted from the page origin, labels, and the
// pointer marker. The tick layout is computed apart from the widget so that it can be tested.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

namespace torvi {

struct TLinealStrich {
    int position; // pixel along the ruler
    int laenge;   // 3 short, 7 long
    bool beschriftet;
    int mm; // millimetres from the origin (the label shows its absolute value)
};

// z pixels per 0.1 mm, p the scroll position, o the origin coordinate (0.1 mm) along the
// ruler, w the ruler length in pixels.
std::vector<TLinealStrich> LinealStriche(double z, int p, double o, int w);
// The tick step in millimetres for a zoom.
int LinealSchritt(double z);
// Where the middle of a label `halb` pixels half-wide goes for a tick at `position` on a ruler
// `laenge` long: at the tick, moved inwards at the far end so that it stays whole; none when it
// would be cut at the near end.
std::optional<int> LinealBeschriftung(int position, int halb, int laenge);

class TLineal : public QWidget {
public:
    TLineal(Qt::Orientation richtung, QWidget* parent = nullptr);

    // The page shown (zoom, scroll position, origin); none clears the ruler.
    void Setze(bool aktiv, double zoom, int scroll, double ursprung);
    // The pointer marker at this pixel (already in ruler coordinates); negative hides it.
    void SetzeMarke(int position);
    int Marke() const { return marke_; }
    // While a file is read nothing is painted.
    void SetzeLaden(bool laden);
    // A drag out of the ruler with the left button: each move and the release, at the
    // pointer's screen position (a magnet line is pulled out of the ruler this way).
    std::function<void(QPoint global, bool losgelassen)> OnZiehen;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void MaleStriche(QPainter& p) const;

    Qt::Orientation richtung_;
    bool aktiv_ = false;
    bool laden_ = false;
    double zoom_ = 0.2;
    int scroll_ = 0;
    double ursprung_ = 0;
    int marke_ = -1;
    bool zieht_ = false;
};

} // namespace torvi
