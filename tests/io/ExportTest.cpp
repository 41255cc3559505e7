// Page rendering for export: bounds and the 4 mm border, the dialog's size arithmetic, the
// picture as a pixel-exact cut-out of the editor's own painting (selected elements included,
// left as they were), every format decoded again, refused or failed writes that leave no file
// behind, and the PDF's outline and links between pages.
#include "io/Export.h"

#include "editor/Dokument.h"
#include "io/Datei.h"

#include "io/ExportMetafile.h"
#include "io/ExportVektor.h"
#include "support/AlleArten.h"
#include "surface/PainterSurface.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

using namespace torvi;

namespace {

// A page with every element kind, one of them on the form layer and some selected.
struct ExportSeite : ::testing::Test {
    // The page under test; SetUp fills it with every element kind.
    TEditor seite;
    QTemporaryDir ordner;
    void SetUp() override {
        TElementList liste;
        // Creates one element of each kind from the numbers 300 and 200; AufSeite then places them
        // on the page.
        test::AlleArten(liste, 300, 200);
        test::AufSeite(seite, liste);
        seite.Elemente.front()->SetFormLayer(true);
        // Selects every second element starting with the first, so selected and unselected
        // elements are both painted.
        for (size_t i = 0; i < seite.Elemente.size(); i += 2) seite.Elemente[i]->SetSelected(true);
    }
    // A path inside the test's temporary folder.
    QString Datei(const char* name) const { return ordner.filePath(name); }
};

// Pixels that differ; writes the two pictures and a diff (differing pixels red) into the
// temporary folder when any do.
int Unterschiede(const QImage& soll, const QImage& ist, QString name) {
    // The images go into the system temporary folder under a fixed prefix, so they remain after
    // the test's own folder is deleted.
    name = QDir::temp().filePath(QStringLiteral("torvi_export_") + QFileInfo(name).fileName());
    // Returns -1 for different sizes, before any pixel is compared or image written.
    if (soll.size() != ist.size()) return -1;
    // Both pictures are converted to RGB32 so pixel() returns comparable values; the mask drops
    // alpha.
    const QImage a = soll.convertToFormat(QImage::Format_RGB32);
    const QImage b = ist.convertToFormat(QImage::Format_RGB32);
    QImage diff = a.copy();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) {
                diff.setPixel(x, y, qRgb(255, 0, 0));
                ++n;
            }
    if (n > 0) {
        a.save(name + "_soll.png");
        b.save(name + "_out.png");
        diff.save(name + "_diff.png");
    }
    return n;
}

// Builds a byte fingerprint of the page: the raw bytes of each element's four bound floats, then
// its Selected and Mark flags. Equal fingerprints mean nothing moved and no flag changed.
std::vector<uint8_t> Zustand(const TEditor& seite) {
    std::vector<uint8_t> z;
    for (const auto& e : seite.Elemente) {
        const TRechteckF b = e->GetBounds();
        for (float v : {b.x1, b.y1, b.x2, b.y2}) {
            const auto* p = reinterpret_cast<const uint8_t*>(&v);
            z.insert(z.end(), p, p + sizeof v);
        }
        z.push_back(e->Selected);
        z.push_back(e->Mark);
    }
    return z;
}

} // namespace

