// The component list window.
#include "lists/SListForm.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "io/DateiLesen.h"
#include "lists/SListExportDlg.h"
#include "lists/core/ListenExport.h"
#include "print/DruckerWahl.h"
#include "text/DokumentTexte.h"
#include "text/ListenTexte.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace torvi {
namespace {

// Indents and tab stops in twips: the identifier column is wider when values are collected,
// as it holds a run of identifiers up to the wrapping width.
constexpr int kEinzug = 750, kEinzugGesammelt = 1200;
// ListenAbsaetze adds the tab constant to the indent to get an absolute stop. That gives 750 + 900
// = 1650 twips normally, and 1200 + 1600 = 2800 when values are collected.
constexpr int kTab = 900, kTabGesammelt = 1600;
// 1440 twips make an inch, drawn at 96 pixels. For example, 1650 twips become 110 pixels.
constexpr double kPixelJeTwip = 96.0 / 1440.0;

// Titles are 14 pt Arial, bold, italic and underlined; every other paragraph is plain 8 pt.
QTextCharFormat Zeichenformat(bool titel) {
    QTextCharFormat f;
    f.setFontFamilies({QStringLiteral("Arial")});
    f.setFontPointSize(titel ? 14 : 8);
    f.setFontWeight(titel ? QFont::Bold : QFont::Normal);
    f.setFontItalic(titel);
    f.setFontUnderline(titel);
    return f;
}

// A print margin in millimetres, limited to 0..99. DruckenPdf and Drucken pass the value on as
// millimetres.
QSpinBox* Rand(QWidget* parent, const char* name, const TText3& text, int wert) {
    auto* s = Benannt<QSpinBox>(parent, name);
    s->setRange(0, 99);
    s->setValue(wert);
    s->setAccessibleName(Tr3(text));
    return s;
}

} // namespace

// Trenner and Eintrag rows get the indent and the tab stop. Titles get neither (a stop of 0). Any
// other row kind is unindented with a stop at 1000 twips. For example, an entry with values
// collected gets indent 1200 and stop 2800.
std::vector<TRtfAbsatz> ListenAbsaetze(const TStueckliste& l) {
    const int einzug = l.werteSammeln ? kEinzugGesammelt : kEinzug;
    const int tab = einzug + (l.werteSammeln ? kTabGesammelt : kTab);
    std::vector<TRtfAbsatz> out;
    out.reserve(l.zeilen.size());
    for (const TListenZeile& z : l.zeilen) {
        const bool gruppe = z.art == TZeilenArt::Trenner || z.art == TZeilenArt::Eintrag;
        out.push_back({z.text, z.art == TZeilenArt::Titel, gruppe ? einzug : 0,
                       z.art == TZeilenArt::Titel ? 0 : (gruppe ? tab : 1000)});
    }
    return out;
}

// Stops are stored from the page edge, but Qt measures tab positions from the block's left margin,
// so the indent is subtracted. For example, 1650 − 750 = 900 twips, which is 60 pixels. A stop of
// 0 sets no tab.
std::unique_ptr<QTextDocument> ListenDokument(const std::vector<TRtfAbsatz>& absaetze) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(QFont(QStringLiteral("Arial"), 8));
    QTextCursor c(doc.get());
    bool erster = true;
    for (const TRtfAbsatz& a : absaetze) {
        QTextBlockFormat b;
        b.setLeftMargin(a.einzug * kPixelJeTwip);
        if (a.tabstopp > 0)
            b.setTabPositions(
                {QTextOption::Tab((a.tabstopp - a.einzug) * kPixelJeTwip, QTextOption::LeftTab)});
        // A new document already holds one empty block. The first paragraph takes over that
        // block's format instead of inserting a new one, which avoids an empty first line.
        if (erster)
            c.setBlockFormat(b);
        else
            c.insertBlock(b);
        erster = false;
        // The block's character format is set too, so the paragraph mark and empty paragraphs get
        // the same font size as the text.
        c.setBlockCharFormat(Zeichenformat(a.titel));
        c.insertText(a.text, Zeichenformat(a.titel));
    }
    return doc;
}

