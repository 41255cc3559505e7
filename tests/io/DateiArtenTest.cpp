// Files of every kind holding every element kind: byte-exact round trips, damage at every
// offset, failed writes; and hand-written files of older versions read to the expected model.
#include "DateiFixture.h"
#include "support/AlleArten.h"
#include "support/AlteDateien.h"

#include "text/DokumentTexte.h"

#include <QSaveFile>
#include <set>

namespace torvi::test {
namespace {

// A document of two pages with every kind: the first with one form element, the second all
// on the form layer, so that its form file holds every kind too.
void VolleDokument(TDokument& d) {
    d.Variablen.Setzen("Projekt", "Netzteil");
    d.PageNoBauteile = true;
    TElementList erste, zweite;
    AlleArten(erste, 0, 0, 1);
    AlleArten(zweite, 300, 0, 2);
    // Both pages first, so that the texts show the final page count.
    TEditor& a = d.NeuesBlatt("Schaltung");
    TEditor& b = d.NeuesBlatt("Formblatt");
    AufSeite(a, erste);
    a.MagnetlinienH.push_back({120});
    a.Ursprung = {10, 20};
    AufSeite(b, zweite);
    for (auto& e : b.Elemente) e->SetFormLayer(true);
}

std::set<ElementKind> Arten(const TElementList& liste) {
    std::set<ElementKind> s;
    for (const auto& e : liste) s.insert(e->Kind);
    return s;
}

// The twelve kinds a file keeps; straight lines come back as polylines.
const size_t kArten = kElementKindCount - 1;

struct TArt {
    const char* name;
    TDateiArt art;
    const char* datei;
};
const TArt kArtenTabelle[] = {
    {"document", TDateiArt::Dokument, "voll.trv"},
    {"page file", TDateiArt::Blatt, "voll.BLT"},
    {"form file", TDateiArt::Formblatt, "voll.SBK"},
    {"library page", TDateiArt::Bibliothek, "voll.LIB"},
};

class DateiArten : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        VolleDokument(quelle);
        quelle.AktivesBlatt = 1;
        bibo.BlattName = "Bauteile";
        TElementList liste;
        AlleArten(liste);
        AufSeite(bibo, liste);
    }
    QByteArray Bytes(TDateiArt art) const {
        switch (art) {
        case TDateiArt::Dokument:
            return DokumentBytes(quelle);
        case TDateiArt::Blatt:
            return BlattDateiBytes(quelle);
        case TDateiArt::Formblatt:
            return FormblattBytes(quelle);
        case TDateiArt::Bibliothek:
            break;
        }
        return BibliothekBytes(bibo);
    }
    // A document to read into, with a page, a variable and the changed flag.
    static void Vorhanden(TDokument& d) {
        d.NeuesBlatt("Vorhanden");
        d.Aktiv()->Elemente.push_back(Linie({{0, 0}, {9, 9}}));
        d.Variablen.Setzen("Alt", "bleibt");
        d.DokumentName = "alt.trv";
        d.DokumentGeaendert = true;
    }
    bool Laden(TDokument& d, TEditor& seite, TDateiArt art, const QString& datei) {
        return art == TDateiArt::Bibliothek ? DateiLaden(seite, datei, skript)
                                            : DateiLaden(d, datei, art, skript);
    }
    QTemporaryDir ordner;
    TDokument quelle;
    TEditor bibo;
    TSkript skript;
};

// Texts show their placeholders resolved for the place they are read into, so each kind is
// read where it shows the same as where it was written: a page file into a document of that one
// page, a form file into the second of two pages with the same page-number option.
TEST_F(DateiArten, EveryFileKindWithEveryElementKindWritesReadsAndWritesTheSameBytes) {
    TDokument einzel;
    einzel.Variablen.Setzen("Projekt", "Netzteil");
    TElementList liste;
    AlleArten(liste, 300, 0, 2);
    AufSeite(einzel.NeuesBlatt("Formblatt"), liste);
    for (const TArt& a : kArtenTabelle) {
        SCOPED_TRACE(a.name);
        const QByteArray bytes = a.art == TDateiArt::Blatt ? BlattDateiBytes(einzel) : Bytes(a.art);
        TDokument d;
        TEditor seite;
        QByteArray wieder;
        switch (a.art) {
        case TDateiArt::Dokument:
            ASSERT_EQ(LeseDokument(bytes, d, skript), 63);
            wieder = DokumentBytes(d);
            break;
        case TDateiArt::Blatt:
            ASSERT_EQ(LeseBlattDatei(bytes, d, skript), 63);
            wieder = BlattDateiBytes(d);
            break;
        case TDateiArt::Formblatt:
            d.PageNoBauteile = true;
            d.NeuesBlatt("eins");
            d.NeuesBlatt("leer");
            ASSERT_EQ(LeseFormblatt(bytes, d, skript), 63);
            wieder = FormblattBytes(d);
            break;
        case TDateiArt::Bibliothek:
            ASSERT_EQ(LeseBibliothek(bytes, seite), 63);
            wieder = BibliothekBytes(seite);
            break;
        }
        EXPECT_EQ(wieder, bytes);
        const TElementList& gelesen =
            a.art == TDateiArt::Bibliothek ? seite.Elemente : d.Seiten.back()->Elemente;
        EXPECT_EQ(Arten(gelesen).size(), kArten);
    }
    EXPECT_TRUE(skript.fragen.empty());
}

