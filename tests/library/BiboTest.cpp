// The library panel on a real library folder: the tagged commands save what they change,
// reorder by drag, the transfer record, copying components from a page, columns and hints.
#include "library/Bibo.h"

#include "dialogs/SkriptRueckfragen.h"
#include "elements/ElementList.h"
#include "io/Datei.h"
#include "lists/ListenFixture.h"
#include "stream/ByteReader.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace torvi {
namespace {

using test::Bauteil;
using test::TBauteilDaten;

// Fixture with a library page of four components, R, C, L and D, written to a temporary folder,
// loaded as page 0 and shown in a two-column panel. Members are built in declaration order: fragen
// before bibo, and bibo, transfer and box before panel, which takes references to all three; they
// are destroyed in reverse, so panel goes before box.
class BiboPanel : public ::testing::Test {
protected:
    // Also called again by tests that run several cases, which rewrites the file and reloads it so
    // that each case starts from the order RCLD.
    void SetUp() override {
        TEditor s;
        s.IstBibliothek = true;
        s.BlattName = QStringLiteral("Teile");
        for (const char* b : {"R", "C", "L", "D"})
            s.Elemente.push_back(Bauteil(s, TBauteilDaten(QString::fromLatin1(b), 0, true)));
        // ReiheImFile reads this same path, so every check of a saved order goes through this
        // file.
        QFile f(dir.path() + "/LIB1.LIB");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(BibliothekBytes(s));
        f.close();
        box.resize(190, 300);
        // The folder must be set before Laden(0) can find page 0; the column count is set before
        // SeiteGeladen so the page is taken up with two columns already in place.
        bibo.OrdnerSetzen(dir.path());
        ASSERT_TRUE(bibo.Laden(0));
        panel.SetzeSpalten(2);
        panel.SeiteGeladen();
    }

    // Identifiers in list order, from the panel and from the file.
    QString Reihe(const TEditor& s) const {
        QString r;
        // The cast relies on every element of the page being a TBauteil.
        for (const auto& e : s.Elemente) r += static_cast<const TBauteil&>(*e).Bezeichner;
        return r;
    }
    // Reads from disk instead of bibo.Seite(), so a passing check shows the change was saved and
    // not only made in memory. It uses EXPECT_TRUE because gtest's ASSERT macros only work in
    // functions returning void.
    QString ReiheImFile() const {
        QFile f(dir.path() + "/LIB1.LIB");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        TEditor s;
        LeseBibliothek(f.readAll(), s);
        return Reihe(s);
    }