// Every click on an option regenerates the list, which replaces a text opened from a file.
TSListForm::TSListForm(QWidget* parent) : QDialog(parent) {
    setObjectName("TSListForm");
    setWindowTitle(Tr3(texte::kStuecklisteTitel));
    text_ = Benannt<QTextEdit>(this, "RichEdit1");
    text_->setReadOnly(true);
    text_->setAccessibleName(Tr3(texte::kStuecklisteTitel));

    werte_ = Benannt<QCheckBox>(this, "RB_Werte");
    werte_->setText(Tr3(texte::kWerteSammeln));
    dateidaten_ = Benannt<QCheckBox>(this, "RB_Dateidaten");
    dateidaten_->setText(Tr3(texte::kDateidaten));
    auto* sortieren = Benannt<QGroupBox>(this, "GroupBox1");
    sortieren->setTitle(Tr3(texte::kGruppenSortieren));
    anzahl_ = Benannt<QRadioButton>(sortieren, "RB_Anzahl");
    anzahl_->setText(Tr3(texte::kHaeufigkeit));
    alphabet_ = Benannt<QRadioButton>(sortieren, "RB_Alphabet");
    alphabet_->setText(Tr3(texte::kAlphabetisch));
    alphabet_->setChecked(true);
    auto* s = new QVBoxLayout(sortieren); // owned by the group
    s->addWidget(anzahl_);
    s->addWidget(alphabet_);
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{werte_, dateidaten_, anzahl_, alphabet_})
        connect(b, &QAbstractButton::clicked, this, [this] { Erzeugen(); });

    auto* raender = Benannt<QGroupBox>(this, "GroupBox2");
    raender->setTitle(Tr3(texte::kDruckraender));
    // Default margins are 10 mm at the top and 20 mm on the left.
    oben_ = Rand(raender, "SE_Oben", texte::kOben, 10);
    links_ = Rand(raender, "SE_Links", texte::kLinks, 20);
    auto* r = new QGridLayout(raender);                 // owned by the group
    auto* lo = new QLabel(Tr3(texte::kOben), raender);  // owned by the group
    auto* ll = new QLabel(Tr3(texte::kLinks), raender); // owned by the group
    lo->setBuddy(oben_);
    ll->setBuddy(links_);
    r->addWidget(lo, 0, 0);
    r->addWidget(oben_, 0, 1);
    r->addWidget(ll, 1, 0);
    r->addWidget(links_, 1, 1);

    auto* drucken = Knopf(this, "B_Drucken", texte::kDrucken);
    auto* kopieren = Knopf(this, "B_Kopieren", texte::kKopieren);
    auto* oeffnen = Knopf(this, "B_Oeffnen", texte::kOeffnen);
    auto* speichern = Knopf(this, "B_Speichern", texte::kSpeichern);
    auto* exportieren = Knopf(this, "B_Export", texte::kExportieren);
    auto* schliessen = Knopf(this, "B_Schliessen", texte::kListeSchliessen);
    connect(drucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(kopieren, &QPushButton::clicked, this, [this] { Kopieren(); });
    connect(oeffnen, &QPushButton::clicked, this, [this] {
        if (!Dateiwahl.oeffnen) return;
        const QString datei = Dateiwahl.oeffnen(Tr3(texte::kStuecklistenFilter));
        if (!datei.isEmpty()) Oeffnen(datei);
    });
    connect(speichern, &QPushButton::clicked, this, [this] {
        if (!Dateiwahl.speichern) return;
        const QString datei = Dateiwahl.speichern(Tr3(texte::kStuecklistenFilter), "rtf");
        if (!datei.isEmpty()) Speichern(datei);
    });
    // The export dialog receives the window's current file chooser each time it opens, so a
    // Dateiwahl assigned after construction still reaches it.
    connect(exportieren, &QPushButton::clicked, this, [this] {
        export_->Dateiwahl = Dateiwahl;
        export_->exec();
    });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);

    export_ = new TSListExportDlg(this); // owned by the window
    // Rows come from ExportZeilen, which follows the text's origin. The headers follow the current
    // state of the values checkbox.
    export_->Zeilen = [this](const TExportOptionen& o) { return ExportZeilen(o); };
    export_->Spalten = [this] { return Spaltennamen(werte_->isChecked()); };

    status_ = Benannt<QLabel>(this, "StatusBar1");
    auto* rechts = new QVBoxLayout; // owned by the row
    rechts->addWidget(werte_);
    rechts->addWidget(dateidaten_);
    rechts->addWidget(sortieren);
    rechts->addWidget(raender);
    rechts->addStretch(1);
    for (QPushButton* k : {drucken, kopieren, oeffnen, speichern, exportieren, schliessen})
        rechts->addWidget(k);
    auto* zeile = new QHBoxLayout; // owned by the outer layout
    zeile->addWidget(text_, 1);
    zeile->addLayout(rechts);
    auto* aussen = new QVBoxLayout(this); // owned by the window
    aussen->addLayout(zeile);
    aussen->addWidget(status_);
    resize(700, 500);
    HilfeAnbieten(this, 5700);
}