const TText& ErsterText(const TElementList& liste) {
    const auto text = std::find_if(liste.begin(), liste.end(),
                                   [](const auto& e) { return e->Kind == ElementKind::Text; });
    if (text == liste.end()) throw std::runtime_error("no text");
    return static_cast<const TText&>(**text);
}

// The file stores what its texts showed where they were written (page 2 of 2); read elsewhere
// they show their new page and the variables of the document they joined. While a file is read
// "<PAGECOUNT>" counts the pages of that file, one for a page file.
TEST_F(DateiArten, TextsOfPageAndFormFilesShowThePlaceTheyAreReadInto) {
    struct {
        TDateiArt art;
        const char* erwartet;
    } const faelle[] = {{TDateiArt::Blatt, "Blatt 4/1 Netzteil"},
                        {TDateiArt::Formblatt, "Blatt 3/3 Netzteil"}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(DateiArtName(f.art));
        TDokument d;
        d.Variablen.Setzen("Projekt", "Netzteil");
        for (const char* name : {"a", "b", "c"}) d.NeuesBlatt(name);
        if (f.art == TDateiArt::Blatt)
            LeseBlattDatei(Bytes(f.art), d, skript);
        else
            LeseFormblatt(Bytes(f.art), d, skript);
        EXPECT_EQ(ErsterText(d.Seiten.back()->Elemente).Anzeigetext, f.erwartet);
    }
    EXPECT_TRUE(skript.fragen.empty());
}

TEST_F(DateiArten, TextsOfADocumentShowTheirPlaceholdersResolvedForTheirPage) {
    TDokument d;
    LeseDokument(DokumentBytes(quelle), d, skript);
    for (int seite : {0, 1}) {
        const auto& elemente = d.Seiten[size_t(seite)]->Elemente;
        const auto text = std::find_if(elemente.begin(), elemente.end(),
                                       [](const auto& e) { return e->Kind == ElementKind::Text; });
        ASSERT_NE(text, elemente.end());
        EXPECT_EQ(static_cast<const TText&>(**text).Anzeigetext,
                  QStringLiteral("Blatt %1/2 Netzteil").arg(seite + 1));
    }
}

// Texts deep inside a component (in a group of its symbol) and its identifier show the page
// the component lies on, and so do texts in nested groups; the identifier with its prefix.
TEST_F(DateiArten, TextsNestedInGroupsAndComponentsResolveWithTheirPage) {
    auto bauteil = Widerstand(100, 100, 1);
    auto gruppe = std::make_unique<TGruppe>();
    gruppe->Add(Beschriftung("S<PAGENO> <PAGENAME>", {100, 130}));
    bauteil->Symbol->Add(std::move(gruppe));
    auto aussen = std::make_unique<TGruppe>();
    auto innen = std::make_unique<TGruppe>();
    innen->Add(Beschriftung("<PAGENO>/<PAGECOUNT>", {10, 10}));
    aussen->Add(std::move(innen));
    TElementList liste;
    liste.push_back(std::move(bauteil));
    liste.push_back(std::move(aussen));
    TDokument quelle3;
    quelle3.PageNoBauteile = true;
    for (const char* name : {"Eins", "Zwei", "Drei"}) quelle3.NeuesBlatt(name);
    AufSeite(*quelle3.Seiten[1], liste);
    TDokument d;
    LeseDokument(DokumentBytes(quelle3), d, skript);
    for (const TDokument* dok : {&quelle3, &d}) {
        const auto& el = dok->Seiten[1]->Elemente;
        ASSERT_EQ(el.size(), 2u);
        const auto& b = static_cast<const TBauteil&>(*el[0]);
        const auto& g = static_cast<const TGruppe&>(*b.Symbol->Mitglieder.back());
        EXPECT_EQ(static_cast<const TText&>(*g.Mitglieder[0]).Anzeigetext, "S2 Zwei");
        EXPECT_EQ(b.BezeichnerText->Anzeigetext, "2R1");
        const auto& innen =
            static_cast<const TGruppe&>(*static_cast<const TGruppe&>(*el[1]).Mitglieder[0]);
        EXPECT_EQ(static_cast<const TText&>(*innen.Mitglieder[0]).Anzeigetext, "2/3");
    }
}