// Page units are 0.1 mm: each side in mm is the bounds' extent over 10 plus 8, for a 4 mm border
// on both sides, and the origin lies 40 units above and left of the bounds. The lines run from x
// 100 to 600, about 50 mm plus the pen, so roughly 58 mm wide.
TEST(ExportRahmen, DrawingWithFourMillimetreBorder) {
    TEditor seite;
    seite.Elemente.push_back(test::Draht({{100, 200}, {600, 200}}));
    seite.Elemente.push_back(test::Draht({{300, 400}, {350, 300}}));
    seite.Elemente.back()->SetFormLayer(true);
    const TRechteckF b = Gesamtgrenzen(seite);
    const TExportRahmen r = ExportRahmen(seite);
    // The bounds of a line include its pen; the border is added to whatever they are.
    EXPECT_DOUBLE_EQ(r.BreiteMM, (double(b.x2) - b.x1) / 10 + 8);
    EXPECT_DOUBLE_EQ(r.HoeheMM, (double(b.y2) - b.y1) / 10 + 8);
    EXPECT_FLOAT_EQ(r.Ursprung.x, b.x1 - 40);
    EXPECT_FLOAT_EQ(r.Ursprung.y, b.y1 - 40);
    // The form layer line ends at y 400; bounds reaching 400 but no more than half a unit past it
    // show that it counts and how far its pen adds.
    EXPECT_LE(b.y2, 400.5f) << "the form layer counts";
    EXPECT_GE(b.y2, 400.f);

    // An empty page is just the border: 8 by 8 mm.
    TEditor leer;
    const TExportRahmen l = ExportRahmen(leer);
    EXPECT_EQ(l.BreiteMM, 8);
    EXPECT_EQ(l.HoeheMM, 8);
}

// Pixels are mm / 25.4 × dpi, rounded: 108 mm at 150 dpi is 637.8, so 638. The memory figures fit
// w·h·3 bytes for colour and w·h/8 for black and white, divided by 1024 and rounded down:
// 638·343·3 = 656502 bytes, 641 KB.
TEST(ExportRahmen, SizeArithmeticOfTheDialog) {
    struct Fall {
        const char* name;
        double dpi, mmB, mmH;
        int pixelB, pixelH;
        int64_t farbeKB, swKB;
    };
    const Fall faelle[] = {
        {"100 x 50 mm drawing at 150 dpi", 150, 108, 58, 638, 343, 641, 26},
        {"empty page at 20 dpi", 20, 8, 8, 6, 6, 0, 0},
        {"A4 at 300 dpi", 300, 297 + 8, 210 + 8, 3602, 2575, 27173, 1132},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(ExportPixel(f.dpi, f.mmB), f.pixelB);
        EXPECT_EQ(ExportPixel(f.dpi, f.mmH), f.pixelH);
        EXPECT_EQ(ExportSpeicherKB(f.pixelB, f.pixelH, false), f.farbeKB);
        EXPECT_EQ(ExportSpeicherKB(f.pixelB, f.pixelH, true), f.swKB);
    }
    // The scale is dpi / 254; 150 / 254 = 0.5906 comes out as 0.591, so it is rounded to three
    // decimals.
    EXPECT_DOUBLE_EQ(ExportSkala(254), 1.0) << "one page unit, one pixel";
    EXPECT_DOUBLE_EQ(ExportSkala(150), 0.591);
}

