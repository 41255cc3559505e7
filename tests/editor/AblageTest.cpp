// The clipboard commands, the placement of pasted elements (tool 10) and the drop of a library
// component, driven headless with an in-memory clipboard.
#include "AlleArten.h"
#include "AuswahlSeite.h"
#include "editor/Zwischenablage.h"
#include "elements/PixelBitmap.h"

#include <QLocale>
#include <Qt>
#include <cmath>
#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::TAuswahlSeite;

// A test page whose editor uses an in-memory clipboard; the pointer is set in the constructor
// body, once both the page and ablage exist, and stays valid as long as the page.
struct TAblageSeite : TAuswahlSeite {
    TSpeicherAblage ablage;
    TAblageSeite() { e.Zwischenablage = &ablage; }
};

// Writes a list in the element-block format that the clipboard's Elemente field holds, so tests
// can put hand-made lists there.
QByteArray Liste(const TElementList& l) {
    TByteWriter w;
    WriteElementList(w, l);
    return w.Take();
}

TEST(Ablage, CopyWithNothingSelectedLeavesTheClipboard) {
    TAblageSeite s;
    s.Linie({{10, 10}, {50, 10}});
    s.ablage.Inhalt.Text = "bleibt";
    // With the line not selected, copying finds nothing and both clipboard fields keep their
    // contents.
    s.e.Kopieren();
    EXPECT_EQ(s.ablage.Inhalt.Text, std::optional<QString>("bleibt"));
    EXPECT_FALSE(s.ablage.Inhalt.Elemente);
}

