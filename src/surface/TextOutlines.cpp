// The reference font on QRawFont: metrics and outlines scaled so that ascent plus descent is
// 500 pixels; the stored font name is resolved by the platform's font matching.
#include "surface/TextOutlines.h"

#include <QFont>
#include <QGuiApplication>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <cmath>
#include <map>
#include <utility>

namespace torvi {

// Holds the raw font and per-character caches. The caches are mutable so that the const members
// Metrics, AppendOutline and Run can fill them on first use. Every cache is keyed by the
// character's UTF-16 code unit.
struct TReferenceFont::TImpl {
    QRawFont raw;
    // The same font, for glyphs drawn without smoothing.
    QRawFont mono;
    // Glyph index per character, filled by Glyph.
    mutable QHash<char16_t, quint32> glyphs;
    mutable QHash<char16_t, TCharMetrics> metrics;
    mutable QHash<char16_t, QPainterPath> paths;

    // Answers from the cache, otherwise asks raw for the glyph indexes of the one-character
    // string. An empty answer is stored as index 0, so later lookups of that character also get 0
    // without asking the font again.
    quint32 Glyph(QChar ch) const {
        auto it = glyphs.constFind(ch.unicode());
        if (it != glyphs.constEnd()) return *it;
        const QList<quint32> g = raw.glyphIndexesForString(QString(ch));
        const quint32 index = g.isEmpty() ? 0 : g.first();
        glyphs.insert(ch.unicode(), index);
        return index;
    }
};

namespace {

// Fonts need a QGuiApplication. Under a plain QCoreApplication, or with no application at all,
// this is false, and the constructor leaves raw invalid.
bool FontsAvailable() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

// Fixed substitute advances when no font can be asked.
TCharMetrics SubstituteMetrics(QChar ch) {
    // A space gets advance 140, all of it in the right bearing. Every other character gets 20 +
    // 230 + 20 = 270.
    return ch.isSpace() ? TCharMetrics{0, 0, 140} : TCharMetrics{20, 230, 20};
}

// Samples a cubic piece (p0..p3) at n steps, appending all but p0.
void SampleCubic(QPolygonF& poly, QPointF p0, QPointF p1, QPointF p2, QPointF p3, int n) {
    // Bernstein form of the cubic. With n = 4, t runs 0.25, 0.5, 0.75, 1, and the last point
    // equals p3 exactly because u is 0 there.
    for (int i = 1; i <= n; ++i) {
        const double t = double(i) / n, u = 1 - t;
        poly.append(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3);
    }
}

// The contours of a glyph path (y down), transformed into y-up matrix space.
void AppendPath(const QPainterPath& path, const TGlyphMatrix& m, QPointF offset, int samples,
                std::vector<QPolygonF>& out) {
    // Negates y first, since glyph paths are y down, then applies m. The offset is added after m,
    // so it is not transformed.
    auto map = [&](const QPainterPath::Element& e) { return m.Map(QPointF(e.x, -e.y)) + offset; };
    QPolygonF* poly = nullptr;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        // Each moveTo starts a new contour. The null check also opens a contour if the path does
        // not begin with a moveTo.
        if (e.isMoveTo() || poly == nullptr) {
            out.emplace_back();
            poly = &out.back();
            poly->append(map(e));
        } else if (e.isLineTo()) {
            poly->append(map(e));
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            SampleCubic(*poly, poly->last(), map(e), map(path.elementAt(i + 1)),
                        map(path.elementAt(i + 2)), samples);
            i += 2;
        }
    }
}

// A bar across the cell from y0 to y1 (y up), as one contour.
void AppendBar(double advance, double y0, double y1, const TGlyphMatrix& m, QPointF offset,
               std::vector<QPolygonF>& out) {
    // Cell corners in y-up coordinates, mapped by m and then moved by offset, like the glyph
    // contours.
    QPolygonF bar;
    for (QPointF p : {QPointF(0, y0), QPointF(advance, y0), QPointF(advance, y1), QPointF(0, y1)})
        bar.append(m.Map(p) + offset);
    out.push_back(std::move(bar));
}

} // namespace

// The key keeps only the low four style bits (bold, italic, underline, strike-out). Instances live
// until program exit, so the returned reference stays valid.
const TReferenceFont& TReferenceFont::For(const QString& name, uint8_t style) {
    // Texts are drawn on the user-interface thread only, so one cache serves all.
    static std::map<std::pair<QString, uint8_t>, std::unique_ptr<TReferenceFont>> cache;
    auto& slot = cache[{name, uint8_t(style & 0x0F)}];
    if (!slot) slot = std::make_unique<TReferenceFont>(name, style);
    return *slot;
}