TEST_F(DateiArten, CuttingAFileOfEveryKindAtAnyByteGivesTheReadErrorAndChangesNothing) {
    for (const TArt& a : kArtenTabelle) {
        SCOPED_TRACE(a.name);
        const QByteArray ganz = Bytes(a.art);
        const QString datei = ordner.filePath(a.datei);
        TDokument d;
        Vorhanden(d);
        TEditor seite;
        seite.BlattName = "Bibliothek";
        seite.Elemente.push_back(Vieleck({{1, 1}, {4, 1}, {4, 4}}));
        const QByteArray vorher = Zustand(d);
        const QByteArray seiteVorher = BibliothekBytes(seite);
        for (qsizetype n = 0; n < ganz.size(); ++n) {
            Schreiben(datei, ganz.left(n));
            skript.meldungen.clear();
            ASSERT_FALSE(Laden(d, seite, a.art, datei)) << "cut at " << n;
            ASSERT_EQ(Zustand(d), vorher) << "cut at " << n;
            ASSERT_EQ(BibliothekBytes(seite), seiteVorher) << "cut at " << n;
            ASSERT_EQ(skript.meldungen.size(), 1u) << n;
            ASSERT_TRUE(skript.meldungen[0].contains(datei)) << qPrintable(skript.meldungen[0]);
            ASSERT_EQ(LeseVersion(), 63);
        }
        Schreiben(datei, ganz);
        EXPECT_TRUE(Laden(d, seite, a.art, datei));
    }
}

// Refuses the first piece of every file, as a full disk would.
class TVollePlatte : public TDateiSchreiber {
protected:
    bool SchreibeStueck(QSaveFile&, const char*, qint64) override { return false; }
};

TEST_F(DateiArten, AFailedWriteOfEveryKindLeavesTheOldFileAndTheFlags) {
    for (const TArt& a : kArtenTabelle) {
        SCOPED_TRACE(a.name);
        const QString datei = ordner.filePath(a.datei);
        const QByteArray alt = QByteArray("the old ") + a.name;
        Schreiben(datei, alt);
        quelle.DokumentGeaendert = true;
        quelle.Aktiv()->UndoListe.push_back({});
        skript.meldungen.clear();
        TVollePlatte platte;
        EXPECT_FALSE(a.art == TDateiArt::Bibliothek
                         ? DateiSpeichern(bibo, datei, skript, &platte)
                         : DateiSpeichern(quelle, datei, a.art, skript, false, &platte));
        EXPECT_EQ(Lesen(datei), alt);
        EXPECT_TRUE(quelle.DokumentGeaendert);
        EXPECT_EQ(quelle.Aktiv()->UndoListe.size(), 1u);
        EXPECT_EQ(skript.meldungen.size(), 1u);
        quelle.Aktiv()->UndoListe.clear();
    }
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files).size(), std::size(kArtenTabelle));
}

TEST_F(DateiArten, APageFileWithAnotherMagicAddsPageOneLikeADocument) {
    const QString datei = ordner.filePath("fremd.BLT");
    Schreiben(datei, "GIF89a and more");
    for (auto [sprache, name] : {std::pair{0, "Blatt 1"}, std::pair{1, "Page 1"}}) {
        SetSprache(sprache);
        TDokument d;
        Vorhanden(d);
        EXPECT_FALSE(DateiLaden(d, datei, TDateiArt::Blatt, skript));
        ASSERT_EQ(d.Seiten.size(), 2u);
        EXPECT_EQ(d.Seiten[1]->BlattName, name);
        EXPECT_EQ(d.AktivesBlatt, 1);
    }
    SetSprache(0);
}

