// The main window's layout, its connections to the commands and the pages, the status bar,
// the rulers, the keyboard and closing.
#include "app/Form1.h"

#include "app/EditorView.h"
#include "app/Lineal.h"
#include "app/MusterSplitter.h"
#include "app/PageScroller.h"
#include "app/commands/BefehlTabellen.h"
#include "app/commands/Befehle.h"
#include "app/commands/Symbole.h"
#include "dialogs/HilfeKontext.h"
#include "elements/SharedState.h"
#include "help/HilfeFenster.h"
#include "io/AutoSpeichern.h"
#include "io/Bibliothek.h"
#include "io/Wiederherstellung.h"
#include "text/DokumentTexte.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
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
constexpr TText3 kRaster{"Raster: ", "Grid:   ", "Grille:   "};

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
    // Screen texts start smoothed: unsmoothed small texts are hard to read at ordinary zoom.
    TextGlaettungSetzen(true);
    Verbinden();
    AutoSpeichernAufbauen();
    NeuesBlatt(Tr3(texte::kNeuesBlatt));
    BiboAufbauen();
    EinstellungenLaden();
    Fenstertitel();
    WerkzeugKnopf(0);
    if (!HatHilfeAnzeige()) {
        hilfeBesitzer_ = true;
        SetzeHilfeAnzeige([this](int kontext) { Hilfe().ZeigeKontext(kontext); });
    }
}

