// The export dialog: enabling by format, the values recomputed on every change, the question
// before a large bitmap.
#include "dialogs/ExportDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "text/DialogTexte.h"
#include "text/ExportTexte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

namespace torvi {

namespace {

// The radio buttons of one group box share a parent, so Qt makes them exclusive within that box
// only. Format, colour and area are therefore three independent choices.
QRadioButton* Radio(QWidget* parent, const char* name, const TText3& text) {
    auto* r = Benannt<QRadioButton>(parent, name);
    r->setText(Tr3(text));
    return r;
}

QLabel* Titel(QWidget* parent, const char* name, const TText3& text) {
    auto* l = Benannt<QLabel>(parent, name);
    l->setText(Tr3(text));
    return l;
}

} // namespace

TExportDlg::TExportDlg(TRueckfragen& rueckfragen, QWidget* parent)
    : QDialog(parent), rueckfragen_(rueckfragen) {
    setObjectName("TExportDlg");
    setWindowTitle(Tr3(texte::kExportTitel));

    auto* formatGruppe = new QGroupBox(Tr3(texte::kExportDateiformat), this); // owned by dialog
    gif_ = Radio(formatGruppe, "RB_GIF", texte::kExportGif);
    bmp_ = Radio(formatGruppe, "RB_BMP", texte::kExportBmp);
    emf_ = Radio(formatGruppe, "RB_EMF", texte::kExportEmf);
    jpg_ = Radio(formatGruppe, "RB_JPG", texte::kExportJpg);
    png_ = Radio(formatGruppe, "RB_PNG", texte::kExportPng);
    pdf_ = Radio(formatGruppe, "RB_PDF", texte::kExportPdf);
    svg_ = Radio(formatGruppe, "RB_SVG", texte::kExportSvg);
    alleBlaetter_ = Benannt<QCheckBox>(formatGruppe, "CB_AlleBlaetter");
    alleBlaetter_->setText(Tr3(texte::kExportAlleBlaetter));
    // GIF starts checked, and Format falls back to Gif whenever none of the other six is checked.
    gif_->setChecked(true);
    auto* formate = new QVBoxLayout(formatGruppe); // owned by the group
    // PDF is added last in this loop, so the all-pages check box, indented by 20, sits right under
    // it; SVG follows after the check box.
    for (QRadioButton* r : {gif_, bmp_, emf_, jpg_, png_, pdf_}) formate->addWidget(r);
    auto* alle = new QHBoxLayout; // owned by the format layout
    alle->addSpacing(20);
    alle->addWidget(alleBlaetter_);
    formate->addLayout(alle);
    formate->addWidget(svg_);

    bereich_ = new QGroupBox(Tr3(texte::kExportBereich), this); // owned by the dialog
    elemente_ = Radio(bereich_, "RB_Elemente", texte::kExportElemente);
    blatt_ = Radio(bereich_, "RB_GanzesBlatt", texte::kExportGanzesBlatt);
    elemente_->setChecked(true);
    auto* bereiche = new QVBoxLayout(bereich_); // owned by the group
    bereiche->addWidget(elemente_);
    bereiche->addWidget(blatt_);

    farbGruppe_ = new QGroupBox(Tr3(texte::kExportFarbeGruppe), this);
    farbe_ = Radio(farbGruppe_, "RB_Farbe", texte::kExportFarbe);
    sw_ = Radio(farbGruppe_, "RB_SW", texte::kExportSW);
    sw_->setChecked(true);
    auto* farben = new QVBoxLayout(farbGruppe_); // owned by the group
    farben->addWidget(farbe_);
    farben->addWidget(sw_);

    aufloesung_ = new QGroupBox(Tr3(texte::kExportAufloesungGruppe), this);
    trackBar_ = Benannt<QSlider>(aufloesung_, "TrackBar");
    trackBar_->setOrientation(Qt::Horizontal);
    // Resolution is 20 to 300 dpi, with a tick every 20 and a start value of 150.
    trackBar_->setRange(20, 300);
    trackBar_->setTickInterval(20);
    trackBar_->setTickPosition(QSlider::TicksBelow);
    trackBar_->setValue(150);
    trackBar_->setAccessibleName(Tr3(texte::kExportDpi));
    original_ = Benannt<QLabel>(aufloesung_, "L_OriginalWert");
    dpi_ = Benannt<QLabel>(aufloesung_, "L_DpiWert");
    pixel_ = Benannt<QLabel>(aufloesung_, "L_PixelWert");
    speicher_ = Benannt<QLabel>(aufloesung_, "L_SpeicherWert");
    // The memory title is kept as a member so Freigeben can grey it out for every format except
    // BMP.
    speicherTitel_ = Titel(aufloesung_, "L_Speicher", texte::kExportSpeicher);
    auto* werte = new QGridLayout(aufloesung_); // owned by the group
    werte->addWidget(trackBar_, 0, 0, 1, 2);
    werte->addWidget(Titel(aufloesung_, "L_Original", texte::kExportOriginal), 1, 0);
    werte->addWidget(original_, 1, 1);
    werte->addWidget(Titel(aufloesung_, "L_Dpi", texte::kExportDpi), 2, 0);
    werte->addWidget(dpi_, 2, 1);
    werte->addWidget(Titel(aufloesung_, "L_Pixel", texte::kExportPixel), 3, 0);
    werte->addWidget(pixel_, 3, 1);
    werte->addWidget(speicherTitel_, 4, 0);
    werte->addWidget(speicher_, 4, 1);

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    for (QRadioButton* r : {gif_, bmp_, emf_, jpg_, png_, pdf_, svg_})
        connect(r, &QRadioButton::toggled, this, [this](bool an) {
            if (an) Freigeben();
        });
    // elemente_ and blatt_ are the only area choices, so blatt_'s toggle covers both directions;
    // sw_ does the same for colour.
    connect(blatt_, &QRadioButton::toggled, this, [this] { Berechnen(); });
    connect(sw_, &QRadioButton::toggled, this, [this] { Berechnen(); });
    connect(trackBar_, &QSlider::valueChanged, this, [this] { Berechnen(); });

    auto* links = new QVBoxLayout; // owned by the outer layout
    links->addWidget(formatGruppe);
    links->addWidget(farbGruppe_);
    links->addWidget(bereich_);
    links->addStretch();
    auto* oben = new QHBoxLayout; // owned by the outer layout
    oben->addLayout(links);
    oben->addWidget(aufloesung_);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addLayout(oben);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    // With a fixed size constraint the dialog resizes itself as Freigeben shows or hides the value
    // labels.
    aussen->setSizeConstraint(QLayout::SetFixedSize);
    // Runs after all widgets and connections exist. It applies the enabling for the preset GIF and
    // computes the values from the 8 mm defaults.
    Freigeben();
    HilfeAnbieten(this, 5900);
}

void TExportDlg::SetzeGroesse(double breiteMM, double hoeheMM, double blattBreiteMM,
                              double blattHoeheMM) {
    breiteMM_ = breiteMM;
    hoeheMM_ = hoeheMM;
    // A page size of 0 or less falls back to the drawing. For example, SetzeGroesse(120, 80) makes
    // the whole page 120 x 80 as well.
    blattBreiteMM_ = blattBreiteMM > 0 ? blattBreiteMM : breiteMM;
    blattHoeheMM_ = blattHoeheMM > 0 ? blattHoeheMM : hoeheMM;
    Freigeben();
}

TExportFormat TExportDlg::Format() const {
    // GIF is not in the table because it is the fallback after the loop.
    const std::pair<QRadioButton*, TExportFormat> knoepfe[] = {
        {bmp_, TExportFormat::Bmp}, {emf_, TExportFormat::Emf}, {jpg_, TExportFormat::Jpg},
        {png_, TExportFormat::Png}, {pdf_, TExportFormat::Pdf}, {svg_, TExportFormat::Svg}};
    for (const auto& [knopf, format] : knoepfe)
        if (knopf->isChecked()) return format;
    return TExportFormat::Gif;
}

bool TExportDlg::GanzesBlatt() const {
    // PDF and SVG always show the page, EMF always the elements.
    const TExportFormat f = Format();
    if (f == TExportFormat::Pdf || f == TExportFormat::Svg) return true;
    return f != TExportFormat::Emf && blatt_->isChecked();
}

bool TExportDlg::SchwarzWeiss() const {
    return sw_->isChecked();
}

int TExportDlg::Dpi() const {
    return trackBar_->value();
}

TExportAuftrag TExportDlg::Auftrag() const {
    TExportAuftrag a;
    a.Format = Format();
    a.Dpi = Dpi();
    // Black and white reaches the order only for BMP, whatever state sw_ holds.
    a.SchwarzWeiss = a.Format == TExportFormat::Bmp && SchwarzWeiss();
    a.GanzesBlatt = GanzesBlatt();
    // All pages applies only to PDF, even if the check box stayed checked from an earlier PDF
    // choice.
    a.AlleBlaetter = a.Format == TExportFormat::Pdf && alleBlaetter_->isChecked();
    return a;
}

void TExportDlg::Freigeben() {
    const TExportFormat f = Format();
    // Only a BMP may be black and white; the others are made in colour.
    if (f != TExportFormat::Bmp) farbe_->setChecked(true);
    farbGruppe_->setEnabled(f == TExportFormat::Bmp);
    // Vector formats have no resolution; only pictures choose their area.
    const bool raster = IstRasterFormat(f);
    aufloesung_->setEnabled(raster);
    bereich_->setEnabled(raster);
    alleBlaetter_->setEnabled(f == TExportFormat::Pdf);
    speicherTitel_->setEnabled(f == TExportFormat::Bmp);
    // The value labels are hidden for non-raster formats, but Berechnen still fills them and
    // updates the pixel sizes.
    for (QLabel* wert : {original_, dpi_, pixel_, speicher_}) wert->setVisible(raster);
    Berechnen();
}

void TExportDlg::Berechnen() {
    const int d = Dpi();
    // GanzesBlatt already forces the page for PDF and SVG and the elements for EMF, whatever the
    // area buttons say.
    const bool blatt = GanzesBlatt();
    const double b = blatt ? blattBreiteMM_ : breiteMM_;
    const double h = blatt ? blattHoeheMM_ : hoeheMM_;
    // PixelBreite and PixelHoehe return these two values after the dialog closes.
    pixelB_ = ExportPixel(d, b);
    pixelH_ = ExportPixel(d, h);
    // One decimal each: a 210 by 297 page shows "210.0 mm x 297.0 mm".
    original_->setText(QStringLiteral("%1 mm x %2 mm").arg(b, 0, 'f', 1).arg(h, 0, 'f', 1));
    dpi_->setText(QStringLiteral("%1 dpi").arg(d));
    pixel_->setText(QStringLiteral("%1 x %2").arg(pixelB_).arg(pixelH_));
    if (Format() == TExportFormat::Bmp) {
        // speicherKB_ changes only while BMP is chosen. For other formats it keeps the last BMP
        // value, which is why accept checks the format first.
        speicherKB_ = ExportSpeicherKB(pixelB_, pixelH_, SchwarzWeiss());
        speicher_->setText(QStringLiteral("%1 kB").arg(speicherKB_));
    } else {
        speicher_->setText(QStringLiteral("-"));
    }
}

void TExportDlg::accept() {
    // The comparison is strict, so exactly 25000 kB does not ask. For a BMP of 30000 kB, answering
    // no returns without closing, so the user can lower the dpi.
    if (Format() == TExportFormat::Bmp && speicherKB_ > kGrosseBitmapKB &&
        !rueckfragen_.Frage(Tr3(texte::kExportGrosseBitmap)))
        return;
    QDialog::accept();
}

} // namespace torvi