    QTemporaryDir dir;
    TSkriptRueckfragen fragen;
    TBibliothek bibo{fragen};
    QByteArray transfer;
    QScrollArea box;
    TBibo panel{bibo, transfer, &box};
};

// Worked case: "one up" highlights index 2 (L) in RCLD, swaps it with C to give RLCD, and the
// highlight follows to 1. "to top" moves L first (LRCD) and clears the highlight. At either end,
// or with nothing highlighted, the command reports false and the order stays.
TEST_F(BiboPanel, BefehleSpeichernJedeAenderung) {
    const struct {
        const char* fall;
        int markiert;
        TBiboBefehl befehl;
        bool ausgefuehrt;
        const char* reihe;
        int danach;
    } faelle[] = {
        {"one up", 2, TBiboBefehl::EinsNachOben, true, "RLCD", 1},
        {"one down", 1, TBiboBefehl::EinsNachUnten, true, "RLCD", 2},
        {"one up at the top", 0, TBiboBefehl::EinsNachOben, false, "RCLD", 0},
        {"one down at the end", 3, TBiboBefehl::EinsNachUnten, false, "RCLD", 3},
        {"to top", 2, TBiboBefehl::NachOben, true, "LRCD", -1},
        {"to bottom", 0, TBiboBefehl::NachUnten, true, "CLDR", -1},
        {"nothing highlighted", -1, TBiboBefehl::NachOben, false, "RCLD", -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // Resets file, page and panel so that each case starts from RCLD with no highlight.
        SetUp();
        panel.Markieren(f.markiert);
        EXPECT_EQ(panel.Ausfuehren(f.befehl), f.ausgefuehrt);
        EXPECT_EQ(Reihe(bibo.Seite()), QString::fromLatin1(f.reihe));
        EXPECT_EQ(ReiheImFile(), QString::fromLatin1(f.reihe));
        EXPECT_EQ(panel.Markiert(), f.danach);
        // Laid out again: every component sits in the cell of its new place.
        const auto p = BiboPosten(bibo.Seite());
        // Rebuilds the layout from the same width, column count and hint mode the panel uses.
        const auto r = BerechneBiboRaster(panel.width(), panel.Spalten(), panel.HintModus(), p);
        for (const auto& z : r.zellen) EXPECT_FALSE(z.verschieben);
    }
}

// The scripted answers stand in for the user: false leaves the file as RCLD and records the
// question asked; true removes C at index 1, giving RLD, and clears the highlight.
TEST_F(BiboPanel, LoeschenFragt) {
    panel.Markieren(1);
    fragen.antworten = {false};
    EXPECT_FALSE(panel.Ausfuehren(TBiboBefehl::Loeschen));
    EXPECT_EQ(ReiheImFile(), QStringLiteral("RCLD"));
    EXPECT_EQ(fragen.fragen.value(0), Tr3(texte::kBiboBauteilLoeschen));
    fragen.antworten = {true};
    EXPECT_TRUE(panel.Ausfuehren(TBiboBefehl::Loeschen));
    EXPECT_EQ(ReiheImFile(), QStringLiteral("RLD"));
    EXPECT_EQ(panel.Markiert(), -1);
}

TEST_F(BiboPanel, UmordnenPerZiehen) {
    const auto& z = panel.Raster().zellen;
    ASSERT_EQ(z.size(), 4u);
    // A point 20 px right of the cell's left edge and 20 px above its bottom, inside the cell.
    // With two columns, cell 0 is at row 0, column 0, and cell 3 is at row 1, column 1.
    const QPoint mitte0(z[0].spalte * panel.Raster().zelle + 20, z[0].unten - 20);
    const QPoint mitte3(z[3].spalte * panel.Raster().zelle + 20, z[3].unten - 20);
    // Pressing writes the component into the transfer stream.
    QMouseEvent druck(QEvent::MouseButtonPress, mitte0, panel.mapToGlobal(mitte0), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &druck);
    EXPECT_EQ(panel.ZiehQuelle(), 0);
    EXPECT_EQ(transfer, panel.Datensatz(0));
    // Over its own cell: no marker, no drop.
    EXPECT_FALSE(panel.ZiehenUeber(mitte0));
    EXPECT_FALSE(panel.Marke());
    // Over the last cell: the marker at that cell's top-left corner.
    EXPECT_TRUE(panel.ZiehenUeber(mitte3));
    ASSERT_TRUE(panel.Marke());
    // Cell 3's top equals cell 1's bottom because both are one row apart in column 1, so the
    // marker is that corner plus one pixel each way.
    EXPECT_EQ(*panel.Marke(), QPoint(panel.Raster().zelle + 1, z[1].unten + 1));
    panel.AblegenBeenden(true);
    EXPECT_FALSE(panel.Marke());
    EXPECT_EQ(ReiheImFile(), QStringLiteral("CLDR"));
    // The drop moved R from 0 to the end, giving CLDR, and the drag source follows it to its new
    // index.
    EXPECT_EQ(panel.ZiehQuelle(), 3);
    // A drop elsewhere (on a page) leaves the order.
    EXPECT_TRUE(panel.ZiehenUeber(mitte0));
    panel.AblegenBeenden(false);
    EXPECT_EQ(ReiheImFile(), QStringLiteral("CLDR"));
}

TEST_F(BiboPanel, DatensatzIstEineElementliste) {
    // Index 2 in RCLD is L; the reader must be at its end afterwards, so the record holds nothing
    // past the one-element list. An index out of range yields an empty record.
    const QByteArray d = panel.Datensatz(2);
    TByteReader r(d);
    TElementList liste;
    ReadElementList(r, liste);
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0]->Kind, ElementKind::Bauteil);
    EXPECT_EQ(static_cast<TBauteil&>(*liste[0]).Bezeichner, QStringLiteral("L"));
    EXPECT_TRUE(r.AtEnd());
    EXPECT_TRUE(panel.Datensatz(9).isEmpty());
}

TEST_F(BiboPanel, BauteileAusDerZeichnungKopieren) {
    TEditor blatt;
    blatt.Elemente.push_back(Bauteil(blatt, TBauteilDaten(QStringLiteral("K"), 5, true)));
    auto linie = std::make_unique<TPolyline>();
    linie->Punkte = {{0, 0}, {10, 10}};
    blatt.Elemente.push_back(std::move(linie));
    blatt.Elemente.push_back(Bauteil(blatt, TBauteilDaten(QStringLiteral("Q"), 2, true)));
    // All three elements are selected, then Q is deselected, so only K is a selected component;
    // the polyline is not copied either, giving RCLDK.
    for (auto& e : blatt.Elemente) e->SetSelected(true);
    blatt.Elemente[2]->SetSelected(false);
    ASSERT_TRUE(panel.BauteileKopieren(blatt));
    EXPECT_EQ(ReiheImFile(), QStringLiteral("RCLDK"));
    const auto& k = static_cast<const TBauteil&>(*bibo.Seite().Elemente.back());
    // K was numbered 5 on the page; its copy in the library is reset to 0 and unselected.
    EXPECT_EQ(k.Nummer, 0);
    EXPECT_FALSE(k.Selected);
    // Without a loaded page the command is not offered and nothing is written.
    TSkriptRueckfragen f2;
    TBibliothek leer(f2);
    QByteArray t2;
    // A library with no folder set and a panel with no parent.
    TBibo ohne(leer, t2, nullptr);
    EXPECT_FALSE(ohne.BauteileKopieren(blatt));
    EXPECT_FALSE(ohne.Verfuegbar(TBiboBefehl::Neu));
}

