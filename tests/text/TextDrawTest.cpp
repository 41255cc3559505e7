// Drawing texts and frames into images and onto a recording surface: where the ink lands,
// smoothing, frames, underlines and clipping.
#include "elements/Kontakt.h"
#include "elements/Text.h"
#include "elements/TextRect.h"
#include "support/TestKontext.h"
#include "surface/PainterSurface.h"
#include "surface/RecordingSurface.h"
#include "surface/TextOutlines.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace torvi {
namespace {

// Resets the output flags around each test.
class TextDraw : public ::testing::Test {
protected:
    void SetUp() override {
        // Identity view, smoothing off, screen output. Tests that change these flags rely on
        // getting these values again before the next test.
        TestKontext().ViewTransform = {1, 1, 0, 0};
        TestKontext().TextAntiAliasing = false;
        TestKontext().Printing = false;
        TestKontext().PreviewOrBitmapOutput = false;
    }
    void TearDown() override { SetUp(); }

    // The inner scope ends the surface's life before the image is returned, so the image is
    // returned only after all drawing on it.
    static QImage Render(TElement& e, int w = 1000, int h = 600) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            TPainterSurface s(&img);
            e.Draw(s);
        }
        return img;
    }
};

struct TInk {
    QRect bounds;
    int pixels = 0;
    // Label draws in colour 0, so grey pixels can only come from smoothed edges.
    int grey = 0; // neither the background nor the full text colour
};

TInk InkOf(const QImage& img) {
    TInk ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (p == qRgb(255, 255, 255)) continue;
            ++ink.pixels;
            // The bounds grow to the union of all non-white pixels, so a single stray pixel widens
            // them.
            ink.bounds |= QRect(x, y, 1, 1);
            if (p != qRgb(0, 0, 0)) ++ink.grey;
        }
    return ink;
}

std::unique_ptr<TText> Label(const QString& text, TPunkt at, int32_t height = 100) {
    auto t = std::make_unique<TText>();
    // The colour is set on Schrift and then passed back through SetTextAndFont, making every label
    // draw black.
    t->Schrift.Color = 0;
    t->SetTextAndFont(text, t->Schrift, false, height);
    t->PlaceAt(at);
    return t;
}

TEST_F(TextDraw, GlyphsLandInsideTheBox) {
    auto t = Label("Hgjy", {100, 100});
    const TInk ink = InkOf(Render(*t));
    ASSERT_GT(ink.pixels, 500);
    const TRechteckF b = t->GetBounds();
    // The ink must stay within the text's bounds, with one pixel of slack on each side.
    EXPECT_GE(ink.bounds.left(), b.x1 - 1);
    EXPECT_LE(ink.bounds.right(), b.x2 + 1);
    EXPECT_GE(ink.bounds.top(), b.y1 - 1);
    EXPECT_LE(ink.bounds.bottom(), b.y2 + 1);
    // Descenders reach below the baseline, capitals nearly to the top of the cell.
    EXPECT_GT(ink.bounds.bottom(), b.y1 + 0.8 * 100);
    // With height 100, ink below y1 + 80 shows descenders, and ink above y1 + 30 shows capitals.
    EXPECT_LT(ink.bounds.top(), b.y1 + 0.3 * 100);
}

// A text keeps its screen outlines between draws; after a move, a zoom or a new text it must
// draw exactly as a text drawn for the first time in that state.
TEST_F(TextDraw, RedrawAfterAChangeLooksLikeAFirstDraw) {
    struct TFall {
        const char* name;
        std::function<void(TText&)> aendern;
    };
    const TFall faelle[] = {
        {"moved",
         [](TText& t) {
             t.MoveBy({37, 12});
         }},
        {"zoomed",
         [](TText&) {
             TestKontext().ViewTransform = {1.7, 1.7, -40, -30};
         }},
        {"new text",
         [](TText& t) { t.SetTextAndFont(QStringLiteral("Wqx"), t.Schrift, false, 100); }},
    };
    for (const TFall& f : faelle) {
        // SetUp runs per case to undo the zoom of the previous case.
        SetUp();
        auto gezeichnet = Label("Hgjy", {100, 100});
        // This first draw leaves the label with its screen outlines. The change must then make it
        // draw exactly as the fresh label, which is never drawn before its change.
        Render(*gezeichnet);
        f.aendern(*gezeichnet);
        auto frisch = Label("Hgjy", {100, 100});
        f.aendern(*frisch);
        EXPECT_EQ(Render(*gezeichnet), Render(*frisch)) << f.name;
    }
}

