// The print preview window.
#include "print/DruckVorschau.h"

#include "dialogs/DialogBausteine.h"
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
    explicit TPapierFlaeche(TDruckVorschau& v, QWidget* parent) : QWidget(parent), v_(v) {
        setObjectName(QStringLiteral("P_Seite"));
        setMinimumSize(200, 200);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        v_.Malen(p);
    }
    void resizeEvent(QResizeEvent*) override { v_.Messen(); }
    void mousePressEvent(QMouseEvent* e) override {
        if (!v_.layout_.Druckbereich.contains(e->position().toPoint())) return;
        zieht_ = true;
        letzte_ = e->position();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const bool imBereich = v_.layout_.Druckbereich.contains(e->position().toPoint());
        setCursor(imBereich || zieht_ ? Qt::SizeAllCursor : Qt::ArrowCursor);
        if (!zieht_) return;
        v_.Ziehen(e->position() - letzte_);
        letzte_ = e->position();
    }
    void mouseReleaseEvent(QMouseEvent*) override { zieht_ = false; }

private:
    TDruckVorschau& v_;
    bool zieht_ = false;
    QPointF letzte_;
};

namespace {

template <class W> W* Mit(QWidget* parent, const char* name, const TText3& text) {
    auto* w = Benannt<W>(parent, name);
    w->setText(Tr3(text));
    return w;
}

QString OhneKuerzel(const TText3& t) {
    return Tr3(t).remove(u'&');
}

// The page area's colour in the preview: the page palette's second entry, as on screen.
TFarbe BlattFarbe() {
    return TSeitenPalette::Standard().Eintraege[1];
}

// Larger page pictures are drawn afresh on every paint rather than kept.
constexpr qint64 kMaxBildPixel = 40'000'000;

} // namespace

