// The page set-up dialog: the format list, the size fields and their orientation swap.
#include "dialogs/BlattEinrichtenDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "editor/Editor.h"
#include "text/DialogTexte.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace torvi {

// The entry's index is both the combo box index and TBlattMasse::Papierformat. Entry 0, "Frei",
// has no size. Every other entry stores its short side in millimetres, and LangeSeite derives the
// long side.
const std::array<TPapierformat, 9> kPapierformate{{{"Frei", 0},
                                                   {"A3", 297},
                                                   {"A4", 210},
                                                   {"A5", 148},
                                                   {"B4", 250},
                                                   {"B5", 176},
                                                   {"C3", 324},
                                                   {"C4", 229},
                                                   {"C5", 162}}};

// The long side is the short side times √2, rounded to the nearest millimetre. Example: 210 gives
// 296.98, so 297; 297 gives 420.02, so 420.
int32_t LangeSeite(int32_t kurzeSeite) {
    return int32_t(std::lround(kurzeSeite * std::sqrt(2.0)));
}

namespace {
QSpinBox* MillimeterFeld(QWidget* parent, const char* name) {
    auto* f = Benannt<QSpinBox>(parent, name);
    // Every size field takes only kMinMM..kMaxMM.
    f->setRange(TBlattEinrichten_Dlg::kMinMM, TBlattEinrichten_Dlg::kMaxMM);
    return f;
}

QLabel* Beschriftung(QWidget* parent, const TText3& text, QWidget* buddy) {
    auto* l = new QLabel(Tr3(text), parent); // owned by parent
    l->setBuddy(buddy);
    return l;
}

QGroupBox* Gruppe(QWidget* parent, const TText3& titel) {
    return new QGroupBox(Tr3(titel), parent); // owned by parent
}
} // namespace

TBlattEinrichten_Dlg::TBlattEinrichten_Dlg(const TBlattMasse& m, QWidget* parent)
    : QDialog(parent), breiteMM_(m.BreiteMM), hoeheMM_(m.HoeheMM), hochGemerkt_(m.Hochformat) {
    setObjectName("TBlattEinrichten_Dlg");
    setWindowTitle(Tr3(texte::kBlattEinrichtenTitel));

    auto* formatGruppe = Gruppe(this, texte::kBlattformat);
    format_ = Benannt<QComboBox>(formatGruppe, "CB_Format");
    for (const TPapierformat& p : kPapierformate) format_->addItem(QString::fromLatin1(p.Text));
    // A stored format index beyond the table falls back to "Frei".
    format_->setCurrentIndex(m.Papierformat < kPapierformate.size() ? m.Papierformat : 0);
    breite_ = MillimeterFeld(formatGruppe, "SE_Breite");
    hoehe_ = MillimeterFeld(formatGruppe, "SE_Hoehe");
    ZeigeGroesse();
    auto* formatRaster = new QGridLayout(formatGruppe); // owned by the group
    formatRaster->addWidget(Beschriftung(formatGruppe, texte::kFormatDoppelpunkt, format_), 0, 0);
    formatRaster->addWidget(format_, 0, 1);
    formatRaster->addWidget(Beschriftung(formatGruppe, texte::kBreite, breite_), 1, 0);
    formatRaster->addWidget(breite_, 1, 1);
    formatRaster->addWidget(new QLabel(Tr3(texte::kMillimeter), formatGruppe), 1, 2);
    formatRaster->addWidget(Beschriftung(formatGruppe, texte::kHoehe, hoehe_), 2, 0);
    formatRaster->addWidget(hoehe_, 2, 1);
    formatRaster->addWidget(new QLabel(Tr3(texte::kMillimeter), formatGruppe), 2, 2);

    auto* ausrichtung = Gruppe(this, texte::kAusrichtung);
    hoch_ = Benannt<QRadioButton>(ausrichtung, "RB_Hoch");
    hoch_->setText(Tr3(texte::kHochformat));
    quer_ = Benannt<QRadioButton>(ausrichtung, "RB_Quer");
    quer_->setText(Tr3(texte::kQuerformat));
    (m.Hochformat ? hoch_ : quer_)->setChecked(true);
    auto* ausrichtungSpalte = new QVBoxLayout(ausrichtung); // owned by the group
    ausrichtungSpalte->addWidget(hoch_);
    ausrichtungSpalte->addWidget(quer_);
    ausrichtungSpalte->addStretch(1);

    auto* nameGruppe = Gruppe(this, texte::kBlattname);
    name_ = Benannt<QLineEdit>(nameGruppe, "E_Name");
    name_->setMaxLength(kMaxName);
    name_->setText(m.BlattName);
    (new QVBoxLayout(nameGruppe))->addWidget(name_); // owned by the group

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Connected only after all initial values are set, so building the dialog runs none of the
    // handlers.
    connect(format_, &QComboBox::currentIndexChanged, this, [this](int i) { FormatGewaehlt(i); });
    connect(breite_, &QSpinBox::valueChanged, this, [this] { GroesseEingegeben(); });
    connect(hoehe_, &QSpinBox::valueChanged, this, [this] { GroesseEingegeben(); });
    // Only hoch_ is connected. hoch_ and quer_ share a parent, so they are exclusive and each
    // switch toggles hoch_ once.
    connect(hoch_, &QRadioButton::toggled, this, [this] { AusrichtungGeklickt(); });

    auto* oben = new QHBoxLayout; // owned by the dialog's layout
    oben->addWidget(formatGruppe, 1);
    oben->addWidget(ausrichtung);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addLayout(oben);
    aussen->addWidget(nameGruppe);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    aussen->setSizeConstraint(QLayout::SetFixedSize);
    HilfeAnbieten(this, 1400);
}

