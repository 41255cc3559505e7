// Rendered pictures compared with reviewed references: the demo document through the export
// path at two resolutions, every element kind, the page view with handles, cross-hair and
// connection markers, and a library page in its panel. They hold the drawing still while the
// code behind it is rearranged.
#include "support/Golden.h"
#include "editor/Rueckfragen.h"
#include "io/Datei.h"
#include "io/Export.h"
#include "library/Bibo.h"
#include "support/AlleArten.h"
#include "support/AuswahlSeite.h"
#include "surface/PainterSurface.h"

#include <QScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torvi::test {
namespace {

// A picture file written by the export command, read back.
QImage Exportiert(TEditor& seite, double dpi, bool ganzesBlatt) {
    QTemporaryDir ordner;
    TExportAuftrag a;
    a.Format = TExportFormat::Png;
    a.Dpi = dpi;
    a.GanzesBlatt = ganzesBlatt;
    a.Datei = ordner.filePath(QStringLiteral("seite.png"));
    QString fehler;
    EXPECT_EQ(BildExportieren(seite, a, fehler), TExportFehler::Keiner) << qPrintable(fehler);
    return QImage(a.Datei);
}

TEST(Golden, DemoDocumentThroughTheExport) {
    TDokument d;
    TFesteAntworten fragen;
    ASSERT_TRUE(DateiLaden(d, QStringLiteral(TORVI_DEMO), TDateiArt::Dokument, fragen));
    ASSERT_FALSE(d.Seiten.empty());
    for (const auto& [dpi, ganz, name] :
         {std::tuple{25.0, true, "demo-25dpi"}, std::tuple{50.0, false, "demo-50dpi"}}) {
        SCOPED_TRACE(name);
        for (size_t i = 0; i < d.Seiten.size(); ++i) {
            const QString n =
                QString::fromLatin1(name) + (i == 0 ? QString() : QStringLiteral("-%1").arg(i + 1));
            EXPECT_TRUE(WieReferenz(Exportiert(*d.Seiten[i], dpi, ganz), n));
        }
    }
}

TEST(Golden, EveryElementKind) {
    TEditor seite;
    TElementList liste;
    AlleArten(liste, 300, 200);
    AufSeite(seite, liste);
    EXPECT_TRUE(WieReferenz(Exportiert(seite, 150, false), QStringLiteral("alle-arten")));
}

// The view as it paints itself: grid, the handles of the selection, the line tool's cross-hair
// caught on a line's end, and the connection-point markers a move leaves (set directly, as no
// single gesture shows them together with the cross-hair).
TEST(Golden, PageViewWithHandlesCrossHairAndMarkers) {
    TAuswahlSeite s;
    s.e.BreiteMM = 50;
    s.e.HoeheMM = 30;
    TBauteil& b = s.Bauteil({120, 120});
    b.BezeichnerText->SetTextAndFont(QStringLiteral("R1"), b.BezeichnerText->Schrift, false, 30);
    s.Linie({{300, 60}, {420, 60}, {420, 200}});
    s.e.SetzeWerkzeug(TWerkzeug::Polyline);
    s.t.Bewege({297, 63});
    ASSERT_TRUE(s.e.Rueckmeldung.Fadenkreuz.Gefangen);
    s.e.AllesMarkieren();
    s.e.Rueckmeldung.AnschlussMarken = {{420, 200}, {160, 120}};

    QImage bild(s.e.PixelBreite(), s.e.PixelHoehe(), QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        TPainterSurface flaeche(&bild);
        s.e.Paint(flaeche);
        s.e.Abbildung(flaeche);
        s.e.MaleRueckmeldung(flaeche);
    }
    EXPECT_TRUE(WieReferenz(bild, QStringLiteral("ansicht")));
}

TEST(Golden, LibraryPageInThePanel) {
    TFesteAntworten fragen;
    TBibliothek bibo(fragen);
    bibo.OrdnerSetzen(QStringLiteral(TORVI_BIBO_VORGABE));
    ASSERT_FALSE(bibo.Seiten().empty());
    ASSERT_TRUE(bibo.Laden(0));
    QByteArray transfer;
    QScrollArea box;
    box.resize(190, 400);
    TBibo panel(bibo, transfer, &box);
    panel.SetzeSpalten(2);
    panel.SetzeHintModus(false);
    panel.SeiteGeladen();
    EXPECT_TRUE(WieReferenz(panel.grab().toImage(), QStringLiteral("bibliothek")));
}

} // namespace
} // namespace torvi::test