// Paints the whole page in the editor at the export scale, cuts out the export frame and compares
// it pixel by pixel with BitmapZeichnen at three resolutions. It also checks that the export
// leaves the page as it was.
TEST_F(ExportSeite, PictureIsTheEditorsPaintingCutOutAndThePageStaysAsItWas) {
    const auto vorher = Zustand(seite);
    for (double dpi : {72.0, 150.0, 254.0}) {
        SCOPED_TRACE(dpi);
        const TExportRahmen r = ExportRahmen(seite);
        const int w = ExportPixel(dpi, r.BreiteMM), h = ExportPixel(dpi, r.HoeheMM);
        const QImage bild = BitmapZeichnen(seite, r.Ursprung, w, false, h, dpi);
        ASSERT_EQ(bild.size(), QSize(w, h));

        // The editor paints the whole page at the export's scale as printed (text frames
        // without their dotted screen frame), nothing selected.
        std::vector<bool> auswahl;
        // Stores the selection so it can be restored after the reference painting, which must show
        // nothing selected.
        for (const auto& e : seite.Elemente) auswahl.push_back(e->Selected);
        for (const auto& e : seite.Elemente) e->SetSelected(false);
        const float zoom = seite.Zoom();
        seite.SetzeZoom(ExportSkala(dpi));
        QImage ganz(seite.PixelBreite(), seite.PixelHoehe(), QImage::Format_RGB32);
        {
            // Marks the output as a bitmap for as long as the scope lives; the final checks show
            // the context flags are off again afterwards.
            TAusgabeScope ausgabe(TAusgabeArt::Bitmap);
            TPainterSurface s(&ganz);
            TMalOptionen m;
            // No grid, no helpers, white background, as an exported picture is painted.
            m.Raster = false;
            m.Hilfen = false;
            m.Hintergrund = Rgb(255, 255, 255);
            seite.Paint(s, m);
        }
        seite.SetzeZoom(zoom);
        for (size_t i = 0; i < auswahl.size(); ++i) seite.Elemente[i]->SetSelected(auswahl[i]);

        // Position of the export origin in the whole-page painting, rounded with RoundEven.
        const int dx = RoundEven(double(r.Ursprung.x) * ExportSkala(dpi));
        const int dy = RoundEven(double(r.Ursprung.y) * ExportSkala(dpi));
        QImage ausschnitt(w, h, QImage::Format_RGB32);
        ausschnitt.fill(Qt::white);
        {
            QPainter p(&ausschnitt);
            // Drawing the whole painting at minus the offset puts the origin at pixel 0,0;
            // whatever lies beyond the page stays white.
            p.drawImage(QPoint(-dx, -dy), ganz);
        }
        EXPECT_EQ(Unterschiede(ausschnitt, bild,
                               ordner.filePath(QStringLiteral("schnitt%1").arg(int(dpi)))),
                  0);
        // Bounds, selection and marks must be unchanged after every export.
        EXPECT_EQ(Zustand(seite), vorher);
    }
    EXPECT_FALSE(Kontext().PreviewOrBitmapOutput);
    EXPECT_FALSE(Kontext().Printing);
}

// Every black and white pixel must be the colour picture's pixel taken to white when R+G+B reaches
// 383, just over half of 765, and to black below that.
TEST_F(ExportSeite, BlackAndWhiteTakesEachColourToTheNearerOne) {
    const TExportRahmen r = ExportRahmen(seite);
    const QImage farbe = BitmapZeichnen(seite, r.Ursprung, 400, false, 300, 100);
    const QImage sw = BitmapZeichnen(seite, r.Ursprung, 400, true, 300, 100);
    // Black and white is an indexed image with exactly two palette colours.
    ASSERT_EQ(sw.format(), QImage::Format_Indexed8);
    ASSERT_EQ(sw.colorCount(), 2);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) {
            const QRgb c = farbe.pixel(x, y);
            const bool weiss = qRed(c) + qGreen(c) + qBlue(c) >= 383;
            ASSERT_EQ(sw.pixel(x, y) & 0xFFFFFF, weiss ? 0xFFFFFFu : 0u) << x << "," << y;
        }
}

