// The drawing context travels with the page: two pages in one process (the component editor
// beside the main window) each draw with their own zoom and text smoothing, whatever the other
// does in between, even from inside the other's painting; and the Shift a command was given
// reaches the transform, not the one of an earlier gesture.
#include "support/AlleArten.h"
#include "support/AuswahlSeite.h"
#include "surface/PainterSurface.h"

#include <QImage>
#include <gtest/gtest.h>

namespace torvi {
namespace {

struct TSeite {
    TEditor e;
    bool glatt = false;

    TSeite(double zoom, bool textGlatt) : glatt(textGlatt) {
        e.SetzeZoom(zoom);
        TElementList liste;
        test::AlleArten(liste);
        for (TElementPtr& el : liste) {
            el->Connect(e.Hooks());
            e.Elemente.push_back(std::move(el));
        }
    }

    QImage Bild() {
        QImage bild(e.PixelBreite() / 4 + 1, e.PixelHoehe() / 4 + 1, QImage::Format_RGB32);
        bild.fill(Qt::white);
        TPainterSurface s(&bild);
        TMalOptionen o;
        o.TextGlaettung = glatt;
        e.Paint(s, o);
        return bild;
    }
};

TEST(ZweiSeiten, PaintAsEachAloneWhenInterleaved) {
    TSeite a(0.8, true), b(2.5, false);
    const QImage aAllein = a.Bild();
    const QImage bAllein = b.Bild();
    ASSERT_NE(aAllein, QImage());

    // b works (zoom, hit tests, pointer moves) between a's paints.
    b.e.SetzeZoom(1.7);
    b.e.FindeElement({40, 40});
    test::TSeitenTreiber t(b.e);
    t.Bewege({300, 300});
    b.e.SetzeZoom(2.5);
    EXPECT_EQ(a.Bild(), aAllein);

    // b painted from inside a's painting, after a's first element.
    QImage bInnen;
    a.e.Elemente.front()->OnAfterDraw = [&] {
        if (bInnen.isNull()) bInnen = b.Bild();
    };
    EXPECT_EQ(a.Bild(), aAllein);
    EXPECT_EQ(bInnen, bAllein);
}

TEST(ZweiSeiten, ShiftGivenToATurnKeepsTextsUprightAndIsForgottenAfterwards) {
    struct TFall {
        const char* name;
        bool umschalt;
        bool gedreht;
    } faelle[] = {{"plain turn", false, true}, {"turn with Shift", true, false}};
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.name);
        test::TAuswahlSeite s;
        s.e.Elemente.push_back(test::Beschriftung(QStringLiteral("R1"), {100, 100}));
        s.e.Elemente.back()->Connect(s.e.Hooks());
        s.e.AllesMarkieren();
        const std::array<TPunkt, 4> vorher = static_cast<TText&>(*s.e.Elemente[0]).Kasten;
        s.e.SetzeUmschalt(f.umschalt);
        s.e.Rotieren(90);
        s.e.SetzeUmschalt(false);
        EXPECT_EQ(static_cast<TText&>(*s.e.Elemente[0]).Kasten != vorher, f.gedreht);
        // A pointer gesture with Shift does not leave it held for the next command.
        s.t.Bewege({500, 500}, {.Shift = true});
        const std::array<TPunkt, 4> danach = static_cast<TText&>(*s.e.Elemente[0]).Kasten;
        s.e.Rotieren(90);
        EXPECT_NE(static_cast<TText&>(*s.e.Elemente[0]).Kasten, danach);
    }
}

} // namespace
} // namespace torvi
