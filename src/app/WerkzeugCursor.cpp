// The page's cursors, drawn once per shape and kept.
#include "app/WerkzeugCursor.h"

#include "app/commands/Symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <map>

namespace torvi {

namespace {

constexpr int kGroesse = 32;
constexpr QPoint kSpitze{7, 7};

// A thin cross on the hot spot, white under black so that it shows on any colour.
void Kreuz(QPainter& p) {
    for (const auto& [farbe, breite] : {std::pair{Qt::white, 3}, std::pair{Qt::black, 1}}) {
        p.setPen(QPen(farbe, breite));
        p.drawLine(kSpitze.x() - 7, kSpitze.y(), kSpitze.x() + 7, kSpitze.y());
        p.drawLine(kSpitze.x(), kSpitze.y() - 7, kSpitze.x(), kSpitze.y() + 7);
    }
}

// The tool's image of the mode bar below right of the cross.
QCursor MitSymbol(int modiBild) {
    QPixmap bild(kGroesse, kGroesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, false);
    Kreuz(p);
    ModiSymbol(modiBild).paint(&p, QRect(12, 12, 18, 18));
    p.end();
    return QCursor(bild, kSpitze.x(), kSpitze.y());
}

// An arrow head at the end of a path, for the handle cursors.
void Pfeilspitze(QPainterPath& w, QPointF spitze, QPointF richtung) {
    const QPointF n(-richtung.y(), richtung.x());
    w.moveTo(spitze);
    w.lineTo(spitze - 4 * richtung + 3 * n);
    w.moveTo(spitze);
    w.lineTo(spitze - 4 * richtung - 3 * n);
}

QCursor Gezeichnet(const QPainterPath& weg, QPoint spitze) {
    QPixmap bild(kGroesse, kGroesse);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.strokePath(weg, QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.strokePath(weg, QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.end();
    return QCursor(bild, spitze.x(), spitze.y());
}

// A point handle: a small square the point can be moved out of in four directions.
QCursor Changer() {
    QPainterPath w;
    w.addRect(12, 12, 8, 8);
    for (const auto& [a, b, r] : {std::tuple{QPointF(16, 12), QPointF(16, 3), QPointF(0, -1)},
                                  std::tuple{QPointF(16, 20), QPointF(16, 29), QPointF(0, 1)},
                                  std::tuple{QPointF(12, 16), QPointF(3, 16), QPointF(-1, 0)},
                                  std::tuple{QPointF(20, 16), QPointF(29, 16), QPointF(1, 0)}}) {
        w.moveTo(a);
        w.lineTo(b);
        Pfeilspitze(w, b, r);
    }
    return Gezeichnet(w, {16, 16});
}

// A rotate handle: a three-quarter circle with an arrow head.
QCursor Drehen() {
    QPainterPath w;
    w.arcMoveTo(6, 6, 20, 20, 90);
    w.arcTo(6, 6, 20, 20, 90, 270);
    Pfeilspitze(w, QPointF(16, 6), QPointF(-1, 0));
    return Gezeichnet(w, {16, 16});
}

// A shear handle: two opposite arrows along the side being sheared.
QCursor Scheren(bool horizontal) {
    QPainterPath w;
    if (horizontal) {
        w.moveTo(4, 12);
        w.lineTo(28, 12);
        Pfeilspitze(w, {28, 12}, {1, 0});
        w.moveTo(28, 20);
        w.lineTo(4, 20);
        Pfeilspitze(w, {4, 20}, {-1, 0});
    } else {
        w.moveTo(12, 28);
        w.lineTo(12, 4);
        Pfeilspitze(w, {12, 4}, {0, -1});
        w.moveTo(20, 4);
        w.lineTo(20, 28);
        Pfeilspitze(w, {20, 28}, {0, 1});
    }
    return Gezeichnet(w, {16, 16});
}

QCursor Erzeuge(TCursorArt art) {
    static const std::pair<TCursorArt, Qt::CursorShape> kStandard[] = {
        {TCursorArt::Pfeil, Qt::ArrowCursor},
        {TCursorArt::Versteckt, Qt::BlankCursor},
        {TCursorArt::Kreuz, Qt::CrossCursor},
        {TCursorArt::GroesseWO, Qt::SizeHorCursor},
        {TCursorArt::GroesseNS, Qt::SizeVerCursor},
        {TCursorArt::GroesseNWSO, Qt::SizeFDiagCursor},
        {TCursorArt::GroesseNOSW, Qt::SizeBDiagCursor},
        {TCursorArt::SpalteTeilen, Qt::SplitHCursor},
        {TCursorArt::ZeileTeilen, Qt::SplitVCursor},
        {TCursorArt::Unveraendert, Qt::ArrowCursor}};
    // The images of the mode bar (IL_Modi) the tools' cursors show.
    static const std::pair<TCursorArt, int> kSymbole[] = {
        {TCursorArt::Lupe, 7},      {TCursorArt::Rechteck, 2}, {TCursorArt::Kreis, 3},
        {TCursorArt::Polygon, 4},   {TCursorArt::Text, 6},     {TCursorArt::PixelBitmap, 9},
        {TCursorArt::TextRect, 10}, {TCursorArt::Vieleck, 11}};
    for (const auto& [a, form] : kStandard)
        if (a == art) return QCursor(form);
    for (const auto& [a, bild] : kSymbole)
        if (a == art) return MitSymbol(bild);
    switch (art) {
    case TCursorArt::Changer:
        return Changer();
    case TCursorArt::Drehen:
        return Drehen();
    case TCursorArt::ScherenH:
        return Scheren(true);
    case TCursorArt::ScherenV:
        return Scheren(false);
    default:
        return QCursor(Qt::CrossCursor);
    }
}

} // namespace

QCursor WerkzeugCursor(TCursorArt art) {
    static std::map<TCursorArt, QCursor> fertig;
    auto it = fertig.find(art);
    if (it == fertig.end()) it = fertig.emplace(art, Erzeuge(art)).first;
    return it->second;
}

} // namespace torvi