TEST_F(BiboPanel, SpaltenknoepfeUndHint) {
    // The buttons stop at the limits: plus at 10 stays 10, minus at 1 stays 1, and a stored 0
    // becomes 1.
    panel.SetzeSpalten(10);
    panel.SpaltePlus();
    EXPECT_EQ(panel.Spalten(), 10);
    panel.SetzeSpalten(1);
    panel.SpalteMinus();
    EXPECT_EQ(panel.Spalten(), 1);
    panel.SetzeSpalten(0);
    EXPECT_EQ(panel.Spalten(), 1);
    panel.SetzeSpalten(3);
    panel.SetzeHintModus(false);
    EXPECT_FALSE(panel.HintModus());
    // The control is at least as tall as its layout.
    EXPECT_GE(panel.height(), panel.Raster().hoehe);
}

// New makes a 20 mm square into a component and opens its dialog; what the dialog stores is
// saved, and a cancelled dialog keeps the component as it was made.
TEST_F(BiboPanel, NeuesBauteilMitDialog) {
    EXPECT_TRUE(panel.Verfuegbar(TBiboBefehl::Neu));
    // Edit needs a highlighted component, and none is highlighted here.
    EXPECT_FALSE(panel.Verfuegbar(TBiboBefehl::Bearbeiten));
    int gezeigt = 0;
    // The callback stands in for the dialog. It counts its calls and checks the new symbol's
    // bounds, 200 to 400 on both axes, which is 200 units, 20 mm at the 10 units per mm used
    // elsewhere.
    panel.OnBauteilBearbeiten = [&](TBauteil& b) {
        ++gezeigt;
        EXPECT_EQ(NormRectF(b.Symbol->GetBounds()), (TRechteckF{200, 200, 400, 400}));
        b.Bezeichner = QStringLiteral("X");
        return true;
    };
    ASSERT_TRUE(panel.Ausfuehren(TBiboBefehl::Neu));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(ReiheImFile(), QStringLiteral("RCLDX"));
    const auto& neu = static_cast<const TBauteil&>(*bibo.Seite().Elemente.back());
    EXPECT_FALSE(neu.Selected);
    EXPECT_EQ(neu.Nummer, 0);
    panel.OnBauteilBearbeiten = [](TBauteil&) { return false; };
    // The cancelled dialog still leaves a sixth element in the file while the string stays RCLDX,
    // so the kept component adds no letters to the identifier string.
    EXPECT_TRUE(panel.Ausfuehren(TBiboBefehl::Neu));
    EXPECT_EQ(bibo.Seite().Elemente.size(), 6u);
    EXPECT_EQ(ReiheImFile(), QStringLiteral("RCLDX"));
    QFile f(dir.path() + "/LIB1.LIB");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TEditor gelesen;
    LeseBibliothek(f.readAll(), gelesen);
    EXPECT_EQ(gelesen.Elemente.size(), 6u);
}

// Edit (also the double click) saves what the dialog changed, and only then; the number
// stays 0.
TEST_F(BiboPanel, BauteilBearbeiten) {
    panel.Markieren(1);
    panel.OnBauteilBearbeiten = [](TBauteil& b) {
        b.Bezeichner = QStringLiteral("E");
        // The dialog sets number 7, but the saved component keeps number 0.
        b.SetNummer(7);
        return true;
    };
    ASSERT_TRUE(panel.Ausfuehren(TBiboBefehl::Bearbeiten));
    EXPECT_EQ(ReiheImFile(), QStringLiteral("RELD"));
    EXPECT_EQ(static_cast<const TBauteil&>(*bibo.Seite().Elemente[1]).Nummer, 0);
    panel.OnBauteilBearbeiten = [](TBauteil& b) {
        b.Bezeichner = QStringLiteral("F");
        return false;
    };
    // A dialog returning false makes the command report false, and the change to F never reaches
    // the file.
    EXPECT_FALSE(panel.Ausfuehren(TBiboBefehl::Bearbeiten));
    EXPECT_EQ(ReiheImFile(), QStringLiteral("RELD"));
    int gezeigt = 0;
    panel.OnBauteilBearbeiten = [&](TBauteil&) { return ++gezeigt, false; };
    // A point inside cell 1, at column 1 of row 0; double-clicking it opens the dialog exactly
    // once.
    const QPoint mitte(panel.Raster().zelle + 20, panel.Raster().zellen[1].unten - 20);
    QMouseEvent doppel(QEvent::MouseButtonDblClick, mitte, panel.mapToGlobal(mitte), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &doppel);
    EXPECT_EQ(gezeigt, 1);
}

} // namespace
} // namespace torvi