// Any early return leaves raw invalid, and the defaults ascent 400 and descent 100 still give a
// 500 cell. Hinting is turned off so that metrics scale linearly with the pixel size.
TReferenceFont::TReferenceFont(const QString& name, uint8_t style)
    : impl_(std::make_unique<TImpl>()), style_(style) {
    if (!FontsAvailable()) return;
    QFont font(name);
    font.setBold(style & kFontBold);
    font.setItalic(style & kFontItalic);
    font.setPixelSize(int(kReferenceCellHeight));
    font.setHintingPreference(QFont::PreferNoHinting);
    QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid()) return;
    const double cell = raw.ascent() + raw.descent();
    // Rescales so that ascent plus descent is 500. For example, a cell of 575 at 500 px gives a
    // pixel size of 500 × 500 / 575 ≈ 434.8.
    if (cell > 0) raw.setPixelSize(raw.pixelSize() * kReferenceCellHeight / cell);
    impl_->raw = raw;
    // The mono font is built from the same QFont, which still has pixel size 500. It is therefore
    // given raw's rescaled size, so that both fonts share the same metrics.
    font.setStyleStrategy(QFont::NoAntialias);
    impl_->mono = QRawFont::fromFont(font);
    impl_->mono.setPixelSize(raw.pixelSize());
    ascent_ = raw.ascent();
    descent_ = raw.descent();
}

TReferenceFont::~TReferenceFont() = default;

// a is the left edge of the ink box, b its width, c what remains of the advance. For example,
// advance 250 with ink from 20 to 220 gives c = 30. A glyph without ink, such as a space, keeps a
// = b = 0, and c holds the whole advance.
TCharMetrics TReferenceFont::Metrics(QChar ch) const {
    if (!impl_->raw.isValid()) return SubstituteMetrics(ch);
    auto it = impl_->metrics.constFind(ch.unicode());
    if (it != impl_->metrics.constEnd()) return *it;
    const quint32 glyph = impl_->Glyph(ch);
    const QList<QPointF> adv = impl_->raw.advancesForGlyphIndexes(QList<quint32>{glyph});
    const double advance = adv.isEmpty() ? 0 : adv.first().x();
    const QRectF ink = impl_->raw.pathForGlyph(glyph).boundingRect();
    TCharMetrics m;
    if (ink.width() > 0) {
        m.a = ink.left();
        m.b = ink.width();
    }
    m.c = advance - m.a - m.b;
    impl_->metrics.insert(ch.unicode(), m);
    return m;
}

// Sums per-character advances without kerning, the same spacing Run places glyphs at.
double TReferenceFont::Extent(const QString& text) const {
    double w = 0;
    for (QChar ch : text) w += Metrics(ch).Advance();
    return w;
}

// Without a font nothing is appended, bars included, and only the mapped advance is returned.
QPointF TReferenceFont::AppendOutline(QChar ch, const TGlyphMatrix& m, QPointF offset, double step,
                                      std::vector<QPolygonF>& out) const {
    const double advance = Metrics(ch).Advance();
    if (!impl_->raw.isValid()) return m.Map(QPointF(advance, 0));
    auto it = impl_->paths.constFind(ch.unicode());
    if (it == impl_->paths.constEnd())
        it = impl_->paths.insert(ch.unicode(), impl_->raw.pathForGlyph(impl_->Glyph(ch)));
    // samples = round(1 / step), at least 1. Step 0.25 gives 4, step 0.3 gives 3, a step of zero
    // or less falls back to 0.2 and gives 5, and any step above 2 gives 1.
    const int samples = std::max(1, int(std::lround(1 / (step > 0 ? step : 0.2))));
    AppendPath(*it, m, offset, samples, out);
    return AppendBars(ch, m, offset, out);
}

QPointF TReferenceFont::AppendBars(QChar ch, const TGlyphMatrix& m, QPointF offset,
                                   std::vector<QPolygonF>& out) const {
    const double advance = Metrics(ch).Advance();
    if (!impl_->raw.isValid()) return m.Map(QPointF(advance, 0));
    // Thickness is at least one reference pixel.
    const double thick = std::max(1.0, impl_->raw.lineThickness());
    if (style_ & kFontUnderline) {
        // The font's underline position is negated into y up, and the bar hangs below that line. A
        // position of 50 and thickness 25 give a bar from -75 to -50.
        const double y = -impl_->raw.underlinePosition();
        AppendBar(advance, y - thick, y, m, offset, out);
    }
    if (style_ & kFontStrikeOut) {
        // The strike-out bar starts a third of the ascent above the baseline and extends upward by
        // the thickness.
        const double y = ascent_ / 3;
        AppendBar(advance, y, y + thick, m, offset, out);
    }
    return m.Map(QPointF(advance, 0));
}

QGlyphRun TReferenceFont::Run(const QString& text, bool smooth) const {
    QGlyphRun run;
    // Gives an empty run without a font or for empty text.
    if (!impl_->raw.isValid() || text.isEmpty()) return run;
    QList<quint32> glyphs;
    QList<QPointF> positions;
    glyphs.reserve(text.size());
    positions.reserve(text.size());
    double x = 0;
    for (QChar ch : text) {
        glyphs.append(impl_->Glyph(ch));
        positions.append(QPointF(x, 0));
        // Advances come from Metrics, so the run's glyph spacing matches Extent.
        x += Metrics(ch).Advance();
    }
    // The unsmoothed font is used only when smooth is off and mono is valid; otherwise raw is
    // used.
    run.setRawFont(smooth || !impl_->mono.isValid() ? impl_->raw : impl_->mono);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

} // namespace torvi
