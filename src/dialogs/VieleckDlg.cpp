// The special-shape dialog.
#include "dialogs/VieleckDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "text/ZeichnenTexte.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace torvi {
namespace {

// Builds one numeric row of a page: a spin box limited to von..bis, given the object name it is
// looked up by, with the caption serving both as the row's label and as the box's accessible name.
QSpinBox* Zahl(QWidget* seite, QFormLayout* form, const char* name, const TText3& text, int von,
               int bis) {
    auto* s = Benannt<QSpinBox>(seite, name);
    s->setRange(von, bis);
    s->setAccessibleName(Tr3(text));
    form->addRow(Tr3(text), s);
    return s;
}

// Builds a radio button or check box of type W as a full-width form row; its caption sits on the
// button itself, so the row has no separate label.
template <class W>
W* Schalter(QWidget* seite, QFormLayout* form, const char* name, const TText3& text) {
    auto* w = Benannt<W>(seite, name);
    w->setText(Tr3(text));
    form->addRow(w);
    return w;
}

} // namespace

// The pages are added in the order polygon, star, table, sine curve, so tab index 0..3 is the
// Seite value that Form reads and Setze restores.
TVieleckDlg::TVieleckDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TVieleckDlg");
    setWindowTitle(Tr3(texte::kSpezialformenTitel));
    seiten_ = Benannt<QTabWidget>(this, "PageControl1");
    // All four pages' tabs in sight: the dialog is as wide as they need.
    seiten_->tabBar()->setUsesScrollButtons(false);
    // Makes one page owned by the tab widget and returns it with the form layout its rows go into.
    const auto seite = [this](const TText3& text) {
        auto* w = new QWidget(seiten_); // owned by the tabs
        seiten_->addTab(w, Tr3(text));
        return std::pair{w, new QFormLayout(w)};
    };
    auto [vieleck, f0] = seite(texte::kSeiteVieleck);
    // A polygon needs at least 3 corners; the angle offsets here and on the star page cover one
    // full turn either way.
    ecken_ = Zahl(vieleck, f0, "SE_Ecken", texte::kEcken, 3, 1000);
    winkelOffset_ = Zahl(vieleck, f0, "SE_WinkelOffset", texte::kWinkelOffset, -360, 360);
    // The two radio buttons of a page share that page as parent, so Qt keeps them exclusive per
    // page: the polygon's choice does not clear the star's.
    vieleckLinie_ = Schalter<QRadioButton>(vieleck, f0, "RB_VieleckLinie", texte::kAlsLinie);
    vieleckPolygon_ = Schalter<QRadioButton>(vieleck, f0, "RB_VieleckPolygon", texte::kAlsPolygon);
    auto [stern, f1] = seite(texte::kSeiteStern);
    zacken_ = Zahl(stern, f1, "SE_SternZacken", texte::kZacken, 3, 1000);
    sternWinkelOffset_ = Zahl(stern, f1, "SE_SternWinkelOffset", texte::kWinkelOffset, -360, 360);
    // The star's spike depth is limited to 0..100.
    zackenTiefe_ = Zahl(stern, f1, "SE_SternZackenTiefe", texte::kZackenTiefe, 0, 100);
    sternLinie_ = Schalter<QRadioButton>(stern, f1, "RB_SternLinie", texte::kAlsLinie);
    sternPolygon_ = Schalter<QRadioButton>(stern, f1, "RB_SternPolygon", texte::kAlsPolygon);
    auto [tabelle, f2] = seite(texte::kSeiteTabelle);
    spalten_ = Zahl(tabelle, f2, "SE_TabSpalten", texte::kSpalten, 1, 50);
    zeilen_ = Zahl(tabelle, f2, "SE_TabZeilen", texte::kTabZeilen, 1, 50);
    rahmen_ = Schalter<QCheckBox>(tabelle, f2, "CB_TabRahmen", texte::kTabRahmen);
    text_ = Schalter<QCheckBox>(tabelle, f2, "CB_TabText", texte::kTabText);
    // The text height row: its label, the field and the unit after it, enabled together with
    // the text fields they are for.
    textHoehe_ = Benannt<QSpinBox>(tabelle, "SE_TabTextHoehe");
    textHoehe_->setRange(5, 100);
    textHoehe_->setAccessibleName(Tr3(texte::kTabTextHoehe));
    hoeheLabel_ = Benannt<QLabel>(tabelle, "L_TabTextHoehe");
    hoeheLabel_->setText(Tr3(texte::kTabTextHoehe));
    hoeheLabel_->setBuddy(textHoehe_);
    prozent_ = Benannt<QLabel>(tabelle, "L_TabTextProzent");
    prozent_->setText(Tr3(texte::kTabTextProzent));
    auto* zeile = new QHBoxLayout; // owned by the form
    zeile->addWidget(textHoehe_);
    zeile->addWidget(prozent_);
    zeile->addStretch();
    f2->addRow(hoeheLabel_, zeile);
    // Ticking or clearing the text box enables or greys the whole height row at once.
    connect(text_, &QCheckBox::toggled, this, [this] { TextHoeheFreigeben(); });
    auto [sinus, f3] = seite(texte::kSeiteSinus);
    schwingungen_ = Zahl(sinus, f3, "SE_SinusSchwingungen", texte::kSchwingungen, 1, 20);

    auto* ok = Knopf(this, "OKBtn", texte::kWertOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kWertAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(seiten_);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    // Loads the values of a default TSpezialform, so every page starts with one radio button
    // checked and the height row enabled to match the text box; QSpinBox clamps any default
    // outside a box's range.
    Setze({});
    HilfeAnbieten(this, 2100);
}

