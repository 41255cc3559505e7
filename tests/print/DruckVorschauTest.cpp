// The print preview with a PDF printer: settings kept per page, the page field, and what the
// printed file holds, measured on its rasterised pages.
#include "print/DruckVorschau.h"
#include "editor/Editor.h"
#include "editor/Rueckfragen.h"
#include "elements/Polyline.h"
#include "print/DruckAuftrag.h"

#include <QImage>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace torvi;

namespace {

// Two thin vertical ticks 100 mm apart, their tops at y = 20 mm.
std::unique_ptr<TEditor> TickSeite(const QString& name) {
    // Coordinates are tenths of a millimetre: x = 200 and 1200 give the 100 mm gap, and y = 200
    // gives the 20 mm top. Each tick is a two-point polyline.
    auto s = std::make_unique<TEditor>();
    s->BlattName = name;
    for (float x : {200.f, 1200.f}) {
        auto l = std::make_unique<TPolyline>();
        l->Punkte = {{x, 200}, {x, 400}};
        s->Elemente.push_back(std::move(l));
    }
    return s;
}

// The centres of the runs of dark columns of the picture, left to right.
std::vector<double> DunkleSpalten(const QImage& bild) {
    // A column counts as dark when any pixel has a grey value below 128, and the inner loop stops
    // at the first dark one. x runs up to width inclusive, so a run touching the right edge is
    // still closed, because at x == width the inner loop does not run. Example: dark columns 10 to
    // 12 followed by a light column 13 give a centre of (10 + 12) / 2 = 11.0.
    std::vector<double> mitten;
    int start = -1;
    for (int x = 0; x <= bild.width(); ++x) {
        bool dunkel = false;
        for (int y = 0; x < bild.width() && y < bild.height() && !dunkel; ++y)
            dunkel = qGray(bild.pixel(x, y)) < 128;
        if (dunkel && start < 0) start = x;
        if (!dunkel && start >= 0) {
            mitten.push_back((start + x - 1) / 2.0);
            start = -1;
        }
    }
    return mitten;
}

// The first page of the PDF at 254 dpi: one pixel is 0.1 mm.
QImage Gerastert(const QString& pdf) {
    // At 254 dpi one pixel is 0.1 mm, so pixel distances read directly in tenths of a millimetre.
    // With -singlefile, pdftoppm writes the image to ziel plus ".png" with no page suffix.
    const QString ziel = pdf + QStringLiteral("-bild");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
             QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, ziel});
    // A start failure, a run over 30 seconds or a non-zero exit code gives a null image, which
    // callers check with isNull.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QImage(ziel + QStringLiteral(".png"));
}

// Width > height of each page, as pdfinfo reports the page sizes.
std::vector<bool> QuerSeiten(const QString& pdf) {
    // pdfinfo reports a size line for each of pages 1 to 99, in the form "Page N size: W x H". The
    // pattern captures W and H, giving one entry per matched page in page order. If the tool
    // fails, the result is empty.
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                        QStringLiteral("-l"), QStringLiteral("99"), pdf});
    p.waitForFinished(30000);
    std::vector<bool> quer;
    static const QRegularExpression groesse(
        QStringLiteral(R"(Page\s+\d+ size:\s+([\d.]+) x ([\d.]+))"));
    auto it = groesse.globalMatch(QString::fromUtf8(p.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        quer.push_back(m.captured(1).toDouble() > m.captured(2).toDouble());
    }
    return quer;
}

} // namespace