TDruckVorschau::TDruckVorschau(QPrinter& drucker, QWidget* parent)
    : QDialog(parent), drucker_(drucker) {
    setObjectName(QStringLiteral("TDruckVorschau"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    DruckerEinrichten = [this](QPrinter& p) {
        // Qt's print dialog is where a user picks the printer, its paper and orientation; pages
        // and copies are this window's business.
        QPrintDialog d(&p, this);
        d.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
        d.setWindowTitle(OhneKuerzel(texte::kDruckSetup));
        return d.exec() == QDialog::Accepted;
    };
    Aufbauen();
}

TDruckVorschau::~TDruckVorschau() = default;

void TDruckVorschau::Aufbauen() {
    auto* spalte = new QVBoxLayout; // owned by the window's layout
    auto* setup = Knopf(this, "B_Setup", texte::kDruckSetup);
    auto* drucken = Knopf(this, "B_Drucken", texte::kDruckDrucken);
    spalte->addWidget(setup);
    spalte->addWidget(drucken);

    auto* skalierung = Benannt<QGroupBox>(this, "GB_Skalierung");
    skalierung->setTitle(Tr3(texte::kDruckSkalierung));
    eins_ = Mit<QRadioButton>(skalierung, "RB_1zu1", texte::kDruck1zu1);
    frei_ = Mit<QRadioButton>(skalierung, "RB_Frei", texte::kDruckFrei);
    prozentRegler_ = Benannt<QSlider>(skalierung, "TB_Prozent");
    prozentRegler_->setOrientation(Qt::Horizontal);
    prozentFeld_ = Benannt<QSpinBox>(skalierung, "SE_Prozent");
    for (auto* w : {static_cast<QAbstractSlider*>(prozentRegler_)}) {
        w->setRange(TDruckEinstellungen::kMinProzent, TDruckEinstellungen::kMaxProzent);
        w->setPageStep(10);
    }
    prozentFeld_->setRange(TDruckEinstellungen::kMinProzent, TDruckEinstellungen::kMaxProzent);
    prozentRegler_->setAccessibleName(OhneKuerzel(texte::kDruckSkalierung));
    prozentFeld_->setAccessibleName(OhneKuerzel(texte::kDruckSkalierung));
    auto* sl = new QVBoxLayout(skalierung);
    sl->addWidget(eins_);
    sl->addWidget(frei_);
    sl->addWidget(prozentRegler_);
    auto* pz = new QHBoxLayout;
    pz->addWidget(prozentFeld_);
    pz->addWidget(Mit<QLabel>(skalierung, "L_Prozent", texte::kDruckProzent));
    pz->addStretch(1);
    sl->addLayout(pz);
    spalte->addWidget(skalierung);

    auto* zentrieren = Knopf(this, "B_Zentrieren", texte::kDruckZentrieren);
    auto* anpassen = Knopf(this, "B_Anpassen", texte::kDruckAnpassen);
    spalte->addWidget(zentrieren);
    spalte->addWidget(anpassen);

    auto* orientierung = Benannt<QGroupBox>(this, "GB_Orientierung");
    orientierung->setTitle(Tr3(texte::kDruckOrientierung));
    hoch_ = Mit<QRadioButton>(orientierung, "RB_Hoch", texte::kDruckHoch);
    quer_ = Mit<QRadioButton>(orientierung, "RB_Quer", texte::kDruckQuer);
    auto* ol = new QVBoxLayout(orientierung);
    ol->addWidget(hoch_);
    ol->addWidget(quer_);
    spalte->addWidget(orientierung);

    blatt_ = Mit<QCheckBox>(this, "cb_Blattanzeigen", texte::kDruckBlattAnzeigen);
    blatt_->setChecked(true);
    spalte->addWidget(blatt_);

    druckGruppe_ = Benannt<QGroupBox>(this, "GB_Drucken");
    druckGruppe_->setTitle(Tr3(texte::kDruckGruppe));
    aktuell_ = Mit<QRadioButton>(druckGruppe_, "RB_Aktuell", texte::kDruckAktuell);
    alle_ = Mit<QRadioButton>(druckGruppe_, "RB_All", texte::kDruckAlle);
    auswahl_ = Mit<QRadioButton>(druckGruppe_, "RB_Auswahl", texte::kDruckAuswahl);
    auswahlFeld_ = Benannt<QLineEdit>(druckGruppe_, "E_Auswahl");
    auswahlFeld_->setAccessibleName(OhneKuerzel(texte::kDruckAuswahl));
    auswahlKnopf_ = Knopf(druckGruppe_, "B_Auswahl", texte::kDruckAuswahlKnopf);
    auswahlKnopf_->setAccessibleName(Tr3(texte::kDruckSeitenwahl));
    auswahlKnopf_->setMaximumWidth(32);
    aktuell_->setChecked(true);
    auto* dl = new QVBoxLayout(druckGruppe_);
    dl->addWidget(aktuell_);
    dl->addWidget(alle_);
    dl->addWidget(auswahl_);
    auto* al = new QHBoxLayout;
    al->addWidget(auswahlFeld_);
    al->addWidget(auswahlKnopf_);
    dl->addLayout(al);
    spalte->addWidget(druckGruppe_);

    uebernehmen_ = Knopf(this, "B_Uebernehmen", texte::kDruckUebernehmen);
    auto* schliessen = Knopf(this, "B_Schliessen", texte::kDruckSchliessen);
    spalte->addWidget(uebernehmen_);
    spalte->addStretch(1);
    spalte->addWidget(schliessen);

    flaeche_ = new TPapierFlaeche(*this, this); // owned by this window
    tabs_ = Benannt<QTabBar>(this, "Tabs");
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(flaeche_, 1);
    rechts->addWidget(tabs_);
    auto* haupt = new QHBoxLayout(this);
    haupt->addLayout(spalte);
    haupt->addLayout(rechts, 1);

    connect(setup, &QPushButton::clicked, this, [this] { Einrichten(); });
    connect(drucken, &QPushButton::clicked, this, [this] { Drucken(); });
    connect(zentrieren, &QPushButton::clicked, this, [this] { Zentrieren(); });
    connect(anpassen, &QPushButton::clicked, this, [this] { Anpassen(); });
    connect(uebernehmen_, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    connect(auswahlKnopf_, &QPushButton::clicked, this, [this] { SeitenAuswahl(); });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int i) {
        if (!laedt_) TabWechseln(i);
    });
    const auto skalaGeaendert = [this] {
        if (laedt_) return;
        e_.Frei = frei_->isChecked();
        e_.Prozent = prozentFeld_->value();
        EinstellungenZeigen();
    };
    connect(eins_, &QRadioButton::toggled, this, skalaGeaendert);
    connect(prozentRegler_, &QSlider::valueChanged, this,
            [this](int v) { prozentFeld_->setValue(v); });
    connect(prozentFeld_, &QSpinBox::valueChanged, this, [this, skalaGeaendert](int v) {
        prozentRegler_->setValue(v);
        skalaGeaendert();
    });
    connect(hoch_, &QRadioButton::clicked, this, [this] { Ausrichtung(true); });
    connect(quer_, &QRadioButton::clicked, this, [this] { Ausrichtung(false); });
    connect(blatt_, &QCheckBox::toggled, flaeche_, [this] { flaeche_->update(); });
    for (QRadioButton* r : {aktuell_, alle_, auswahl_})
        connect(r, &QRadioButton::toggled, this, [this] {
            auswahlFeld_->setEnabled(auswahl_->isChecked());
            auswahlKnopf_->setEnabled(auswahl_->isChecked());
        });
    auswahlFeld_->setEnabled(false);
    auswahlKnopf_->setEnabled(false);
}

void TDruckVorschau::Laden(std::vector<TEditor*> seiten, const QStringList& namen, int aktiv,
                           const QString& dokumentName) {
    seiten_ = std::move(seiten);
    dokumentName_ = dokumentName;
    laedt_ = true;
    while (tabs_->count() > 0) tabs_->removeTab(0);
    for (const QString& n : namen) tabs_->addTab(n);
    laedt_ = false;
    const bool mehrere = seiten_.size() > 1;
    if (!mehrere) aktuell_->setChecked(true);
    for (QWidget* w :
         std::initializer_list<QWidget*>{druckGruppe_, aktuell_, alle_, auswahl_, uebernehmen_})
        w->setEnabled(mehrere);
    aktiv_ = -1;
    TabWechseln(std::clamp(aktiv, 0, int(seiten_.size()) - 1));
}

int TDruckVorschau::Zeigen() {
    // The whole screen also where no window manager maximizes.
    if (const QScreen* bildschirm = screen()) setGeometry(bildschirm->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    zeigt_ = true;
    Messen();
    AusrichtungPruefen();
    const int ergebnis = exec();
    zeigt_ = false;
    Speichern();
    return ergebnis;
}

void TDruckVorschau::Speichern() {
    if (aktiv_ >= 0 && aktiv_ < int(seiten_.size())) seiten_[size_t(aktiv_)]->Druck = e_;
}

void TDruckVorschau::TabWechseln(int i) {
    if (i < 0 || i >= int(seiten_.size())) return;
    Speichern();
    aktiv_ = i;
    TEditor& seite = *seiten_[size_t(i)];
    e_ = seite.Druck;
    inhalt_ = Gesamtgrenzen(seite);
    if (tabs_->currentIndex() != i) {
        laedt_ = true;
        tabs_->setCurrentIndex(i);
        laedt_ = false;
    }
    // The page's paper orientation goes to the printer, as a click on its button would.
    if (!druckt_) SetzeHochformat(drucker_, e_.Hochformat);
    Messen();
    if (isVisible()) AusrichtungPruefen();
}

void TDruckVorschau::EinstellungenZeigen() {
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
    if (druckt_) return;
    masse_ = DruckerMessen(drucker_);
    e_.Hochformat = masse_.Hochformat;
    setWindowTitle(DruckerBeschriftung(drucker_));
    layout_ = PapierLayout(masse_, flaeche_->size());
    EinstellungenZeigen();
}

void TDruckVorschau::AusrichtungPruefen() {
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
    if (DruckerEinrichten && !DruckerEinrichten(drucker_)) return;
    AusrichtungPruefen();
    Messen();
}

QPointF TDruckVorschau::Skala() const {
    return VorschauSkala(layout_, masse_, e_);
}

void TDruckVorschau::Zentrieren() {
    torvi::Zentrieren(e_, inhalt_, layout_, Skala());
    flaeche_->update();
}

void TDruckVorschau::Anpassen() {
    torvi::Anpassen(e_, inhalt_, masse_, layout_);
    EinstellungenZeigen();
}

void TDruckVorschau::Ziehen(QPointF pixel) {
    Verschieben(e_, Skala(), pixel);
    flaeche_->update();
}

void TDruckVorschau::Uebernehmen() {
    for (TEditor* s : seiten_) s->Druck = e_;
}

void TDruckVorschau::SeitenAuswahl() {
    if (!SeitenWaehlen) return;
    const auto gewaehlt = SeitenWaehlen(AuswahlSeiten(auswahlFeld_->text(), int(seiten_.size())));
    if (gewaehlt) auswahlFeld_->setText(AuswahlText(*gewaehlt));
}

std::vector<int> TDruckVorschau::DruckSeiten() const {
    const int n = int(seiten_.size());
    if (n > 1 && alle_->isChecked()) {
        std::vector<int> s(size_t(n), 0);
        for (int i = 0; i < n; ++i) s[size_t(i)] = i;
        return s;
    }
    // What the field shows is what prints, even when it was typed rather than picked.
    if (n > 1 && auswahl_->isChecked()) return AuswahlSeiten(auswahlFeld_->text(), n);
    return aktiv_ >= 0 ? std::vector<int>{aktiv_} : std::vector<int>{};
}

bool TDruckVorschau::Drucken() {
    const std::vector<int> nummern = DruckSeiten();
    if (nummern.empty()) return false;
    if (DruckerIstPdf(drucker_)) {
        const QString datei = PdfDateiFragen ? PdfDateiFragen() : QString();
        if (datei.isEmpty()) return false;
        drucker_.setOutputFileName(datei);
    }
    Speichern();
    std::vector<TEditor*> seiten;
    for (int i : nummern) seiten.push_back(seiten_[size_t(i)]);
    const bool mehrere = seiten.size() > 1;
    if (mehrere) flaeche_->hide();
    druckt_ = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gut = SeitenDrucken(drucker_, seiten, JobTitel(dokumentName_));
    QApplication::restoreOverrideCursor();
    druckt_ = false;
    // Each sheet turned the printer to its page; the page shown gets its own orientation back.
    SetzeHochformat(drucker_, e_.Hochformat);
    if (mehrere) flaeche_->show();
    Messen();
    if (!gut && Fragen) Fragen->Meldung(TMeldungsArt::Fehler, Tr3(texte::kDruckFehler));
    return gut;
}

void TDruckVorschau::BildErneuern() {
    const QPointF s = Skala();
    TEditor* seite = aktiv_ >= 0 ? seiten_[size_t(aktiv_)] : nullptr;
    if (seite == bildSeite_ && s == bildSkala_ && blatt_->isChecked() == bildBlatt_) return;
    bildSeite_ = seite;
    bildSkala_ = s;
    bildBlatt_ = blatt_->isChecked();
    bild_ = QImage();
    if (!seite || s.x() <= 0 || s.y() <= 0) return;
    TRechteckF r = inhalt_;
    if (bildBlatt_) {
        r = {std::min(r.x1, 0.f), std::min(r.y1, 0.f), std::max(r.x2, 10.f * seite->BreiteMM),
             std::max(r.y2, 10.f * seite->HoeheMM)};
    }
    const QPoint oben(int(std::floor(r.x1 * s.x())) - 2, int(std::floor(r.y1 * s.y())) - 2);
    const QPoint unten(int(std::ceil(r.x2 * s.x())) + 2, int(std::ceil(r.y2 * s.y())) + 2);
    const QSize groesse(unten.x() - oben.x(), unten.y() - oben.y());
    if (qint64(groesse.width()) * groesse.height() > kMaxBildPixel) return;
    bild_ = QImage(groesse, QImage::Format_ARGB32_Premultiplied);
    if (bild_.isNull()) return;
    bild_.fill(Qt::transparent);
    bildUrsprung_ = oben;
    TPainterSurface surface(&bild_);
    DruckZeichnen(*seite, surface, -QPointF(oben), {0, 0}, s.x(), s.y(), bildBlatt_, BlattFarbe());
}

void TDruckVorschau::Malen(QPainter& p) {
    if (druckt_) return;
    p.fillRect(flaeche_->rect(), palette().color(QPalette::Mid));
    p.fillRect(layout_.Schatten, Qt::black);
    p.fillRect(layout_.Papier, Qt::white);
    const QRect bereich = layout_.Druckbereich;
    if (aktiv_ >= 0 && bereich.isValid()) {
        p.save();
        p.setClipRect(bereich.intersected(layout_.Papier.adjusted(1, 1, -1, -1)));
        BildErneuern();
        const QPointF s = Skala();
        const QPointF versatz = PixelVersatz(e_, s);
        if (!bild_.isNull()) {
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
    p.drawRect(bereich.adjusted(-1, -1, 0, 0));
}

QImage TDruckVorschau::PapierBild() {
    return flaeche_->grab().toImage();
}

} // namespace torvi