TEST(AlteDateien, Version59DocumentConvertsItsOldRecords) {
    TDokument d;
    TSkript skript;
    ASSERT_EQ(LeseDokument(alt::Dokument59(), d, skript), 59);
    ASSERT_EQ(d.Seiten.size(), 2u);
    EXPECT_EQ(d.AktivesBlatt, 1);
    EXPECT_TRUE(d.BlaetterNumerieren);
    EXPECT_FALSE(d.PageNoBauteile);
    EXPECT_TRUE(d.Variablen.Zeilen().empty());
    EXPECT_EQ(d.Seiten[0]->Ursprung, (TPunkt{0, 0}));
    ASSERT_EQ(d.Seiten[0]->MagnetlinienH.size(), 1u);
    EXPECT_FLOAT_EQ(d.Seiten[0]->MagnetlinienH[0].y, 300);
    EXPECT_EQ(d.Seiten[0]->HoeheMM, 100);
    EXPECT_EQ(d.Seiten[0]->BreiteMM, 200);
    EXPECT_EQ(d.Seiten[1]->BlattName, "Zwei");
    const auto& el = d.Seiten[0]->Elemente;
    ASSERT_EQ(el.size(), 4u);
    EXPECT_EQ(static_cast<const TPolygon&>(*el[0]).Punkte[0], (TPunkt{1, 3})); // rounded
    ASSERT_EQ(el[1]->Kind, ElementKind::Polyline);                             // the straight line
    const auto& linie = static_cast<const TPolyline&>(*el[1]);
    EXPECT_EQ(linie.Punkte, (std::vector<TPunkt>{{11, 10}, {50, 10}}));
    EXPECT_EQ(linie.PenColor, 0x0000FFu);
    EXPECT_EQ(linie.LineStyle, 2);
    EXPECT_EQ(linie.PfeilGroesse, 1);
    EXPECT_EQ(linie.StartEnde, 0);
    ASSERT_EQ(el[2]->Kind, ElementKind::Rechteck);
    const auto& r = static_cast<const TRechteck&>(*el[2]);
    EXPECT_EQ(r.Ecken[0], (TPunkt{20, 40})); // normalised
    EXPECT_EQ(r.Ecken[2], (TPunkt{60, 80}));
    EXPECT_FLOAT_EQ(r.Rundung, 6);
    // An old text has no shown text stored: it shows its placeholders resolved on reading.
    ASSERT_EQ(el[3]->Kind, ElementKind::Text);
    EXPECT_EQ(static_cast<const TText&>(*el[3]).Text, "Blatt <PAGENO>/<PAGECOUNT>");
    EXPECT_EQ(static_cast<const TText&>(*el[3]).Anzeigetext, "Blatt 1/2");
    // Written again it is a version-63 file that reads back the same.
    const QByteArray neu = DokumentBytes(d);
    TDokument wieder;
    ASSERT_EQ(LeseDokument(neu, wieder, skript), 63);
    EXPECT_EQ(DokumentBytes(wieder), neu);
    EXPECT_TRUE(wieder.BlaetterNumerieren);
}

TEST(AlteDateien, OldPageFilesAndLibraryPagesReadToTheirModel) {
    TSkript skript;
    TDokument d;
    d.NeuesBlatt("Vorhanden");
    ASSERT_EQ(LeseBlattDatei(alt::BlattDatei60(), d, skript), 60);
    ASSERT_EQ(d.Seiten.size(), 2u);
    EXPECT_EQ(d.Seiten[1]->BlattName, "Geladen");
    EXPECT_EQ(d.Variablen.Finden("Kunde")->Text, "Meier");
    EXPECT_TRUE(d.DokumentGeaendert);

    TEditor bibo;
    ASSERT_EQ(LeseBibliothek(alt::Bibliothek59(), bibo), 59);
    EXPECT_EQ(bibo.BlattName, "Widerstaende");
    ASSERT_EQ(bibo.Elemente.size(), 2u);
    EXPECT_EQ(static_cast<const TPolygon&>(*bibo.Elemente[0]).Punkte[0], (TPunkt{3, 3}));
    EXPECT_EQ(static_cast<const TRechteck&>(*bibo.Elemente[1]).Ecken[1], (TPunkt{40, 0}));
    EXPECT_EQ(LeseVersion(), 63);
}

