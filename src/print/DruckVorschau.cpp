// The print preview window.
#include "print/DruckVorschau.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "editor/Editor.h"
#include "editor/Rueckfragen.h"
#include "io/Export.h"
#include "print/DruckAuftrag.h"
#include "print/DruckerWahl.h"
#include "surface/PainterSurface.h"
#include "text/DruckTexte.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTabBar>
#include <QVBoxLayout>
#include <cmath>

namespace torvi {

// P_Seite: the paper, its shadow and the printable area, where a drag moves the drawing.
class TPapierFlaeche : public QWidget {
public:
    // The widget keeps only the drag state; painting, resizing and moves go to the preview, which
    // owns the layout and settings. With the 200-pixel minimum, the paper still gets 170 pixels
    // after the 15-pixel margins on each side.
    explicit TPapierFlaeche(TDruckVorschau& v, QWidget* parent) : QWidget(parent), v_(v) {
        setObjectName(QStringLiteral("P_Seite"));
        setMinimumSize(200, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        v_.Malen(p);
    }
    // A new size needs a new paper layout, so the preview measures the printer and lays the paper
    // out again.
    void resizeEvent(QResizeEvent*) override { v_.Messen(); }
    void mousePressEvent(QMouseEvent* e) override {
        // A drag starts only inside the printable area; a press elsewhere leaves zieht_ false, so
        // later moves only set the cursor.
        if (!v_.layout_.Druckbereich.contains(e->position().toPoint())) return;
        zieht_ = true;
        letzte_ = e->position();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const bool imBereich = v_.layout_.Druckbereich.contains(e->position().toPoint());
        // The move cursor stays while a drag runs, even after the pointer leaves the printable
        // area.
        setCursor(imBereich || zieht_ ? Qt::SizeAllCursor : Qt::ArrowCursor);
        if (!zieht_) return;
        // Each move passes only the distance since the previous event, then stores the new
        // position. Press at (10,10), move to (13,10) gives (3,0); a move on to (15,12) then gives
        // (2,2).
        v_.Ziehen(e->position() - letzte_);
        letzte_ = e->position();
    }
    // A release anywhere ends the drag, also outside the area where it began.
    void mouseReleaseEvent(QMouseEvent*) override { zieht_ = false; }

private:
    TDruckVorschau& v_;
    bool zieht_ = false;
    QPointF letzte_;
};

namespace {

// Creates a named child of type W and gives it the translated caption.
template <class W> W* Mit(QWidget* parent, const char* name, const TText3& text) {
    auto* w = Benannt<W>(parent, name);
    w->setText(Tr3(text));
    return w;
}

// Removes the '&' shortcut markers, which would show as plain characters in window titles and
// accessible names.
QString OhneKuerzel(const TText3& t) {
    return Tr3(t).remove(u'&');
}

// The page area's colour in the preview: the page palette's second entry, as on screen.
TFarbe BlattFarbe() {
    return TSeitenPalette::Standard().Eintraege[1];
}

// The help topic for printing, passed to HilfeAnbieten.
constexpr int kHilfeDrucken = 5800;

// Larger page pictures are drawn afresh on every paint rather than kept.
constexpr qint64 kMaxBildPixel = 40'000'000;

} // namespace

// The printer is held by reference and must outlive the window. The default set-up is assigned
// before the controls are built, so a caller may replace it after construction.
TDruckVorschau::TDruckVorschau(QPrinter& drucker, QWidget* parent)
    : QDialog(parent), drucker_(drucker) {
    setObjectName(QStringLiteral("TDruckVorschau"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    DruckerEinrichten = [this](QPrinter& p) {
        // Qt's print dialog is where a user picks the printer, its paper and orientation; pages
        // and copies are this window's business.
        QPrintDialog d(&p, this);
        // The dialog offers the page size and printing to a file in addition to the printer
        // choice.
        d.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
        d.setWindowTitle(OhneKuerzel(texte::kDruckSetup));
        return d.exec() == QDialog::Accepted;
    };
    Aufbauen();
}

TDruckVorschau::~TDruckVorschau() = default;

// The window is the connection's context, so the command is no longer called once the window is
// gone.
QPushButton* TDruckVorschau::Befehl(QWidget* parent, const char* name, const TText3& text,
                                    std::function<void()> tun) {
    auto* k = Knopf(parent, name, text);
    connect(k, &QPushButton::clicked, this, std::move(tun));
    return k;
}

// Builds a left column of commands and, on the right, a head row, the paper area and the page tabs
// below it.
void TDruckVorschau::Aufbauen() {
    auto* spalte = new QVBoxLayout; // owned by the window's layout
    spalte->addWidget(Befehl(this, "B_Setup", texte::kDruckSetup, [this] { Einrichten(); }));
    spalte->addWidget(Befehl(this, "B_Drucken", texte::kDruckDrucken, [this] { Drucken(); }));
    spalte->addWidget(SkalierungAufbauen());
    spalte->addWidget(
        Befehl(this, "B_Zentrieren", texte::kDruckZentrieren, [this] { Zentrieren(); }));
    spalte->addWidget(Befehl(this, "B_Anpassen", texte::kDruckAnpassen, [this] { Anpassen(); }));
    spalte->addWidget(OrientierungAufbauen());
    blatt_ = Mit<QCheckBox>(this, "cb_Blattanzeigen", texte::kDruckBlattAnzeigen);
    blatt_->setChecked(true);
    spalte->addWidget(blatt_);
    spalte->addWidget(DruckGruppeAufbauen());
    // The button is kept because Laden enables it only when there are several pages.
    uebernehmen_ =
        Befehl(this, "B_Uebernehmen", texte::kDruckUebernehmen, [this] { Uebernehmen(); });
    spalte->addWidget(uebernehmen_);
    spalte->addStretch(1);
    spalte->addWidget(Befehl(this, "B_Schliessen", texte::kDruckSchliessen, [this] { accept(); }));

    // The paper area needs the window itself, since it reads the layout and calls Malen, Messen
    // and Ziehen.
    flaeche_ = new TPapierFlaeche(*this, this); // owned by this window
    tabs_ = Benannt<QTabBar>(this, "Tabs");
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    auto* kopf = new QHBoxLayout;
    kopf->addStretch(1);
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(kopf);
    rechts->addWidget(flaeche_, 1);
    rechts->addWidget(tabs_);
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(spalte);
    haupt->addLayout(rechts, 1);
    // Help (button and F1) on the printing topic; its button sits at the top right.
    HilfeAnbieten(this, kHilfeDrucken);
    // When a child button named B_Hilfe exists, it is taken out of the column and put into the
    // head row, right of its stretch.
    if (auto* hilfe = findChild<QPushButton*>(QStringLiteral("B_Hilfe"))) {
        spalte->removeWidget(hilfe);
        kopf->addWidget(hilfe);
    }
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        // laedt_ is set while Laden or TabWechseln change the tabs themselves, so those changes do
        // not switch pages a second time.
        if (!laedt_) TabWechseln(i);
    });
    // Only a repaint is needed: BildErneuern sees the changed sheet flag and draws the picture
    // again.
    connect(blatt_, &QCheckBox::toggled, flaeche_, [this] { flaeche_->update(); });
}

QWidget* TDruckVorschau::SkalierungAufbauen() {
    auto* gruppe = Benannt<QGroupBox>(this, "GB_Skalierung");
    gruppe->setTitle(Tr3(texte::kDruckSkalierung));
    eins_ = Mit<QRadioButton>(gruppe, "RB_1zu1", texte::kDruck1zu1);
    frei_ = Mit<QRadioButton>(gruppe, "RB_Frei", texte::kDruckFrei);
    prozentRegler_ = Benannt<QSlider>(gruppe, "TB_Prozent");
    prozentRegler_->setOrientation(Qt::Horizontal);
    prozentRegler_->setPageStep(10);
    prozentFeld_ = Benannt<QSpinBox>(gruppe, "SE_Prozent");
    // The slider and the spin box share the range of allowed percentages.
    prozentRegler_->setRange(TDruckEinstellungen::kMinProzent, TDruckEinstellungen::kMaxProzent);
    prozentFeld_->setRange(TDruckEinstellungen::kMinProzent, TDruckEinstellungen::kMaxProzent);
    prozentRegler_->setAccessibleName(OhneKuerzel(texte::kDruckSkalierung));
    prozentFeld_->setAccessibleName(OhneKuerzel(texte::kDruckSkalierung));
    auto* spalte = new QVBoxLayout(gruppe);
    spalte->addWidget(eins_);
    spalte->addWidget(frei_);
    spalte->addWidget(prozentRegler_);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(prozentFeld_);
    zeile->addWidget(Mit<QLabel>(gruppe, "L_Prozent", texte::kDruckProzent));
    zeile->addStretch(1);
    spalte->addLayout(zeile);

    // Reads the choice and the percentage into the settings and shows them again. It does nothing
    // while laedt_ is set, so the values EinstellungenZeigen puts into the controls do not come
    // back here.
    const auto geaendert = [this] {
        if (laedt_) return;
        e_.Frei = frei_->isChecked();
        e_.Prozent = prozentFeld_->value();
        EinstellungenZeigen();
    };
    // The two radio buttons share a group box and exclude each other, so a click on either toggles
    // eins_; one connection covers both.
    connect(eins_, &QRadioButton::toggled, this, geaendert);
    // The track bar and the spin edit show the same percentage.
    connect(prozentRegler_, &QSlider::valueChanged, this,
            [this](int v) { prozentFeld_->setValue(v); });
    connect(prozentFeld_, &QSpinBox::valueChanged, this, [this, geaendert](int v) {
        prozentRegler_->setValue(v);
        geaendert();
    });
    return gruppe;
}

QWidget* TDruckVorschau::OrientierungAufbauen() {
    auto* gruppe = Benannt<QGroupBox>(this, "GB_Orientierung");
    gruppe->setTitle(Tr3(texte::kDruckOrientierung));
    hoch_ = Mit<QRadioButton>(gruppe, "RB_Hoch", texte::kDruckHoch);
    quer_ = Mit<QRadioButton>(gruppe, "RB_Quer", texte::kDruckQuer);
    auto* spalte = new QVBoxLayout(gruppe);
    spalte->addWidget(hoch_);
    spalte->addWidget(quer_);
    // clicked, not toggled: when EinstellungenZeigen checks these buttons, the printer is not
    // turned.
    connect(hoch_, &QRadioButton::clicked, this, [this] { Ausrichtung(true); });
    connect(quer_, &QRadioButton::clicked, this, [this] { Ausrichtung(false); });
    return gruppe;
}

QWidget* TDruckVorschau::DruckGruppeAufbauen() {
    druckGruppe_ = Benannt<QGroupBox>(this, "GB_Drucken");
    druckGruppe_->setTitle(Tr3(texte::kDruckGruppe));
    aktuell_ = Mit<QRadioButton>(druckGruppe_, "RB_Aktuell", texte::kDruckAktuell);
    alle_ = Mit<QRadioButton>(druckGruppe_, "RB_All", texte::kDruckAlle);
    auswahl_ = Mit<QRadioButton>(druckGruppe_, "RB_Auswahl", texte::kDruckAuswahl);
    auswahlFeld_ = Benannt<QLineEdit>(druckGruppe_, "E_Auswahl");
    auswahlFeld_->setAccessibleName(OhneKuerzel(texte::kDruckAuswahl));
    auswahlKnopf_ =
        Befehl(druckGruppe_, "B_Auswahl", texte::kDruckAuswahlKnopf, [this] { SeitenAuswahl(); });
    auswahlKnopf_->setAccessibleName(Tr3(texte::kDruckSeitenwahl));
    // Keeps the page-choice button small beside the field.
    auswahlKnopf_->setMaximumWidth(32);
    // The current page is the default.
    aktuell_->setChecked(true);
    auto* spalte = new QVBoxLayout(druckGruppe_);
    spalte->addWidget(aktuell_);
    spalte->addWidget(alle_);
    spalte->addWidget(auswahl_);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(auswahlFeld_);
    zeile->addWidget(auswahlKnopf_);
    spalte->addLayout(zeile);
    // The field and its page choice serve Selection only.
    const auto freigeben = [this] {
        auswahlFeld_->setEnabled(auswahl_->isChecked());
        auswahlKnopf_->setEnabled(auswahl_->isChecked());
    };
    // Toggling any of the three buttons may change which one is checked, so each one updates the
    // field. The call below sets the starting state: with Current checked, the field is disabled.
    for (QRadioButton* r : {aktuell_, alle_, auswahl_})
        connect(r, &QRadioButton::toggled, this, freigeben);
    freigeben();
    return druckGruppe_;
}

void TDruckVorschau::Laden(std::vector<TEditor*> seiten, const QStringList& namen, int aktiv,
                           const QString& dokumentName) {
    seiten_ = std::move(seiten);
    dokumentName_ = dokumentName;
    // Removing and adding tabs emits currentChanged; laedt_ keeps those signals from switching to
    // pages of a half-loaded list.
    laedt_ = true;
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (const QString& n : namen) tabs_->addTab(n);
    laedt_ = false;
    const bool mehrere = seiten_.size() > 1;
    // A single page can only print as the current page, and the whole print group is disabled for
    // it.
    if (!mehrere) aktuell_->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{druckGruppe_, aktuell_, alle_, auswahl_, uebernehmen_})
        w->setEnabled(mehrere);
    // With no active page, TabWechseln's Speichern writes nothing, so the old settings do not go
    // into a page of the new list.
    aktiv_ = -1;
    // An index past the end shows the last page: aktiv 7 with 3 pages shows index 2.
    TabWechseln(std::clamp(aktiv, 0, int(seiten_.size()) - 1));
}

int TDruckVorschau::Zeigen() {
    // The whole screen also where no window manager maximizes.
    if (const QScreen* bildschirm = screen()) setGeometry(bildschirm->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    zeigt_ = true;
    // The paper area has its maximized size only now, so the layout is measured again before any
    // question or paint.
    Messen();
    AusrichtungPruefen();
    const int ergebnis = exec();
    zeigt_ = false;
    // Saved after the dialog ends, however it was closed, so the page shown last keeps its
    // settings.
    Speichern();
    return ergebnis;
}

void TDruckVorschau::Speichern() {
    // Nothing is written when no page is active.
    if (aktiv_ >= 0 && aktiv_ < int(seiten_.size())) seiten_[size_t(aktiv_)]->Druck = e_;
}

void TDruckVorschau::TabWechseln(int i) {
    if (i < 0 || i >= int(seiten_.size())) return;
    // The outgoing page keeps its settings before e_ takes the new page's settings.
    Speichern();
    aktiv_ = i;
    TEditor& seite = *seiten_[size_t(i)];
    e_ = seite.Druck;
    // The page's bounds in page units, used for centring, fitting and the cached picture.
    inhalt_ = Gesamtgrenzen(seite);
    if (tabs_->currentIndex() != i) {
        // laedt_ stops the tab bar's signal from calling this method again.
        laedt_ = true;
        tabs_->setCurrentIndex(i);
        laedt_ = false;
    }
    // The page's paper orientation goes to the printer, as a click on its button would.
    if (!druckt_) SetzeHochformat(drucker_, e_.Hochformat);
    // Messen then takes the orientation from the printer into e_, so the settings match the paper
    // shown.
    Messen();
    // Only when the window is visible; Zeigen asks once itself before it opens the dialog.
    if (isVisible()) AusrichtungPruefen();
}

void TDruckVorschau::EinstellungenZeigen() {
    // The setters below emit signals; laedt_ keeps them from writing back into e_. The percentage
    // can be changed only with free scaling.
    laedt_ = true;
    eins_->setChecked(!e_.Frei);
    frei_->setChecked(e_.Frei);
    prozentFeld_->setValue(e_.Prozent);
    prozentRegler_->setValue(e_.Prozent);
    prozentFeld_->setEnabled(e_.Frei);
    prozentRegler_->setEnabled(e_.Frei);
    hoch_->setChecked(e_.Hochformat);
    quer_->setChecked(!e_.Hochformat);
    laedt_ = false;
    flaeche_->update();
}

void TDruckVorschau::Messen() {
    // While printing, the printer is turned sheet by sheet, so neither the layout nor the settings
    // are read from it.
    if (druckt_) return;
    masse_ = DruckerMessen(drucker_);
    // The orientation in the settings follows the printer, not the page.
    e_.Hochformat = masse_.Hochformat;
    setWindowTitle(DruckerBeschriftung(drucker_));
    layout_ = PapierLayout(masse_, flaeche_->size());
    EinstellungenZeigen();
}

void TDruckVorschau::AusrichtungPruefen() {
    // Compares the printer with the page's own orientation, not with e_, which follows the
    // printer. It asks only when the two differ and a question handler is set.
    if (druckt_ || aktiv_ < 0 || !Fragen) return;
    const bool seiteHoch = seiten_[size_t(aktiv_)]->Hochformat;
    if (IstHochformat(drucker_) == seiteHoch) return;
    if (!Fragen->Frage(Tr3(texte::kDruckAusrichtungFrage))) return;
    Ausrichtung(seiteHoch);
}

void TDruckVorschau::Ausrichtung(bool hochformat) {
    if (druckt_) return;
    SetzeHochformat(drucker_, hochformat);
    Messen();
}

void TDruckVorschau::Einrichten() {
    // A cancelled set-up changes nothing; without a set-up function, the method goes on as if the
    // set-up had been accepted.
    if (DruckerEinrichten && !DruckerEinrichten(drucker_)) return;
    AusrichtungPruefen();
    Messen();
}

QPointF TDruckVorschau::Skala() const {
    return VorschauSkala(layout_, masse_, e_);
}

void TDruckVorschau::Zentrieren() {
    // Only the offsets change, so a repaint is enough and the cached picture is reused.
    torvi::Zentrieren(e_, inhalt_, layout_, Skala());
    flaeche_->update();
}

void TDruckVorschau::Anpassen() {
    torvi::Anpassen(e_, inhalt_, masse_, layout_);
    // Fitting may change the scaling mode and the percentage, so the controls are refreshed as
    // well.
    EinstellungenZeigen();
}

void TDruckVorschau::Ziehen(QPointF pixel) {
    Verschieben(e_, Skala(), pixel);
    flaeche_->update();
}

void TDruckVorschau::Uebernehmen() {
    // Every page, the shown one included, gets a copy of the settings on screen, orientation
    // included.
    for (TEditor* s : seiten_) s->Druck = e_;
}

void TDruckVorschau::SeitenAuswahl() {
    if (!SeitenWaehlen) return;
    // The field's current text is turned into page indices for the chooser. Its answer is written
    // back as text; a cancel leaves the field as it is.
    const auto gewaehlt = SeitenWaehlen(AuswahlSeiten(auswahlFeld_->text(), int(seiten_.size())));
    if (gewaehlt) auswahlFeld_->setText(AuswahlText(*gewaehlt));
}

std::vector<int> TDruckVorschau::DruckSeiten() const {
    const int n = int(seiten_.size());
    // With All and 3 pages the result is {0, 1, 2}. With a single page, the active page prints
    // whatever button is checked.
    if (n > 1 && alle_->isChecked()) {
        std::vector<int> s(size_t(n), 0);
        for (int i = 0; i < n; ++i) s[size_t(i)] = i;
        return s;
    }
    // What the field shows is what prints, even when it was typed rather than picked.
    if (n > 1 && auswahl_->isChecked()) return AuswahlSeiten(auswahlFeld_->text(), n);
    // Empty when no page is active.
    return aktiv_ >= 0 ? std::vector<int>{aktiv_} : std::vector<int>{};
}

bool TDruckVorschau::Drucken() {
    const std::vector<int> nummern = DruckSeiten();
    // Nothing to print: no file question and no job.
    if (nummern.empty()) return false;
    if (DruckerIstPdf(drucker_)) {
        // Without a name callback, or with an empty name, printing to PDF is cancelled.
        const QString datei = PdfDateiFragen ? PdfDateiFragen() : QString();
        if (datei.isEmpty()) return false;
        drucker_.setOutputFileName(datei);
    }
    // The shown page's editor must carry the settings on screen before the pages are handed to the
    // job.
    Speichern();
    std::vector<TEditor*> seiten;
    for (int i : nummern) seiten.push_back(seiten_[size_t(i)]);
    const bool mehrere = seiten.size() > 1;
    // With several pages the paper area is hidden while the printer turns sheet by sheet. druckt_
    // makes Malen, Messen, Ausrichtung and TabWechseln leave the printer and layout alone.
    if (mehrere) flaeche_->hide();
    druckt_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gut = SeitenDrucken(drucker_, seiten, JobTitel(dokumentName_));
    QApplication::restoreOverrideCursor();
    druckt_ = false;
    // Each sheet turned the printer to its page; the page shown gets its own orientation back.
    SetzeHochformat(drucker_, e_.Hochformat);
    if (mehrere) flaeche_->show();
    // Measured only after druckt_ is cleared; otherwise Messen would return at once.
    Messen();
    // The failure is reported only when a question handler is set; the result is returned either
    // way.
    if (!gut && Fragen) Fragen->Meldung(TMeldungsArt::Fehler, Tr3(texte::kDruckFehler));
    return gut;
}

void TDruckVorschau::BildErneuern() {
    const QPointF s = Skala();
    TEditor* seite = aktiv_ >= 0 ? seiten_[size_t(aktiv_)] : nullptr;
    // The cache key is the page, the scale and the sheet flag. The offsets are not part of it, so
    // dragging reuses the picture.
    if (seite == bildSeite_ && s == bildSkala_ && blatt_->isChecked() == bildBlatt_) return;
    bildSeite_ = seite;
    bildSkala_ = s;
    bildBlatt_ = blatt_->isChecked();
    bild_ = QImage();
    // The key is stored before the checks, so an oversized picture is not tried again on every
    // paint; it stays null until the key changes.
    if (!seite || s.x() <= 0 || s.y() <= 0) return;
    TRechteckF r = inhalt_;
    if (bildBlatt_) {
        // Page units are 0.1 mm, so the sheet spans 10 times the size in mm: a 210 mm page reaches
        // 2100.
        r = {std::min(r.x1, 0.f), std::min(r.y1, 0.f), std::max(r.x2, 10.f * seite->BreiteMM),
             std::max(r.y2, 10.f * seite->HoeheMM)};
    }
    // A 2-pixel border around the rounded bounds. Bounds 0 to 2100 at 0.5 pixels per unit give a
    // start at -2, an end at 1052 and a width of 1054.
    const QPoint oben(int(std::floor(r.x1 * s.x())) - 2, int(std::floor(r.y1 * s.y())) - 2);
    const QPoint unten(int(std::ceil(r.x2 * s.x())) + 2, int(std::ceil(r.y2 * s.y())) + 2);
    const QSize groesse(unten.x() - oben.x(), unten.y() - oben.y());
    // The size is multiplied in 64 bits, so large pictures cannot overflow the check; over the
    // limit, bild_ stays null.
    if (qint64(groesse.width()) * groesse.height() > kMaxBildPixel) return;
    bild_ = QImage(groesse, QImage::Format_ARGB32_Premultiplied);
    if (bild_.isNull()) return;
    bild_.fill(Qt::transparent);
    bildUrsprung_ = oben;
    TPainterSurface surface(&bild_);
    // The page is drawn shifted by -oben, so the picture's pixel (0,0) is the page pixel oben;
    // bildUrsprung_ keeps it for Malen.
    DruckZeichnen(*seite, surface, -QPointF(oben), {0, 0}, s.x(), s.y(), bildBlatt_, BlattFarbe());
}

void TDruckVorschau::Malen(QPainter& p) {
    // While printing, the printer's paper does not match the layout, so nothing is painted.
    if (druckt_) return;
    p.fillRect(flaeche_->rect(), palette().color(QPalette::Mid));
    p.fillRect(layout_.Schatten, Qt::black);
    p.fillRect(layout_.Papier, Qt::white);
    const QRect bereich = layout_.Druckbereich;
    if (aktiv_ >= 0 && bereich.isValid()) {
        p.save();
        // The drawing stays inside the printable area and one pixel inside the paper's edge.
        p.setClipRect(bereich.intersected(layout_.Papier.adjusted(1, 1, -1, -1)));
        BildErneuern();
        const QPointF s = Skala();
        const QPointF versatz = PixelVersatz(e_, s);
        if (!bild_.isNull()) {
            // The picture goes to the printable corner, moved by the offsets and by its own
            // origin.
            p.drawImage(bereich.topLeft() - versatz.toPoint() + bildUrsprung_, bild_);
        } else if (s.x() > 0 && s.y() > 0) {
            TPainterSurface surface(p);
            DruckZeichnen(*seiten_[size_t(aktiv_)], surface, bereich.topLeft(), versatz, s.x(),
                          s.y(), blatt_->isChecked(), BlattFarbe());
        }
        p.restore();
    }
    QPen rot(Qt::red, 1, Qt::DotLine);
    p.setPen(rot);
    p.setBrush(Qt::NoBrush);
    // The red frame is drawn after the clip is restored, so it shows around the printable area,
    // also when no page is active.
    p.drawRect(bereich.adjusted(-1, -1, 0, 0));
}

QImage TDruckVorschau::PapierBild() {
    // Renders the paper area as it would paint now.
    return flaeche_->grab().toImage();
}

} // namespace torvi
