// Numbering in a page and the renumbering over chosen pages, checked against a plain reading
// of the rules that visits every area.
#include "editor/Numerierung.h"
#include "ListenFixture.h"
#include "lists/core/Neunumerierung.h"

#include <gtest/gtest.h>

#include <QSet>
#include <random>

namespace torvi {
namespace {

using test::Hinzu;

// Shown identifiers of the page's top-level components in element order; components inside groups
// are not included.
QStringList Bezeichner(const TEditor& s) {
    QStringList out;
    for (const auto& e : s.Elemente)
        if (e->Kind == ElementKind::Bauteil)
            out << static_cast<const TBauteil&>(*e).BezeichnerText->Anzeigetext;
    return out;
}

TEST(Numerierung, HighestNumberOfAPrefix) {
    TDokument d;
    TEditor& s = d.NeuesBlatt("a");
    Hinzu(s, {"R", 3, true});
    Hinzu(s, {"R7", 0, false});
    Hinzu(s, {"R", 0, false}); // no digits: counts as 0
    Hinzu(s, {"RA12", 0, false});
    Hinzu(s, {"R99999999999999", 0, false}); // beyond any number
    Hinzu(s, {"R2147483647", 0, false});     // its successor would not fit
    // R3 and R7 count for prefix R, the bare "R" counts as 0, RA12 belongs to prefix RA, and the
    // two overlong numbers are ignored, so the highest is 7.
    EXPECT_EQ(HoechsteNummer(s, "R"), 7);
    auto g = std::make_unique<TGruppe>();
    g->Add(test::Bauteil(s, {"R", 50, true})); // inside a group: counted too
    s.Elemente.push_back(std::move(g));
    EXPECT_EQ(HoechsteNummer(s, "R"), 50);
    EXPECT_EQ(HoechsteNummer(s, "RA"), 12);
    EXPECT_EQ(HoechsteNummer(s, "C"), 0);
}

TEST(Numerierung, SkipsIdentifiersOfManuallyNamedComponents) {
    TDokument d;
    TEditor& s = d.NeuesBlatt("a");
    // Three automatic C at x = 100, 400 and 700, all with number 9, then a manually named C2
    // further right.
    for (int i = 0; i < 3; ++i) Hinzu(s, {"C", 9, true}, {float(100 + 300 * i), 100});
    Hinzu(s, {"C2", 0, false}, {2000, 100});
    TAutoNumListe z;
    Neunumerieren(s, z);
    // The first gets 1; 2 is skipped because the manual C2 holds it, so the others get 3 and 4,
    // the counter ends at 5, and C2 keeps its name.
    EXPECT_EQ(Bezeichner(s), (QStringList{"C1", "C3", "C4", "C2"}));
    EXPECT_EQ(z.Naechste("C"), 5);
}

TEST(Numerierung, ColumnsOrRowsFirst) {
    // Mode 1 visits the areas column by column, mode 2 row by row, so (50,250) is numbered before
    // (150,20) in mode 1 and after it in mode 2.
    for (uint8_t modus : {uint8_t(1), uint8_t(2)}) {
        SCOPED_TRACE(int(modus));
        TDokument d;
        TEditor& s = d.NeuesBlatt("a");
        s.NumOrdnung = modus;
        Hinzu(s, {"R", 0, true}, {150, 20});
        Hinzu(s, {"R", 0, true}, {50, 250});
        Hinzu(s, {"R", 0, true}, {100, 100}); // on the corner of four areas: the first visited
        Hinzu(s, {"R", 0, true}, {-50, 100}); // off the page: keeps its number
        TAutoNumListe z;
        Neunumerieren(s, z);
        const QStringList erwartet =
            modus == 1 ? QStringList{"R3", "R2", "R1", "R0"} : QStringList{"R2", "R3", "R1", "R0"};
        EXPECT_EQ(Bezeichner(s), erwartet);
    }
}

// The rules read plainly: every area in visiting order, every component tested in each.
std::vector<int32_t> Erwartet(const TEditor& s, TAutoNumListe& z,
                              const std::vector<const TBauteil*>& bauteile) {
    // w and h are the page size scaled by 10, the scale on which the areas of size a are laid out.
    const int64_t a = s.NumRaster, w = s.BreiteMM * 10, h = s.HoeheMM * 10;
    struct TFeld {
        double x1, y1, x2, y2;
    };
    std::vector<TFeld> felder;
    // The loops run to nI and nJ inclusive, so one extra row and column of areas goes past the
    // page edge: for w = 2970 and a = 100, nI is 30 and the columns reach 3100.
    const int64_t nI = RoundEven(double(w) / double(a)), nJ = RoundEven(double(h) / double(a));
    // Mode 0 is one area covering the whole page.
    if (s.NumOrdnung == 0) felder.push_back({0, 0, double(w), double(h)});
    if (s.NumOrdnung == 1)
        for (int64_t i = 0; i <= nI; ++i)
            for (int64_t j = 0; j <= nJ; ++j)
                felder.push_back(
                    {double(i * a), double(j * a), double((i + 1) * a), double((j + 1) * a)});
    if (s.NumOrdnung == 2)
        for (int64_t j = 0; j <= nJ; ++j)
            for (int64_t i = 0; i <= nI; ++i)
                felder.push_back(
                    {double(i * a), double(j * a), double((i + 1) * a), double((j + 1) * a)});
    QSet<QString> manuell;
    for (const TBauteil* b : bauteile)
        if (!b->AutoNum) manuell.insert(b->Bezeichner);
    std::vector<int32_t> nummern(bauteile.size());
    std::vector<bool> fertig(bauteile.size());
    for (size_t k = 0; k < bauteile.size(); ++k) nummern[k] = bauteile[k]->Nummer;
    for (const TFeld& f : felder) {
        for (size_t k = 0; k < bauteile.size(); ++k) {
            const TBauteil& b = *bauteile[k];
            const TRechteckF r = b.GetBounds();
            const double x = (double(r.x1) + r.x2) / 2, y = (double(r.y1) + r.y2) / 2;
            // The area bounds are inclusive, so a centre on a border lies in two areas; fertig
            // makes the first area visited win. Manual components are never renumbered, and
            // centres outside every area keep their number.
            if (!b.AutoNum || fertig[k] || x < f.x1 || x > f.x2 || y < f.y1 || y > f.y2) continue;
            int32_t n = z.Naechste(b.Bezeichner);
            while (manuell.contains(b.Bezeichner + QString::number(n))) ++n;
            nummern[k] = n;
            z.Setze(b.Bezeichner, n + 1);
            fertig[k] = true;
        }
    }
    return nummern;
}

TEST(Numerierung, SamePassAsVisitingEveryArea) {
    // A fixed seed, so a failing case repeats.
    std::mt19937 zufall(19);
    for (uint8_t modus : {uint8_t(0), uint8_t(1), uint8_t(2)}) {
        for (int32_t raster : {50, 100, 170}) {
            SCOPED_TRACE(testing::Message() << "mode " << int(modus) << " area " << raster);
            TDokument d;
            TEditor& s = d.NeuesBlatt("a");
            s.NumOrdnung = modus;
            s.NumRaster = raster;
            std::uniform_int_distribution<int> lage(-20, 320), art(0, 9);
            std::vector<const TBauteil*> bauteile;
            for (int i = 0; i < 300; ++i) {
                // Centres on area borders half of the time.
                const float x = float(lage(zufall) * (i % 2 ? 10 : 1));
                const float y = float(lage(zufall) * (i % 2 ? 7 : 1) % 2200);
                const QString praefix = QStringList{"R", "C", "L"}[i % 3];
                // About one in ten components is manual, named prefix plus 1 to 10, so manual
                // names collide with automatic numbers.
                const bool manuell = art(zufall) == 0;
                bauteile.push_back(&Hinzu(
                    s,
                    {manuell ? praefix + QString::number(art(zufall) + 1) : praefix, 0, !manuell},
                    {x, y}));
            }
            TAutoNumListe start;
            // Both runs start with the C counter at 4, and their counters must match at the end as
            // well.
            start.Setze("C", 4);
            TAutoNumListe z1 = start, z2 = start;
            const std::vector<int32_t> erwartet = Erwartet(s, z1, bauteile);
            Neunumerieren(s, z2);
            for (size_t k = 0; k < bauteile.size(); ++k)
                ASSERT_EQ(bauteile[k]->Nummer, erwartet[k]) << "component " << k;
            for (const char* p : {"R", "C", "L"}) EXPECT_EQ(z1.Naechste(p), z2.Naechste(p));
        }
    }
}

TEST(Neunumerierung, CountersRunAcrossChosenPagesOnly) {
    TDokument d;
    TEditor& s1 = d.NeuesBlatt("a");
    TEditor& s2 = d.NeuesBlatt("b");
    TEditor& s3 = d.NeuesBlatt("c");
    for (TEditor* s : {&s1, &s2, &s3})
        for (int i = 0; i < 2; ++i) Hinzu(*s, {"R", 40, true}, {float(100 + 200 * i), 100});
    std::vector<std::pair<QString, int>> fortschritt;
    // The pages are chosen as {2, 0}, yet page a is numbered first: it gets R1 and R2 and page c
    // continues with R3 and R4, so the counters run across pages in document order.
    BauteileNeuNumerieren(d, {.ordnung = 1, .raster = 50, .seiten = {2, 0}},
                          [&](const QString& t, int p) { fortschritt.emplace_back(t, p); });
    EXPECT_EQ(Bezeichner(s1), (QStringList{"R1", "R2"}));
    // Page b was not chosen and keeps its numbers.
    EXPECT_EQ(Bezeichner(s2), (QStringList{"R40", "R40"}));
    EXPECT_EQ(Bezeichner(s3), (QStringList{"R3", "R4"}));
    // Every page takes the chosen order and area; only the renumbered ones got an undo step.
    for (TEditor* s : {&s1, &s2, &s3}) {
        EXPECT_EQ(s->NumOrdnung, 1);
        EXPECT_EQ(s->NumRaster, 50);
    }
    EXPECT_EQ(s1.UndoListe.size(), 1u);
    EXPECT_TRUE(s2.UndoListe.empty());
    EXPECT_EQ(s3.UndoListe.size(), 1u);
    ASSERT_FALSE(fortschritt.empty());
    EXPECT_EQ(fortschritt.front(), std::make_pair(QString("Blatt \"a\""), 0));
    EXPECT_EQ(fortschritt.back(), std::make_pair(QString("Blatt \"c\""), 100));
    // The snapshot of page 3 holds its numbers from before the run.
    TDokument zurueck;
    TEditor& alt = zurueck.NeuesBlatt("c");
    // The undo step's snapshot is loaded into a fresh page to read the numbers it kept.
    alt.StandLesen(s3.UndoListe.back().Stand);
    ASSERT_EQ(alt.Elemente.size(), 2u);
    EXPECT_EQ(static_cast<const TBauteil&>(*alt.Elemente[0]).Nummer, 40);
}

} // namespace
} // namespace torvi
