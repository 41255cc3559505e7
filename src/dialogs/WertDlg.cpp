// The value dialog of a dropped component.
#include "dialogs/WertDlg.h"

#include "dialogs/DialogBausteine.h"
#include "text/ZeichnenTexte.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace torvi {

namespace {
// Only the German caption exists; the other languages show it too.
constexpr TText3 kWertTitel{"Automatische Werteingabe", "Automatische Werteingabe",
                            "Automatische Werteingabe"};
} // namespace

// A single line edit above the OK and Cancel row; the caption doubles as the edit's accessible
// name.
TWertDlg::TWertDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TWertDlg");
    setWindowTitle(Tr3(kWertTitel));
    wert_ = Benannt<QLineEdit>(this, "Wert");
    wert_->setAccessibleName(Tr3(kWertTitel));
    auto* ok = Knopf(this, "OKBtn", texte::kWertOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kWertAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(wert_);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    setMinimumWidth(240);
}

// The edit is preset with wert; closing by Cancel, Escape or the window's close button yields
// nullopt, and OK yields the edited text unchanged.
std::optional<QString> TWertDlg::Frage(const QString& wert) {
    wert_->setText(wert);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return wert_->text();
}

// Focus and full selection on every showing, so typing replaces the preset value instead of adding
// to it.
void TWertDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    wert_->setFocus();
    wert_->selectAll();
}

} // namespace torvi
