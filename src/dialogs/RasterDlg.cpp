// The grid dialog.
#include "dialogs/RasterDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "text/ZeichnenTexte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <limits>

namespace torvi {

TRasterDlg::TRasterDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TRasterDlg");
    setWindowTitle(Tr3(texte::kRasterTitel));
    auto* gruppe = new QGroupBox(Tr3(texte::kRasterGruppe), this); // owned by the dialog
    auto* weite = Benannt<QLabel>(gruppe, "L_Rasterweite");
    weite->setText(Tr3(texte::kRasterweite));
    raster_ = Benannt<QSpinBox>(gruppe, "SE_Raster");
    // The lower bound 1 keeps the grid step positive, and the upper bound is the largest int, so
    // the spin box sets no practical maximum; Setze with Raster 0 shows 1 because QSpinBox clamps
    // to its range.
    raster_->setRange(1, std::numeric_limits<int>::max());
    // The buddy lets the label's mnemonic move keyboard focus to the grid step field.
    weite->setBuddy(raster_);
    sichtbar_ = Benannt<QCheckBox>(gruppe, "CB_RasterSichtbar");
    sichtbar_->setText(Tr3(texte::kRasterSichtbar));
    kontrast_ = Benannt<QCheckBox>(gruppe, "CB_Kontrast");
    kontrast_->setText(Tr3(texte::kRasterKontrast));
    auto* raster = new QGridLayout(gruppe); // owned by the group
    raster->addWidget(weite, 0, 0);
    raster->addWidget(raster_, 0, 1);
    raster->addWidget(sichtbar_, 1, 0, 1, 2);
    raster->addWidget(kontrast_, 2, 0, 1, 2);

    auto* ok = Knopf(this, "OKBtn", texte::kWertOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kWertAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(gruppe);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    // SetFixedSize gives the dialog exactly its layout's size hint, so the user cannot resize it.
    aussen->setSizeConstraint(QLayout::SetFixedSize);
    HilfeAnbieten(this, 1500);
}

void TRasterDlg::Setze(const TRasterWerte& w) {
    raster_->setValue(w.Raster);
    sichtbar_->setChecked(w.Sichtbar);
    kontrast_->setChecked(w.Kontrast);
}

TRasterWerte TRasterDlg::Werte() const {
    // The braced values follow the member order of TRasterWerte: Raster, then Sichtbar, then
    // Kontrast.
    return {raster_->value(), sichtbar_->isChecked(), kontrast_->isChecked()};
}

bool TRasterDlg::Bearbeiten(TRasterWerte& w) {
    // The controls are filled from w first, and w is overwritten only when the dialog is accepted,
    // so Cancel or Escape leaves the caller's values as they were.
    Setze(w);
    if (exec() != QDialog::Accepted) return false;
    w = Werte();
    return true;
}

void TRasterDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Focus is set after the base handler, so the grid step field gets keyboard focus each time
    // the dialog appears.
    raster_->setFocus();
}

} // namespace torvi
