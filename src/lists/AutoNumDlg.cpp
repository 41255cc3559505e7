// The page choice and the renumbering order dialogs.
#include "lists/AutoNumDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "text/DialogTexte.h"
#include "text/ListenTexte.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace torvi {

TAutoNumDlg::TAutoNumDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TAutoNumDlg");
    auto* gruppe = Benannt<QGroupBox>(this, "GroupBox1");
    gruppe->setTitle(Tr3(texte::kBlaetterAuswaehlen));
    seiten_ = Benannt<QListWidget>(gruppe, "LB_Seiten");
    // MultiSelection toggles a row on each click without a modifier key, so pages can be picked
    // one by one.
    seiten_->setSelectionMode(QAbstractItemView::MultiSelection);
    seiten_->setAccessibleName(Tr3(texte::kBlaetterAuswaehlen));
    bild_ = Benannt<QLabel>(this, "Image1");
    auto* alle = Knopf(gruppe, "B_Alle", texte::kAlleAuswaehlen);
    auto* keine = Knopf(gruppe, "B_Keine", texte::kAuswahlEntfernen);
    // The select-all and select-none buttons act directly on the list; no state of their own is
    // kept.
    connect(alle, &QPushButton::clicked, seiten_, &QListWidget::selectAll);
    connect(keine, &QPushButton::clicked, seiten_, &QListWidget::clearSelection);
    auto* innen = new QVBoxLayout(gruppe); // owned by the group
    innen->addWidget(seiten_);
    innen->addLayout(KnopfZeile({keine}, {alle}));

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* oben = new QHBoxLayout; // owned by the outer layout
    oben->addWidget(bild_, 0, Qt::AlignTop);
    oben->addWidget(gruppe, 1);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addLayout(oben);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
}

// Refills the list for each run. Only `aktiv` is preselected, and only when it names a row; -1
// selects nothing.
void TAutoNumDlg::Vorbereiten(const TText3& titel, const QPixmap& bild, const QStringList& seiten,
                              int aktiv) {
    setWindowTitle(Tr3(titel));
    bild_->setPixmap(bild);
    seiten_->clear();
    seiten_->addItems(seiten);
    if (aktiv >= 0 && aktiv < seiten_->count()) seiten_->item(aktiv)->setSelected(true);
}

// Selected row indices in ascending order, whatever the order of the clicks.
std::vector<int> TAutoNumDlg::Gewaehlt() const {
    std::vector<int> out;
    for (int i = 0; i < seiten_->count(); ++i)
        if (seiten_->item(i)->isSelected()) out.push_back(i);
    return out;
}

// nullopt only on cancel. An accepted dialog may still return an empty vector when no page was
// selected.
std::optional<std::vector<int>> TAutoNumDlg::Auswahl(const TText3& titel, const QPixmap& bild,
                                                     const QStringList& seiten, int aktiv) {
    Vorbereiten(titel, bild, seiten, aktiv);
    if (exec() != QDialog::Accepted) return std::nullopt;
    return Gewaehlt();
}

TAutoNum2Dlg::TAutoNum2Dlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TAutoNum2Dlg");
    setWindowTitle(Tr3(texte::kBauteilnumerierung));
    auto* sortierung = Benannt<QGroupBox>(this, "GroupBox1");
    sortierung->setTitle(Tr3(texte::kGeometrischeSortierung));
    // Each sorting button refreshes whether the grid group is enabled. The three buttons share a
    // parent, so they are exclusive.
    auto radio = [&](const char* name, const TText3& text) {
        auto* r = Benannt<QRadioButton>(sortierung, name);
        r->setText(Tr3(text));
        connect(r, &QRadioButton::toggled, this, [this] { Freigeben(); });
        return r;
    };
    keine_ = radio("RB_Keine", texte::kKeineSortierung);
    hoch_ = radio("RB_Hoch", texte::kSpaltenweise);
    links_ = radio("RB_Links", texte::kZeilenweise);
    auto* s = new QVBoxLayout(sortierung); // owned by the group
    for (QRadioButton* r : {keine_, hoch_, links_}) s->addWidget(r);

    rasterGruppe_ = Benannt<QGroupBox>(this, "GB_Raster");
    rasterGruppe_->setTitle(Tr3(texte::kGeometrischesRaster));
    raster_ = Benannt<QSpinBox>(rasterGruppe_, "SE_Raster");
    // The box shows millimetres from 5 to 50; the stored raster is ten times the shown value.
    raster_->setRange(5, 50);
    raster_->setAccessibleName(Tr3(texte::kGeometrischesRaster));
    auto* einheit = Benannt<QLabel>(rasterGruppe_, "L_mm");
    einheit->setText(Tr3(texte::kMmEinheit));
    auto* r = new QHBoxLayout(rasterGruppe_); // owned by the group
    r->addWidget(raster_);
    r->addWidget(einheit);
    r->addStretch(1);

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(sortierung);
    aussen->addWidget(rasterGruppe_);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    // Defaults: no sorting and a raster of 100, shown as 10, with the grid disabled.
    Vorbereiten(0, 100);
    HilfeAnbieten(this, 5600);
}

void TAutoNum2Dlg::Vorbereiten(uint8_t modus, int32_t raster) {
    (modus == 1 ? hoch_ : modus == 2 ? links_ : keine_)->setChecked(true);
    // The stored value is divided by 10 and clamped. Examples: 100 gives 10, 30 gives 5, and 999
    // gives 99, which is clamped to 50.
    raster_->setValue(std::clamp(raster / 10, 5, 50));
    // Called directly because setChecked emits no toggle when the button is already checked, for
    // example on a second call with the same mode.
    Freigeben();
}

uint8_t TAutoNum2Dlg::Modus() const {
    // The inverse of the mapping in Vorbereiten: hoch_ gives 1, links_ gives 2, and otherwise the
    // result is 0.
    return hoch_->isChecked() ? 1 : links_->isChecked() ? 2 : 0;
}

int32_t TAutoNum2Dlg::Raster() const {
    // Back to stored units: 10 becomes 100. A raster that is not a multiple of 10 loses its
    // remainder on a round trip, e.g. 125 becomes 12 and then 120.
    return raster_->value() * 10;
}

void TAutoNum2Dlg::Freigeben() {
    // The grid matters only with geometric sorting, so it is disabled while "no sorting" is
    // chosen.
    rasterGruppe_->setEnabled(!keine_->isChecked());
}

} // namespace torvi