// Writes each raster format at 120 dpi, decodes the file again and compares it with BitmapZeichnen
// at the same size. Lossless formats must match exactly; JPEG may differ by a mean of under 4 per
// channel.
TEST_F(ExportSeite, EveryRasterFormatDecodesToThePicture) {
    const TExportRahmen r = ExportRahmen(seite);
    struct Fall {
        const char* datei;
        TExportFormat format;
        bool sw;
        int toleranz; // mean difference per channel
    };
    const Fall faelle[] = {
        {"farbe.bmp", TExportFormat::Bmp, false, 0}, {"sw.bmp", TExportFormat::Bmp, true, 0},
        {"bild.gif", TExportFormat::Gif, false, 0},  {"bild.png", TExportFormat::Png, false, 0},
        {"bild.jpg", TExportFormat::Jpg, false, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei);
        TExportAuftrag a;
        a.Format = f.format;
        a.Dpi = 120;
        a.SchwarzWeiss = f.sw;
        a.Datei = Datei(f.datei);
        QString fehler;
        ASSERT_EQ(BildExportieren(seite, a, fehler), TExportFehler::Keiner) << fehler.toStdString();
        const QImage soll = BitmapZeichnen(seite, r.Ursprung, ExportPixel(120, r.BreiteMM), f.sw,
                                           ExportPixel(120, r.HoeheMM), 120)
                                .convertToFormat(QImage::Format_RGB32);
        const QImage ist = QImage(a.Datei).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(ist.size(), soll.size());
        if (f.toleranz == 0) {
            EXPECT_EQ(Unterschiede(soll, ist, a.Datei), 0);
        } else {
            double summe = 0;
            for (int y = 0; y < ist.height(); ++y)
                for (int x = 0; x < ist.width(); ++x) {
                    const QRgb p = ist.pixel(x, y), q = soll.pixel(x, y);
                    summe += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                             std::abs(qBlue(p) - qBlue(q));
                }
            EXPECT_LT(summe / (3.0 * ist.width() * ist.height()), f.toleranz);
        }
    }
    QFile bmp(Datei("sw.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    // In a BMP with the usual info header, byte 28 is the low byte of the bits per pixel field.
    EXPECT_EQ(bmp.read(30).at(28), 1) << "black and white is written with 1 bit per pixel";
}

// With the default job settings an empty page is exported at 150 dpi: 8 mm is 47.2 pixels, so 47,
// and its inside is white.
TEST(ExportLeer, EmptyPageIsTheBorderOnlyInEveryFormat) {
    TEditor seite;
    QTemporaryDir ordner;
    for (auto [name, format] : {std::pair{"leer.gif", TExportFormat::Gif},
                                {"leer.bmp", TExportFormat::Bmp},
                                {"leer.jpg", TExportFormat::Jpg}}) {
        SCOPED_TRACE(name);
        TExportAuftrag a;
        a.Format = format;
        a.Datei = ordner.filePath(name);
        QString fehler;
        ASSERT_EQ(BildExportieren(seite, a, fehler), TExportFehler::Keiner) << fehler.toStdString();
        const QImage bild(a.Datei);
        EXPECT_EQ(bild.size(), QSize(47, 47)) << "8 mm at 150 dpi";
        EXPECT_EQ(bild.pixel(20, 20) & 0xFFFFFF, 0xFFFFFFu);
    }
}

TEST_F(ExportSeite, RefusedAndFailedExportsLeaveNoFileAndKeepAnOldOne) {
    struct Fall {
        const char* name;
        TExportFormat format;
        TPunkt ende; // of a line from (0, 0)
        QString datei;
        bool alteDatei;
        TExportFehler fehler;
    };
    // At 2400 dpi: 1 m wide and 20 cm high are 95244 x 19275 pixels, 1 m by 1 mm 95244 x 850.
    const Fall faelle[] = {
        {"too many pixels",
         TExportFormat::Bmp,
         {10000, 2000},
         Datei("riesig.bmp"),
         true,
         TExportFehler::Bild},
        {"GIF beyond 65535 pixels",
         TExportFormat::Gif,
         {10000, 10},
         Datei("breit.gif"),
         true,
         TExportFehler::Bild},
        {"folder gone",
         TExportFormat::Png,
         {100, 100},
         Datei("fehlt/bild.png"),
         false,
         TExportFehler::Schreiben},
        {"BMP, written row by row, into a folder that is gone",
         TExportFormat::Bmp,
         {100, 100},
         Datei("fehlt/bild.bmp"),
         false,
         TExportFehler::Schreiben},
    };
    // Counts the files that should exist so far; after each case the folder must hold just these,
    // hidden files included, so no temporary file is left behind.
    qsizetype alteDateien = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        alteDateien += f.alteDatei;
        TEditor linie;
        linie.Elemente.push_back(test::Draht({{0, 0}, f.ende}));
        // Where the export is refused, an older file is put in place first to prove it is not
        // overwritten.
        if (f.alteDatei) {
            QFile alt(f.datei);
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        TExportAuftrag a;
        a.Format = f.format;
        a.Dpi = 2400;
        a.Datei = f.datei;
        QString fehler;
        EXPECT_EQ(BildExportieren(linie, a, fehler), f.fehler);
        // Every refusal or failure comes with a message text.
        EXPECT_FALSE(fehler.isEmpty());
        QFile d(f.datei);
        if (f.alteDatei) {
            ASSERT_TRUE(d.open(QIODevice::ReadOnly));
            EXPECT_EQ(d.readAll(), "alt");
        } else {
            EXPECT_FALSE(d.exists());
        }
        EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden).size(), alteDateien)
            << "no temporary file stays";
    }
}

