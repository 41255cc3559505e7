// The print preview's arithmetic: paper layout, scales, centring, fitting, the page field.
#include "print/DruckLayout.h"

#include <gtest/gtest.h>

namespace torvi {
namespace {

// A4 at 600 dpi with 1/6 inch margins, the way a laser printer reports it.
TDruckerMasse A4(bool hoch, int links = 100, int oben = 100) {
    const QSize papier = hoch ? QSize(4960, 7016) : QSize(7016, 4960);
    const QRect druck(links, oben, papier.width() - 2 * 100, papier.height() - 2 * 100);
    return TDruckerMasse::Gemessen(600, 600, papier, druck, hoch);
}

TEST(DruckLayout, PapierInDerFlaeche) {
    struct Fall {
        const char* name;
        TDruckerMasse m;
        QSize flaeche;
        QRect papier;
    };
    const Fall faelle[] = {
        // Landscape (aspect > 1): the width rules unless the height runs out.
        {"quer, breite Flaeche", A4(false), {1030, 1030}, {15, 166, 1000, 698}},
        {"quer, flache Flaeche", A4(false), {2030, 530}, {657, 15, 716, 500}},
        // Portrait (aspect < 1): the height rules unless the width runs out.
        {"hoch, hohe Flaeche", A4(true), {1030, 1030}, {166, 15, 698, 1000}},
        {"hoch, schmale Flaeche", A4(true), {330, 1030}, {15, 300, 300, 430}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const TPapierLayout l = PapierLayout(f.m, f.flaeche);
        EXPECT_EQ(l.Papier, f.papier);
        EXPECT_EQ(l.Schatten, f.papier.translated(4, 4));
        EXPECT_TRUE(l.Papier.contains(l.Druckbereich));
    }
}

TEST(DruckLayout, RaenderUndNullOffsets) {
    // 100 of 7016 pixels on a paper 1000 wide: 14 pixels each side.
    const TPapierLayout l = PapierLayout(A4(false), {1030, 1030});
    EXPECT_EQ(l.Druckbereich.left() - l.Papier.left(), 14);
    EXPECT_EQ(l.Papier.right() - l.Druckbereich.right(), 14);

    // A printer that prints to the edge still leaves a pixel for the frame on every side of
    // a small paper.
    const TDruckerMasse randlos =
        TDruckerMasse::Gemessen(600, 600, {600, 400}, QRect(0, 0, 600, 400), false);
    EXPECT_EQ(randlos.OffsetLinks, 1);
    EXPECT_EQ(randlos.OffsetOben, 1);
    const TPapierLayout r = PapierLayout(randlos, {630, 430});
    EXPECT_EQ(r.Papier, QRect(15, 15, 600, 400));
    EXPECT_EQ(r.Druckbereich, QRect(16, 16, 598, 398));
}

TEST(DruckLayout, Skalen) {
    const TDruckerMasse m = A4(false);
    const TPapierLayout l = PapierLayout(m, {1030, 1030});
    TDruckEinstellungen e;
    e.Frei = false;
    e.Prozent = 50;
    // 1:1 ignores the percentage; printable 6816 px = 288.544 mm shown in 972 pixels.
    const QPointF v = VorschauSkala(l, m, e);
    EXPECT_NEAR(v.x(), 972 / (6816 / 600.0 * 25.4) / 10, 1e-12);
    EXPECT_NEAR(DruckSkala(m, e).x(), 600 / 254.0, 1e-12);
    e.Frei = true;
    EXPECT_NEAR(VorschauSkala(l, m, e).x(), v.x() / 2, 1e-12);
    EXPECT_NEAR(DruckSkala(m, e).y(), 300 / 254.0, 1e-12);
    // A printer without a printable area gives no scale rather than infinity.
    EXPECT_EQ(VorschauSkala(l, TDruckerMasse{}, e), QPointF(0, 0));
}

TEST(DruckLayout, ZentrierenAufDemPapier) {
    const TDruckerMasse m = A4(false);
    const TPapierLayout l = PapierLayout(m, {1030, 1030});
    TDruckEinstellungen e;
    const QPointF s = VorschauSkala(l, m, e);
    const TRechteckF inhalt{500, 300, 1500, 900};
    Zentrieren(e, inhalt, l, s);
    // The content's middle lands on the paper's middle (to a pixel's rounding).
    const double mitteX = l.Druckbereich.left() + (1000 - e.VersatzX) * s.x();
    const double mitteY = l.Druckbereich.top() + (600 - e.VersatzY) * s.y();
    EXPECT_NEAR(mitteX, l.Papier.left() + l.Papier.width() / 2.0, 1);
    EXPECT_NEAR(mitteY, l.Papier.top() + l.Papier.height() / 2.0, 1);

    // An empty page and a scale of 0 leave the offsets alone.
    TDruckEinstellungen leer;
    leer.VersatzX = 7;
    Zentrieren(leer, TRechteckF{}, l, s);
    Zentrieren(leer, inhalt, l, {0, 0});
    EXPECT_EQ(leer.VersatzX, 7);
}

TEST(DruckLayout, AnpassenMit98Prozent) {
    const TDruckerMasse m = A4(false);
    const TPapierLayout l = PapierLayout(m, {1030, 1030});
    struct Fall {
        const char* name;
        TRechteckF inhalt;
        int prozent;
    };
    // Printable 2885.44 x 2015.07 page units.
    const Fall faelle[] = {
        {"breiter Inhalt", {0, 0, 1000, 100}, 283},
        {"hoher Inhalt", {100, 100, 200, 1100}, 197},
        {"winziger Inhalt: bis 400", {0, 0, 10, 10}, 400},
        {"riesiger Inhalt: ab 10", {0, 0, 100000, 100000}, 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TDruckEinstellungen e;
        e.Frei = false;
        Anpassen(e, f.inhalt, m, l);
        EXPECT_TRUE(e.Frei);
        EXPECT_EQ(e.Prozent, f.prozent);
        // Centred in the printable area.
        const QPointF c = VorschauSkala(l, m, e);
        const double mitte = (double(f.inhalt.x1) + f.inhalt.x2) / 2;
        EXPECT_NEAR((mitte - e.VersatzX) * c.x(), l.Druckbereich.width() / 2.0, 1);
    }
    // A line without height cannot be fitted.
    TDruckEinstellungen e;
    Anpassen(e, {0, 100, 1000, 100}, m, l);
    EXPECT_EQ(e, TDruckEinstellungen{});
}

TEST(DruckLayout, ZiehenVerschiebtGegenLaeufig) {
    TDruckEinstellungen e;
    Verschieben(e, {0.5, 0.25}, {10, -4});
    EXPECT_DOUBLE_EQ(e.VersatzX, -20);
    EXPECT_DOUBLE_EQ(e.VersatzY, 16);
}

TEST(DruckLayout, Auswahlfeld) {
    struct Fall {
        const char* text;
        std::vector<int> seiten; // from 0, of four pages
    };
    const Fall faelle[] = {
        {"1,3", {0, 2}},
        // The blank is part of the comparison: " 3" is no page.
        {"1, 3", {0}},
        {"3,1,3", {0, 2}},
        {"4,5,12", {3}},
        {"", {}},
        {"13", {}},
        {"1,,2", {0, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(AuswahlSeiten(QString::fromLatin1(f.text), 4), f.seiten);
    }
    EXPECT_EQ(AuswahlText({3, 0, 2, 0}), QStringLiteral("1,3,4"));
    EXPECT_EQ(AuswahlText({}), QString());
    // What the field is rewritten to selects exactly those pages again.
    EXPECT_EQ(AuswahlSeiten(AuswahlText({1, 3}), 4), (std::vector<int>{1, 3}));
}

} // namespace
} // namespace torvi
