// The EMF writer's record structure: a header that counts bytes, records and handles right,
// records of whole 4-byte words ending with EOF, objects created before they are selected and
// never deleted while selected, and the records each kind of figure becomes (clip paths, turned
// pictures upright behind a clip).
#include "surface/EmfSurface.h"

#include <cstring>
#include <gtest/gtest.h>
#include <map>

using namespace torvi;

namespace {

struct TRec {
    uint32_t typ;
    QByteArray daten; // without type and size
};

uint32_t U32(const QByteArray& b, int at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | uint8_t(b[at + i]);
    return v;
}

// Splits the file into records, checking each size on the way.
std::vector<TRec> Records(const QByteArray& emf) {
    std::vector<TRec> out;
    int at = 0;
    while (at + 8 <= emf.size()) {
        const uint32_t typ = U32(emf, at), groesse = U32(emf, at + 4);
        EXPECT_EQ(groesse % 4, 0u) << "record " << out.size() << " type " << typ;
        EXPECT_GE(groesse, 8u);
        EXPECT_LE(at + qsizetype(groesse), emf.size());
        if (groesse < 8 || at + qsizetype(groesse) > emf.size()) break;
        out.push_back({typ, emf.mid(at + 8, groesse - 8)});
        at += int(groesse);
    }
    EXPECT_EQ(at, emf.size());
    return out;
}

uint32_t Typ(TEmfRecord r) {
    return uint32_t(r);
}

// A surface with a little of everything the elements draw.
QByteArray Zeichnung() {
    TEmfSurface emf(QSize(400, 300), QSize(10583, 7938));
    emf.SetPen({Rgb(200, 0, 0), 1, TPenStyle::Solid, TPenMode::Copy, false, TPenEnds::Round});
    emf.MoveTo({10, 10});
    emf.LineTo({100, 10});
    emf.Polyline(QPolygonF({{10, 20}, {50, 60}, {90, 20}}));
    emf.SetPen({0, 6, TPenStyle::Dash, TPenMode::Copy, true, TPenEnds::SquareMitre});
    emf.SetBrush({Rgb(0, 0, 255), TBrushStyle::DiagCross});
    emf.Ellipse(QRectF(100, 100, 80, 40));
    emf.SetBrush({Rgb(0, 255, 0), TBrushStyle::Solid});
    emf.Polygon(QPolygonF({{200, 200}, {260, 200}, {230, 250}}));
    const TRegion clip = TRegion::FromRect(QRectF(0, 0, 200, 150));
    emf.SetClipRegion(&clip);
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(qRgb(1, 2, 3));
    emf.DrawImage(bild, QRectF(20, 100, 40, 30));
    emf.SetClipRegion(nullptr);
    EXPECT_TRUE(emf.DrawImageParallelogram(bild, {300, 100}, {340, 140}, {270, 130}));
    emf.FillRect(QRectF(300, 10, 50, 50), {Rgb(9, 9, 9), TBrushStyle::Solid});
    return emf.Bytes();
}

} // namespace

TEST(EmfSurface, HeaderCountsWhatFollowsAndEofEnds) {
    const QByteArray emf = Zeichnung();
    const std::vector<TRec> r = Records(emf);
    ASSERT_GE(r.size(), 3u);
    EXPECT_EQ(r.front().typ, Typ(TEmfRecord::Header));
    EXPECT_EQ(r.back().typ, Typ(TEmfRecord::Eof));
    const QByteArray& kopf = r.front().daten;
    EXPECT_EQ(U32(kopf, 8), 399u) << "bounds, inclusive";
    EXPECT_EQ(U32(kopf, 12), 299u);
    EXPECT_EQ(U32(kopf, 24), 10583u) << "frame in 0.01 mm";
    EXPECT_EQ(U32(kopf, 28), 7938u);
    EXPECT_EQ(U32(kopf, 32), 0x464D4520u);
    EXPECT_EQ(U32(kopf, 40), uint32_t(emf.size()));
    EXPECT_EQ(U32(kopf, 44), uint32_t(r.size()));
    EXPECT_EQ(U32(kopf, 48) & 0xFFFF, 3u);
    // Reference device: pixels and millimetres give 96 dpi.
    EXPECT_NEAR(U32(kopf, 64) / (U32(kopf, 72) / 25.4), 96, 0.1);
    EXPECT_EQ(U32(r.back().daten, 8), 20u) << "EOF repeats its size";
}