// An old page file brings its page-number option along: the identifiers of the pages the
// document had follow it, none of those pages is lost.
TEST(AlteDateien, OldPageFileWithAnotherOptionRenewsTheIdentifiersOfTheOtherPages) {
    TDokument d;
    d.PageNoBauteile = true;
    TElementList liste;
    liste.push_back(Widerstand(100, 100, 1));
    AufSeite(d.NeuesBlatt("Eins"), liste);
    const auto& bauteil = static_cast<const TBauteil&>(*d.Seiten[0]->Elemente[0]);
    ASSERT_EQ(bauteil.BezeichnerText->Anzeigetext, "1R1");
    TSkript skript;
    ASSERT_EQ(LeseBlattDatei(alt::BlattDatei60(), d, skript), 60); // its option is off
    EXPECT_FALSE(d.PageNoBauteile);
    ASSERT_EQ(d.Seiten.size(), 2u);
    EXPECT_EQ(d.Seiten[0]->Elemente.size(), 1u);
    EXPECT_EQ(bauteil.BezeichnerText->Anzeigetext, "R1");
}

TEST(AlteDateien, OldPageFileWithAnotherOptionReadsLikeItsResave) {
    // One page with the page placeholders; its option bytes differ from the document's, so the
    // file is read twice. The page count shown is the file's, as at every other reading, and a
    // resave at the current version reads to the same texts.
    RecordBytes b = alt::Kopf("59");
    b.i32(0).i32(0);
    alt::Blatt(b, "Eins", 210, 297, 10, 0.2f).i32(0);
    alt::Text59(b, 100, 200, "Blatt <PAGENO>/<PAGECOUNT>");
    b.i32(-1).i32(-1).u8(0).u8(1);
    const auto lesen = [](const QByteArray& bytes, TDokument& d) {
        d.PageNoBauteile = true;
        d.NeuesBlatt("Vorhanden");
        TSkript skript;
        LeseBlattDatei(bytes, d, skript);
    };
    const auto text = [](const TDokument& d) {
        return static_cast<const TText&>(*d.Seiten.at(1)->Elemente.at(0)).Anzeigetext;
    };
    TDokument erst, wieder;
    lesen(b, erst);
    EXPECT_EQ(text(erst), "Blatt 2/1");
    const QByteArray neu = BlattDateiBytes(erst);
    lesen(neu, wieder);
    EXPECT_EQ(text(wieder), text(erst));
    EXPECT_EQ(BlattDateiBytes(wieder), neu);
}

TEST(AlteDateien, Version60DocumentHasVariablesAndOriginsAndItsOptionsAfterTheLastPage) {
    TDokument d;
    TSkript skript;
    // The option read after the pages differs from the one in effect: the file is read twice.
    ASSERT_FALSE(d.PageNoBauteile);
    ASSERT_EQ(LeseDokument(alt::Dokument60(), d, skript), 60);
    EXPECT_TRUE(d.PageNoBauteile);
    EXPECT_FALSE(d.BlaetterNumerieren);
    ASSERT_EQ(d.Seiten.size(), 1u); // not two: the first reading's page went
    const TEditor& s = *d.Seiten[0];
    EXPECT_EQ(s.BlattName, "Eins");
    EXPECT_EQ(s.Ursprung, (TPunkt{15, 30}));
    EXPECT_TRUE(s.MagnetlinienH.empty());
    ASSERT_EQ(s.MagnetlinienV.size(), 1u);
    EXPECT_FLOAT_EQ(s.MagnetlinienV[0].x, 40);
    ASSERT_EQ(s.Elemente.size(), 1u);
    EXPECT_EQ(static_cast<const TPolygon&>(*s.Elemente[0]).Punkte[0], (TPunkt{5, 5}));
    // The row without a name is not taken.
    ASSERT_EQ(d.Variablen.Zeilen().size(), 1u);
    EXPECT_EQ(d.Variablen.Finden("Projekt")->Text, "Netzteil");
    EXPECT_TRUE(skript.fragen.empty());
}

// The page-number option of an old document is stored after its pages: its components'
// identifiers show the page number, whether the component numbers itself or not, and keep
// showing it once the document was written at the current version and read again.
TEST(AlteDateien, OldDocumentWithPageNumbersShowsThemInIdentifiers) {
    const auto bezeichner = [](const TDokument& d) {
        QStringList aus;
        for (const auto& e : d.Seiten.at(0)->Elemente)
            aus << static_cast<const TBauteil&>(*e).BezeichnerText->Anzeigetext;
        return aus;
    };
    for (const bool vorher : {false, true}) {
        SCOPED_TRACE(vorher ? "option on before" : "option off before");
        TDokument d;
        d.PageNoBauteile = vorher;
        TSkript skript;
        ASSERT_EQ(LeseDokument(alt::Dokument59MitBauteilen(), d, skript), 59);
        EXPECT_TRUE(d.PageNoBauteile);
        EXPECT_EQ(bezeichner(d), QStringList({"1R5", "1R7"}));
        TDokument wieder;
        ASSERT_EQ(LeseDokument(DokumentBytes(d), wieder, skript), 63);
        EXPECT_EQ(bezeichner(wieder), QStringList({"1R5", "1R7"}));
    }
}

