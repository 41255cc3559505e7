// The standard library built with the program: every page loads, every component can be
// placed and numbered and has a pin on its grid, and no two components share a cell in the
// panel. With TORVI_BIBO_BILDER set to a folder, each page is grabbed from the panel there.
#include "library/Bibo.h"

#include "dialogs/SkriptRueckfragen.h"
#include "elements/Bauteil.h"

#include <QDir>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <cmath>

namespace torvi {
namespace {

const QString kOrdner = QStringLiteral(TORVI_BIBO_VORGABE);

bool AufRaster(TPunkt p, int raster) {
    auto auf = [raster](float v) {
        const double r = std::fmod(std::fabs(double(v)), double(raster));
        return r < 0.01 || raster - r < 0.01;
    };
    return auf(p.x) && auf(p.y);
}

TEST(StandardBibliothek, JedeSeiteLaedtUndJedesBauteilIstVollstaendig) {
    const auto seiten = SeitenListe(kOrdner);
    ASSERT_GE(seiten.size(), 10u) << qPrintable(kOrdner);
    TSkriptRueckfragen fragen;
    TBibliothek bibo(fragen);
    bibo.OrdnerSetzen(kOrdner);
    size_t alle = 0;
    for (int i = 0; i < int(seiten.size()); ++i) {
        SCOPED_TRACE(qPrintable(seiten[size_t(i)].name));
        ASSERT_TRUE(bibo.Laden(i));
        EXPECT_GE(bibo.Seite().Elemente.size(), 5u);
        for (const auto& e : bibo.Seite().Elemente) {
            ASSERT_EQ(e->Kind, ElementKind::Bauteil);
            auto& b = static_cast<TBauteil&>(*e);
            SCOPED_TRACE(qPrintable(b.Beschreibung));
            EXPECT_FALSE(b.Bezeichner.isEmpty());
            EXPECT_TRUE(b.AutoNum);
            EXPECT_EQ(b.Nummer, 0);
            EXPECT_EQ(b.BezeichnerText->Anzeigetext, b.Bezeichner + QStringLiteral("0"));
            EXPECT_FALSE(b.WertText->Text.isEmpty());
            EXPECT_FALSE(b.Beschreibung.isEmpty());
            std::vector<TPunkt*> punkte;
            b.AddConnectionPoints(punkte);
            const bool einer = std::any_of(punkte.begin(), punkte.end(),
                                           [&b](TPunkt* p) { return AufRaster(*p, b.Raster); });
            EXPECT_TRUE(einer) << punkte.size() << " connection points, none on the grid";
            EXPECT_TRUE(b.Raster == 10 || b.Raster == 25);
        }
        alle += bibo.Seite().Elemente.size();
    }
    EXPECT_GE(alle, 150u);
    EXPECT_TRUE(fragen.meldungen.empty());
}

TEST(StandardBibliothek, KeineUeberlappungImPanel) {
    TSkriptRueckfragen fragen;
    TBibliothek bibo(fragen);
    bibo.OrdnerSetzen(kOrdner);
    QByteArray transfer;
    QScrollArea box;
    box.resize(190, 500);
    TBibo panel(bibo, transfer, &box);
    const QString bilder = qEnvironmentVariable("TORVI_BIBO_BILDER");
    for (int i = 0; i < int(bibo.Seiten().size()); ++i) {
        SCOPED_TRACE(qPrintable(bibo.Seiten()[size_t(i)].name));
        ASSERT_TRUE(bibo.Laden(i));
        for (const auto& [spalten, hint] :
             {std::pair{1, false}, {2, false}, {2, true}, {4, true}}) {
            SCOPED_TRACE(testing::Message() << spalten << " columns, hint " << hint);
            panel.SetzeSpalten(spalten);
            panel.SetzeHintModus(hint);
            panel.SeiteGeladen();
            const TBiboRaster& r = panel.Raster();
            for (size_t k = 0; k < r.zellen.size(); ++k) {
                const TBiboZelle& z = r.zellen[k];
                const TRechteckF g = bibo.Seite().Elemente[k]->GetBounds();
                const double s = z.massstab;
                const double x1 = (g.x1 + z.verschiebung.x) * s, x2 = (g.x2 + z.verschiebung.x) * s;
                const double y1 = (g.y1 + z.verschiebung.y) * s, y2 = (g.y2 + z.verschiebung.y) * s;
                EXPECT_GE(x1, z.spalte * r.zelle - 1.0) << k;
                EXPECT_LE(x2, (z.spalte + 1) * r.zelle + 1.0) << k;
                EXPECT_GE(y1, z.oben - 1.0) << k;
                EXPECT_LE(y2, z.unten + 1.0) << k;
            }
        }
        if (!bilder.isEmpty()) {
            panel.SetzeSpalten(2);
            panel.SetzeHintModus(false);
            panel.SeiteGeladen();
            QDir().mkpath(bilder);
            panel.grab().save(bilder + QStringLiteral("/%1.png").arg(i + 1, 2, 10, QChar('0')));
        }
    }
}

} // namespace
} // namespace torvi