// Reads the metafile header as 32-bit integers: offset 0 is the record type 1, the frame's right
// and bottom lie at 32 and 36, and offset 48 holds the byte count of the whole file.
TEST_F(ExportSeite, MetafileFrameIsTenTimesTheDrawing) {
    const QByteArray emf = MetafileZeichnen(seite);
    // At least 108 bytes, so that every offset read below lies inside the data.
    ASSERT_GE(emf.size(), 108);
    const auto i32 = [&](int at) {
        int32_t v;
        std::memcpy(&v, emf.constData() + at, 4);
        return v;
    };
    const TRechteckF b = Gesamtgrenzen(seite);
    EXPECT_EQ(i32(0), 1);
    // Width and height of the bounds times 100, rounded with RoundEven.
    EXPECT_EQ(i32(24 + 8), RoundEven((double(b.x2) - b.x1) * 100)) << "frame width, 0.01 mm";
    EXPECT_EQ(i32(24 + 12), RoundEven((double(b.y2) - b.y1) * 100));
    EXPECT_EQ(i32(48), emf.size());
}

// Page A keeps its default size and page B is set to 210 × 297 mm. In points (mm × 72 / 25.4)
// these are 842 × 595 and 595 × 842.
TEST_F(ExportSeite, PdfHasAPagePerPageAtItsSizeAndSvgThePage) {
    TDokument d;
    TEditor& a = d.NeuesBlatt("A");
    TElementList liste;
    test::AlleArten(liste, 100, 100);
    test::AufSeite(a, liste);
    TEditor& b = d.NeuesBlatt("B");
    b.BreiteMM = 210;
    b.HoeheMM = 297;
    b.Elemente.push_back(test::Draht({{100, 100}, {1000, 1000}}));
    QString fehler;
    ASSERT_TRUE(PdfExportieren(d, {0, 1}, Datei("dok.pdf"), fehler)) << fehler.toStdString();
    QFile pdf(Datei("dok.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    QPDF gelesen;
    gelesen.processMemoryFile("dok.pdf", bytes.constData(), size_t(bytes.size()));
    std::vector<std::pair<double, double>> groessen;
    // MediaBox gives each page's size in points, in page order.
    for (QPDFPageObjectHelper& s : QPDFPageDocumentHelper(gelesen).getAllPages()) {
        const QPDFObjectHandle::Rectangle r =
            s.getObjectHandle().getKey("/MediaBox").getArrayAsRectangle();
        groessen.emplace_back(r.urx - r.llx, r.ury - r.lly);
    }
    // Sizes in whole points: 297 x 210 mm and 210 x 297 mm.
    EXPECT_EQ(groessen, (std::vector<std::pair<double, double>>{{842, 595}, {595, 842}}));
    // The labels are text with their font inside the file, not outlines.
    QPDFObjectHandle seite = QPDFPageDocumentHelper(gelesen).getAllPages()[0].getObjectHandle();
    int eingebettet = 0;
    // For each font of the first page, the first descendant font must carry an embedded TrueType
    // program (/FontFile2).
    for (auto& [name, schrift] : seite.getKey("/Resources").getKey("/Font").ditems()) {
        QPDFObjectHandle nachkomme = schrift.getKey("/DescendantFonts").getArrayItem(0);
        eingebettet += nachkomme.getKey("/FontDescriptor").hasKey("/FontFile2");
    }
    EXPECT_GT(eingebettet, 0);

    ASSERT_TRUE(SvgExportieren(a, Datei("seite.svg"), fehler)) << fehler.toStdString();
    QFile svg(Datei("seite.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    EXPECT_TRUE(text.contains("<svg"));
    EXPECT_TRUE(text.contains("297mm")) << text.left(600).data();

    // A PDF into a missing folder fails and leaves no file.
    EXPECT_FALSE(PdfExportieren(d, {0}, Datei("fehlt/dok.pdf"), fehler));
    EXPECT_FALSE(QFile::exists(Datei("fehlt/dok.pdf")));
}

namespace {

// A link text, or a target with ziel empty.
std::unique_ptr<TText> Verweis(const QString& text, TPunkt at, const QString& ziel) {
    // An empty ziel makes the text a link target named by its own text; otherwise it links to the
    // target of that name.
    auto t = test::Beschriftung(text, at);
    t->IstLinkZiel = ziel.isEmpty();
    t->LinkZiel = ziel;
    return t;
}

// The page objects of the PDF in page order, for comparing object ids.
std::vector<QPDFObjectHandle> PdfSeiten(QPDF& pdf) {
    std::vector<QPDFObjectHandle> seiten;
    for (QPDFPageObjectHelper& s : QPDFPageDocumentHelper(pdf).getAllPages())
        seiten.push_back(s.getObjectHandle());
    return seiten;
}

} // namespace

// Page A has five links: to Klemme on page B, to Hier on its own page, to Fehlt, which names no
// target, and to Drei on the page that is not exported. Only the link to the other exported page
// becomes an annotation.
TEST_F(ExportSeite, PdfOutlineNamesThePagesAndLinksLeadToOtherPages) {
    TDokument d;
    // With pages numbered, each outline title is the number, a colon and the page name.
    d.BlaetterNumerieren = true;
    TEditor& a = d.NeuesBlatt("Stromlauf");
    a.Elemente.push_back(Verweis("weiter", {1000, 500}, "Klemme"));
    a.Elemente.push_back(Verweis("hier", {1000, 900}, "Hier"));
    a.Elemente.push_back(Verweis("Hier", {3000, 900}, {}));
    a.Elemente.push_back(Verweis("nirgends", {1000, 1300}, "Fehlt"));
    a.Elemente.push_back(Verweis("zur dritten", {1000, 1700}, "Drei"));
    TEditor& b = d.NeuesBlatt("Klemmen");
    b.Elemente.push_back(Verweis("Klemme", {2000, 1500}, {}));
    d.NeuesBlatt("Aufbau").Elemente.push_back(Verweis("Drei", {100, 100}, {}));
    QString fehler;
    // The third page is not exported: a link to it has nowhere to go.
    ASSERT_TRUE(PdfExportieren(d, {0, 1}, Datei("links.pdf"), fehler)) << fehler.toStdString();

    QPDF pdf;
    pdf.processFile(Datei("links.pdf").toLocal8Bit().constData());
    std::vector<QPDFObjectHandle> seiten = PdfSeiten(pdf);
    ASSERT_EQ(seiten.size(), 2u);
    QPDFOutlineDocumentHelper gliederung(pdf);
    std::vector<std::string> titel;
    for (QPDFOutlineObjectHelper& e : gliederung.getTopLevelOutlines()) {
        titel.push_back(e.getTitle());
        // Each outline entry's destination is the page of the same position.
        EXPECT_EQ(e.getDest().getArrayItem(0).getObjGen(), seiten[titel.size() - 1].getObjGen());
    }
    EXPECT_EQ(titel, (std::vector<std::string>{"1: Stromlauf", "2: Klemmen"}));

    // Page B has no links, so its /Annots array is empty.
    EXPECT_EQ(seiten[1].getKey("/Annots").getArrayNItems(), 0);
    QPDFObjectHandle annots = seiten[0].getKey("/Annots");
    ASSERT_TRUE(annots.isArray());
    ASSERT_EQ(annots.getArrayNItems(), 1);
    QPDFObjectHandle link = annots.getArrayItem(0);
    EXPECT_EQ(link.getKey("/Subtype").getName(), "/Link");
    const double oben = seiten[0].getKey("/MediaBox").getArrayAsRectangle().ury;
    // Page units are 0.1 mm, 254 to the inch, so one unit is 72/254 points. PDF y runs up from the
    // bottom, so page y is taken from the top of the MediaBox.
    const double punkte = 72.0 / 254;
    const TRechteckF quelle = a.Elemente[0]->GetBounds();
    const QPDFObjectHandle::Rectangle r = link.getKey("/Rect").getArrayAsRectangle();
    EXPECT_NEAR(r.llx, quelle.x1 * punkte, 0.01);
    EXPECT_NEAR(r.urx, quelle.x2 * punkte, 0.01);
    EXPECT_NEAR(r.ury, oben - quelle.y1 * punkte, 0.01);
    EXPECT_NEAR(r.lly, oben - quelle.y2 * punkte, 0.01);
    QPDFObjectHandle ziel = link.getKey("/Dest");
    // The destination array names page B; its item 2 is the left edge of the target text in
    // points.
    EXPECT_EQ(ziel.getArrayItem(0).getObjGen(), seiten[1].getObjGen());
    EXPECT_NEAR(ziel.getArrayItem(2).getNumericValue(), b.Elemente[0]->GetBounds().x1 * punkte,
                0.01);
}

namespace {

int g_stiftWarnungen = 0;
QtMessageHandler g_vorherigerHandler = nullptr;

// Counts Qt messages that mention pen width and passes every other message on to the handler that
// was installed before.
void StiftWarnungenZaehlen(QtMsgType typ, const QMessageLogContext& ort, const QString& text) {
    if (text.contains(QLatin1String("pen width"), Qt::CaseInsensitive)) {
        ++g_stiftWarnungen;
        return;
    }
    if (g_vorherigerHandler) g_vorherigerHandler(typ, ort, text);
}

} // namespace

// Pen widths from a file are whatever its bytes say: drawn at any scale, none reaches Qt out of
// its range (which would print a warning at every paint).
TEST(StiftBreiten, WidthsFromAFileDrawWithoutQtWarningsAtAnyScale) {
    // Fills a page with every element kind and gives them extreme pen widths. After a round trip
    // through the file reader, it paints them at four scales while a handler counts pen width
    // warnings.
    TDokument d;
    TEditor& seite = d.NeuesBlatt("Breiten");
    TElementList liste;
    test::AlleArten(liste, 100, 100);
    test::AufSeite(seite, liste);
    const int32_t breiten[] = {INT32_MAX, INT32_MIN, -1, 0, 1 << 24, 1 << 30};
    size_t i = 0;
    // The six widths are handed out in turn, i modulo 6, over all elements.
    for (auto& e : seite.Elemente) e->PenWidth = breiten[i++ % std::size(breiten)];
    TDokument gelesen;
    TFesteAntworten still;
    // The widths pass through the file reader as they would from a file; TFesteAntworten answers
    // any question without user input.
    LeseDokument(DokumentBytes(d), gelesen, still);
    g_stiftWarnungen = 0;
    // Installs the counter only around the painting and restores the earlier handler afterwards.
    g_vorherigerHandler = qInstallMessageHandler(&StiftWarnungenZaehlen);
    for (const double skala : {0.01, 0.5, 4.0, 300.0}) {
        QImage bild(200, 150, QImage::Format_RGB32);
        QPainter painter(&bild);
        TPainterSurface s(painter);
        DruckZeichnen(*gelesen.Seiten[0], s, {0, 0}, {0, 0}, skala, skala);
    }
    qInstallMessageHandler(g_vorherigerHandler);
    EXPECT_EQ(g_stiftWarnungen, 0);
}
