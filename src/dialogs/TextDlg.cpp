// The text label dialog: controls, locking, link target menu and the label round trip.
#include "dialogs/TextDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/FarbFeld.h"
#include "dialogs/HilfeKontext.h"
#include "dialogs/MeldungsBoxen.h"
#include "surface/TextOutlines.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace torvi {

// The order of the checks matters: a contact text always uses the contact defaults, and only
// component texts go on to the placeholder test.
TTextDefaults& StandardSchriftFuer(const TText& t) {
    TSharedState& s = Shared();
    if (t.Kind == ElementKind::Kontakt) return s.ContactTextDefaults;
    if (!t.Bauteiltext) return s.TextDefaults;
    // The text is compared with the translated placeholder: a component text equal to it takes the
    // value defaults, and any other component text takes the identifier defaults.
    if (t.Text == Tr3(texte::kWertPlatzhalter)) return s.ValueTextDefaults;
    return s.IdentifierTextDefaults;
}

void SetzeStandardSchrift(TTextDefaults& d, const TSchrift& s) {
    d.name = s.Name;
    d.height = s.Height;
    d.color = s.Color;
    // Style is a bit mask, and each flag is tested on its own, so bold and italic can both be set.
    d.bold = s.Style & kFontBold;
    d.italic = s.Style & kFontItalic;
}

TTextDlg::TTextDlg(QWidget* parent, TRueckfragen* rueckfragen) : QDialog(parent) {
    setObjectName("TextDlg");
    setWindowTitle(Tr3(texte::kTextTitel));
    // Without a rueckfragen object, the dialog creates its own message boxes and owns them in
    // eigene_, so rueckfragen_ is never null after this point.
    if (!rueckfragen) {
        eigene_ = std::make_unique<TMeldungsBoxen>(this);
        rueckfragen = eigene_.get();
    }
    rueckfragen_ = rueckfragen;

    auto* gruppe = new QGroupBox(Tr3(texte::kText), this);
    gruppe->setObjectName("GB_Text");
    text_ = Benannt<QLineEdit>(gruppe, "E_Text");
    text_->setMaxLength(254);
    text_->setMinimumWidth(280);
    text_->setAccessibleName(Tr3(texte::kText));
    exText_ = Knopf(gruppe, "B_ExText", texte::kPunkte);
    exText_->setAccessibleName(Tr3(texte::kExTextTitel));
    hoehe_ = Benannt<QSpinBox>(gruppe, "SE_mmHoehe");
    hoehe_->setRange(1, 5000);
    hoehe_->setValue(40);
    rechts_ = Benannt<QCheckBox>(gruppe, "CB_Rechts");
    rechts_->setText(Tr3(texte::kRechtsbuendig));
    auto* hoeheLabel = new QLabel(Tr3(texte::kHoeheDP), gruppe);
    hoeheLabel->setBuddy(hoehe_);
    // The accessible name is the label text with every colon removed.
    hoehe_->setAccessibleName(hoeheLabel->text().remove(':'));
    auto* g = new QGridLayout(gruppe);
    g->addWidget(text_, 0, 0, 1, 3);
    g->addWidget(exText_, 0, 3);
    g->addWidget(hoeheLabel, 1, 0);
    g->addWidget(hoehe_, 1, 1);
    g->addWidget(new QLabel(Tr3(texte::kEinheitZehntelMM), gruppe), 1, 2);
    g->addWidget(rechts_, 2, 0, 1, 3);

    auto* schrift = Knopf(this, "B_Font", texte::kSchriftart);
    farbe_ = new TFarbFeld(this, "P_SchriftFarbe");
    farbe_->setToolTip(Tr3(texte::kSchriftfarbe));
    farbe_->setAccessibleName(Tr3(texte::kSchriftfarbe));
    // The chooser gets schrift_; its result is not used here, and the height and colour still come
    // from their own controls in Schrift.
    connect(schrift, &QPushButton::clicked, this, [this] { SchriftWahl()(schrift_, this); });

    link_ = new QGroupBox(Tr3(texte::kLink), this);
    link_->setObjectName("GB_Link");
    linkZiel_ = Benannt<QLabel>(link_, "L_LinkZiel");
    alsZiel_ = Benannt<QCheckBox>(link_, "CB_Link");
    alsZiel_->setText(Tr3(texte::kAlsZiel));
    zielKnopf_ = Benannt<QToolButton>(link_, "B_LinkZiel");
    zielKnopf_->setText(Tr3(texte::kZielBestimmen));
    zielKnopf_->setAccessibleName(Tr3(texte::kZielBestimmen));
    // The menu is created once, and LinkMenue clears and refills it before each popup.
    linkMenue_ = new QMenu(this); // owned by the dialog
    linkMenue_->setObjectName("POP_LinkZiel");
    connect(zielKnopf_, &QToolButton::clicked, this, [this] {
        // A null menu means there is nothing to pick, and the message has already been shown;
        // otherwise the menu opens just below the button's lower left corner.
        if (QMenu* m = LinkMenue())
            m->exec(zielKnopf_->mapToGlobal(QPoint(0, zielKnopf_->height())));
    });
    auto* lg = new QGridLayout(link_);
    lg->addWidget(new QLabel(Tr3(texte::kZiel), link_), 0, 0);
    lg->addWidget(linkZiel_, 0, 1);
    lg->addWidget(alsZiel_, 1, 0, 1, 2);
    lg->addWidget(zielKnopf_, 2, 0, 1, 2);

    connect(exText_, &QPushButton::clicked, this, [this] {
        // The extended text dialog edits the line edit text_ directly, using the same message
        // target and this dialog's Quellen.
        TExTextDlg dlg(this, rueckfragen_);
        dlg.SetzeQuellen(Quellen);
        dlg.Bearbeiten(*text_);
    });

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* schriftZeile = new QHBoxLayout;
    schriftZeile->addWidget(schrift);
    schriftZeile->addWidget(farbe_);
    schriftZeile->addStretch(1);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(gruppe);
    aussen->addLayout(schriftZeile);
    aussen->addWidget(link_);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    // At this point ziel_ is still empty, so the target label starts blank until Laden fills it.
    ZeigeLinkZiel();
    HilfeAnbieten(this, 3100);
}