TEST_F(TextDraw, RotatedLabelInkLiesAlongTheTurnedBaseline) {
    auto t = Label("Lange Zeile", {300, 50});
    const TInk upright = InkOf(Render(*t));
    t->RotateAbout({300, 50}, kPi / 2); // clockwise: the text runs downwards
    // The image is made 1000 tall because the text now runs downwards from (300, 50).
    const TInk turned = InkOf(Render(*t, 1000, 1000));
    // Turning a quarter swaps the ink's width and height, within 3 pixels.
    EXPECT_NEAR(turned.bounds.width(), upright.bounds.height(), 3);
    EXPECT_NEAR(turned.bounds.height(), upright.bounds.width(), 3);
    // The baseline is now the box's left... the glyph bottoms face corner 3, left of 0.
    EXPECT_LT(turned.bounds.right(), 300 + 2);
    EXPECT_GT(turned.bounds.top(), 50 - 2);
}

TEST_F(TextDraw, SmoothingGivesGreyEdgesOnlyOnScreen) {
    auto t = Label("Kante", {100, 100});
    EXPECT_EQ(InkOf(Render(*t)).grey, 0);
    TestKontext().TextAntiAliasing = true;
    EXPECT_GT(InkOf(Render(*t)).grey, 20);
    // Printing and bitmap output are each tested alone; Printing is cleared before the preview
    // flag is set.
    TestKontext().Printing = true;
    EXPECT_EQ(InkOf(Render(*t)).grey, 0);
    TestKontext().Printing = false;
    TestKontext().PreviewOrBitmapOutput = true;
    EXPECT_EQ(InkOf(Render(*t)).grey, 0);
}

TEST_F(TextDraw, SelectedTextsUseTheSelectionColour) {
    auto t = Label("Wahl", {100, 100});
    t->SetSelected(true);
    TRecordingSurface s;
    t->Draw(s);
    const auto paths = s.OfType(TRecordedOp::Type::Path);
    ASSERT_EQ(paths.size(), 1u);
    // A selected text is one filled path in the selection colour, with no outline.
    EXPECT_EQ(paths[0].brush.color, Shared().SelectionPenColor);
    EXPECT_TRUE(paths[0].fill);
    EXPECT_FALSE(paths[0].stroke);
}

TEST_F(TextDraw, DragPreviewDrawsOnlyTheDottedBox) {
    auto t = Label("Vorschau", {100, 100});
    TRecordingSurface s;
    TPen pen;
    // A NotXor pen on the surface switches Draw to its preview. The box is drawn as one dotted
    // polyline of five points: four corners and back to the first.
    pen.mode = TPenMode::NotXor;
    s.SetPen(pen);
    t->Draw(s);
    ASSERT_EQ(s.ops.size(), 1u);
    EXPECT_EQ(s.ops[0].type, TRecordedOp::Type::Polyline);
    EXPECT_EQ(s.ops[0].pen.style, TPenStyle::Dot);
    EXPECT_EQ(s.ops[0].points.size(), 5);
}

// Lines drawn apart from the glyph fill: link frames, underlines, contact frames.
std::vector<TRecordedOp> LinesOf(TElement& e) {
    TRecordingSurface s;
    e.Draw(s);
    return s.OfType(TRecordedOp::Type::Polyline);
}

TEST_F(TextDraw, WebAddressesAreUnderlined) {
    struct TCase {
        const char* text;
        bool underlined;
    };
    for (TCase c : {TCase{"www.beispiel.de", true}, TCase{"WWW.BEISPIEL.DE", true},
                    TCase{"https://x", true}, TCase{"Http", true}, TCase{" www.x", false},
                    TCase{"xwww.", false}, TCase{"ww.x", false}}) {
        SCOPED_TRACE(c.text);
        auto t = Label(c.text, {100, 100}, 100);
        const auto lines = LinesOf(*t);
        ASSERT_EQ(lines.size(), c.underlined ? 1u : 0u);
        if (c.underlined) {
            EXPECT_GE(lines[0].pen.width, 2);
            // The label is placed at y 100 with height 100, so its bottom edge lies at 200.
            EXPECT_NEAR(lines[0].points[0].y(), 200, 0.6); // along the bottom edge
        }
    }
}