TEST(AlteDateien, Version45DocumentKeepsTheOptionsInEffect) {
    TDokument d;
    d.PageNoBauteile = true;
    TSkript skript;
    ASSERT_EQ(LeseDokument(alt::Dokument45(), d, skript), 45);
    EXPECT_TRUE(d.PageNoBauteile);
    ASSERT_EQ(d.Seiten.size(), 1u);
    ASSERT_EQ(d.Seiten[0]->Elemente.size(), 1u);
    EXPECT_EQ(d.Seiten[0]->Elemente[0]->Kind, ElementKind::Polyline);
}

// A form file either starts with minus its version or, without that field, with its element
// list; its elements join the active page on the form layer.
TEST(AlteDateien, FormFilesWithAndWithoutVersionField) {
    struct {
        const char* name;
        QByteArray bytes;
        int32_t version;
        std::vector<TPunkt> ersteEcken; // the first point of each polygon read
        bool firma;                     // the stored variable was taken
    } const faelle[] = {
        {"no version field", alt::FormblattOhneVersion(), 40, {{2, 1}}, false},
        {"-63", alt::Formblatt63(), 63, {{1.5f, 1}, {100, 100}}, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        TDokument d;
        TSkript skript;
        TEditor& s = d.NeuesBlatt("Seite");
        s.Elemente.push_back(Linie({{0, 0}, {5, 5}}));
        ASSERT_EQ(LeseFormblatt(f.bytes, d, skript), f.version);
        EXPECT_EQ(LeseVersion(), 63);
        ASSERT_EQ(s.Elemente.size(), 1 + f.ersteEcken.size());
        EXPECT_FALSE(s.Elemente[0]->FormLayer);
        for (size_t i = 0; i < f.ersteEcken.size(); ++i) {
            const auto& p = static_cast<const TPolygon&>(*s.Elemente[i + 1]);
            EXPECT_TRUE(p.FormLayer);
            EXPECT_EQ(p.Punkte[0], f.ersteEcken[i]);
        }
        EXPECT_EQ(d.Variablen.Finden("Firma") != nullptr, f.firma);
        EXPECT_TRUE(d.DokumentGeaendert);
    }
}

TEST(AlteDateien, EveryOldFileWrittenAgainIsAVersion63FileThatReadsBackTheSame) {
    struct {
        const char* name;
        TDateiArt art;
        QByteArray bytes;
    } const faelle[] = {
        {"document 59", TDateiArt::Dokument, alt::Dokument59()},
        {"document 60", TDateiArt::Dokument, alt::Dokument60()},
        {"document 45", TDateiArt::Dokument, alt::Dokument45()},
        {"page file 60", TDateiArt::Blatt, alt::BlattDatei60()},
        {"form file 40", TDateiArt::Formblatt, alt::FormblattOhneVersion()},
        {"form file 63", TDateiArt::Formblatt, alt::Formblatt63()},
        {"library page 59", TDateiArt::Bibliothek, alt::Bibliothek59()},
    };
    TSkript skript;
    // Reads into a fresh place of the kind and writes it again.
    auto einmal = [&skript](TDateiArt art, const QByteArray& bytes) {
        TDokument d;
        TEditor seite;
        switch (art) {
        case TDateiArt::Dokument:
            LeseDokument(bytes, d, skript);
            return DokumentBytes(d);
        case TDateiArt::Blatt:
            LeseBlattDatei(bytes, d, skript);
            return BlattDateiBytes(d);
        case TDateiArt::Formblatt:
            d.NeuesBlatt("Seite");
            LeseFormblatt(bytes, d, skript);
            return FormblattBytes(d);
        case TDateiArt::Bibliothek:
            break;
        }
        LeseBibliothek(bytes, seite);
        return BibliothekBytes(seite);
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const QByteArray neu = einmal(f.art, f.bytes);
        if (f.art == TDateiArt::Formblatt)
            EXPECT_TRUE(neu.startsWith(QByteArray::fromHex("c1ffffff")));
        else
            EXPECT_TRUE(neu.startsWith(QByteArray("\x07TORVI63")));
        EXPECT_EQ(einmal(f.art, neu), neu);
    }
}

} // namespace
} // namespace torvi::test