// The blockers stop GroesseEingegeben from running on these programmatic values. Otherwise it
// would reset the format to "Frei" right after a format was chosen.
void TBlattEinrichten_Dlg::ZeigeGroesse() {
    const QSignalBlocker b1(breite_);
    const QSignalBlocker b2(hoehe_);
    breite_->setValue(breiteMM_);
    hoehe_->setValue(hoeheMM_);
}

// Example, A4 (index 2): a = 210 and b = 297. Portrait gives 210 × 297; landscape gives 297 × 210.
void TBlattEinrichten_Dlg::FormatGewaehlt(int index) {
    // The free format has no size of its own: the current size stays, ready to be edited.
    if (index <= 0 || index >= int(kPapierformate.size())) return;
    const int32_t a = kPapierformate[size_t(index)].KurzeSeite;
    const int32_t b = LangeSeite(a);
    breiteMM_ = hoch_->isChecked() ? a : b;
    hoeheMM_ = hoch_->isChecked() ? b : a;
    ZeigeGroesse();
}

// Any typed size means a custom size, so the list moves to "Frei". The blocker keeps that from
// running FormatGewaehlt, which would ignore index 0 anyway.
void TBlattEinrichten_Dlg::GroesseEingegeben() {
    breiteMM_ = breite_->value();
    hoeheMM_ = hoehe_->value();
    const QSignalBlocker b(format_);
    format_->setCurrentIndex(0);
}

// Width and height swap only when the orientation differs from the remembered one, so the shown
// size follows portrait or landscape.
void TBlattEinrichten_Dlg::AusrichtungGeklickt() {
    if (hoch_->isChecked() == hochGemerkt_) return;
    std::swap(breiteMM_, hoeheMM_);
    ZeigeGroesse();
    hochGemerkt_ = hoch_->isChecked();
}

// Returns the format index, the sizes as the members hold them, the orientation and the page name,
// in TBlattMasse order.
TBlattMasse TBlattEinrichten_Dlg::Masse() const {
    return {uint8_t(format_->currentIndex()), breiteMM_, hoeheMM_, hoch_->isChecked(),
            name_->text()};
}

void TBlattEinrichten_Dlg::showEvent(QShowEvent* e) {
    // Focus is set after the base class has shown the dialog, so the page name edit receives it.
    QDialog::showEvent(e);
    name_->setFocus();
}

} // namespace torvi