TEST(Ablage, PastedTextBecomesALabelOrAFrame) {
    struct Fall {
        const char* text;
        ElementKind art;
        QStringList zeilen;
    };
    // One line gives a plain text; any break, \r\n, \r or \n, gives a text frame. A trailing break
    // adds no line, while an empty line between two others stays.
    const Fall faelle[] = {{"ab", ElementKind::Text, {}},
                           {"a\r\nb", ElementKind::TextRect, {"a", "b"}},
                           {"a\rb", ElementKind::TextRect, {"a", "b"}},
                           {"a\nb\n", ElementKind::TextRect, {"a", "b"}},
                           {"a\n\nb", ElementKind::TextRect, {"a", "", "b"}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TAblageSeite s;
        s.ablage.Inhalt.Text = QString::fromLatin1(f.text);
        ASSERT_TRUE(s.e.Einfuegen());
        ASSERT_EQ(s.e.Elemente.size(), 1u);
        EXPECT_EQ(s.e.Elemente[0]->Kind, f.art);
        EXPECT_TRUE(s.e.Elemente[0]->Selected);
        EXPECT_EQ(s.e.UndoListe.size(), 1u);
        // A paste is selected, takes one undo step and switches to the placement tool.
        EXPECT_EQ(s.e.AktuellesWerkzeug(), TWerkzeug::Einfuegen);
        if (f.art == ElementKind::Text)
            EXPECT_EQ(static_cast<const TText&>(*s.e.Elemente[0]).Text, "ab");
        else
            EXPECT_EQ(static_cast<const TTextRect&>(*s.e.Elemente[0]).Zeilen, f.zeilen);
    }
}

TEST(Ablage, NothingToPasteTakesNoStep) {
    // The last two cases give element blocks that do not read.
    const std::function<void(TSpeicherAblage&)> faelle[] = {
        [](TSpeicherAblage&) {},
        [](TSpeicherAblage& a) { a.Inhalt.Text = ""; },
        [](TSpeicherAblage& a) { a.Inhalt.Elemente = QByteArray("\xff\xff\xff\xff", 4); },
        [](TSpeicherAblage& a) { a.Inhalt.Elemente = QByteArray(5, '\0'); },
    };
    for (size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        TAblageSeite s;
        s.Linie({{10, 10}, {50, 10}});
        s.e.AllesMarkieren();
        faelle[i](s.ablage);
        const QByteArray vorher = s.Stand();
        EXPECT_FALSE(s.e.Einfuegen());
        EXPECT_EQ(s.Stand(), vorher);
        EXPECT_TRUE(s.e.UndoListe.empty());
        EXPECT_EQ(s.e.AktuellesWerkzeug(), TWerkzeug::Standard);
    }
}

TEST(Ablage, ADamagedBlockChangesNothing) {
    TElementList alle;
    test::AlleArten(alle);
    const QByteArray gut = Liste(alle);
    QByteArray riesig = gut;
    riesig[0] = '\x7f'; // count far beyond the data and beyond the cap
    riesig[3] = '\x7f';
    QByteArray unbekannt = gut;
    unbekannt[4] = '\x55'; // first kind byte
    const struct {
        const char* name;
        QByteArray daten;
    } faelle[] = {{"cut short", gut.left(gut.size() / 2)},
                  {"huge count", riesig},
                  {"unknown kind", unbekannt},
                  {"only the count", gut.left(4)}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TAblageSeite s;
        s.Linie({{10, 10}, {50, 10}});
        s.ablage.Inhalt.Elemente = f.daten;
        const QByteArray vorher = s.Stand();
        // A block that fails to read must leave the page and the history untouched, so no element
        // of a half-read list may arrive.
        EXPECT_FALSE(s.e.Einfuegen());
        EXPECT_EQ(s.Stand(), vorher);
        EXPECT_TRUE(s.e.UndoListe.empty());
    }
}

TEST(Ablage, CopiedElementsArriveOnAnotherPageWhole) {
    TAblageSeite a;
    TElementList alle;
    test::AlleArten(alle, 100, 100, 1, false);
    test::AufSeite(a.e, alle);
    a.e.AllesMarkieren();
    a.e.Kopieren();
    ASSERT_TRUE(a.ablage.Inhalt.Elemente);
    TAuswahlSeite b;
    // Page b shares a's clipboard.
    b.e.Zwischenablage = &a.ablage;
    ASSERT_TRUE(b.e.Einfuegen());
    b.t.Klick({0, 0}); // placed where they came, without a move
    EXPECT_EQ(b.e.AktuellesWerkzeug(), TWerkzeug::Standard);
    // Every element arrives byte for byte as it was on page a.
    EXPECT_EQ(b.Stand(), a.Stand());
}

TEST(Ablage, PasteInFormModeGoesOnTheFormLayerSelected) {
    TAblageSeite s;
    s.e.FormblattModus = true;
    s.ablage.Inhalt.Text = "Kopf";
    ASSERT_TRUE(s.e.Einfuegen());
    EXPECT_TRUE(s.e.Elemente[0]->FormLayer);
    EXPECT_TRUE(s.e.Elemente[0]->Selected);
}

TEST(Ablage, APastedPictureBecomesAPixelBitmap) {
    TAblageSeite s;
    s.ablage.Inhalt.Bild = QImage(4, 3, QImage::Format_ARGB32);
    s.ablage.Inhalt.Bild.fill(Qt::red);
    ASSERT_TRUE(s.e.Einfuegen());
    ASSERT_EQ(s.e.Elemente.size(), 1u);
    EXPECT_EQ(s.e.Elemente[0]->Kind, ElementKind::PixelBitmap);
}

// An indexed picture of w x h pixels whose indices run from 0 to `hoechster`, with `farben`
// entries in its colour table.
QImage Indiziert(int hoechster, int farben) {
    // Fixed at 7 × 5 pixels: pixel (x, y) gets (x + 7y) × hoechster / 34, so the first is 0 and
    // the last, (6, 4), is exactly hoechster; farben = 0 leaves the colour table empty.
    QImage bild(7, 5, QImage::Format_Indexed8);
    QList<QRgb> tabelle;
    for (int i = 0; i < farben; ++i) tabelle.append(qRgb(10 * i, 255 - i, 3 * i));
    bild.setColorTable(tabelle);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            bild.scanLine(y)[x] = uint8_t((x + 7 * y) * hoechster / 34);
    return bild;
}

TEST(Ablage, EveryPastedPictureIsPlacedSavedAndReadBackAsItWas) {
    QImage grau(6, 4, QImage::Format_Grayscale8);
    grau.fill(77);
    QImage mono(9, 3, QImage::Format_Mono);
    mono.fill(1);
    QImage argb(5, 5, QImage::Format_ARGB32);
    argb.fill(qRgba(10, 20, 30, 128));
    // Indiziert(9, 2) has indices up to 9 but only two colours, and Indiziert(200, 0) has no
    // colour table at all.
    const struct {
        const char* name;
        QImage bild;
    } faelle[] = {{"indexed without a colour table", Indiziert(200, 0)},
                  {"indices beyond a short table", Indiziert(9, 2)},
                  {"full table", Indiziert(255, 256)},
                  {"one index, no table", Indiziert(0, 0)},
                  {"grey", grau},
                  {"one bit", mono},
                  {"with alpha", argb}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TAblageSeite s;
        s.e.FangEinstellungen->RasterFang = false;
        s.ablage.Inhalt.Bild = f.bild;
        ASSERT_TRUE(s.e.Einfuegen());
        // The gesture copies the element at the first move: it must read back.
        s.t.Bewege({300, 300});
        s.t.Bewege({320, 310});
        s.t.Klick({320, 310});
        ASSERT_EQ(s.e.Elemente.size(), 1u);
        // Written, read back and written again: the second block must equal the first byte for
        // byte.
        const QByteArray einmal = Liste(s.e.Elemente);
        TElementList zurueck;
        TByteReader r(einmal);
        ASSERT_NO_THROW(ReadElementList(r, zurueck));
        ASSERT_EQ(zurueck.size(), 1u);
        EXPECT_EQ(Liste(zurueck), einmal);
        const QImage& gelesen = static_cast<const TPixelBitmap&>(*zurueck[0]).Bild.image;
        ASSERT_EQ(gelesen.size(), f.bild.size());
        if (f.bild.format() == QImage::Format_Indexed8) {
            // Every index as it was; the colours of the table as they were, black beyond it.
            for (int y = 0; y < gelesen.height(); ++y)
                for (int x = 0; x < gelesen.width(); ++x) {
                    const int i = f.bild.pixelIndex(x, y);
                    EXPECT_EQ(gelesen.pixelIndex(x, y), i);
                    EXPECT_EQ(gelesen.pixel(x, y),
                              i < f.bild.colorCount() ? f.bild.color(i) : qRgb(0, 0, 0));
                }
        } else {
            // & 0xffffff drops alpha, so only the colour of pixel (1, 1) is compared.
            EXPECT_EQ(gelesen.pixel(1, 1) & 0xffffff, f.bild.pixel(1, 1) & 0xffffff);
        }
        // The paste and its placement together are one undo step.
        s.e.Rueckgaengig();
        EXPECT_TRUE(s.e.Elemente.empty());
    }
}

TEST(Ablage, PlacementFollowsThePointerAndALeftClickPlaces) {
    TAblageSeite s;
    // Grid snapping is off so that the placed position follows the pointer exactly.
    s.e.FangEinstellungen->RasterFang = false;
    s.Linie({{100, 100}, {200, 100}});
    s.e.AllesMarkieren();
    s.e.Duplizieren();
    ASSERT_EQ(s.e.Elemente.size(), 2u);
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
    // Keys are swallowed while placing.
    EXPECT_TRUE(s.t.Taste(Qt::Key_Delete));
    s.t.Bewege({150, 300}); // the centre of the copy follows the pointer
    s.t.Klick({150, 300});
    const auto& kopie = static_cast<const TPolyline&>(*s.e.Elemente[1]);
    // The line runs from 100 to 200 with its centre at 150; the pointer at (150, 300) puts the
    // centre there, so the first point moves to (100, 300).
    EXPECT_EQ(kopie.Punkte[0], (TPunkt{100, 300}));
    // The duplicate and its placement share a single undo step, which the undo below removes.
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
    EXPECT_TRUE(s.e.Auswahl().Rahmen.Sichtbar);
    s.e.Rueckgaengig();
    EXPECT_EQ(s.e.Elemente.size(), 1u);
}

TEST(Ablage, ElementsFromFarAwayFollowThePointerToo) {
    // Their centre lies beyond the pixels a pointer reaches: they come onto the page first.
    struct Fall {
        float weit;
        TPunkt ziel;
    };
    const Fall faelle[] = {
        {1e9f, {150, 300}}, {-1e9f, {400, 200}}, {3e9f, {500, 300}}, {-3e9f, {700, 500}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.weit);
        TAblageSeite s;
        // Grid and connection snapping are off so that nothing pulls the line away from the
        // target.
        s.e.FangEinstellungen->RasterFang = false;
        s.e.FangEinstellungen->AnschlussFang = false;
        TElementList l;
        auto linie = std::make_unique<TPolyline>();
        // The length grows with the distance, |weit| / 2^22, so it stays a few float steps long at
        // every magnitude: about 238 at 1e9, where floats lie 64 apart.
        const float zweiSchritte = std::fabs(f.weit) * 0x1p-22f;
        linie->Punkte = {{f.weit, f.weit}, {f.weit + zweiSchritte, f.weit}};
        // Read from the stored points, since weit + zweiSchritte is rounded to a float.
        const float laenge = linie->Punkte[1].x - linie->Punkte[0].x;
        l.push_back(std::move(linie));
        s.ablage.Inhalt.Elemente = Liste(l);
        ASSERT_TRUE(s.e.Einfuegen());
        s.t.Bewege({10, 10});
        s.t.Bewege(f.ziel);
        s.t.Klick(f.ziel);
        const auto& p = static_cast<const TPolyline&>(*s.e.Elemente[0]).Punkte;
        // The centre lands within one unit of the target, and the length survives the move
        // unchanged.
        EXPECT_NEAR((p[0].x + p[1].x) / 2, f.ziel.x, 1);
        EXPECT_NEAR(p[0].y, f.ziel.y, 1);
        EXPECT_FLOAT_EQ(p[1].x - p[0].x, laenge);
        EXPECT_EQ(s.e.AktuellesWerkzeug(), TWerkzeug::Standard);
    }
}

TEST(Ablage, ARightClickDuringPlacementRestoresPageAndHistory) {
    TAblageSeite s;
    s.Linie({{100, 100}, {200, 100}});
    s.e.AllesMarkieren();
    s.e.Verschieben(TRichtung::Rechts);
    s.e.Rueckgaengig(); // one undo and one redo step to keep
    s.e.AllesMarkieren();
    s.e.Kopieren();
    const QByteArray vorher = s.Stand();
    ASSERT_TRUE(s.e.Einfuegen());
    s.t.Bewege({300, 300});
    // A right click cancels: the page returns to its state before the paste, the paste's undo step
    // goes and the earlier redo step is kept.
    s.t.Rechtsklick({300, 300});
    EXPECT_EQ(s.Stand(), vorher);
    EXPECT_TRUE(s.e.UndoListe.empty());
    EXPECT_EQ(s.e.RedoListe.size(), 1u);
    EXPECT_EQ(s.e.AktuellesWerkzeug(), TWerkzeug::Standard);
}

TEST(Ablage, PlacementStaysInsideTheVisiblePart) {
    TAblageSeite s;
    s.e.FangEinstellungen->RasterFang = false;
    s.e.SichtBreite = 400;
    s.e.SichtHoehe = 300;
    s.ablage.Inhalt.Text = "x";
    ASSERT_TRUE(s.e.Einfuegen());
    // The pointer lies far beyond the 400 × 300 view, and the placed centre is held inside it,
    // within half a unit.
    s.t.Bewege({2000, 2000});
    s.t.Klick({2000, 2000});
    const TRechteckF g = s.e.Elemente[0]->GetBounds();
    EXPECT_LE((g.x1 + g.x2) / 2, 400.5f);
    EXPECT_LE((g.y1 + g.y2) / 2, 300.5f);
}

TEST(Ablage, PastedComponentsGetTheNextFreeNumbers) {
    TAblageSeite s;
    TElementList l;
    l.push_back(test::Widerstand(100, 100, 7));
    test::AufSeite(s.e, l);
    s.e.AllesMarkieren();
    s.e.Duplizieren();
    s.t.Klick({0, 0});
    s.e.AllesMarkieren();
    s.e.Duplizieren();
    s.t.Klick({0, 0});
    ASSERT_EQ(s.e.Elemente.size(), 4u);
    std::vector<int32_t> nummern;
    for (auto& el : s.e.Elemente) nummern.push_back(static_cast<TBauteil&>(*el).Nummer);
    // Trace: duplicating 7 gives 8; the second duplicate copies 7 and 8 and numbers the copies 9
    // and 10, each taking the next free number.
    EXPECT_EQ(nummern, (std::vector<int32_t>{7, 8, 9, 10}));
}

// ---- the library drop --------------------------------------------------------------------

QByteArray Bauteil(TPunkt ursprungOffset = {0, 0}, bool nachfragen = false) {
    // A serialised list holding one resistor at (0, 0) numbered 0, with the given origin offset
    // and the asking flag; the drop tests pass it as their transfer data.
    TElementList l;
    l.push_back(test::Widerstand(0, 0, 0));
    auto& b = static_cast<TBauteil&>(*l.back());
    b.UrsprungOffset = ursprungOffset;
    b.Nachfragen = nachfragen;
    return Liste(l);
}

TEST(Ablegen, ADropOnThePageKeepsTheComponentNumberedInOneStep) {
    TAblageSeite s;
    TElementList l;
    l.push_back(test::Widerstand(300, 300, 4));
    test::AufSeite(s.e, l);
    const QByteArray transfer = Bauteil();
    std::vector<TStatusInfo> status;
    s.e.OnStatus = [&](TEditor&, const TStatusInfo& i) { status.push_back(i); };
    ASSERT_TRUE(s.e.ZiehenUeber({100, 100}, transfer));
    ASSERT_TRUE(s.e.ZiehenUeber({200, 150}, transfer));
    // The status bar follows the drop; no old measurement stays in it.
    ASSERT_FALSE(status.empty());
    // At (200, 150) the status shows 20.0 and 15.0, one tenth of the page coordinates, in the
    // locale's format with one decimal.
    EXPECT_EQ(status.back().xText, QLocale().toString(20.0, 'f', 1).prepend("X: "));
    EXPECT_EQ(status.back().yText, QLocale().toString(15.0, 'f', 1).prepend("Y: "));
    EXPECT_TRUE(status.back().messung1.isEmpty() && status.back().messung2.isEmpty());
    s.e.AblegenBeenden(true);
    ASSERT_EQ(s.e.Elemente.size(), 2u);
    const auto& b = static_cast<const TBauteil&>(*s.e.Elemente[1]);
    // The page already holds number 4, so the dropped component gets 5.
    EXPECT_EQ(b.Nummer, 5);
    EXPECT_TRUE(b.Selected);
    const TRechteckF g = b.GetBounds();
    // The drop's last position, (200, 150), decides where the component lands, within 10 units.
    EXPECT_NEAR((g.x1 + g.x2) / 2, 200, 10);
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
    EXPECT_FALSE(s.e.AblegenLaeuft());
}

TEST(Ablegen, ADropThatEndsElsewhereLeavesPageAndHistory) {
    TAblageSeite s;
    s.Linie({{100, 100}, {200, 100}});
    s.e.AllesMarkieren();
    s.e.Verschieben(TRichtung::Rechts);
    const QByteArray vorher = s.Stand();
    ASSERT_TRUE(s.e.ZiehenUeber({300, 300}, Bauteil()));
    // false ends the drop without placing anything; the page and its single undo step stay as they
    // were.
    s.e.AblegenBeenden(false);
    EXPECT_EQ(s.Stand(), vorher);
    EXPECT_EQ(s.e.UndoListe.size(), 1u);
}

TEST(Ablegen, GridAlignmentEndsForAnyGridAndOffset) {
    const struct {
        int32_t raster;
        TPunkt offset;
    } faelle[] = {{10, {1e10f, -1e10f}}, {0, {3, 4}}, {-5, {3, 4}}, {10, {3, 4}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.raster);
        TAblageSeite s;
        s.e.Raster = f.raster;
        ASSERT_TRUE(s.e.ZiehenUeber({100, 100}, Bauteil(f.offset)));
        s.e.AblegenBeenden(true);
        const TRechteckF g = s.e.Elemente.at(0)->GetBounds();
        EXPECT_TRUE(std::isfinite(g.x1) && std::isfinite(g.y1));
    }
}

TEST(Ablegen, RefusedWhileADrawingRunsOrTheRecordIsDamaged) {
    TAblageSeite s;
    s.e.MehrpunktZeichnen = true;
    EXPECT_FALSE(s.e.ZiehenUeber({100, 100}, Bauteil()));
    s.e.MehrpunktZeichnen = false;
    // The first 20 bytes of a record do not read, so this drop is refused too.
    EXPECT_FALSE(s.e.ZiehenUeber({100, 100}, Bauteil().left(20)));
    EXPECT_TRUE(s.e.Elemente.empty());
    EXPECT_TRUE(s.e.UndoListe.empty());
}

TEST(Ablegen, AComponentThatAsksGetsItsValue) {
    for (const std::optional<QString>& antwort :
         {std::optional<QString>("10k"), std::optional<QString>()}) {
        TAblageSeite s;
        QString gefragt;
        // Receives the component's current value and returns the new one, or nothing to keep it.
        s.e.OnWertAbfrage = [&](const QString& wert) {
            gefragt = wert;
            return antwort;
        };
        ASSERT_TRUE(s.e.ZiehenUeber({100, 100}, Bauteil({0, 0}, true)));
        s.e.AblegenBeenden(true);
        // The test resistor carries 4k7, and with no answer that value stays.
        EXPECT_EQ(gefragt, "4k7");
        EXPECT_EQ(static_cast<const TBauteil&>(*s.e.Elemente[0]).WertText->Text,
                  antwort.value_or("4k7"));
    }
}

} // namespace
} // namespace torvi