TEST(EmfSurface, ObjectsAreCreatedBeforeUseAndNeverDeletedWhileSelected) {
    const std::vector<TRec> r = Records(Zeichnung());
    std::map<uint32_t, bool> erzeugt;
    uint32_t stiftGewaehlt = 0, pinselGewaehlt = 0;
    for (const TRec& rec : r) {
        if (rec.typ == Typ(TEmfRecord::ExtCreatePen) ||
            rec.typ == Typ(TEmfRecord::CreateBrushIndirect)) {
            EXPECT_FALSE(erzeugt[U32(rec.daten, 0)]) << "a handle is deleted before reuse";
            erzeugt[U32(rec.daten, 0)] = true;
        } else if (rec.typ == Typ(TEmfRecord::SelectObject)) {
            const uint32_t h = U32(rec.daten, 0);
            if (h & 0x80000000u) {
                const uint32_t stock = h & 0xFF;
                (stock >= 5 && stock <= 8 && stock != 5 ? stiftGewaehlt : pinselGewaehlt) = 0;
            } else {
                EXPECT_TRUE(erzeugt[h]);
                (h == 1 ? stiftGewaehlt : pinselGewaehlt) = h;
            }
        } else if (rec.typ == Typ(TEmfRecord::DeleteObject)) {
            const uint32_t h = U32(rec.daten, 0);
            EXPECT_TRUE(erzeugt[h]);
            EXPECT_NE(h, stiftGewaehlt);
            EXPECT_NE(h, pinselGewaehlt);
            erzeugt[h] = false;
        }
    }
}

TEST(EmfSurface, FiguresBecomeTheirRecords) {
    const std::vector<TRec> r = Records(Zeichnung());
    std::map<uint32_t, std::vector<QByteArray>> nachTyp;
    for (const TRec& rec : r) nachTyp[rec.typ].push_back(rec.daten);
    const auto anzahl = [&](TEmfRecord t) { return nachTyp[Typ(t)].size(); };

    // Sixteenths of a pixel.
    ASSERT_EQ(anzahl(TEmfRecord::SetWorldTransform), 1u);
    float m11;
    std::memcpy(&m11, nachTyp[Typ(TEmfRecord::SetWorldTransform)][0].constData(), 4);
    EXPECT_FLOAT_EQ(m11, 1.0f / TEmfSurface::kFein);
    EXPECT_EQ(anzahl(TEmfRecord::LineTo), 1u);
    ASSERT_EQ(anzahl(TEmfRecord::Polyline), 1u);
    const QByteArray& linie = nachTyp[Typ(TEmfRecord::Polyline)][0];
    EXPECT_EQ(U32(linie, 16), 3u);
    EXPECT_EQ(U32(linie, 20), uint32_t(10 * TEmfSurface::kFein)) << "points in sixteenths";
    EXPECT_EQ(U32(linie, 24), uint32_t(20 * TEmfSurface::kFein));

    // The ellipse: a path of Bezier pieces, stroked and filled with a hatched brush by a wide
    // dashed geometric pen with square ends.
    EXPECT_GE(anzahl(TEmfRecord::PolyBezierTo), 1u);
    EXPECT_EQ(anzahl(TEmfRecord::StrokeAndFillPath), 2u);
    EXPECT_EQ(anzahl(TEmfRecord::BeginPath), anzahl(TEmfRecord::EndPath));
    bool schraffur = false;
    for (const QByteArray& b : nachTyp[Typ(TEmfRecord::CreateBrushIndirect)])
        schraffur |= U32(b, 4) == 2 && U32(b, 12) == 5 && U32(b, 8) == 0xFF0000u;
    EXPECT_TRUE(schraffur) << "a diagonal-cross hatch in blue";
    bool breit = false;
    for (const QByteArray& b : nachTyp[Typ(TEmfRecord::ExtCreatePen)])
        breit |= U32(b, 20) == (0x10000u | 0x100u | 0x2000u | 1u) &&
                 U32(b, 24) == uint32_t(6 * TEmfSurface::kFein);
    EXPECT_TRUE(breit);

    ASSERT_EQ(anzahl(TEmfRecord::StretchDIBits), 2u);
    const QByteArray& dib = nachTyp[Typ(TEmfRecord::StretchDIBits)][0];
    EXPECT_EQ(U32(dib, 16), uint32_t(20 * TEmfSurface::kFein));
    EXPECT_EQ(U32(dib, 32), 4u) << "source width";
    EXPECT_EQ(U32(dib, 64), uint32_t(40 * TEmfSurface::kFein)) << "destination width";
    EXPECT_EQ(U32(dib, 72 + 14) & 0xFFFF, 24u) << "24 bits per pixel";

    // The clip as a path, replacing any clip; removed by an empty region. The turned picture
    // narrows it to its parallelogram and sets it back.
    ASSERT_EQ(anzahl(TEmfRecord::SelectClipPath), 2u);
    EXPECT_EQ(U32(nachTyp[Typ(TEmfRecord::SelectClipPath)][0], 0), 5u);
    EXPECT_EQ(U32(nachTyp[Typ(TEmfRecord::SelectClipPath)][1], 0), 1u);
    ASSERT_EQ(anzahl(TEmfRecord::ExtSelectClipRgn), 2u);
    EXPECT_EQ(U32(nachTyp[Typ(TEmfRecord::ExtSelectClipRgn)][1], 0), 0u) << "clip removed";
    EXPECT_EQ(anzahl(TEmfRecord::FillPath), 1u) << "the filled rectangle";
}
