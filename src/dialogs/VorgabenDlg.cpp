// The defaults dialog: its two pages, the folder browser with its title, the font tabs with
// their height and preview, and what OK carries into the settings.
#include "dialogs/VorgabenDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/FarbFeld.h"
#include "dialogs/HilfeKontext.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"
#include "text/EinstellungsTexte.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace torvi {

namespace {

// Tab order of the fonts: text, text frame, contact, identifier, value.
constexpr TSchriftArt kTabArt[kSchriftArten] = {TSchriftArt::Text, TSchriftArt::TextRect,
                                                TSchriftArt::Kontakt, TSchriftArt::Bezeichner,
                                                TSchriftArt::Wert};

// One row of the folder page: the line edit's object name, the browse button's object name, and
// the caption; a row's index in kOrdnerZeilen is its TOrdnerFeld value.
struct TOrdnerZeile {
    const char* feld;
    const char* knopf;
    const TText3& text;
};
// The order Trv, Export, Formblatt must match TOrdnerFeld 0, 1, 2, since the loop in the
// constructor turns the index directly into a TOrdnerFeld.
const TOrdnerZeile kOrdnerZeilen[3] = {{"Verz_TRV", "B_TRV", texte::kVerzTrv},
                                       {"Verz_Export", "B_Export", texte::kVerzExport},
                                       {"Verz_Formblatt", "B_Formblatt", texte::kVerzFormblatt}};

QRadioButton* Radio(QWidget* parent, const char* name, const TText3& text) {
    auto* r = Benannt<QRadioButton>(parent, name);
    r->setText(Tr3(text));
    return r;
}

// Reads the low byte as red, the next as green and the third as blue; e.g. 0x0000FF gives pure red
// and 0xFF0000 pure blue, and any fourth byte is ignored.
QColor Farbe(TFarbe c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

TVorgabenDlg::TVorgabenDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TVorgabenDlg");
    setWindowTitle(Tr3(texte::kVorgabenTitel));
    auto* seiten = new QTabWidget(this);

    auto* verz = new QWidget(seiten);
    verzMerken_ = Radio(verz, "RB_VerzMerken", texte::kVerzMerken);
    verzSetzen_ = Radio(verz, "RB_VerzSetzen", texte::kVerzSetzen);
    // The button group keeps "remember" and "preset" exclusive for the folders; the font page has
    // a group of its own, so each page has its own choice.
    auto* verzGruppe = new QButtonGroup(verz);
    verzGruppe->addButton(verzMerken_);
    verzGruppe->addButton(verzSetzen_);
    auto* verzRaster = new QGridLayout(verz);
    verzRaster->addWidget(verzMerken_, 0, 0, 1, 3);
    verzRaster->addWidget(verzSetzen_, 1, 0, 1, 3);
    // Each of the three folders fills one grid row from 2 to 4: label, edit, and a narrow browse
    // button that opens the browser for that folder.
    for (int i = 0; i < 3; ++i) {
        const TOrdnerZeile& z = kOrdnerZeilen[i];
        ordnerLabel_[i] = new QLabel(Tr3(z.text), verz);
        ordner_[i] = Benannt<QLineEdit>(verz, z.feld);
        ordner_[i]->setAccessibleName(Tr3(z.text));
        ordnerLabel_[i]->setBuddy(ordner_[i]);
        ordnerKnopf_[i] = Benannt<QPushButton>(verz, z.knopf);
        ordnerKnopf_[i]->setText(QStringLiteral("..."));
        // The button shows only "...", so its accessible name and tooltip say which folder it
        // browses for.
        ordnerKnopf_[i]->setAccessibleName(Tr3(texte::kVerzWaehlen) + Tr3(z.text));
        ordnerKnopf_[i]->setToolTip(ordnerKnopf_[i]->accessibleName());
        ordnerKnopf_[i]->setFixedWidth(28);
        verzRaster->addWidget(ordnerLabel_[i], 2 + i, 0);
        verzRaster->addWidget(ordner_[i], 2 + i, 1);
        verzRaster->addWidget(ordnerKnopf_[i], 2 + i, 2);
        const auto feld = TOrdnerFeld(i);
        connect(ordnerKnopf_[i], &QPushButton::clicked, this, [this, feld] { OrdnerKnopf(feld); });
    }
    // The stretch below the last folder row keeps the rows packed at the top when the page is
    // taller than needed.
    verzRaster->setRowStretch(5, 1);
    seiten->addTab(verz, Tr3(texte::kArbeitsverzeichnisse));

    auto* fonts = new QWidget(seiten);
    fontMerken_ = Radio(fonts, "RB_FontMerken", texte::kFontMerken);
    fontSetzen_ = Radio(fonts, "RB_FontSetzen", texte::kFontSetzen);
    auto* fontGruppe = new QButtonGroup(fonts);
    fontGruppe->addButton(fontMerken_);
    fontGruppe->addButton(fontSetzen_);
    tabs_ = Benannt<QTabBar>(fonts, "TC_Font");
    // AktuelleSchrift clamps the tab index to 0..kSchriftArten-1, so each tab from kFontTabs edits
    // the copy at its own position.
    for (const TText3& t : texte::kFontTabs) tabs_->addTab(Tr3(t));
    hoeheLabel_ = new QLabel(Tr3(texte::kHoehe), fonts);
    hoehe_ = Benannt<QSpinBox>(fonts, "SE_Hoehe");
    // Heights from 1 to 5000, in the tenths of a millimetre shown by the unit label next to the
    // field.
    hoehe_->setRange(1, 5000);
    hoehe_->setAccessibleName(Tr3(texte::kHoehe));
    hoeheLabel_->setBuddy(hoehe_);
    einheit_ = new QLabel(QStringLiteral("[1/10 mm]"), fonts);
    schriftKnopf_ = Knopf(fonts, "B_Font", texte::kSchriftartKnopf);
    // Qt's font dialog has no colour: the font's colour has a panel of its own, as in the
    // other text dialogs.
    farbe_ = new TFarbFeld(fonts, "P_SchriftFarbe");
    farbe_->setToolTip(Tr3(texte::kSchriftfarbe));
    farbe_->setAccessibleName(Tr3(texte::kSchriftfarbe));
    // A colour picked in the panel goes straight into the copy of the font on the current tab, and
    // the preview follows at once.
    farbe_->OnGeaendert = [this] {
        AktuelleSchrift().color = farbe_->Farbe();
        Vorschau();
    };
    vorschau_ = Benannt<QLabel>(fonts, "P_Vorschau");
    vorschau_->setAutoFillBackground(true);
    vorschau_->setStyleSheet(QStringLiteral("background: white;"));
    vorschau_->setAlignment(Qt::AlignCenter);
    vorschau_->setMinimumSize(260, 70);
    auto* fontRaster = new QGridLayout(fonts);
    fontRaster->addWidget(fontMerken_, 0, 0, 1, 5);
    fontRaster->addWidget(fontSetzen_, 1, 0, 1, 5);
    fontRaster->addWidget(tabs_, 2, 0, 1, 5);
    fontRaster->addWidget(hoeheLabel_, 3, 0);
    fontRaster->addWidget(hoehe_, 3, 1);
    fontRaster->addWidget(einheit_, 3, 2);
    fontRaster->addWidget(schriftKnopf_, 3, 3);
    fontRaster->addWidget(farbe_, 3, 4);
    fontRaster->addWidget(vorschau_, 4, 0, 1, 5);
    seiten->addTab(fonts, Tr3(texte::kSchriftarten));

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(seiten);
    spalte->addLayout(KnopfZeile({ok, abbrechen}));

    // Any change to either pair of radio buttons re-evaluates which fields are enabled.
    for (QRadioButton* r : {verzMerken_, verzSetzen_, fontMerken_, fontSetzen_})
        connect(r, &QRadioButton::toggled, this, [this] { Freigeben(); });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int t) { ZeigeTab(t); });
    // A height typed by the user is written into the current tab's copy; ZeigeTab blocks this
    // signal while it loads a tab's height.
    connect(hoehe_, &QSpinBox::valueChanged, this, [this](int h) {
        AktuelleSchrift().height = h;
        Vorschau();
    });
    connect(schriftKnopf_, &QPushButton::clicked, this, [this] { SchriftKnopf(); });

    // An empty result, from cancelling the browser, leaves the field unchanged in OrdnerKnopf.
    OrdnerWaehlen = [this](const QString& titel, const QString& ordner) {
        return QFileDialog::getExistingDirectory(this, titel, ordner);
    };
    // The font dialog opens at 24 points with the current family, bold and italic; only those
    // three come back, so the height and colour in s are kept in the result.
    SchriftWaehlen = [this](const TTextDefaults& s) -> std::optional<TTextDefaults> {
        QFont f(s.name, 24);
        f.setBold(s.bold);
        f.setItalic(s.italic);
        bool ok = false;
        const QFont neu = QFontDialog::getFont(&ok, f, this, {}, QFontDialog::ScalableFonts);
        if (!ok) return std::nullopt;
        TTextDefaults t = s;
        t.name = neu.family();
        t.bold = neu.bold();
        t.italic = neu.italic();
        return t;
    };
    // By default both pages start on "remember", with the preset fields greyed.
    verzMerken_->setChecked(true);
    fontMerken_->setChecked(true);
    Freigeben();
    HilfeAnbieten(this, 7550);
}

