// The pen width dialog: the two choices, each enabling its own field.
#include "dialogs/StrichstaerkeDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace torvi {

TStrichstaerkeDlg::TStrichstaerkeDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("StrichstaerkeDlg");
    setWindowTitle(Tr3(texte::kStrichstaerkeTitel));
    auto* gruppe = new QGroupBox(Tr3(texte::kNeueStrichstaerke), this);
    fest_ = Benannt<QRadioButton>(gruppe, "RB_Fest");
    fest_->setText(Tr3(texte::kFesterWert));
    prozentual_ = Benannt<QRadioButton>(gruppe, "RB_Prozent");
    prozentual_->setText(Tr3(texte::kProzentual));
    breite_ = Benannt<QSpinBox>(gruppe, "SE_Breite");
    // The fixed width accepts 0 to 1000, and SetzeWerte clamps any value outside this range to its
    // nearest end.
    breite_->setRange(0, 1000);
    breite_->setAccessibleName(Tr3(texte::kFesterWert));
    prozent_ = Benannt<QSpinBox>(gruppe, "SE_Prozent");
    // The percentage starts at 5, so a stored 0 would show, and come back from Werte, as 5.
    prozent_->setRange(5, 1000);
    prozent_->setAccessibleName(Tr3(texte::kProzentual));
    auto* g = new QGridLayout(gruppe);
    g->addWidget(fest_, 0, 0, 1, 3);
    g->addWidget(breite_, 1, 1);
    g->addWidget(new QLabel(Tr3(texte::kEinheitZehntelMM), gruppe), 1, 2);
    g->addWidget(prozentual_, 2, 0, 1, 3);
    g->addWidget(prozent_, 3, 1);
    g->addWidget(new QLabel(Tr3(texte::kProzent), gruppe), 3, 2);
    // Column 0 stays empty below the radio buttons, and its minimum width indents each field
    // beneath its own choice.
    g->setColumnMinimumWidth(0, 16);
    // Only fest_ is connected: the two radio buttons share a parent and are auto-exclusive, so
    // choosing prozentual_ unchecks fest_, which emits toggled as well.
    connect(fest_, &QRadioButton::toggled, this, [this] { Freigaben(); });

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(gruppe);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    // A value-initialised TStrichstaerke sets a choice, both fields and the enabled state, so a
    // fresh dialog is consistent before the caller passes its own values.
    SetzeWerte({});
    HilfeAnbieten(this, 3000);
}

void TStrichstaerkeDlg::Freigaben() {
    // Exactly one of the two fields is enabled, and which one follows fest_.
    breite_->setEnabled(fest_->isChecked());
    prozent_->setEnabled(!fest_->isChecked());
}

TStrichstaerke TStrichstaerkeDlg::Werte() const {
    // Both numbers are returned whichever choice is active; the fest flag tells the caller which
    // of them counts.
    return {fest_->isChecked(), breite_->value(), prozent_->value()};
}

void TStrichstaerkeDlg::SetzeWerte(const TStrichstaerke& w) {
    (w.fest ? fest_ : prozentual_)->setChecked(true);
    breite_->setValue(w.breite);
    prozent_->setValue(w.prozent);
    // setChecked emits toggled only when the state changes, so this explicit call keeps the
    // enabled fields right even when the choice stays the same.
    Freigaben();
}

} // namespace torvi
