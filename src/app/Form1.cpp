// The main window's layout, the controllers wired to it and to the pages, the program's own
// commands, the start, the keyboard and closing.
#include "app/Form1.h"

#include "app/EditorView.h"
#include "app/Lineal.h"
#include "app/MusterSplitter.h"
#include "app/PageScroller.h"
#include "app/commands/BefehlTabellen.h"
#include "app/commands/Befehle.h"
#include "app/commands/Symbole.h"
#include "app/steuerung/BearbeitenSteuerung.h"
#include "app/steuerung/BiboSteuerung.h"
#include "app/steuerung/DateiSteuerung.h"
#include "app/steuerung/ListenSteuerung.h"
#include "app/steuerung/SeitenSteuerung.h"
#include "app/steuerung/ZeichenSteuerung.h"
#include "dialogs/HilfeKontext.h"
#include "dialogs/UserTexteDlg.h"
#include "elements/SharedState.h"
#include "help/HilfeFenster.h"
#include "help/InfoFenster.h"
#include "io/ProgrammOrdner.h"
#include "library/Bibo.h"
#include "text/DokumentTexte.h"
#include "text/HauptfensterTexte.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <cstring>

namespace torvi {

namespace {

constexpr TText3 kTitel{"Torvi 6.0", "Torvi 6.0", "Torvi 6.0"};
constexpr TText3 kFormblattBearbeiten{"Formblatt bearbeiten", "Edit form", "Editer formulaire"};

QLabel* Beschriftung(const char* name, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

// One panel of the status bar: a fixed width, its controls stacked or in a row.
QFrame* Feld(int breite, Qt::Orientation richtung, std::initializer_list<QWidget*> inhalt,
             QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::StyledPanel);
    f->setFixedWidth(breite);
    QBoxLayout* l = richtung == Qt::Vertical ? static_cast<QBoxLayout*>(new QVBoxLayout(f))
                                             : new QHBoxLayout(f);
    // Five snap buttons fill 174 of the 178 pixels of their panel.
    const int rand = richtung == Qt::Vertical ? 3 : 1;
    l->setContentsMargins(rand, 0, rand, 0);
    l->setSpacing(0);
    for (QWidget* w : inhalt) {
        w->setParent(f);
        l->addWidget(w);
    }
    if (richtung == Qt::Horizontal) l->addStretch();
    return f;
}

QToolButton* Knopf(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setAutoRaise(true);
    if (const TKnopf* k = torvi::Knopf(name)) b->setToolTip(Beschriftung(k->Hinweis));
    b->setAccessibleName(b->toolTip().isEmpty() ? text : b->toolTip());
    return b;
}

struct TFensterBefehl {
    const char* name;
    void (*tun)(TForm1&);
};

// The program's own commands: the window, its settings and its help.
const TFensterBefehl kFensterBefehle[] = {
    {"Beenden1", [](TForm1& f) { f.close(); }},
    {"Vorgaben1", [](TForm1& f) { f.VorgabenBefehl(); }},
    {"Info1",
     [](TForm1& f) {
         TInfoFenster info(&f);
         info.exec();
     }},
    {"Inhalt1", [](TForm1& f) { f.Hilfe().ZeigeInhalt(); }},
    {"UserTexte1",
     [](TForm1& f) {
         TUserTexteDlg dlg(&f);
         dlg.SetzeRueckfragen(&f.Dialoge());
         dlg.SetzeDatei(ProgrammDatei(QStringLiteral("USERTEXT.DAT")));
         dlg.Bearbeiten();
     }},
};

} // namespace

TForm1::TForm1(std::unique_ptr<TFensterDialoge> dialoge)
    : dialoge_(dialoge ? std::move(dialoge) : StandardDialoge(this)),
      befehle_(std::make_unique<TBefehle>()) {
    setObjectName(QStringLiteral("Form1"));
    resize(817, 547);
    // Runs once after the first show: it ends the start picture and opens the command line's
    // file.
    splashTimer_ = new QTimer(this);
    splashTimer_->setObjectName(QStringLiteral("SplashTimer"));
    splashTimer_->setSingleShot(true);
    splashTimer_->setInterval(900);
    connect(splashTimer_, &QTimer::timeout, this, [this] { Start(startDatei_); });
    Aufbauen();
    Verbinden();
    // Screen texts start smoothed: unsmoothed small texts are hard to read at ordinary zoom.
    zeichnen_->SetzeTextGlaettung(true);
    seiten_->NeuesBlatt(Tr3(texte::kNeuesBlatt));
    bibo_ = std::make_unique<TBiboSteuerung>(
        Kontext(), TBiboTeile{biboPanel_, biboPanel_->findChild<QComboBox*>(),
                              biboPanel_->findChild<QScrollArea*>(), splitter_, ansicht_});
    // A component of the library page is edited in the same dialog as one on a schematic.
    bibo_->Panel().OnBauteilBearbeiten = [this](TBauteil& b) {
        return bearbeiten_->BauteilBearbeiten(bibo_->Bibliothek().Seite(), b);
    };
    EinstellungenLaden();
    Fenstertitel();
    zeichnen_->WerkzeugKnopf(0);
    if (!HatHilfeAnzeige()) {
        hilfeBesitzer_ = true;
        SetzeHilfeAnzeige([this](int kontext) { Hilfe().ZeigeKontext(kontext); });
    }
}

TForm1::~TForm1() {
    // The view must not paint a page that is already gone.
    ansicht_->SetzeSeite(nullptr);
    if (hilfeBesitzer_) SetzeHilfeAnzeige({});
}

TSteuerungsKontext TForm1::Kontext() {
    return {this, dok_, *dialoge_, *befehle_, einst_, *this};
}

void TForm1::Verbinden() {
    const TSteuerungsKontext k = Kontext();
    seiten_ = std::make_unique<TSeitenSteuerung>(k, *tabs_, *ansicht_, *formblattPanel_);
    bearbeiten_ = std::make_unique<TBearbeitenSteuerung>(k, *ansicht_);
    for (const TFensterBefehl& b : kFensterBefehle)
        k.Verbinde(b.name, [this, tun = b.tun] { tun(*this); });
    QList<QWidget*> sperrbar{menuBar(), tabs_};
    for (QToolBar* t : findChildren<QToolBar*>()) sperrbar << t;
    zeichnen_ = std::make_unique<TZeichenSteuerung>(
        k,
        TZeichenTeile{ansicht_, statusBar(), lKX_, lKY_, lDX_, lDY_, lRaster_, lZoom_, lBezeichner_,
                      lWert_, lHint1_, lHint2_, horz_, vert_, hLineal_, nullpunkt_, sperrbar});
    listen_ = std::make_unique<TListenSteuerung>(k, *ansicht_);
    dateien_ = std::make_unique<TDateiSteuerung>(k, *ansicht_);
    for (const char* menue : {"Bearbeiten1", "Blatt1", "Optionen1"})
        if (QMenu* m = befehle_->Menue(QString::fromLatin1(menue)))
            connect(m, &QMenu::aboutToShow, this, [this] { BefehleAktualisieren(); });
}

void TForm1::Aufbauen() {
    befehle_->BaueHauptmenue(*menuBar());
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    auto* mitte = new QWidget(this);
    auto* spalte = new QVBoxLayout(mitte);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(BaueWerkzeugzeile());
    splitter_ = new TMusterSplitter(mitte);
    splitter_->setObjectName(QStringLiteral("Splitter1"));
    splitter_->addWidget(BaueBibliothek());

    auto* rechts = new QWidget(splitter_);
    auto* rechtsZeile = new QHBoxLayout(rechts);
    rechtsZeile->setContentsMargins(0, 0, 0, 0);
    rechtsZeile->setSpacing(0);
    auto* modus = new QToolBar(rechts);
    modus->setObjectName(QStringLiteral("TB_Modus"));
    modus->setOrientation(Qt::Vertical);
    modus->setIconSize({20, 20});
    befehle_->BaueModusleiste(*modus);
    auto* pModus = new QWidget(rechts);
    pModus->setObjectName(QStringLiteral("P_Modus"));
    auto* modusZeile = new QVBoxLayout(pModus);
    modusZeile->setContentsMargins(0, 0, 0, 0);
    modusZeile->addWidget(modus);
    modusZeile->addStretch();
    pModus->setFixedWidth(std::max(27, modus->sizeHint().width()));
    rechtsZeile->addWidget(pModus);
    rechtsZeile->addWidget(BaueZeichenflaeche(), 1);
    splitter_->addWidget(rechts);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({150, 667});
    spalte->addWidget(splitter_, 1);
    setCentralWidget(mitte);
    BaueStatusleiste();
}

// The tool bar row across the whole window, above the library panel and the page.
QWidget* TForm1::BaueWerkzeugzeile() {
    auto* panel = new TBevelPanel(this);
    panel->setObjectName(QStringLiteral("Panel4"));
    panel->setFixedHeight(31);
    auto* zeile = new QHBoxLayout(panel);
    zeile->setContentsMargins(0, 2, 0, 0);
    zeile->setSpacing(0);
    auto* roller = new TPageScroller(panel);
    roller->setObjectName(QStringLiteral("PageScroller1"));
    auto* werkzeuge = new QToolBar(roller);
    werkzeuge->setObjectName(QStringLiteral("ToolBar1"));
    werkzeuge->setMovable(false);
    werkzeuge->setFloatable(false);
    werkzeuge->setIconSize({20, 20});
    werkzeuge->setContentsMargins(0, 0, 0, 0);
    befehle_->BaueWerkzeugleiste(*werkzeuge);
    roller->SetzeInhalt(werkzeuge); // owns the tool bar from here on
    zeile->addWidget(roller);
    return panel;
}

QWidget* TForm1::BaueBibliothek() {
    auto* panel = new QWidget(this);
    biboPanel_ = panel;
    panel->setObjectName(QStringLiteral("Bibo_panel"));
    panel->setMinimumWidth(40);
    auto* spalte = new QVBoxLayout(panel);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    auto* liste = new QComboBox(panel);
    liste->setObjectName(QStringLiteral("CB_Bibo"));
    liste->setEnabled(false);
    spalte->addWidget(liste);
    auto* box = new QScrollArea(panel);
    box->setObjectName(QStringLiteral("ScrollBox_Bibo"));
    box->setBackgroundRole(QPalette::Base);
    spalte->addWidget(box, 1);
    auto* unten = new QWidget(panel);
    unten->setObjectName(QStringLiteral("Panel6"));
    auto* knoepfe = new QHBoxLayout(unten);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    knoepfe->setSpacing(0);
    const std::pair<const char*, QString> tasten[] = {{"SB_BiboSpaltenPlus", QStringLiteral("+")},
                                                      {"SB_BiboSpaltenMinus", QStringLiteral("−")},
                                                      {"SB_Hint", QStringLiteral("?")},
                                                      {"SB_BiboSeiteUp", QStringLiteral("▲")},
                                                      {"SB_BiboSeiteDown", QStringLiteral("▼")},
                                                      {"SB_BiboEintrag", QStringLiteral("…")}};
    for (const auto& [name, text] : tasten) {
        QToolButton* b = Knopf(name, text, unten);
        b->setEnabled(false); // the library comes with its panel
        knoepfe->addWidget(b);
    }
    knoepfe->addStretch();
    spalte->addWidget(unten);
    return panel;
}

QWidget* TForm1::BaueZeichenflaeche() {
    auto* flaeche = new QWidget(this);
    flaeche->setObjectName(QStringLiteral("Panel1"));
    auto* spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    formblattPanel_ = Beschriftung("Panel_Formblatt", flaeche);
    formblattPanel_->setText(Tr3(kFormblattBearbeiten));
    formblattPanel_->setAlignment(Qt::AlignCenter);
    formblattPanel_->setFixedHeight(17);
    formblattPanel_->setStyleSheet(
        QStringLiteral("background: black; color: aqua; font-weight: bold;"));
    formblattPanel_->hide();
    spalte->addWidget(formblattPanel_);

    hLineal_ = new QWidget(flaeche);
    hLineal_->setObjectName(QStringLiteral("Panel_HLineal"));
    hLineal_->setFixedHeight(22);
    auto* oben = new QHBoxLayout(hLineal_);
    oben->setContentsMargins(0, 0, 0, 0);
    oben->setSpacing(0);
    auto* ecke = new QWidget(hLineal_);
    ecke->setObjectName(QStringLiteral("PB_Center"));
    ecke->setFixedSize(22, 22);
    auto* nullpunkt = Knopf("SB_Nullpunkt", QStringLiteral("+"), ecke);
    nullpunkt->setGeometry(2, 2, 18, 18);
    // A left drag moves the origin over the page; the corners are in the context menu.
    nullpunkt_ = nullpunkt;
    nullpunkt->setContextMenuPolicy(Qt::CustomContextMenu);
    if (QMenu* m = befehle_->BauePopup(QStringLiteral("Popup_KoordinatenUrsprung"), nullpunkt))
        connect(nullpunkt, &QWidget::customContextMenuRequested, this,
                [nullpunkt, m](QPoint p) { m->popup(nullpunkt->mapToGlobal(p)); });
    oben->addWidget(ecke);
    horz_ = new TLineal(Qt::Horizontal, hLineal_);
    horz_->setObjectName(QStringLiteral("PB_Horz"));
    oben->addWidget(horz_, 1);
    spalte->addWidget(hLineal_);

    auto* mitte = new QHBoxLayout;
    mitte->setSpacing(0);
    vert_ = new TLineal(Qt::Vertical, flaeche);
    vert_->setObjectName(QStringLiteral("PB_Vert"));
    mitte->addWidget(vert_);
    ansicht_ = new TEditorView(flaeche);
    mitte->addWidget(ansicht_, 1);
    spalte->addLayout(mitte, 1);

    tabs_ = new QTabBar(flaeche);
    tabs_->setObjectName(QStringLiteral("Blatt_Tabs"));
    tabs_->setShape(QTabBar::RoundedSouth);
    tabs_->setExpanding(false);
    tabs_->setUsesScrollButtons(true);
    tabs_->setDrawBase(false);
    // Unselected tabs are white; the selected one has the colour of the window around it. A
    // page without a name still gets a tab wide enough to be found and clicked.
    tabs_->setStyleSheet(QStringLiteral(
        "QTabBar::tab { background: white; border: 1px solid #a0a0a0; border-top: none;"
        " padding: 2px 8px; margin-right: -1px; min-width: 40px; }"
        "QTabBar::tab:selected { background: palette(window); border-bottom: 2px solid #808080; "
        "}"));
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    spalte->addWidget(tabs_);
    return flaeche;
}

void TForm1::BaueStatusleiste() {
    QStatusBar* leiste = statusBar();
    leiste->setObjectName(QStringLiteral("StatusBar"));
    leiste->setSizeGripEnabled(true);
    lKX_ = Beschriftung("L_KX", leiste);
    lKY_ = Beschriftung("L_KY", leiste);
    lDX_ = Beschriftung("L_DX", leiste);
    lDY_ = Beschriftung("L_DY", leiste);
    for (QLabel* l : {lDX_, lDY_}) l->setStyleSheet(QStringLiteral("color: maroon;"));
    lRaster_ = Beschriftung("L_Raster", leiste);
    lZoom_ = Beschriftung("L_Zoomfaktor", leiste);
    lBezeichner_ = Beschriftung("L_Bezeichner", leiste);
    lWert_ = Beschriftung("L_Wert", leiste);
    lHint1_ = Beschriftung("L_Hint1", leiste);
    lHint2_ = Beschriftung("L_Hint2", leiste);
    // The snap and default buttons show the settings at start; what they do comes with the
    // settings they switch, so until then they are disabled.
    struct TSchalter {
        const char* name;
        QSize groesse;
        int bild; // IL_Tools image, -1 none
        TText3 text;
    };
    static const TSchalter kSchalter[] = {
        {"SB_Rasterfang", {24, 24}, 27, {}},
        {"SB_Gummiband", {24, 24}, 36, {}},
        {"SB_AnschlussFang", {24, 24}, 38, {}},
        {"SB_Winkelfang", {51, 24}, -1, {"45°", "45°", "45°"}},
        {"SB_Drehwinkelfang", {51, 24}, -1, {"45°", "45°", "45°"}},
        {"SB_LineDefault", {51, 24}, -1, {}},
        {"SB_FillDefault", {29, 24}, -1, {}}};
    auto fang = [&](const char* name) {
        const auto* s =
            std::find_if(std::begin(kSchalter), std::end(kSchalter),
                         [&](const TSchalter& t) { return std::strcmp(t.name, name) == 0; });
        QToolButton* b = Knopf(name, s->text.de ? Tr3(s->text) : QString(), leiste);
        b->setFixedSize(s->groesse);
        if (s->bild >= 0) b->setIcon(ToolsSymbol(s->bild));
        if (const TKnopf* k = torvi::Knopf(name); k && k->Menue) {
            const QString menue = QString::fromLatin1(k->Menue);
            QMenu* m = befehle_->Menue(menue);
            b->setPopupMode(QToolButton::MenuButtonPopup);
            b->setMenu(m ? m : befehle_->BauePopup(menue, this));
        }
        b->setEnabled(false);
        return b;
    };
    // The pointer and measurement panels take at least the widths the layout was drawn with,
    // and as much as the longest texts of an A0 page need in the labels' font, so that no
    // coordinate is cut.
    const QFontMetrics fm(lKX_->font());
    const auto passt = [&](int mindestens, const char* laengster) {
        return std::max(mindestens, fm.horizontalAdvance(QString::fromUtf8(laengster)) + 2 * 3 +
                                        2 * lKX_->frameWidth() + 4);
    };
    const int breiten[] = {
        passt(54, "X: -1189.0"), passt(62, "dX: -1189.0"), 100, 178, 84, 90, 222};
    leiste->addWidget(Feld(breiten[0], Qt::Vertical, {lKX_, lKY_}, leiste));
    leiste->addWidget(Feld(breiten[1], Qt::Vertical, {lDX_, lDY_}, leiste));
    leiste->addWidget(Feld(breiten[2], Qt::Vertical, {lRaster_, lZoom_}, leiste));
    leiste->addWidget(Feld(breiten[3], Qt::Horizontal,
                           {fang("SB_Rasterfang"), fang("SB_Gummiband"), fang("SB_AnschlussFang"),
                            fang("SB_Winkelfang"), fang("SB_Drehwinkelfang")},
                           leiste));
    leiste->addWidget(
        Feld(breiten[4], Qt::Horizontal, {fang("SB_LineDefault"), fang("SB_FillDefault")}, leiste));
    lBezeichner_->setFixedWidth(82);
    lWert_->setFixedWidth(82);
    leiste->addWidget(Feld(breiten[5], Qt::Vertical, {lBezeichner_, lWert_}, leiste));
    // The hint panel starts at its drawn width and takes whatever room the bar has left, so
    // that a long hint is not cut while half the bar is empty.
    QFrame* hinweise = Feld(breiten[6], Qt::Vertical, {lHint1_, lHint2_}, leiste);
    hinweise->setMinimumWidth(breiten[6]);
    hinweise->setMaximumWidth(QWIDGETSIZE_MAX);
    leiste->addWidget(hinweise, 1);
    leiste->setFixedHeight(28 + 8);
}

void TForm1::Fenstertitel() {
    QString titel = Tr3(kTitel);
    if (!dok_.DokumentName.isEmpty()) titel += QStringLiteral(" - [") + dok_.DokumentName + ']';
    setWindowTitle(titel);
}

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!ersteAnzeige_) return;
    ersteAnzeige_ = false;
    ansicht_->viewport()->hide();
    zeichnen_->LinealeAktualisieren();
    splashTimer_->start();
}