// init runs before every test slot and builds a fresh high-resolution PDF printer on A4, plus a
// 1200 x 800 preview whose questions are answered yes by ja_. cleanup resets the preview before
// the printer, because the preview was built on a reference to that printer.
class DruckVorschauTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // The preview gets raw pointers to these pages through Zeiger, so the vector owns them for as
    // long as the preview uses them.
    std::vector<std::unique_ptr<TEditor>> seiten_;
    std::unique_ptr<QPrinter> drucker_;
    std::unique_ptr<TDruckVorschau> v_;
    TFesteAntworten ja_{true};

    std::vector<TEditor*> Zeiger() {
        std::vector<TEditor*> z;
        for (auto& s : seiten_) z.push_back(s.get());
        return z;
    }
    template <class W> W* Kind(const char* name) {
        return v_->findChild<W*>(QString::fromLatin1(name));
    }
    // Builds n tick pages named "Blatt 1" to "Blatt n" and loads them with the file name plan.trv,
    // which later appears in the printer's document name.
    void Laden(int n) {
        seiten_.clear();
        QStringList namen;
        for (int i = 0; i < n; ++i) {
            namen << QStringLiteral("Blatt %1").arg(i + 1);
            seiten_.push_back(TickSeite(namen.back()));
        }
        v_->Laden(Zeiger(), namen, 0, QStringLiteral("plan.trv"));
    }
    QString Pdf(const char* name) { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void init() {
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        drucker_->setOutputFormat(QPrinter::PdfFormat);
        drucker_->setPageSize(QPageSize(QPageSize::A4));
        v_ = std::make_unique<TDruckVorschau>(*drucker_);
        v_->resize(1200, 800);
        v_->Fragen = &ja_;
    }
    void cleanup() {
        v_.reset();
        drucker_.reset();
    }

    // Settings belong to each page. Page 0's 150 % and drag survive a switch to page 1 and back,
    // and page 1 starts from the defaults of 100 % and offset 0. The orientation button also
    // switches the printer, and returning to page 0 restores landscape. Page 2 is never shown and
    // keeps the defaults. Uebernehmen then copies the active page's settings to every page.
    void EinstellungenJeSeite() {
        Laden(3);
        auto* prozent = Kind<QSpinBox>("SE_Prozent");
        prozent->setValue(150);
        v_->Ziehen({10, 0});
        const TDruckEinstellungen erste = v_->Einstellungen();
        QCOMPARE(erste.Prozent, 150);
        v_->TabWechseln(1);
        QCOMPARE(v_->Einstellungen().Prozent, 100);
        QCOMPARE(v_->Einstellungen().VersatzX, 0.0);
        prozent->setValue(70);
        Kind<QRadioButton>("RB_Hoch")->click();
        QVERIFY(v_->Einstellungen().Hochformat);
        QVERIFY(IstHochformat(*drucker_));
        v_->TabWechseln(0);
        QCOMPARE(v_->Einstellungen(), erste);
        QVERIFY(!IstHochformat(*drucker_));
        QCOMPARE(prozent->value(), 150);
        QCOMPARE(seiten_[1]->Druck.Prozent, 70);
        QVERIFY(seiten_[1]->Druck.Hochformat);
        QCOMPARE(seiten_[2]->Druck, TDruckEinstellungen{});
        v_->Uebernehmen();
        for (const auto& s : seiten_) QCOMPARE(s->Druck, erste);
    }

    // With a single page, the "all pages" choice is disabled, the current page is preselected, and
    // only page 0 is printed.
    void EineSeiteOhneDruckgruppe() {
        Laden(1);
        QVERIFY(!Kind<QRadioButton>("RB_All")->isEnabled());
        QVERIFY(Kind<QRadioButton>("RB_Aktuell")->isChecked());
        QCOMPARE(v_->DruckSeiten(), std::vector<int>{0});
    }

    // The page's own orientation flag is set after loading. The check then switches the printer to
    // portrait, selects the portrait button and reports paper taller than wide.
    void AusrichtungsFrage() {
        Laden(2);
        seiten_[0]->Hochformat = true; // the page's own set-up
        QVERIFY(!IstHochformat(*drucker_));
        v_->AusrichtungPruefen();
        QVERIFY(IstHochformat(*drucker_));
        QVERIFY(Kind<QRadioButton>("RB_Hoch")->isChecked());
        QVERIFY(v_->Masse().PapierHoehe > v_->Masse().PapierBreite);
    }

    // "1, 3" selects only page 0, because " 3" is no page number. The dialog hook receives the
    // current selection {0, 2} and returns {3, 1}. The field is then rewritten sorted and counted
    // from 1 as "2,4", which selects pages {1, 3}.
    void AuswahlFeldUndDialog() {
        Laden(4);
        Kind<QRadioButton>("RB_Auswahl")->click();
        auto* feld = Kind<QLineEdit>("E_Auswahl");
        QVERIFY(feld->isEnabled());
        feld->setText(QStringLiteral("1, 3"));
        QCOMPARE(v_->DruckSeiten(), std::vector<int>{0});
        feld->setText(QStringLiteral("1,3"));
        QCOMPARE(v_->DruckSeiten(), (std::vector<int>{0, 2}));
        std::vector<int> vorgewaehlt;
        v_->SeitenWaehlen = [&](const std::vector<int>& g) {
            vorgewaehlt = g;
            return std::optional<std::vector<int>>({3, 1});
        };
        v_->SeitenAuswahl();
        QCOMPARE(vorgewaehlt, (std::vector<int>{0, 2}));
        QCOMPARE(feld->text(), QStringLiteral("2,4"));
        QCOMPARE(v_->DruckSeiten(), (std::vector<int>{1, 3}));
    }

    // The default settings print at 1:1, so at 0.1 mm per pixel the ticks 100 mm apart must lie
    // 1000 pixels apart, within 5 pixels (0.5 mm). PdfDateiFragen supplies the output file without
    // a dialog.
    void EinsZuEinsHatEchteMasse() {
        Laden(1);
        v_->Zentrieren();
        const QString pdf = Pdf("eins.pdf");
        v_->PdfDateiFragen = [&] { return pdf; };
        QVERIFY(v_->Drucken());
        const QImage bild = Gerastert(pdf);
        QVERIFY2(!bild.isNull(), "pdftoppm (poppler-utils) is needed");
        const std::vector<double> x = DunkleSpalten(bild);
        QCOMPARE(x.size(), size_t(2));
        QVERIFY2(qAbs(x[1] - x[0] - 1000) <= 5, qPrintable(QString::number(x[1] - x[0])));
    }

    // After fitting, the expected gap in pixels is 1000 times Prozent / 100, with a tolerance of
    // 0.5 %. The gap must also lie between 96 % and 98 % of the printable width, converted from
    // millimetres to tenths, with 10 pixels of slack.
    void AnpassenFuelltDieBreite() {
        Laden(1);
        v_->Anpassen();
        const QString pdf = Pdf("anpassen.pdf");
        v_->PdfDateiFragen = [&] { return pdf; };
        QVERIFY(v_->Drucken());
        const QImage bild = Gerastert(pdf);
        const std::vector<double> x = DunkleSpalten(bild);
        QCOMPARE(x.size(), size_t(2));
        // Printed at the percentage fit chose...
        const int prozent = v_->Einstellungen().Prozent;
        const double abstand = 1000.0 * prozent / 100;
        QVERIFY2(qAbs(x[1] - x[0] - abstand) <= abstand * 0.005,
                 qPrintable(QStringLiteral("%1 %2").arg(x[1] - x[0]).arg(abstand)));
        // ...which is 98 % of what fills the printable width (less the lines' own width).
        const double druckbreite = drucker_->pageRect(QPrinter::Millimeter).width() * 10;
        QVERIFY2(abstand <= druckbreite * 0.98 + 10 && abstand >= druckbreite * 0.96,
                 qPrintable(QStringLiteral("%1 %2").arg(abstand).arg(druckbreite)));
        // The drawing stays on the paper.
        QVERIFY(x[0] > 0 && x[1] < bild.width() - 1);
    }

    // Printing all pages in one job gives each page its own orientation: landscape, portrait (page
    // 2's own Druck setting), landscape. Afterwards the preview is back on page 0 and the printer
    // back in landscape.
    void AlleBlaetterInEinemAuftrag() {
        Laden(3);
        seiten_[1]->Druck.Hochformat = true;
        Kind<QRadioButton>("RB_All")->click();
        const QString pdf = Pdf("alle.pdf");
        v_->PdfDateiFragen = [&] { return pdf; };
        QVERIFY(v_->Drucken());
        QCOMPARE(QuerSeiten(pdf), (std::vector<bool>{true, false, true}));
        QCOMPARE(drucker_->docName(), QStringLiteral("Torvi 6.0 - [plan.trv]"));
        // The preview shows its page as before.
        QCOMPARE(v_->AktiveSeite(), 0);
        QVERIFY(!IstHochformat(*drucker_));
    }

    // Needs a shown window. The row just above the printable area must be red for more than a
    // quarter of its width, which is the dotted frame. The inner corner pixel of the shadow must
    // be black.
    void VorschauZeigtSeiteUndRahmen() {
        Laden(1);
        v_->show();
        QVERIFY(QTest::qWaitForWindowExposed(v_.get()));
        const QImage bild = v_->PapierBild();
        const QRect b = v_->Layout().Druckbereich;
        QVERIFY(!b.isEmpty());
        // The red dotted frame around the printable area, the white paper inside.
        int rot = 0;
        for (int x = b.left(); x < b.right(); ++x)
            rot += bild.pixelColor(x, b.top() - 1) == QColor(Qt::red);
        QVERIFY(rot > b.width() / 4);
        QCOMPARE(bild.pixelColor(v_->Layout().Schatten.bottomRight() - QPoint(1, 1)),
                 QColor(Qt::black));
    }
};

QTEST_MAIN(DruckVorschauTest)
#include "DruckVorschauTest.moc"