TSListForm::~TSListForm() = default;

// Date, file name and page names are filled in only after Zeigen has given a document. Page names
// follow the order of the chosen pages.
TStuecklistenOptionen TSListForm::Optionen() const {
    TStuecklistenOptionen o;
    o.werteSammeln = werte_->isChecked();
    o.dateidaten = dateidaten_->isChecked();
    o.ordnung = anzahl_->isChecked() ? TGruppenOrdnung::Haeufigkeit : TGruppenOrdnung::Alphabetisch;
    if (dok_) {
        o.jetzt = dok_->Uhr();
        o.dateiname = dok_->DokumentName;
        for (int s : seiten_) o.blattNamen << dok_->Seiten[size_t(s)]->BlattName;
    }
    return o;
}

// Only a pointer to the document is kept, so the document must outlive later calls to Optionen and
// Erzeugen.
void TSListForm::Zeigen(const TDokument& d, const std::vector<int>& seiten) {
    dok_ = &d;
    seiten_ = seiten;
    bauteile_ = ListenBauteile(SammleBauteile(d, seiten));
    Erzeugen();
}

// Regenerating always returns to generated text. ausDatei_ is reset, so the export reads the list
// again.
void TSListForm::Erzeugen() {
    liste_ = ErzeugeStueckliste(bauteile_, Optionen());
    absaetze_ = ListenAbsaetze(liste_);
    ausDatei_ = false;
    TextSetzen();
}

// The new document is parented to the view, so it is freed with the view. The status line shows
// the paragraph count, and an open export preview is refreshed to match.
void TSListForm::TextSetzen() {
    text_->setDocument(nullptr);
    std::unique_ptr<QTextDocument> doc = ListenDokument(absaetze_);
    doc->setParent(text_); // the view's document from now on, freed with it
    text_->setDocument(doc.release());
    text_->moveCursor(QTextCursor::Start);
    status_->setText(Tr3(texte::kListeZeilen) + QString::number(absaetze_.size()));
    if (export_->isVisible()) export_->VorschauErneuern();
}

// While the text is generated, the rows come straight from the list. After a file was opened, they
// are parsed back from the paragraph texts, and the values checkbox decides how those texts are
// read.
std::vector<TExportZeile> TSListForm::ExportZeilen(const TExportOptionen& o) const {
    if (!ausDatei_) return torvi::ExportZeilen(liste_, o);
    QStringList zeilen;
    for (const TRtfAbsatz& a : absaetze_) zeilen << a.text;
    return ExportZeilenAusText(zeilen, werte_->isChecked(), o);
}

// The left and top margins come from the spin boxes in millimetres; the right and bottom margins
// are zero. Success means that a non-empty file exists at the path afterwards.
bool TSListForm::DruckenPdf(const QString& datei) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setDocName(Tr3(texte::kStuecklisteTitel));
    drucker.setPageMargins(QMarginsF(links_->value(), oben_->value(), 0, 0),
                           QPageLayout::Millimeter);
    ListenDokument(absaetze_)->print(&drucker);
    return QFileInfo(datei).size() > 0;
}

