// Layout of every file kind, round trips, and hand-written files of older versions.
#include "../elements/RecordBytes.h"
#include "DateiFixture.h"

#include "text/DokumentTexte.h"

namespace torvi::test {
namespace {

// Copies four bytes at the offset with memcpy, so the offset needs no alignment, and takes them in
// host byte order.
int32_t I32At(const QByteArray& b, qsizetype at) {
    int32_t v;
    std::memcpy(&v, b.constData() + at, 4);
    return v;
}

// The fixed 11-byte header of a version.
RecordBytes Kopf(const char* version) {
    // One length byte of 7 covers "TORVI" plus the two version digits; with the three zero bytes
    // that makes 1 + 7 + 3 = 11 bytes.
    RecordBytes b;
    b.u8(7).bytes(QByteArray("TORVI") + version).zeros(3);
    return b;
}

// A page block up to and including the element count, without elements.
RecordBytes& BlattFelder(RecordBytes& b, const char* name, int32_t hoehe, int32_t breite,
                         int32_t raster, float zoom) {
    // The name is a length byte and then 30 bytes padded with zeros, so this part is 31 bytes for
    // any name of at most 30 ASCII characters.
    const auto n = uint8_t(std::strlen(name));
    b.u8(n).bytes(QByteArray(name)).zeros(30 - n);
    // Height, width, the option bytes 2 and 0, raster, the scroll positions 7 and 8, and zoom add
    // 26 bytes, so the block is 57 bytes; the element count the caller appends comes right after.
    return b.i32(hoehe).i32(breite).u8(2).u8(0).i32(raster).i32(7).i32(8).f32(zoom);
}

// A polygon body at any version: common part and points.
RecordBytes& PolygonRecord(RecordBytes& b, std::initializer_list<std::pair<float, float>> pts,
                           bool form = false) {
    // Kind byte 5 is read back as a polygon; the point count is stored as the last index, so three
    // points write 2.
    b.u8(5).common(false, true, 3, 255, 0, 0xFFFFFF, 0, form).i32(int32_t(pts.size()) - 1);
    for (auto [x, y] : pts) b.pt(x, y);
    return b;
}

TEST(DateiFormat, DocumentLayoutWithoutVariablesHasTheDocumentedOffsets) {
    TDokument d;
    TEditor& s = d.NeuesBlatt("Blatt");
    s.Elemente.push_back(Linie({{1, 2}, {3, 4}}));
    d.BlaetterNumerieren = true;
    const QByteArray b = DokumentBytes(d);
    // The header is the 11 bytes Kopf("63") would build.
    EXPECT_EQ(b.left(11), QByteArray("\x07TORVI63\0\0\0", 11));
    EXPECT_EQ(I32At(b, 11), 0); // no variables
    EXPECT_EQ(b[15], 0);        // PageNoBauteile
    EXPECT_EQ(b[16], 1);        // BlaetterNumerieren
    EXPECT_EQ(I32At(b, 17), 0); // active page
    // Counts are stored as last index: one page gives 0 here, and an empty list gives -1.
    EXPECT_EQ(I32At(b, 21), 0); // last page: one page
    // The page block starts at 25, right after the header and the five option and page words.
    EXPECT_EQ(b.mid(25, 31), QByteArray("\x05") + "Blatt" + QByteArray(25, '\0'));
    EXPECT_EQ(I32At(b, 56), 210); // height before width
    EXPECT_EQ(I32At(b, 60), 297);
    EXPECT_EQ(b[64], 2);
    EXPECT_EQ(I32At(b, 66), 10);
    // The page block starts at 25 and is 57 bytes long, so the element count sits at 82 and the
    // first kind byte at 86.
    EXPECT_EQ(I32At(b, 82), 0); // one element
    EXPECT_EQ(b[86], char(ElementKind::Polyline));
    // Magnet lines (-1, -1) and the origin close the page.
    EXPECT_EQ(b.right(16), RecordBytes().i32(-1).i32(-1).pt(0, 0).data());
}

// The page block starts at 19, where 12 is the length of "Widerstaende"; 19 + 57 puts the element
// count at 76 and the kind byte at 80, and the magnet line set on the page is not written.
TEST(DateiFormat, LibraryPageHasNoVariablesMagnetLinesOrOrigin) {
    TEditor seite;
    seite.BlattName = "Widerstaende";
    seite.MagnetlinienH.push_back({5});
    seite.Elemente.push_back(Vieleck({{1, 1}, {5, 1}, {5, 5}}));
    const QByteArray b = BibliothekBytes(seite);
    EXPECT_EQ(I32At(b, 11), 0);
    EXPECT_EQ(I32At(b, 15), 0);
    EXPECT_EQ(b[19], 12);
    EXPECT_EQ(I32At(b, 76), 0);
    EXPECT_EQ(b[80], char(ElementKind::Polygon));
    QByteArray body;
    {
        TByteWriter w;
        seite.SchreibeElemente(w);
        body = w.Data();
    }
    // The size only matches if the element bytes, count included, start at 76 and end the file.
    EXPECT_EQ(b.size(), 76 + body.size()); // nothing after the elements
}

TEST(DateiFormat, FormFileHoldsOnlyFormElementsAfterMinus63AndVariables) {
    TDokument d;
    BeispielDokument(d);
    const QByteArray b = FormblattBytes(d);
    // Form files begin with the negative version instead of the text header.
    EXPECT_EQ(I32At(b, 0), -63);
    TDokument ziel;
    ziel.NeuesBlatt("Ziel");
    TSkript skript;
    // Of the sample document only the form-layer polygon of the first page comes over; the drawing
    // line and the second page's polygon stay out, while all variables are taken.
    EXPECT_EQ(LeseFormblatt(b, ziel, skript), 63);
    ASSERT_EQ(ziel.Aktiv()->Elemente.size(), 1u);
    EXPECT_EQ(ziel.Aktiv()->Elemente[0]->Kind, ElementKind::Polygon);
    EXPECT_TRUE(ziel.Aktiv()->Elemente[0]->FormLayer);
    EXPECT_EQ(ziel.Variablen.Zeilen(), d.Variablen.Zeilen());

    TDokument leer;
    leer.NeuesBlatt("ohne Formblatt");
    // Without variables the variable block is just its count 0 at offset 4, so the element count
    // lands at 8, and a document with no form elements writes -1 there.
    EXPECT_EQ(I32At(FormblattBytes(leer), 8), -1); // n = -1 after the empty variable block
}

// Each of the four writers must reproduce its own output after a read, and none of the reads may
// ask a question.
TEST(DateiFormat, EveryKindRoundTripsByteForByte) {
    TDokument d;
    BeispielDokument(d);
    TSkript skript;

    const QByteArray dok = DokumentBytes(d);
    TDokument dokGelesen;
    EXPECT_EQ(LeseDokument(dok, dokGelesen, skript), 63);
    EXPECT_EQ(DokumentBytes(dokGelesen), dok);
    EXPECT_EQ(dokGelesen.Seiten.size(), 2u);
    EXPECT_TRUE(dokGelesen.PageNoBauteile);
    EXPECT_EQ(dokGelesen.Seiten[0]->Ursprung, (TPunkt{15, 25}));
    EXPECT_EQ(dokGelesen.Seiten[0]->MagnetlinienV.size(), 2u);
    EXPECT_FLOAT_EQ(dokGelesen.Seiten[0]->Zoom(), 0.5f);
    EXPECT_EQ(dokGelesen.Seiten[1]->HoeheMM, 297);
    EXPECT_TRUE(dokGelesen.Seiten[1]->Hochformat);

    const QByteArray blatt = BlattDateiBytes(d);
    TDokument blattGelesen;
    LeseBlattDatei(blatt, blattGelesen, skript);
    EXPECT_EQ(BlattDateiBytes(blattGelesen), blatt);

    const QByteArray form = FormblattBytes(d);
    TDokument formGelesen;
    // LeseFormblatt adds to the active page, so the target gets a page first.
    formGelesen.NeuesBlatt("x");
    LeseFormblatt(form, formGelesen, skript);
    EXPECT_EQ(FormblattBytes(formGelesen), form);

    TEditor bibo;
    bibo.BlattName = "Bauteile";
    bibo.Elemente.push_back(Vieleck({{1, 1}, {5, 1}, {5, 5}}));
    const QByteArray lib = BibliothekBytes(bibo);
    TEditor biboGelesen;
    LeseBibliothek(lib, biboGelesen);
    EXPECT_EQ(BibliothekBytes(biboGelesen), lib);
    EXPECT_TRUE(skript.fragen.empty());
}

TEST(DateiFormat, PageNamesAreCutTo30AndVariablesTo250SplitAtTheFirstBar) {
    TDokument d;
    d.NeuesBlatt(QString(40, 'n'));            // the document keeps 30 characters
    d.Seiten[0]->BlattName = QString(40, 'm'); // the file keeps 30 whatever the model holds
    d.Variablen.Setzen("Lang", QString(300, 'x'));
    // Only the first bar separates name from text, so the text keeps "a|b|c" whole.
    d.Variablen.Setzen("Teil", "a|b|c");
    TDokument g;
    TSkript skript;
    LeseDokument(DokumentBytes(d), g, skript);
    EXPECT_EQ(g.Seiten[0]->BlattName, QString(30, 'm'));
    ASSERT_EQ(g.Variablen.Zeilen().size(), 2u);
    EXPECT_EQ(g.Variablen.Zeilen()[0].Text, QString(250 - 5, 'x')); // "Lang|" + text = 250
    EXPECT_EQ(g.Variablen.Zeilen()[1].Text, "a|b|c");
}

TEST(DateiFormat, Version59DocumentHasNoVariablesNoOriginAndOptionsAfterTheLastPage) {
    RecordBytes b = Kopf("59");
    // Active page 1, then last page index 1, so two pages follow; at version 59 no variable block
    // comes before them.
    b.i32(1).i32(1); // active page 1 of 0..1
    BlattFelder(b, "Eins", 100, 200, 20, 0.3f).i32(0);
    PolygonRecord(b, {{1.4f, 2.6f}, {10, 2}, {10, 20}});
    // Horizontal count as last index 0 means one line at 300, and -1 leaves no vertical lines; no
    // origin follows at this version.
    b.i32(0).f32(300).i32(-1); // magnet lines: one horizontal at 300
    BlattFelder(b, "Zwei", 210, 297, 10, 0.2f).i32(-1).i32(-1).i32(-1);
    // At this version the two option bytes come after the last page, not after the header.
    b.u8(0).u8(1); // PageNoBauteile off, BlaetterNumerieren on
    TDokument d;
    d.PageNoBauteile = false;
    TSkript skript;
    ASSERT_EQ(LeseDokument(b, d, skript), 59);
    ASSERT_EQ(d.Seiten.size(), 2u);
    EXPECT_EQ(d.AktivesBlatt, 1);
    EXPECT_FALSE(d.PageNoBauteile);
    EXPECT_TRUE(d.BlaetterNumerieren);
    const TEditor& eins = *d.Seiten[0];
    EXPECT_EQ(eins.BlattName, "Eins");
    EXPECT_EQ(eins.HoeheMM, 100);
    EXPECT_EQ(eins.BreiteMM, 200);
    EXPECT_EQ(eins.Raster, 20);
    EXPECT_EQ(eins.ScrollPosH, 7);
    EXPECT_EQ(eins.ScrollPosV, 8);
    EXPECT_EQ(eins.Ursprung, (TPunkt{0, 0}));
    ASSERT_EQ(eins.MagnetlinienH.size(), 1u);
    EXPECT_EQ(eins.MagnetlinienH[0].y, 300);
    ASSERT_EQ(eins.Elemente.size(), 1u);
    const auto& p = static_cast<const TPolygon&>(*eins.Elemente[0]);
    // 1.4 comes back as 1 and 2.6 as 3, so old points are rounded to the nearest unit, not cut.
    EXPECT_EQ(p.Punkte[0], (TPunkt{1, 3})); // old records hold whole units
    EXPECT_TRUE(d.Seiten[1]->Elemente.empty());
    // After reading the old file the reported version is back at 63.
    EXPECT_EQ(LeseVersion(), 63);
}

TEST(DateiFormat, Version60DocumentHasVariablesOriginsAndTrailingOptions) {
    RecordBytes b = Kopf("60");
    // Two rows in name|text form; the second has an empty name.
    b.i32(2).str("Projekt|Netzteil").str("|ohne Namen");
    b.i32(0).i32(0);
    // Elements -1 and horizontal lines -1, then one vertical line at 40.
    BlattFelder(b, "Eins", 210, 297, 10, 0.2f).i32(-1).i32(-1).i32(0).f32(40);
    // From version 60 an origin follows the magnet lines.
    b.pt(15, 30);
    b.u8(1).u8(0);
    TDokument d;
    TSkript skript;
    ASSERT_EQ(LeseDokument(b, d, skript), 60);
    ASSERT_EQ(d.Variablen.Zeilen().size(), 1u); // the row without a name is not kept
    EXPECT_EQ(d.Variablen.Zeilen()[0], (TUserVariable{"Projekt", "Netzteil"}));
    EXPECT_EQ(d.Seiten[0]->Ursprung, (TPunkt{15, 30}));
    EXPECT_EQ(d.Seiten[0]->MagnetlinienV[0].x, 40);
    EXPECT_TRUE(d.PageNoBauteile); // read after the pages; the pages were read once more
    EXPECT_EQ(d.Seiten.size(), 1u);
}

TEST(DateiFormat, Version45DocumentHasNeitherVariablesNorOptionBytes) {
    RecordBytes b = Kopf("45");
    b.i32(0).i32(0);
    // No variables, no origin and no option bytes: the page ends with its three -1 lists and the
    // file ends there.
    BlattFelder(b, "Alt", 210, 297, 10, 0.2f).i32(-1).i32(-1).i32(-1);
    TDokument d;
    d.PageNoBauteile = true;
    TSkript skript;
    ASSERT_EQ(LeseDokument(b, d, skript), 45);
    EXPECT_TRUE(d.PageNoBauteile); // untouched
    EXPECT_EQ(d.Seiten.size(), 1u);
}

TEST(DateiFormat, FormFileVersionsWithAndWithoutVersionField) {
    struct Fall {
        const char* name;
        RecordBytes bytes;
        int32_t version;
    };
    RecordBytes ohne;
    // Without a version field the file starts straight with the element count, 0 meaning one
    // element, and the read reports 40.
    PolygonRecord(ohne.i32(0), {{1, 1}, {2, 2}, {3, 1}});
    RecordBytes mit63;
    // After -63 comes a variable block with one row, then the element count.
    PolygonRecord(mit63.i32(-63).i32(1).str("Firma|ACME").i32(0), {{1.5f, 1}, {2, 2}, {3, 1}});
    RecordBytes mit55; // below 60: no variable block
    PolygonRecord(mit55.i32(-55).i32(0), {{1.5f, 1}, {2, 2}, {3, 1}});
    RecordBytes leer;
    leer.i32(-1); // an empty list without version field
    // A first word of -1 is taken as an empty element list, not as a version, so the read reports
    // 40 and adds nothing.
    for (const Fall& f : {Fall{"no version field", ohne, 40}, Fall{"-63", mit63, 63},
                          Fall{"-55", mit55, 55}, Fall{"-1 is a list", leer, 40}}) {
        SCOPED_TRACE(f.name);
        TDokument d;
        d.NeuesBlatt("Blatt");
        d.Aktiv()->Elemente.push_back(Linie({{0, 0}, {1, 1}}));
        TSkript skript;
        EXPECT_EQ(LeseFormblatt(f.bytes, d, skript), f.version);
        // Loading marks the document changed even when, as for -1, nothing is added.
        EXPECT_TRUE(d.DokumentGeaendert);
        const auto& el = d.Aktiv()->Elemente;
        // The line already on the page stays first and keeps its drawing layer; each loaded
        // element is put on the form layer.
        EXPECT_FALSE(el[0]->FormLayer);
        for (size_t i = 1; i < el.size(); ++i) EXPECT_TRUE(el[i]->FormLayer);
        if (f.version == 63) {
            EXPECT_EQ(static_cast<const TPolygon&>(*el[1]).Punkte[0].x, 1.5f);
            // The lookup with lower-case "firma" finds the row written as "Firma".
            EXPECT_EQ(d.Variablen.Finden("firma")->Text, "ACME");
        }
        if (f.version == 55) {
            // Version 55 rounds 1.5 up to 2, while 63 keeps it.
            EXPECT_EQ(static_cast<const TPolygon&>(*el[1]).Punkte[0].x, 2.f);
        }
    }
}

TEST(DateiFormat, PageFileKeepsVariablesAndAsksOnceAboutAnotherText) {
    TDokument quelle;
    quelle.NeuesBlatt("Quelle");
    quelle.Variablen.Setzen("Projekt", "Neu");
    quelle.Variablen.Setzen("Kunde", "Meier");
    const QByteArray b = BlattDateiBytes(quelle);
    for (bool ja : {false, true}) {
        TDokument d;
        d.NeuesBlatt("Vorhanden");
        // This row differs from the file's "Projekt" only in case, so it counts as the same
        // variable with another text.
        d.Variablen.Setzen("PROJEKT", "Alt");
        TSkript skript;
        skript.antworten = {ja};
        LeseBlattDatei(b, d, skript);
        // One question is asked either way: yes takes "Neu", no keeps "Alt", and "Kunde" is added,
        // so there are two rows.
        EXPECT_EQ(skript.fragen.size(), 1u);
        EXPECT_EQ(d.Variablen.Zeilen().size(), 2u);
        EXPECT_EQ(d.Variablen.Finden("projekt")->Text, ja ? "Neu" : "Alt");
        EXPECT_EQ(d.Seiten.size(), 2u);
        // The loaded page goes after the existing one and becomes the active page.
        EXPECT_EQ(d.AktivesBlatt, 1);
        EXPECT_TRUE(d.DokumentGeaendert);
    }
}

TEST(DateiFormat, OldPageFileWithAnotherPageNumberOptionKeepsTheOtherPages) {
    RecordBytes b = Kopf("60");
    b.i32(1).str("Projekt|Neu");
    b.i32(0).i32(0);
    BlattFelder(b, "Geladen", 210, 297, 10, 0.2f).i32(-1).i32(-1).i32(-1).pt(0, 0);
    b.u8(1).u8(0); // PageNoBauteile on, the document has it off
    TDokument d;
    d.NeuesBlatt("Eins");
    d.NeuesBlatt("Zwei");
    d.Variablen.Setzen("Projekt", "Alt");
    TSkript skript;
    skript.antworten = {true};
    LeseBlattDatei(b, d, skript);
    // The loaded page is appended after "Eins" and "Zwei" instead of replacing them, and the
    // file's page-number option is taken over.
    ASSERT_EQ(d.Seiten.size(), 3u);
    EXPECT_EQ(d.Seiten[0]->BlattName, "Eins");
    EXPECT_EQ(d.Seiten[2]->BlattName, "Geladen");
    EXPECT_TRUE(d.PageNoBauteile);
    EXPECT_EQ(skript.fragen.size(), 1u); // the second reading reuses the answer
    EXPECT_EQ(d.Variablen.Finden("Projekt")->Text, "Neu");
}

TEST(DateiFormat, SwappedHeightAndWidthShowATurnedPage) {
    RecordBytes b = Kopf("63");
    // Order at version 63: variable count 0, the two option bytes, active page, last page index.
    b.i32(0).u8(0).u8(0).i32(0).i32(0);
    BlattFelder(b, "Hoch", 297, 210, 10, 0.2f).i32(-1).i32(-1).i32(-1).pt(0, 0);
    TDokument d;
    TSkript skript;
    LeseDokument(b, d, skript);
    EXPECT_EQ(d.Seiten[0]->HoeheMM, 297);
    EXPECT_EQ(d.Seiten[0]->BreiteMM, 210);
    // The stored height 297 stays the height, and the pixel height 594 is twice it.
    EXPECT_EQ(d.Seiten[0]->PixelHoehe(), 594);
}

TEST(DateiFormat, ValuesThatWouldBreakTheViewAreMadeSafeButElementsAreKept) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Fall {
        int32_t hoehe, breite, raster;
        float zoom;
        TPunkt ursprung;
        int32_t erwHoehe, erwBreite, erwRaster;
        float erwZoom;
    };
    // Sizes of 0 or below, raster -3 and NaN zoom fall back to 210, 297, 10 and 0.2; zoom 1000 is
    // capped at 10, 0.001 and minus infinity rise to 0.05, and height 2000000000 is cut to
    // kMaxSeiteMM.
    for (const Fall& f : {
             Fall{210, 297, 10, 0.2f, {1, 2}, 210, 297, 10, 0.2f},
             Fall{0, -5, 0, nan, {nan, inf}, 210, 297, 10, 0.2f},
             Fall{210, 297, -3, 1000, {0, 0}, 210, 297, 10, 10},
             Fall{210, 297, 10, 0.001f, {0, 0}, 210, 297, 10, 0.05f},
             Fall{2000000000, 297, 10, -inf, {0, 0}, TEditor::kMaxSeiteMM, 297, 10, 0.05f},
         }) {
        RecordBytes b = Kopf("63");
        b.i32(0).u8(0).u8(0).i32(0).i32(0);
        BlattFelder(b, "S", f.hoehe, f.breite, f.raster, f.zoom).i32(0);
        // Points at NaN and 1e30 are kept exactly as read.
        PolygonRecord(b, {{nan, 1e30f}, {2, 2}, {3, 1}});
        // One horizontal magnet line at NaN, no vertical ones, then the origin of the case.
        b.i32(0).f32(nan).i32(-1).pt(f.ursprung.x, f.ursprung.y);
        TDokument d;
        TSkript skript;
        LeseDokument(b, d, skript);
        const TEditor& s = *d.Seiten[0];
        EXPECT_EQ(s.HoeheMM, f.erwHoehe);
        EXPECT_EQ(s.BreiteMM, f.erwBreite);
        EXPECT_EQ(s.Raster, f.erwRaster);
        EXPECT_FLOAT_EQ(s.Zoom(), f.erwZoom);
        EXPECT_TRUE(std::isfinite(s.Ursprung.x) && std::isfinite(s.Ursprung.y));
        EXPECT_TRUE(s.MagnetlinienH.empty()); // a line at NaN has no place
        const auto& p = static_cast<const TPolygon&>(*s.Elemente[0]);
        EXPECT_TRUE(std::isnan(p.Punkte[0].x));
        EXPECT_EQ(p.Punkte[0].y, 1e30f);
    }
}

} // namespace
} // namespace torvi::test
