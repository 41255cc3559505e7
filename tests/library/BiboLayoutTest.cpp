// The library panel's cell arithmetic: scale, cells, caption space, height and hit test.
#include "library/BiboLayout.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

TEST(BiboLayout, Massstab) {
    const struct {
        const char* fall;
        TRechteckF grenzen;
        int zelle, rand;
        double massstab;
    } faelle[] = {
        {"fits the inner width", {0, 0, 200, 100}, 95, 9, 0.385}, // 77 / 200
        {"taller than wide", {0, 0, 100, 350}, 95, 9, 0.22},      // 77 / 350
        {"never above 2", {0, 0, 10, 10}, 95, 9, 2.0},
        {"below 1 unit counts as 1", {5, 5, 5.5f, 5.2f}, 95, 9, 2.0},
        {"at least 0.01", {0, 0, 100000, 10}, 95, 9, 0.01},
        {"zero inner size", {0, 0, 100, 100}, 0, 0, 0.01},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        EXPECT_DOUBLE_EQ(BiboMassstab(f.grenzen, f.zelle, f.rand), f.massstab);
    }
}

TEST(BiboLayout, SpaltenWerdenBegrenzt) {
    EXPECT_EQ(BegrenzteSpalten(0), 1);
    EXPECT_EQ(BegrenzteSpalten(-3), 1);
    EXPECT_EQ(BegrenzteSpalten(11), 10);
    EXPECT_EQ(BegrenzteSpalten(4), 4);
    // A stored 0 neither divides by zero in the layout nor in the hit test.
    const auto r = BerechneBiboRaster(190, 0, false, {{{0, 0, 100, 100}, false}});
    EXPECT_EQ(r.spalten, 1);
    EXPECT_EQ(r.zelle, 190);
    EXPECT_EQ(r.Treffer(10, 10), 0);
}

TEST(BiboLayout, ZweiSpaltenQuadratischeZellen) {
    std::vector<TBiboPosten> p(5, {{0, 0, 200, 100}, true});
    const auto r = BerechneBiboRaster(190, 2, false, p);
    ASSERT_EQ(r.zellen.size(), 5u);
    EXPECT_EQ(r.zelle, 95);
    EXPECT_EQ(r.rand, 9);
    // Row by row; each cell bottom is its top + w, plus m without hints.
    const int erwartetOben[] = {0, 0, 104, 104, 208};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.zellen[size_t(i)].spalte, i % 2);
        EXPECT_EQ(r.zellen[size_t(i)].oben, erwartetOben[i]);
        EXPECT_EQ(r.zellen[size_t(i)].unten, erwartetOben[i] + 95 + 9);
        EXPECT_EQ(r.zellen[size_t(i)].inhaltOben, erwartetOben[i] + 9);
    }
    // Centred in its square: scale 0.385, the target left edge is m / s + column * w / s + dx.
    const TBiboZelle& z = r.zellen[1];
    const double s = 0.385;
    const double dx = (77 / s - 200) / 2;
    EXPECT_NEAR(z.verschiebung.x, 9 / s + dx + 95 / s, 1e-3);
    EXPECT_NEAR(z.verschiebung.y, 9 / s + (77 / s - 100) / 2, 1e-3);
    EXPECT_TRUE(z.verschieben);
    EXPECT_EQ(r.hoehe, 312);
}

TEST(BiboLayout, EineSpalteFolgtDemSymbol) {
    // One column: cells as tall as the scaled symbol, plus caption space when captioned.
    std::vector<TBiboPosten> p = {{{0, 0, 100, 50}, true}, {{0, 0, 100, 50}, false}};
    const auto r = BerechneBiboRaster(100, 1, false, p);
    const int m = 10; // w = 100
    // scale = min(80 / 100, 80 / 50) = 0.8; symbol 40 px tall from content top m.
    EXPECT_EQ(r.zellen[0].unten, m + 40 + kBiboSchrifthoehe + m + m);
    EXPECT_EQ(r.zellen[1].oben, r.zellen[0].unten);
    EXPECT_EQ(r.zellen[1].unten, r.zellen[1].oben + m + 40 + m);
    // In hint mode no caption space; the symbol moves down by m instead of starting there.
    const auto h = BerechneBiboRaster(100, 1, true, p);
    EXPECT_EQ(h.zellen[0].unten, m + 40 + m);
}

TEST(BiboLayout, TrefferInklusiveGrenzen) {
    std::vector<TBiboPosten> p(3, {{0, 0, 100, 100}, false});
    const auto r = BerechneBiboRaster(200, 2, true, p);
    const int w = 100;
    const struct {
        int x, y, index;
    } faelle[] = {
        {5, 5, 0},   {150, 5, 1},   {5, w, 0},          {5, w + 1, 2}, {150, w + 5, -1},
        {250, 5, 1}, {5, 2 * w, 2}, {5, 2 * w + 1, -1}, {-1, 5, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        EXPECT_EQ(r.Treffer(f.x, f.y), f.index);
    }
}

} // namespace
} // namespace torvi