TEST_F(TextDraw, LinkSourcesPointRightAndTargetsNotchLeft) {
    auto t = Label("Link", {100, 100});
    t->LinkZiel = "Seite 2";
    auto src = LinesOf(*t);
    // For a link source, the third line's middle point lies right of corner 1.
    ASSERT_EQ(src.size(), 3u); // top, bottom, pointed end
    EXPECT_GT(src[2].points[1].x(), t->Kasten[1].x);
    t->LinkZiel.clear();
    t->IstLinkZiel = true;
    auto dst = LinesOf(*t);
    ASSERT_EQ(dst.size(), 3u);
    EXPECT_LT(dst[2].points[1].x(), t->Kasten[0].x);
    EXPECT_NEAR(dst[2].points[2].x(), t->Kasten[0].x, 0.6); // the notch on the left edge
    t->LinkZiel = "beide";
    // With both a link target set and IstLinkZiel on, four lines are drawn.
    EXPECT_EQ(LinesOf(*t).size(), 4u);
}

TEST_F(TextDraw, ContactFrameOnlyWhileEditing) {
    TKontakt k;
    k.PlaceAt({100, 100});
    // Without KontaktRahmen a contact draws no frame lines.
    EXPECT_EQ(LinesOf(k).size(), 0u);
    k.KontaktRahmen = true;
    const auto lines = LinesOf(k);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].pen.style, TPenStyle::Solid);
    EXPECT_EQ(lines[0].points.size(), 5);
}

TEST_F(TextDraw, InvisibleTextsDrawNothing) {
    auto t = Label("weg", {100, 100});
    t->Visible = false;
    int raised = 0;
    t->OnAfterDraw = [&] { ++raised; };
    TRecordingSurface s;
    t->Draw(s);
    EXPECT_TRUE(s.ops.empty());
    // An invisible text also skips OnAfterDraw. Making it visible again raises the event once.
    EXPECT_EQ(raised, 0);
    t->Visible = true;
    t->Draw(s);
    EXPECT_EQ(raised, 1);
}

std::unique_ptr<TTextRect> Frame(const QStringList& lines, uint8_t alignment) {
    auto f = std::make_unique<TTextRect>();
    // The frame spans 400 by 300 from (100, 100) to (500, 400), and each line is 60 high.
    // Alignment 2 gives centred lines, as a test below checks.
    f->Rahmen = {TPunkt{100, 100}, TPunkt{500, 100}, TPunkt{500, 400}, TPunkt{100, 400}};
    TSchrift font = f->Schrift;
    font.Color = 0;
    f->SetLines(lines, font, 60, alignment);
    return f;
}

TEST_F(TextDraw, FrameClipsALongLine) {
    auto f = Frame({"Diese Zeile ist viel zu lang fuer den Rahmen"}, 0);
    TestKontext().Printing = true; // no dotted outline, glyphs only
    const TInk ink = InkOf(Render(*f));
    ASSERT_GT(ink.pixels, 500);
    EXPECT_LE(ink.bounds.right(), 500);
    EXPECT_GE(ink.bounds.right(), 490); // the line reaches the edge
    // The line's own bounds reach past 600, so only the frame's clip keeps the ink at or left of
    // 500.
    EXPECT_GT(f->ZeilenTexte[0]->GetBounds().x2, 600);
}

TEST_F(TextDraw, CentredLinesAreCentredInk) {
    auto f = Frame({"Mitte", "mittig"}, 2);
    TestKontext().Printing = true;
    const TInk ink = InkOf(Render(*f));
    // The centre of the frame is (100 + 500) / 2 = 300, checked within 6 pixels.
    EXPECT_NEAR(ink.bounds.center().x(), 300, 6);
}

TEST_F(TextDraw, DottedFrameOnScreenOnly) {
    auto f = Frame({"a"}, 0);
    auto dotted = [&] {
        TRecordingSurface s;
        f->Draw(s);
        int n = 0;
        for (const auto& op : s.OfType(TRecordedOp::Type::Polyline))
            n += op.pen.style == TPenStyle::Dot;
        return n;
    };
    // On screen the frame adds exactly one dotted outline. Printing or bitmap output removes it.
    EXPECT_EQ(dotted(), 1);
    TestKontext().Printing = true;
    EXPECT_EQ(dotted(), 0);
    TestKontext().Printing = false;
    TestKontext().PreviewOrBitmapOutput = true;
    EXPECT_EQ(dotted(), 0);
}