void TForm1::Start(const QString& datei) {
    splashTimer_->stop();
    SeiteEinpassen();
    // The start picture goes first: a message about the file must not open behind it.
    if (OnStartEnde) OnStartEnde();
    // Work a crashed session left comes first; the command line's file is opened when none
    // of it was taken up, so that nothing opens over the recovered work.
    const bool zurueck = dateien_->KopienAnbieten();
    if (!zurueck && !datei.isEmpty() && QFileInfo::exists(datei) && dateien_->OeffneDatei(datei))
        dateien_->MruHinzufuegen(datei);
    Fenstertitel();
    // Screens of 256 colours or fewer cannot show the page palette.
    if (const QScreen* bildschirm = screen(); bildschirm && bildschirm->depth() <= 8)
        dialoge_->Meldung(TMeldungsArt::Warnung, Tr3(texte::kFarbtiefeWarnung));
    // After the start picture and any question the keyboard belongs to the window again, so
    // that Ctrl+S and the tool keys work without a click first.
    activateWindow();
    ansicht_->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm1::closeEvent(QCloseEvent* e) {
    if (!dateien_->Aenderungsfrage()) {
        e->ignore();
        return;
    }
    // The work is saved or given up: its recovery copy goes. A settings file that cannot be
    // written is reported and the program still closes.
    dateien_->KopieVerwerfen();
    EinstellungenSichern();
    e->accept();
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    if (!zeichnen_->Taste(*e, true)) QMainWindow::keyPressEvent(e);
}

void TForm1::keyReleaseEvent(QKeyEvent* e) {
    if (!zeichnen_->Taste(*e, false)) QMainWindow::keyReleaseEvent(e);
}

// --- What one controller did, shown by the others ---

void TForm1::BefehleAktualisieren() {
    seiten_->Aktualisieren();
    zeichnen_->Aktualisieren();
    listen_->Aktualisieren();
    bearbeiten_->Aktualisieren();
}

void TForm1::AnsichtAktualisieren() {
    zeichnen_->AnsichtAktualisieren();
}

void TForm1::RasterAnzeige() {
    zeichnen_->RasterAnzeige();
}

void TForm1::WerkzeugWaehlen(int werkzeug) {
    zeichnen_->WerkzeugWaehlen(werkzeug);
}

void TForm1::BlattAktivieren(int index) {
    seiten_->BlattAktivieren(index);
}

void TForm1::BlattVerbinden(TEditor& seite) {
    seite.OnGeaendert = [this](TEditor& s) {
        if (&s == dok_.Aktiv()) BefehleAktualisieren();
    };
    zeichnen_->BlattVerbinden(seite);
    bearbeiten_->BlattVerbinden(seite);
}

void TForm1::SeitenNeuAufbauen() {
    seiten_->SeitenNeuAufbauen();
}

void TForm1::SeiteEinpassen() {
    ersteAnzeige_ = false;
    ansicht_->viewport()->show();
    if (TEditor* s = dok_.Aktiv()) s->ZoomBlatt();
    AnsichtAktualisieren();
}

void TForm1::GlaettungGeaendert(bool an) {
    // The library's captions and symbols are texts too.
    if (!bibo_) return;
    bibo_->Panel().TextGlaettung = an;
    bibo_->Panel().update();
}

void TForm1::BefehlBeginnt(const QString& name) {
    if (OnBefehl) OnBefehl(name);
}

// --- The program's own commands ---

THilfeFenster& TForm1::Hilfe() {
    if (!hilfe_) hilfe_ = std::make_unique<THilfeFenster>();
    return *hilfe_;
}

} // namespace torvi