TForm1::~TForm1() {
    // A window that goes without a close (tests, a crash of the caller) leaves no copy
    // behind when there was nothing unsaved; unsaved work keeps its copy for the next start.
    if (autoSpeichern_ && !IstGeaendert(dok_)) autoSpeichern_->Verwerfen();
    // The view must not paint a page that is already gone.
    ansicht_->SetzeSeite(nullptr);
    if (hilfeBesitzer_) SetzeHilfeAnzeige({});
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
    nullpunkt->installEventFilter(this);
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

void TForm1::RasterAnzeige() {
    const TEditor* s = dok_.Aktiv();
    if (!s) return;
    lRaster_->setText(Tr3(kRaster) + QLocale().toString(s->Raster / 10.0, 'f', 1) +
                      QStringLiteral(" mm"));
}

void TForm1::ZoomAnzeige() {
    const TEditor* s = dok_.Aktiv();
    if (!s) return;
    lZoom_->setText(QStringLiteral("Zoom:   ") + QLocale().toString(s->Zoom() * 3.33, 'f', 2));
}

void TForm1::LinealeAktualisieren() {
    // While the page waits for the start picture to end, the rulers show no scale either.
    const TEditor* s = ansicht_->viewport()->isHidden() ? nullptr : dok_.Aktiv();
    horz_->Setze(s != nullptr, s ? s->Zoom() : 0, s ? s->ScrollPosH : 0, s ? s->Ursprung.x : 0);
    vert_->Setze(s != nullptr, s ? s->Zoom() : 0, s ? s->ScrollPosV : 0, s ? s->Ursprung.y : 0);
}

void TForm1::AnsichtAktualisieren() {
    ansicht_->Aktualisieren();
    LinealeAktualisieren();
    ZoomAnzeige();
}

// The pointer left the page: the rulers no longer mark it. (Its texts come with the page's
// status reports, like everything else the pointer shows.)
void TForm1::ZeigerWeg() {
    horz_->SetzeMarke(-1);
    vert_->SetzeMarke(-1);
}

void TForm1::StatusTexte(const TStatusInfo& info) {
    lKX_->setText(info.xText);
    lKY_->setText(info.yText);
    lDX_->setText(info.messung1);
    lDY_->setText(info.messung2);
    const bool aufSeite = info.position.x() > 0;
    horz_->SetzeMarke(aufSeite ? info.position.x() + 2 : -1);
    vert_->SetzeMarke(aufSeite ? info.position.y() + 2 : -1);
}

void TForm1::UrsprungSetzen(int ecke) {
    TEditor* s = dok_.Aktiv();
    if (!s) return;
    const float b = float(s->BreiteMM * 10), h = float(s->HoeheMM * 10);
    const TPunkt ecken[] = {{0, 0}, {0, h}, {b, 0}, {b, h}};
    if (ecke < 1 || ecke > 4) return;
    s->Ursprung = ecken[ecke - 1];
    lDX_->clear();
    lDY_->clear();
    ansicht_->Neu();
    LinealeAktualisieren();
}

void TForm1::UrsprungAnzeigen(const TEditor& s) {
    const auto mm = [](const char* vorsatz, float einheiten) {
        return QString::fromLatin1(vorsatz) + QLocale().toString(einheiten / 10.0, 'f', 1);
    };
    lDX_->setText(mm("dX: ", s.Ursprung.x));
    lDY_->setText(mm("dY: ", s.Ursprung.y));
}

bool TForm1::UrsprungKnopfEreignis(QEvent* e) {
    TEditor* s = dok_.Aktiv();
    const auto typ = e->type();
    if (!s || (typ != QEvent::MouseButtonPress && typ != QEvent::MouseMove &&
               typ != QEvent::MouseButtonRelease))
        return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    switch (typ) {
    case QEvent::MouseButtonPress:
        if (m->button() != Qt::LeftButton) return false;
        ursprungZug_ = true;
        ursprungAufSeite_ = false;
        nullpunkt_->setCursor(Qt::SizeAllCursor);
        s->UrsprungZugBeginnen();
        UrsprungAnzeigen(*s);
        return true;
    case QEvent::MouseMove: {
        if (!ursprungZug_) return false;
        QPoint sicht = ansicht_->viewport()->mapFromGlobal(m->globalPosition().toPoint());
        ursprungAufSeite_ = ursprungAufSeite_ || ansicht_->viewport()->rect().contains(sicht);
        if (!ursprungAufSeite_) return true;
        // Left of or above the visible part counts as the page's edge in that axis.
        QPoint pixel(sicht.x() + s->ScrollPosH, sicht.y() + s->ScrollPosV);
        if (sicht.x() < 0) pixel.setX(0);
        if (sicht.y() < 0) pixel.setY(0);
        if (s->UrsprungZug(pixel, m->modifiers() & Qt::ShiftModifier)) {
            UrsprungAnzeigen(*s);
            LinealeAktualisieren();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (!ursprungZug_ || m->button() != Qt::LeftButton) return false;
        ursprungZug_ = false;
        nullpunkt_->unsetCursor();
        s->UrsprungZugEnde();
        lDX_->clear();
        lDY_->clear();
        LinealeAktualisieren();
        return true;
    default:
        return false;
    }
}

void TForm1::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!ersteAnzeige_) return;
    ersteAnzeige_ = false;
    ansicht_->viewport()->hide();
    LinealeAktualisieren();
    splashTimer_->start();
}

void TForm1::closeEvent(QCloseEvent* e) {
    if (!Aenderungsfrage()) {
        e->ignore();
        return;
    }
    // The work is saved or given up: its recovery copy goes. A settings file that cannot be
    // written is reported and the program still closes.
    KopieVerwerfen();
    EinstellungenSichern();
    e->accept();
}

void TForm1::keyPressEvent(QKeyEvent* e) {
    TEditor* s = dok_.Aktiv();
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && s && !leertasteWerkzeug_ &&
        s->AktuellesWerkzeug() != TWerkzeug::Zoom && !s->MehrpunktZeichnen && !s->TasteGedrueckt) {
        leertasteWerkzeug_ = s->Werkzeug;
        WerkzeugWaehlen(int(TWerkzeug::Zoom));
        return;
    }
    if (s && (e->modifiers() & Qt::KeypadModifier) &&
        (e->key() == Qt::Key_Plus || e->key() == Qt::Key_Minus)) {
        Zoomen(e->key() == Qt::Key_Plus ? &TEditor::ZoomRein : &TEditor::ZoomRaus);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void TForm1::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space && !e->isAutoRepeat() && leertasteWerkzeug_) {
        WerkzeugWaehlen(*leertasteWerkzeug_);
        leertasteWerkzeug_.reset();
        return;
    }
    QMainWindow::keyReleaseEvent(e);
}

} // namespace torvi
