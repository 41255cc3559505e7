// Renders the SVG images at the size of the tool bar buttons (and twice that for dense screens).
#include "app/commands/Symbole.h"

#include "app/commands/BefehlTabellen.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace torvi {
namespace {

// The logical size in pixels of every image; Rendere multiplies it by the scale.
constexpr int kGroesse = 20;

// Renders the whole SVG into a transparent square of 20 x scale pixels and marks the pixmap with
// that device pixel ratio. Scale 2 gives 40 x 40 physical pixels that still count as 20 x 20
// logical pixels.
QPixmap Rendere(QSvgRenderer& svg, int scale) {
    QPixmap p(kGroesse * scale, kGroesse * scale);
    p.fill(Qt::transparent);
    QPainter painter(&p);
    svg.render(&painter);
    painter.end();
    p.setDevicePixelRatio(scale);
    return p;
}

// An index outside the list, such as the tables' -1 for none, gives a null icon.
QIcon AusListe(std::span<const char* const> namen, int index) {
    if (index < 0 || index >= static_cast<int>(namen.size())) return {};
    return Symbol(namen[static_cast<size_t>(index)]);
}

} // namespace

// Each call reads and renders the file again, with no cache. The icon holds a 1x and a 2x pixmap,
// and Qt picks the one that fits the screen.
QIcon Symbol(const char* name) {
    const QString pfad = QStringLiteral(":/torvi/icons/%1.svg").arg(QLatin1String(name));
    if (!QFile::exists(pfad)) return {};
    QSvgRenderer svg(pfad);
    if (!svg.isValid()) return {};
    QIcon icon;
    icon.addPixmap(Rendere(svg, 1));
    icon.addPixmap(Rendere(svg, 2));
    return icon;
}

QIcon ToolsSymbol(int index) {
    return AusListe(ToolsBilder(), index);
}

QIcon ModiSymbol(int index) {
    return AusListe(ModiBilder(), index);
}

} // namespace torvi
