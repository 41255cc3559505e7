// The contact dialog and its round trip.
#include "dialogs/KontaktDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "dialogs/MeldungsBoxen.h"
#include "dialogs/TextDlg.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace torvi {

TKontaktDlg::TKontaktDlg(QWidget* parent, TRueckfragen* rueckfragen) : QDialog(parent) {
    setObjectName("KontaktDlg");
    setWindowTitle(Tr3(texte::kKontaktTitel));
    // Without a handler from the caller, the dialog owns message boxes parented to itself. A
    // handler passed in is only borrowed, so it must stay valid while the dialog's buttons can be
    // used, because both sub-dialogs receive it.
    if (!rueckfragen) {
        eigene_ = std::make_unique<TMeldungsBoxen>(this);
        rueckfragen = eigene_.get();
    }
    rueckfragen_ = rueckfragen;
    auto* gruppe = new QGroupBox(Tr3(texte::kBezeichnung), this);
    name_ = Benannt<QLineEdit>(gruppe, "E_Name");
    name_->setMaxLength(kMaxTextLength);
    text_ = Benannt<QLineEdit>(gruppe, "E_Text");
    text_->setMaxLength(kMaxTextLength);
    text_->setMinimumWidth(240);
    auto* ex = Knopf(gruppe, "B_ExText", texte::kPunkte);
    ex->setAccessibleName(Tr3(texte::kExTextTitel));
    auto* g = new QGridLayout(gruppe);
    const TText3* titel[] = {&texte::kNameDP, &texte::kTextDP};
    QLineEdit* felder[] = {name_, text_};
    for (int i = 0; i < 2; ++i) {
        auto* l = new QLabel(Tr3(*titel[i]), gruppe);
        l->setBuddy(felder[i]);
        felder[i]->setAccessibleName(Tr3(*titel[i]).remove(':'));
        g->addWidget(l, i, 0);
        g->addWidget(felder[i], i, 1);
    }
    // The extra-text button sits in row 1, column 2, beside the text field it edits.
    g->addWidget(ex, 1, 2);
    // The extra-text dialog edits the text field in place. It draws on Quellen as it stands when
    // the button is clicked.
    connect(ex, &QPushButton::clicked, this, [this] {
        TExTextDlg dlg(this, rueckfragen_);
        dlg.SetzeQuellen(Quellen);
        dlg.Bearbeiten(*text_);
    });

    auto* schrift = Knopf(this, "B_Font", texte::kSchriftKnopf);
    connect(schrift, &QPushButton::clicked, this, [this] { SchriftBearbeiten(); });
    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(gruppe);
    aussen->addLayout(KnopfZeile({ok, abbrechen}, {schrift}));
    HilfeAnbieten(this, 7000);
}

TKontaktDlg::~TKontaktDlg() = default;

void TKontaktDlg::Laden(const TKontakt& k) {
    // Both texts are cut to the same limit as the fields' maximum length.
    name_->setText(k.KontaktName.left(kMaxTextLength));
    text_->setText(k.GesicherterText.left(kMaxTextLength));
    schrift_ = k.Schrift;
    rechts_ = k.Rechtsbuendig;
}

void TKontaktDlg::SchriftBearbeiten() {
    // Works on a throwaway copy that shows the name as currently typed, even if not yet saved,
    // with the kept font and alignment. Cancelling leaves schrift_ and rechts_ unchanged.
    TKontakt probe;
    probe.Text = name_->text();
    probe.Schrift = schrift_;
    probe.Rechtsbuendig = rechts_;
    probe.Locked = true;
    TTextDlg dlg(this, rueckfragen_);
    dlg.Laden(probe);
    if (dlg.exec() != QDialog::Accepted) return;
    schrift_ = dlg.Schrift();
    rechts_ = dlg.Rechts();
}

void TKontaktDlg::Speichern(TKontakt& k) const {
    k.KontaktName = name_->text().left(kMaxTextLength);
    // Runs after KontaktName is set, so the shown text is the new name; its height comes from the
    // chosen font.
    k.SetTextAndFont(k.KontaktName, schrift_, rechts_, schrift_.Height);
    k.GesicherterText = text_->text().left(kMaxTextLength);
    // Every save, even one without a font change, makes this font the default for later contacts.
    SetzeStandardSchrift(Shared().ContactTextDefaults, schrift_);
}

} // namespace torvi