TEST_F(TextDraw, SelectedFrameColoursItsLinesUntilDeselected) {
    auto f = Frame({"eins", "zwei"}, 0);
    auto fills = [&] {
        TRecordingSurface s;
        f->Draw(s);
        std::vector<TFarbe> colours;
        for (const auto& op : s.OfType(TRecordedOp::Type::Path)) colours.push_back(op.brush.color);
        return colours;
    };
    f->SetSelected(true);
    EXPECT_EQ(fills(),
              (std::vector<TFarbe>{Shared().SelectionPenColor, Shared().SelectionPenColor}));
    f->SetSelected(false);
    // After deselecting, each line's fill returns to colour 0, the font colour Frame sets.
    EXPECT_EQ(fills(), (std::vector<TFarbe>{0, 0}));
}

TEST_F(TextDraw, FrameKeepsTheCallersClip) {
    auto f = Frame({"Rahmen mit Clip"}, 0);
    TRecordingSurface s;
    const TRegion clip = TRegion::FromRect(QRectF(0, 0, 200, 1000));
    s.SetClipRegion(&clip);
    f->Draw(s);
    ASSERT_TRUE(s.ClipRegion().has_value());
    // The frame clips its lines while drawing, but the caller's clip must be in place again
    // afterwards.
    EXPECT_EQ(s.ClipRegion()->Bounds(), clip.Bounds());
}

int Dunkel(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qGray(img.pixel(x, y)) < 128;
    return n;
}

// A surface that writes text (a PDF) gets the glyphs as text and only the bars as outlines;
// the written glyphs must cover the same place as the outlines every other surface fills, in
// every way a box can be turned, stretched, sheared or mirrored, and under a zoom.
TEST_F(TextDraw, WrittenGlyphsLieWhereTheOutlinesLie) {
    struct TFall {
        const char* name;
        std::function<void(TText&)> formen;
        uint8_t stil = 0;
    };
    const TFall faelle[] = {
        {"upright", [](TText&) {}},
        {"turned 30 degrees",
         [](TText& t) {
             t.RotateAbout({400, 300}, kPi / 6);
         }},
        {"turned a quarter",
         [](TText& t) {
             t.RotateAbout({400, 300}, -kPi / 2);
         }},
        {"stretched",
         [](TText& t) {
             t.ScaleAbout({400, 300}, 1.8, 0.7);
         }},
        {"sheared",
         [](TText& t) {
             t.ShearAbout({400, 300}, 0.4, 0);
         }},
        {"mirrored",
         [](TText& t) {
             t.MirrorH({400, 300});
         }},
        {"zoomed",
         [](TText&) {
             TestKontext().ViewTransform = {0.6, 0.6, 40, 30};
         }},
        {"underlined and struck out", [](TText&) {}, uint8_t(kFontUnderline | kFontStrikeOut)},
    };
    for (const TFall& f : faelle) {
        // SetUp runs per case to undo the zoom of the previous case.
        SetUp();
        auto t = Label("Wahlgjy", {250, 250});
        TSchrift schrift = t->Schrift;
        schrift.Style = f.stil;
        // The style is applied through SetTextAndFont with the same text and height, so the text's
        // outlines are built with it.
        t->SetTextAndFont(t->Text, schrift, false, 100);
        f.formen(*t);
        const TInk umrisse = InkOf(Render(*t));
        QImage bild(1000, 600, QImage::Format_RGB32);
        bild.fill(Qt::white);
        {
            TPainterSurface s(&bild);
            // With this switch the surface writes the glyphs as text. Only the underline and
            // strike-out bars stay as outlines.
            s.SetzeEchteSchrift(true);
            t->Draw(s);
        }
        const TInk geschrieben = InkOf(bild);
        ASSERT_GT(umrisse.pixels, 500) << f.name;
        // Each edge of the written ink must lie within 2 pixels of the filled outlines' edge.
        EXPECT_NEAR(geschrieben.bounds.left(), umrisse.bounds.left(), 2) << f.name;
        EXPECT_NEAR(geschrieben.bounds.right(), umrisse.bounds.right(), 2) << f.name;
        EXPECT_NEAR(geschrieben.bounds.top(), umrisse.bounds.top(), 2) << f.name;
        EXPECT_NEAR(geschrieben.bounds.bottom(), umrisse.bounds.bottom(), 2) << f.name;
        EXPECT_EQ(geschrieben.grey, 0) << f.name << ": smoothing is off";
        // Compare the pixels at least half covered.
        EXPECT_NEAR(Dunkel(bild), Dunkel(Render(*t)), Dunkel(Render(*t)) * 0.1) << f.name;
    }
}

} // namespace
} // namespace torvi