TTextDlg::~TTextDlg() = default;

void TTextDlg::Freigaben(bool gesperrt) {
    text_->setEnabled(!gesperrt);
    exText_->setEnabled(!gesperrt);
    // A locked label disables only its text and link controls; the font, height, colour and
    // alignment stay editable.
    link_->setEnabled(!gesperrt);
}

void TTextDlg::ZeigeLinkZiel() {
    linkZiel_->setText(ziel_);
}

void TTextDlg::Laden(const TText& t) {
    text_->setText(t.Text);
    schrift_ = t.Schrift;
    farbe_->SetzeFarbe(t.Schrift.Color);
    hoehe_->setValue(ClampTextHeight(t.Schrift.Height));
    rechts_->setChecked(t.Rechtsbuendig);
    ziel_ = t.LinkZiel;
    alsZiel_->setChecked(t.IstLinkZiel);
    ZeigeLinkZiel();
    Freigaben(t.Locked);
    // The text is preselected only when it can be edited, so typing replaces the whole text.
    if (text_->isEnabled()) text_->selectAll();
}

TSchrift TTextDlg::Schrift() const {
    TSchrift s = schrift_;
    // The spin box height and the colour field override the values held in schrift_.
    s.Height = hoehe_->value();
    s.Color = farbe_->Farbe();
    return s;
}

bool TTextDlg::Rechts() const {
    return rechts_->isChecked();
}

void TTextDlg::Speichern(TText& t) const {
    const TSchrift s = Schrift();
    // A locked label passes back its own stored text, so an edit in the disabled line edit can
    // never reach it.
    t.SetTextAndFont(t.Locked ? t.Text : text_->text(), s, Rechts(), s.Height);
    // The link fields are left alone on a locked label, to match its disabled link group.
    if (!t.Locked) {
        t.LinkZiel = ziel_;
        t.IstLinkZiel = alsZiel_->isChecked();
    }
    // This runs after SetTextAndFont, so the new text decides the default: a component text
    // changed into the placeholder updates the value defaults. It runs on every save, even when
    // nothing changed.
    SetzeStandardSchrift(StandardSchriftFuer(t), s);
}

QMenu* TTextDlg::LinkMenue() {
    // Without an OnLinkZiele callback, the list of targets is empty.
    const QStringList ziele = OnLinkZiele ? OnLinkZiele() : QStringList();
    linkMenue_->clear();
    if (!ziel_.isEmpty()) {
        linkMenue_->addAction(Tr3(texte::kZielEntfernen), this, [this] { LinkZielEntfernen(); });
        linkMenue_->addSeparator();
    }
    // When there are no targets, the message always appears; the menu is still returned if it
    // holds the remove entry. With no target set, the result is null and nothing opens.
    if (ziele.isEmpty()) {
        rueckfragen_->Meldung(TMeldungsArt::Information, Tr3(texte::kKeineLinks));
        return ziel_.isEmpty() ? nullptr : linkMenue_;
    }
    for (const QString& z : ziele) {
        // Each '&' is doubled so that QMenu shows it and does not read it as a mnemonic marker;
        // the triggered lambda keeps the entry unescaped.
        QAction* a = linkMenue_->addAction(QString(z).replace('&', QStringLiteral("&&")));
        connect(a, &QAction::triggered, this, [this, z] { LinkZielWaehlen(z); });
    }
    return linkMenue_;
}

void TTextDlg::LinkZielWaehlen(const QString& eintrag) {
    // Everything up to and including the first ": " is cut off: "P2: A: B" gives "A: B", and an
    // entry without ": " is kept whole.
    const qsizetype i = eintrag.indexOf(QStringLiteral(": "));
    ziel_ = i < 0 ? eintrag : eintrag.mid(i + 2);
    ZeigeLinkZiel();
}

void TTextDlg::LinkZielEntfernen() {
    ziel_.clear();
    ZeigeLinkZiel();
}

// Only the top-level elements of each page are searched, and pages are numbered from 1, so index 0
// shows as 1.
QStringList LinkZiele(const TDokument& dok) {
    QStringList ziele;
    for (size_t i = 0; i < dok.Seiten.size(); ++i)
        for (const TElementPtr& el : dok.Seiten[i]->Elemente)
            if (el->Kind == ElementKind::Text && static_cast<const TText&>(*el).IstLinkZiel)
                ziele << Tr3(texte::kBlattPraefix) + QString::number(i + 1) + QStringLiteral(": ") +
                             static_cast<const TText&>(*el).Text;
    return ziele;
}

bool TextBearbeiten(QWidget* parent, TText& t) {
    TTextDlg dlg(parent);
    dlg.Laden(t);
    if (dlg.exec() != QDialog::Accepted) return false;
    dlg.Speichern(t);
    // The outlines are marked stale after every OK, even when nothing changed.
    t.UmrisseVeraltet = true;
    return true;
}

} // namespace torvi