// Copies the five fonts from the settings into the dialog's copies in tab order, then loads the
// visible tab's height, colour and preview from them.
void TVorgabenDlg::Fuellen(const TEinstellungen& e) {
    SetzeOrdner(Trv, e.TRV_Verz);
    SetzeOrdner(Export, e.Export_Verz);
    SetzeOrdner(Formblatt, e.Formblatt_Verz);
    for (int t = 0; t < kSchriftArten; ++t) schriften_[size_t(t)] = e.Schrift(kTabArt[t]);
    ZeigeTab(tabs_->currentIndex());
}

// The state is restored explicitly after the checks, because toggled fires only on a real change
// and the shown tab's values may have been edited in an earlier opening that was cancelled.
void TVorgabenDlg::Vorbereiten(bool verzMerken, bool fontMerken) {
    (verzMerken ? verzMerken_ : verzSetzen_)->setChecked(true);
    (fontMerken ? fontMerken_ : fontSetzen_)->setChecked(true);
    ZeigeTab(tabs_->currentIndex());
    Freigeben();
}

bool TVorgabenDlg::VerzMerken() const {
    return verzMerken_->isChecked();
}

bool TVorgabenDlg::FontMerken() const {
    return fontMerken_->isChecked();
}

QString TVorgabenDlg::Ordner(TOrdnerFeld f) const {
    return ordner_[size_t(f)]->text();
}

