// The autosave dialog: the check box, its explanation (a click on it toggles the box) and the
// interval, which is only open while autosave is on.
#include "dialogs/AutoSaveDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "text/DialogTexte.h"
#include "text/EinstellungsTexte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace torvi {

namespace {

// The explanation beside the box: clicking it toggles the box, as a caption would.
class TKlickText : public QLabel {
public:
    // The box is not owned here; the dialog creates both the box and this label in the same group
    // box.
    TKlickText(QCheckBox* box, QWidget* parent) : QLabel(parent), box_(box) {}

protected:
    // A left-button release toggles the box, whose toggled signal then enables or disables the
    // interval; the label's own handling still runs.
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) box_->toggle();
        QLabel::mouseReleaseEvent(e);
    }

private:
    QCheckBox* box_;
};

// Milliseconds per minute: the interval is shown in minutes and passed in and out in milliseconds.
constexpr int kMinute = 60000;

} // namespace

TAutoSaveDlg::TAutoSaveDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TAutoSaveDlg");
    setWindowTitle(Tr3(texte::kAutoSaveTitel));
    auto* gruppe = new QGroupBox(Tr3(texte::kOptionen), this);
    an_ = Benannt<QCheckBox>(gruppe, "RB_AutoSave");
    an_->setAccessibleName(Tr3(texte::kAutoSaveTitel));
    erklaerung_ = new TKlickText(an_, gruppe);
    erklaerung_->setObjectName("L_AutoSave");
    erklaerung_->setText(Tr3(texte::kAutoSaveErklaerung));
    erklaerung_->setWordWrap(true);
    zyklusLabel_ = Benannt<QLabel>(gruppe, "L_Zyklus");
    zyklusLabel_->setText(Tr3(texte::kSpeicherzyklus));
    zyklus_ = Benannt<QSpinBox>(gruppe, "SE_Zyklus");
    // The interval is 1 to 60 minutes.
    zyklus_->setRange(1, 60);
    zyklus_->setSuffix(QStringLiteral(" min"));
    zyklus_->setAccessibleName(Tr3(texte::kSpeicherzyklus));
    // The label's shortcut moves focus to the spin box.
    zyklusLabel_->setBuddy(zyklus_);

    auto* raster = new QGridLayout(gruppe);
    // Top alignment keeps the box beside the first line of the wrapped explanation.
    raster->addWidget(an_, 0, 0, Qt::AlignTop);
    raster->addWidget(erklaerung_, 0, 1, 1, 2);
    raster->addWidget(zyklusLabel_, 1, 1);
    raster->addWidget(zyklus_, 1, 2);
    // Column 1 takes the spare width, so the spin box keeps its natural size.
    raster->setColumnStretch(1, 1);

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Keeps the interval's enabled state in step with the box.
    connect(an_, &QCheckBox::toggled, this, [this] { Freigeben(); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(gruppe);
    spalte->addLayout(knoepfe);
    setMinimumWidth(360);
    // The box starts unchecked, so the interval stays disabled until Fuellen sets it.
    Freigeben();
    HilfeAnbieten(this, 6200);
}

void TAutoSaveDlg::Fuellen(bool an, int intervallMs) {
    an_->setChecked(an);
    // Whole minutes, truncated and clamped: 90000 ms gives 1, 0 gives 1, and two hours give 60.
    zyklus_->setValue(std::clamp(intervallMs / kMinute, 1, 60));
    // setChecked emits toggled only on a change, so the enabled state is set explicitly here.
    Freigeben();
}

bool TAutoSaveDlg::An() const {
    return an_->isChecked();
}

int TAutoSaveDlg::IntervallMs() const {
    // Gives whole minutes back: 90000 ms passed to Fuellen reads back as 60000.
    return zyklus_->value() * kMinute;
}

void TAutoSaveDlg::Freigeben() {
    zyklus_->setEnabled(an_->isChecked());
    zyklusLabel_->setEnabled(an_->isChecked());
}

} // namespace torvi
