// The insert-page dialog: its choice, the enabling of the page field and the target index.
#include "dialogs/BlattEinfuegenDlg.h"

#include "dialogs/DialogBausteine.h"
#include "text/DialogTexte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace torvi {

namespace {
// A radio button with a fixed object name and translated caption, owned by parent.
QRadioButton* Radio(QWidget* parent, const char* name, const TText3& text) {
    auto* r = Benannt<QRadioButton>(parent, name);
    r->setText(Tr3(text));
    return r;
}
} // namespace

TBlattEinfuegenDlg::TBlattEinfuegenDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TBlattEinfuegenDlg");
    setWindowTitle(Tr3(texte::kBlattEinfuegenTitel));

    auto* gruppe = new QGroupBox(Tr3(texte::kPosition), this); // owned by the dialog
    anfang_ = Radio(gruppe, "RB_Anfang", texte::kErstesBlatt);
    ende_ = Radio(gruppe, "RB_Ende", texte::kLetztesBlatt);
    vor_ = Radio(gruppe, "RB_Vor", texte::kVor);
    nach_ = Radio(gruppe, "RB_Nach", texte::kNach);
    blattLabel_ = Benannt<QLabel>(gruppe, "L_Blatt");
    blattLabel_->setText(Tr3(texte::kBlattDoppelpunkt));
    blatt_ = Benannt<QSpinBox>(gruppe, "SE_Blatt");
    // Pages count from 1. The maximum is set by Vorbereiten before each use.
    blatt_->setMinimum(1);
    blattLabel_->setBuddy(blatt_);
    // Appending at the end is the initial choice. Later choices stay, because the dialog object is
    // kept.
    ende_->setChecked(true);

    // Before and after name a page, so they share a row with the page field.
    auto* raster = new QGridLayout(gruppe); // owned by the group
    raster->addWidget(anfang_, 0, 0, 1, 2);
    raster->addWidget(ende_, 1, 0, 1, 2);
    raster->addWidget(vor_, 2, 0);
    raster->addWidget(nach_, 2, 1);
    raster->addWidget(blattLabel_, 2, 2, Qt::AlignRight);
    raster->addWidget(blatt_, 2, 3);
    raster->setColumnMinimumWidth(2, 40);
    blatt_->setMinimumWidth(60);

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // toggled fires for the button being unchecked as well as the one being checked. Freigeben
    // recomputes from all four states.
    for (QRadioButton* r : {anfang_, ende_, vor_, nach_})
        connect(r, &QRadioButton::toggled, this, [this] { Freigeben(); });
    // Sets the initial state: with "last page" checked, the page label and field start disabled.
    Freigeben();

    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(gruppe);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    aussen->setSizeConstraint(QLayout::SetFixedSize);
}

void TBlattEinfuegenDlg::Freigeben() {
    const bool mitBlatt = vor_->isChecked() || nach_->isChecked();
    blattLabel_->setEnabled(mitBlatt);
    blatt_->setEnabled(mitBlatt);
}

// The maximum is at least 1, so a project without pages still has the valid range 1..1. Example: 5
// pages with index 2 active gives a field of 3 within 1..5. Values out of range are clamped by the
// spin box.
void TBlattEinfuegenDlg::Vorbereiten(int seitenAnzahl, int aktiverIndex) {
    blatt_->setMaximum(std::max(1, seitenAnzahl));
    blatt_->setValue(aktiverIndex + 1);
}

// Starts at the end (seitenAnzahl) for "last page". Example with 5 pages and field 3: first gives
// 0, before gives 2, after gives 3, last gives 5. The clamp keeps the result within
// 0..seitenAnzahl and never below 0.
int TBlattEinfuegenDlg::Zielindex(int seitenAnzahl) const {
    int ziel = seitenAnzahl;
    if (anfang_->isChecked()) ziel = 0;
    if (vor_->isChecked()) ziel = blatt_->value() - 1;
    if (nach_->isChecked()) ziel = blatt_->value();
    return std::clamp(ziel, 0, std::max(0, seitenAnzahl));
}

// Prepares the page field, runs the dialog modally, and reads the choice only when OK closed it.
std::optional<int> TBlattEinfuegenDlg::BlattPosition(int seitenAnzahl, int aktiverIndex) {
    Vorbereiten(seitenAnzahl, aktiverIndex);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Zielindex(seitenAnzahl);
}

} // namespace torvi
