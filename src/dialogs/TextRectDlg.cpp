// The text frame dialog: the memo in the chosen font, alignment, height and the round trip.
#include "dialogs/TextRectDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/FarbFeld.h"
#include "dialogs/HilfeKontext.h"
#include "dialogs/TextDlg.h"
#include "surface/TextOutlines.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace torvi {

TTextRectDlg::TTextRectDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TextRectDlg");
    setWindowTitle(Tr3(texte::kMengentextTitel));
    memo_ = Benannt<QPlainTextEdit>(this, "Memo1");
    // Without wrapping, each memo line is exactly one stored line, because Speichern splits only
    // at newlines.
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setMinimumSize(320, 160);
    memo_->setAccessibleName(Tr3(texte::kMengentextTitel));

    auto* ausrichtung = new QGroupBox(Tr3(texte::kAusrichtungText), this);
    links_ = Benannt<QRadioButton>(ausrichtung, "RB_Links");
    links_->setText(Tr3(texte::kLinksbuendig));
    zentriert_ = Benannt<QRadioButton>(ausrichtung, "RB_Zentriert");
    zentriert_->setText(Tr3(texte::kZentriert));
    rechts_ = Benannt<QRadioButton>(ausrichtung, "RB_Rechts");
    rechts_->setText(Tr3(texte::kRechtsbuendigRB));
    // Left alignment is the default until Laden sets the stored one.
    links_->setChecked(true);
    auto* al = new QVBoxLayout(ausrichtung);
    for (QRadioButton* r : {links_, zentriert_, rechts_}) al->addWidget(r);

    auto* hoeheGruppe = new QGroupBox(Tr3(texte::kHoeheGruppe), this);
    hoehe_ = Benannt<QSpinBox>(hoeheGruppe, "SE_mmHoehe");
    hoehe_->setRange(1, 5000);
    hoehe_->setValue(40);
    hoehe_->setAccessibleName(Tr3(texte::kHoeheGruppe));
    auto* hl = new QHBoxLayout(hoeheGruppe);
    hl->addWidget(hoehe_);
    hl->addWidget(new QLabel(Tr3(texte::kEinheitZehntelMM), hoeheGruppe));

    auto* schrift = Knopf(this, "B_Font", texte::kSchriftart);
    farbe_ = new TFarbFeld(this, "P_SchriftFarbe");
    farbe_->setToolTip(Tr3(texte::kSchriftfarbe));
    farbe_->setAccessibleName(Tr3(texte::kSchriftfarbe));
    connect(schrift, &QPushButton::clicked, this, [this] {
        // The memo font is refreshed only when the chooser returns true.
        if (SchriftWahl()(schrift_, this)) MemoSchrift();
    });

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* rechtsSpalte = new QVBoxLayout;
    rechtsSpalte->addWidget(ausrichtung);
    rechtsSpalte->addWidget(hoeheGruppe);
    rechtsSpalte->addWidget(schrift);
    rechtsSpalte->addWidget(farbe_);
    rechtsSpalte->addStretch(1);
    auto* oben = new QHBoxLayout;
    oben->addWidget(memo_, 1);
    oben->addLayout(rechtsSpalte);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addLayout(oben);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    HilfeAnbieten(this, 3200);
}

void TTextRectDlg::MemoSchrift() {
    // The memo shows the chosen face at a fixed size of 8 points, whatever the height is; only
    // bold and italic are copied, and the colour is not.
    QFont f(schrift_.Name, 8);
    f.setBold(schrift_.Style & kFontBold);
    f.setItalic(schrift_.Style & kFontItalic);
    memo_->setFont(f);
}

void TTextRectDlg::Laden(const TTextRect& r) {
    // An empty list gives an empty memo, which Speichern turns back into an empty list, so the
    // round trip keeps zero lines.
    memo_->setPlainText(r.Zeilen.join('\n'));
    schrift_ = r.Schrift;
    farbe_->SetzeFarbe(r.Schrift.Color);
    hoehe_->setValue(ClampTextHeight(r.Schrift.Height));
    // Any stored value other than Rechts or Zentriert shows as left.
    const auto a = TAusrichtung(r.Ausrichtung);
    (a == TAusrichtung::Rechts      ? rechts_
     : a == TAusrichtung::Zentriert ? zentriert_
                                    : links_)
        ->setChecked(true);
    MemoSchrift();
}

TSchrift TTextRectDlg::Schrift() const {
    TSchrift s = schrift_;
    s.Height = hoehe_->value();
    s.Color = farbe_->Farbe();
    return s;
}

void TTextRectDlg::Speichern(TTextRect& r) const {
    const TSchrift s = Schrift();
    const TAusrichtung a = rechts_->isChecked()      ? TAusrichtung::Rechts
                           : zentriert_->isChecked() ? TAusrichtung::Zentriert
                                                     : TAusrichtung::Links;
    // Splitting keeps trailing empty parts, so "a\n" gives two lines, "a" and an empty one.
    QStringList zeilen = memo_->toPlainText().split('\n');
    // An empty memo is no lines at all, not one empty line.
    if (zeilen.size() == 1 && zeilen[0].isEmpty()) zeilen.clear();
    // The alignment is passed as a number: Links, Rechts or Zentriert, cast to uint8_t.
    r.SetLines(zeilen, s, s.Height, uint8_t(a));
    // All text frames share one default font, whatever they contain, unlike the sorts of text
    // labels.
    SetzeStandardSchrift(Shared().TextRectDefaults, s);
}

void TTextRectDlg::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // An empty memo still counts one block, so a text of one line or none is preselected for
    // replacing, while a text of several lines keeps the cursor instead.
    if (memo_->blockCount() < 2) memo_->selectAll();
    memo_->setFocus();
}

bool TextRectBearbeiten(QWidget* parent, TTextRect& r) {
    TTextRectDlg dlg(parent);
    dlg.Laden(r);
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.Speichern(r);
    return true;
}

} // namespace torvi