void TVieleckDlg::TextHoeheFreigeben() {
    for (QWidget* w : std::initializer_list<QWidget*>{textHoehe_, hoeheLabel_, prozent_})
        w->setEnabled(text_->isChecked());
}

// Reads every page, not just the visible one; Seite tells the caller which shape was chosen, and
// the other pages' values are still returned so they can be restored later.
TSpezialform TVieleckDlg::Form() const {
    TSpezialform f;
    f.Seite = seiten_->currentIndex();
    f.Ecken = ecken_->value();
    f.WinkelOffset = winkelOffset_->value();
    f.VieleckPolygon = vieleckPolygon_->isChecked();
    f.SternZacken = zacken_->value();
    f.SternWinkelOffset = sternWinkelOffset_->value();
    f.SternZackenTiefe = zackenTiefe_->value();
    f.SternPolygon = sternPolygon_->isChecked();
    f.TabSpalten = spalten_->value();
    f.TabZeilen = zeilen_->value();
    f.TabRahmen = rahmen_->isChecked();
    f.TabText = text_->isChecked();
    f.TabTextHoehe = textHoehe_->value();
    f.SinusSchwingungen = schwingungen_->value();
    return f;
}

// Restores all pages and shows the page given by f.Seite.
void TVieleckDlg::Setze(const TSpezialform& f) {
    seiten_->setCurrentIndex(f.Seite);
    ecken_->setValue(f.Ecken);
    winkelOffset_->setValue(f.WinkelOffset);
    (f.VieleckPolygon ? vieleckPolygon_ : vieleckLinie_)->setChecked(true);
    zacken_->setValue(f.SternZacken);
    sternWinkelOffset_->setValue(f.SternWinkelOffset);
    zackenTiefe_->setValue(f.SternZackenTiefe);
    (f.SternPolygon ? sternPolygon_ : sternLinie_)->setChecked(true);
    spalten_->setValue(f.TabSpalten);
    zeilen_->setValue(f.TabZeilen);
    rahmen_->setChecked(f.TabRahmen);
    text_->setChecked(f.TabText);
    textHoehe_->setValue(f.TabTextHoehe);
    // Called explicitly because toggled fires only when the check state actually changes; if
    // TabText equals the current state, the height row would otherwise keep a stale enabled state.
    TextHoeheFreigeben();
    schwingungen_->setValue(f.SinusSchwingungen);
}

} // namespace torvi