void TSListForm::Drucken() {
    // The printer the preview uses, so that a printer chosen there serves the list too.
    const QPrinter& gemeinsam = GemeinsamerDrucker();
    // The shared printer is checked for being a PDF printer; if so, output goes to a chosen file
    // instead of the print dialog.
    if (DruckerIstPdf(gemeinsam)) {
        // Without a printer the list goes to a PDF file.
        if (!Dateiwahl.speichern) return;
        const QString datei = Dateiwahl.speichern(QStringLiteral("PDF (*.pdf)"), "pdf");
        if (!datei.isEmpty()) DruckenPdf(datei);
        return;
    }
    // A separate printer takes over only the shared printer's name, so settings changed in the
    // print dialog leave the shared printer as it is.
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setPrinterName(gemeinsam.printerName());
    drucker.setDocName(Tr3(texte::kStuecklisteTitel));
    drucker.setPageMargins(QMarginsF(links_->value(), oben_->value(), 0, 0),
                           QPageLayout::Millimeter);
    QPrintDialog dialog(&drucker, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The document is rebuilt from the paragraphs for each print.
    ListenDokument(absaetze_)->print(&drucker);
}

// The clipboard receives HTML, plain text and RTF under two MIME names. A receiving program can
// then take the richest format it reads.
void TSListForm::Kopieren() {
    auto daten = std::make_unique<QMimeData>();
    const std::unique_ptr<QTextDocument> doc = ListenDokument(absaetze_);
    daten->setHtml(doc->toHtml());
    daten->setText(doc->toPlainText());
    const QByteArray rtf = RtfSchreiben(absaetze_);
    daten->setData(QStringLiteral("text/rtf"), rtf);
    daten->setData(QStringLiteral("application/rtf"), rtf);
    QApplication::clipboard()->setMimeData(daten.release()); // the clipboard owns it
}

// Every failure reports the file name and a reason and returns false. The paragraphs shown are
// cleared only after a successful read, so a failed open leaves them untouched.
bool TSListForm::Oeffnen(const QString& datei) {
    auto melden = [&](const QString& grund) {
        if (Dateiwahl.rueckfragen)
            Dateiwahl.rueckfragen->Meldung(TMeldungsArt::Fehler,
                                           Tr3(texte::kRtfNichtLesbar).arg(datei, grund));
        return false;
    };
    // Only a regular file within the size is read: a FIFO would stall the window, a device
    // never ends.
    QByteArray bytes;
    const TLeseFehler fehler = DateiLesenBegrenzt(datei, bytes, kMaxRtfGroesse);
    if (fehler == TLeseFehler::ZuGross) return melden(RtfZuGross());
    if (fehler != TLeseFehler::Keiner) return melden(LeseFehlerGrund(fehler, kMaxRtfGroesse));
    const TRtfGelesen g = RtfLesen(bytes);
    if (!g.fehler.isEmpty()) return melden(g.fehler);
    absaetze_.clear();
    // Read paragraphs carry no indent and no tab stop. The first one becomes a title only when it
    // equals the title text in the current language.
    for (const QString& z : g.zeilen) absaetze_.push_back({z, false, 0, 0});
    if (!absaetze_.empty() && absaetze_.front().text == Tr3(texte::kStuecklisteTitel))
        absaetze_.front().titel = true;
    // The text is marked as read from a file, so the export parses it. The next option click
    // regenerates the list and drops it.
    ausDatei_ = true;
    TextSetzen();
    return true;
}

// The RTF is written from the paragraphs shown, whether generated or opened. Through QSaveFile, an
// existing file is replaced only on commit.
bool TSListForm::Speichern(const QString& datei) {
    QSaveFile f(datei);
    if (f.open(QIODevice::WriteOnly) && f.write(RtfSchreiben(absaetze_)) >= 0 && f.commit())
        return true;
    if (Dateiwahl.rueckfragen)
        Dateiwahl.rueckfragen->Meldung(TMeldungsArt::Fehler,
                                       Tr3(texte::kDateiNichtGeschrieben).arg(datei));
    return false;
}

} // namespace torvi