void TVorgabenDlg::SetzeOrdner(TOrdnerFeld f, const QString& ordner) {
    ordner_[size_t(f)]->setText(ordner);
}

// Finds a's position in tab order; a kind that is not among the tabs gives the first tab's font.
const TTextDefaults& TVorgabenDlg::Schrift(TSchriftArt a) const {
    for (int t = 0; t < kSchriftArten; ++t)
        if (kTabArt[t] == a) return schriften_[size_t(t)];
    return schriften_[0];
}

// The clamp also covers an index of -1, which QTabBar reports when it has no current tab; that
// case maps to the first font.
TTextDefaults& TVorgabenDlg::AktuelleSchrift() {
    return schriften_[size_t(std::clamp(tabs_->currentIndex(), 0, kSchriftArten - 1))];
}

void TVorgabenDlg::ZeigeTab(int tab) {
    // Setting the index emits currentChanged, which calls ZeigeTab again; this check ends that
    // nested call.
    if (tab != tabs_->currentIndex()) tabs_->setCurrentIndex(tab);
    // Without the blocker, a stored height outside 1..5000 would be clamped by the spin box and
    // the clamped value written back into the copy through valueChanged.
    const QSignalBlocker still(hoehe_);
    hoehe_->setValue(AktuelleSchrift().height);
    farbe_->SetzeFarbe(AktuelleSchrift().color);
    Vorschau();
}

