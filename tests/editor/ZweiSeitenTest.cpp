// Two pages in one process, as with the component editor beside the main window: each draws
// with its own zoom and text smoothing, whatever the other does in between, even from inside
// the other's painting.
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

} // namespace
} // namespace torvi