void TVorgabenDlg::SetzeHoehe(int hoehe) {
    hoehe_->setValue(hoehe);
}

// The preview always uses 24 pixels whatever the height setting, so it shows the typeface, style
// and colour, with the tab caption as sample text.
void TVorgabenDlg::Vorschau() {
    const TTextDefaults& s = AktuelleSchrift();
    QFont f(s.name);
    f.setPixelSize(24);
    f.setBold(s.bold);
    f.setItalic(s.italic);
    vorschau_->setFont(f);
    QPalette p = vorschau_->palette();
    p.setColor(QPalette::WindowText, Farbe(s.color));
    vorschau_->setPalette(p);
    // The colour also goes into the style sheet, because a widget's style sheet overrides its
    // palette, and this replaces the plain white-background sheet set in the constructor.
    vorschau_->setStyleSheet(
        QStringLiteral("background: white; color: %1;").arg(Farbe(s.color).name()));
    vorschau_->setText(tabs_->tabText(tabs_->currentIndex()));
}

// The folder fields are editable only under "preset folders" and the font controls only under
// "preset fonts".
void TVorgabenDlg::Freigeben() {
    const bool verz = verzSetzen_->isChecked();
    for (int i = 0; i < 3; ++i) {
        ordnerLabel_[i]->setEnabled(verz);
        ordner_[i]->setEnabled(verz);
        ordnerKnopf_[i]->setEnabled(verz);
    }
    const bool font = fontSetzen_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{tabs_, hoeheLabel_, hoehe_, einheit_,
                                                      schriftKnopf_, farbe_, vorschau_})
        w->setEnabled(font);
    // Grey tab captions while the fonts are remembered.
    for (int t = 0; t < tabs_->count(); ++t)
        tabs_->setTabTextColor(t, font ? QColor(Qt::black) : QColor(0xC0, 0xC0, 0xC0));
}

void TVorgabenDlg::OrdnerKnopf(TOrdnerFeld f) {
    // The browser's title is the choose-folder text followed by the label of the row being
    // browsed.
    const QString titel = Tr3(texte::kVerzWaehlen) + ordnerLabel_[size_t(f)]->text();
    const QString neu = OrdnerWaehlen ? OrdnerWaehlen(titel, Ordner(f)) : QString();
    if (!neu.isEmpty()) SetzeOrdner(f, neu);
}

void TVorgabenDlg::SchriftKnopf() {
    // Without a font chooser the button does nothing; cancelling the chooser leaves the current
    // font untouched.
    if (!SchriftWaehlen) return;
    if (const auto neu = SchriftWaehlen(AktuelleSchrift())) {
        AktuelleSchrift() = *neu;
        Vorschau();
    }
}

// When a choice is "remember", e keeps the folders or fonts it already had and the dialog's fields
// are not written into it.
void TVorgabenDlg::Uebernehmen(TEinstellungen& e) const {
    e.VerzMerken = VerzMerken();
    if (!e.VerzMerken) {
        e.TRV_Verz = Ordner(Trv);
        e.Export_Verz = Ordner(Export);
        e.Formblatt_Verz = Ordner(Formblatt);
    }
    e.FontMerken = FontMerken();
    if (!e.FontMerken)
        for (int t = 0; t < kSchriftArten; ++t) e.Schrift(kTabArt[t]) = schriften_[size_t(t)];
}

} // namespace torvi
