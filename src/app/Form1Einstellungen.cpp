// The main window's settings and safety nets: the settings read at start and written at close,
// the autosave backup, the recovery copies of unsaved work (and their offer after a crash),
// and the recent-file items of the "&Datei" menu.
#include "app/Form1.h"

#include "app/EditorView.h"
#include "app/Lineal.h"
#include "app/commands/Befehle.h"
#include "dialogs/VorgabenDlg.h"
#include "editor/Editor.h"
#include "elements/ApplyLineDefaults.h"
#include "elements/Polyline.h"
#include "elements/SharedState.h"
#include "io/AutoSpeichern.h"
#include "io/Datei.h"
#include "io/Ini.h"
#include "io/ProgrammOrdner.h"
#include "io/Wiederherstellung.h"
#include "surface/PainterSurface.h"
#include "text/DokumentTexte.h"
#include "text/HauptfensterTexte.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace torvi {

namespace {

// The recovery copy is refreshed this often, whether or not the backup is switched on.
constexpr int kKopieIntervallMs = 30000;
// A tick that fell into a gesture or a dialog is tried again this much later.
constexpr int kNachholenMs = 1000;

QColor FarbeAus(TFarbe c) {
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The brush of a stored fill style: solid, clear, then the six hatches.
Qt::BrushStyle Pinselstil(uint8_t stil) {
    static constexpr Qt::BrushStyle kStile[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return kStile[size_t(BrushStyleFromByte(stil))];
}

// A window rectangle that lies on a screen: kept when enough of it shows on one, else moved
// (and shrunk where needed) onto the primary screen.
QRect AufBildschirm(QRect r) {
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect sicht = s->availableGeometry().intersected(r);
        if (sicht.width() >= 100 && sicht.height() >= 50) return r;
    }
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return r;
    const QRect flaeche = s->availableGeometry();
    r.setSize(r.size().boundedTo(flaeche.size()));
    r.moveTopLeft(flaeche.topLeft() + QPoint(10, 10));
    return r;
}

// The program's default fonts, one per kind the settings keep, in the settings' order.
TTextDefaults& VorgabeSchrift(TSchriftArt art) {
    static constexpr TTextDefaults TSharedState::*kSchriften[kSchriftArten] = {
        &TSharedState::TextDefaults, &TSharedState::TextRectDefaults,
        &TSharedState::ContactTextDefaults, &TSharedState::ValueTextDefaults,
        &TSharedState::IdentifierTextDefaults};
    return Shared().*kSchriften[int(art)];
}

void SchriftenAusEinstellungen(TEinstellungen& einst) {
    for (int i = 0; i < kSchriftArten; ++i)
        VorgabeSchrift(TSchriftArt(i)) = einst.Schrift(TSchriftArt(i));
}

} // namespace

void TForm1::EinstellungenLaden() {
    iniPfad_ = ProgrammDatei(QStringLiteral("TORVI60.INI"));
    TIniDatei ini;
    ini.Laden(iniPfad_);
    einst_ = EinstellungenLesen(ini, ProgrammOrdner());
    // Library folders the file does not name are made in the folder of the program's folders.
    if (!ini.HatSektion(QStringLiteral("BIBO")))
        einst_.BiboOrdner = EinstellungenLesen(TIniDatei{}, DatenOrdner()).BiboOrdner;
    EinstellungenAnwenden();
}

void TForm1::EinstellungenAnwenden() {
    hLineal_->setVisible(einst_.Lineale);
    vert_->setVisible(einst_.Lineale);
    if (QAction* a = befehle_->Aktion(QStringLiteral("Lineale1"))) a->setChecked(einst_.Lineale);
    TextGlaettungSetzen(einst_.TextAntiAliasing);
    Shared().LineDefaults = einst_.Linie;
    Shared().ShapeDefaults = einst_.Flaeche;
    SchriftenAusEinstellungen(einst_);
    dok_.DokumentOrdner = einst_.TRV_Verz;
    dok_.FormblattOrdner = einst_.Formblatt_Verz;
    exportOrdner_ = einst_.Export_Verz;
    AutoSaveTimerSetzen();
    MruMenue();
    VorgabeKnoepfeAnzeigen();
    FangLaden();
    if (bibo_) BiboEinstellungenAnwenden(einst_);
}

void TForm1::Zeigen() {
    if (einst_.WindowMax) {
        // Without a window manager nobody maximizes the window: it starts at the screen's size.
        if (const QScreen* s = QGuiApplication::primaryScreen())
            resize(s->availableGeometry().size());
        showMaximized();
        return;
    }
    setGeometry(AufBildschirm({einst_.WindowX, einst_.WindowY, einst_.WindowW, einst_.WindowH}));
    show();
}

void TForm1::EinstellungenSammeln() {
    einst_.WindowMax = isMaximized();
    // The normal bounds also of a maximized window, so that it comes back at that size when it
    // is no longer maximized.
    const QRect r = normalGeometry().isValid() ? normalGeometry() : geometry();
    einst_.WindowX = r.x();
    einst_.WindowY = r.y();
    einst_.WindowW = r.width();
    einst_.WindowH = r.height();
    einst_.Lineale = !hLineal_->isHidden();
    BiboEinstellungenSichern(einst_);
    einst_.TextAntiAliasing = ansicht_->TextGlaettung;
    FangSichern();
    einst_.Linie = Shared().LineDefaults;
    einst_.Flaeche = Shared().ShapeDefaults;
    for (int i = 0; i < kSchriftArten; ++i)
        einst_.Schrift(TSchriftArt(i)) = VorgabeSchrift(TSchriftArt(i));
    // Preset folders stay as they are in the settings; only remembered ones follow the work.
    if (einst_.VerzMerken) {
        if (!dok_.DokumentOrdner.isEmpty()) einst_.TRV_Verz = dok_.DokumentOrdner;
        if (!dok_.FormblattOrdner.isEmpty()) einst_.Formblatt_Verz = dok_.FormblattOrdner;
        if (!exportOrdner_.isEmpty()) einst_.Export_Verz = exportOrdner_;
    }
}

bool TForm1::EinstellungenSichern() {
    EinstellungenSammeln();
    // Read again, so that keys and sections this program does not know stay in the file.
    TIniDatei ini;
    ini.Laden(iniPfad_);
    EinstellungenSchreiben(ini, einst_);
    if (ini.Speichern(iniPfad_)) return true;
    dialoge_->Meldung(TMeldungsArt::Information,
                      Tr3(texte::kDateiNichtGeschrieben).arg(QDir::toNativeSeparators(iniPfad_)));
    return false;
}

void TForm1::VorgabenBefehl() {
    if (!vorgaben_) {
        vorgaben_ = new TVorgabenDlg(this);
        EinstellungenSammeln();
        vorgaben_->Fuellen(einst_);
    }
    vorgaben_->Vorbereiten(einst_.VerzMerken, einst_.FontMerken);
    if (!dialoge_->VorgabenZeigen(*vorgaben_)) return;
    vorgaben_->Uebernehmen(einst_);
    // Presets are written at once; remembered folders and fonts wait for the close.
    if (einst_.VerzMerken && einst_.FontMerken) return;
    if (!einst_.VerzMerken) {
        dok_.DokumentOrdner = einst_.TRV_Verz;
        dok_.FormblattOrdner = einst_.Formblatt_Verz;
        exportOrdner_ = einst_.Export_Verz;
    }
    if (!einst_.FontMerken) {
        SchriftenAusEinstellungen(einst_);
    }
    TIniDatei ini;
    ini.Laden(iniPfad_);
    if (!einst_.VerzMerken) OrdnerSchreiben(ini, einst_);
    if (!einst_.FontMerken) SchriftenSchreiben(ini, einst_);
    if (!ini.Speichern(iniPfad_))
        dialoge_->Meldung(
            TMeldungsArt::Information,
            Tr3(texte::kDateiNichtGeschrieben).arg(QDir::toNativeSeparators(iniPfad_)));
}

// The two default buttons show what a new line and a new shape get: the line drawn by the
// element itself at scale 1, the shape as a small rectangle in its colours and fill.
void TForm1::VorgabeKnoepfeAnzeigen() {
    if (auto* b = findChild<QToolButton*>(QStringLiteral("SB_LineDefault"))) {
        const QSize g = b->size() - QSize(6, 6);
        QPixmap bild(g);
        bild.fill(b->palette().color(QPalette::Button));
        {
            TPainterSurface s(&bild);
            s.SetzeGlatt(true);
            const TAbbildungScope abbildung({});
            TPolyline linie;
            ApplyLineDefaults(linie);
            linie.Punkte = {{4.f, float(g.height() / 2)},
                            {float(g.width() - 4), float(g.height() / 2)}};
            linie.Draw(s);
        }
        b->setIcon(bild);
        b->setIconSize(g);
    }
    if (auto* b = findChild<QToolButton*>(QStringLiteral("SB_FillDefault"))) {
        const TShapeDefaults& f = Shared().ShapeDefaults;
        QPixmap bild(21, 21);
        bild.fill(b->palette().color(QPalette::Button));
        QPainter p(&bild);
        p.setPen(f.noLine ? QPen(Qt::NoPen) : QPen(FarbeAus(f.lineColor), 1));
        p.setBrush(f.noFill ? QBrush(Qt::NoBrush)
                            : QBrush(FarbeAus(f.fillColor), Pinselstil(f.fillStyle)));
        p.drawRect(1, 0, 15, 20);
        b->setIcon(bild);
        b->setIconSize(bild.size());
    }
}

// --- Autosave and recovery copies ---

void TForm1::AutoSpeichernAufbauen() {
    kopien_ = std::make_unique<TWiederherstellung>();
    autoSpeichern_ = std::make_unique<TAutoSpeichern>(*kopien_);
    autoSaveTimer_ = new QTimer(this);
    autoSaveTimer_->setObjectName(QStringLiteral("AutoSaveTimer"));
    connect(autoSaveTimer_, &QTimer::timeout, this, [this] { AutoSaveTick(); });
    kopieTimer_ = new QTimer(this);
    kopieTimer_->setObjectName(QStringLiteral("KopieTimer"));
    kopieTimer_->setInterval(kKopieIntervallMs);
    connect(kopieTimer_, &QTimer::timeout, this, [this] { KopieTick(); });
    nachholTimer_ = new QTimer(this);
    nachholTimer_->setSingleShot(true);
    nachholTimer_->setInterval(kNachholenMs);
    connect(nachholTimer_, &QTimer::timeout, this, [this] {
        if (sicherungNachholen_) AutoSaveTick();
        if (kopieNachholen_) KopieTick();
    });
    kopieTimer_->start();
}

void TForm1::AutoSaveTimerSetzen() {
    const int ms = AutospeichernIntervall(einst_);
    if (einst_.Autospeichern && ms > 0)
        autoSaveTimer_->start(ms);
    else
        autoSaveTimer_->stop();
}

// A command or a gesture is under way: a dialog or menu is open, a button is held, a drawing
// or a placement runs. Writing now could catch the page half changed.
bool TForm1::Beschaeftigt() const {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return true;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return true;
    const TEditor* s = dok_.Aktiv();
    return s && (s->TasteGedrueckt || s->MehrpunktZeichnen ||
                 s->AktuellesWerkzeug() == TWerkzeug::Einfuegen);
}

void TForm1::AutoSaveTick() {
    sicherungNachholen_ = Beschaeftigt();
    if (sicherungNachholen_) {
        nachholTimer_->start();
        return;
    }
    autoSpeichern_->Sicherung(dok_, *dialoge_);
}

void TForm1::KopieTick() {
    kopieNachholen_ = Beschaeftigt();
    if (kopieNachholen_) {
        nachholTimer_->start();
        return;
    }
    autoSpeichern_->Kopie(dok_);
}

void TForm1::KopieVerwerfen() {
    if (autoSpeichern_) autoSpeichern_->Verwerfen();
}

void TForm1::AutoSpeichernBefehl() {
    const auto wahl =
        dialoge_->AutoSpeichernWahl(autoSaveTimer_->isActive(), einst_.AutospeichernMin);
    if (!wahl) return;
    einst_.Autospeichern = wahl->an;
    einst_.AutospeichernMin = wahl->intervallMs;
    AutoSaveTimerSetzen();
}

bool TForm1::KopienAnbieten() {
    for (const TKopie& k : kopien_->Verwaist()) {
        const QString name = k.dokument.isEmpty() ? Tr3(texte::kUnbenanntesDokument)
                                                  : QDir::toNativeSeparators(k.dokument);
        const QString wann = QLocale().toString(k.geschrieben, QLocale::ShortFormat);
        switch (dialoge_->KopieAnbieten(Tr3(texte::kKopieAnbieten).arg(name, wann))) {
        case TKopieAntwort::Verwerfen:
            kopien_->Entfernen(k.schluessel);
            break;
        case TKopieAntwort::Wiederherstellen:
            if (KopieOeffnen(k, k.dokument)) return true;
            break;
        case TKopieAntwort::BeideBehalten:
            if (KopieOeffnen(k, {})) return true;
            break;
        }
    }
    return false;
}

// Opens a recovery copy as the document `name` (empty: untitled), counted as changed. The copy
// stays until this session saves or gives up the work, and is rewritten at once as this
// session's.
bool TForm1::KopieOeffnen(const TKopie& k, const QString& name) {
    TDokument neu;
    neu.PageNoBauteile = dok_.PageNoBauteile;
    neu.BlaetterNumerieren = dok_.BlaetterNumerieren;
    neu.FormblattOrdner = dok_.FormblattOrdner;
    neu.Uhr = dok_.Uhr;
    if (!DateiLaden(neu, k.datei, TDateiArt::Dokument, *dialoge_) || neu.Seiten.empty())
        return false;
    ansicht_->SetzeSeite(nullptr);
    const QString ordner = dok_.DokumentOrdner;
    dok_.Uebernehmen(neu);
    dok_.DokumentName = name;
    dok_.DokumentOrdner = name.isEmpty() ? ordner : QFileInfo(name).absolutePath();
    dok_.DokumentGeaendert = true;
    SeitenNeuAufbauen();
    RasterAnzeige();
    Fenstertitel();
    autoSpeichern_->Uebernehmen(k.schluessel, name);
    autoSpeichern_->Kopie(dok_);
    return true;
}

// --- Recent files ---

void TForm1::MruHinzufuegen(const QString& name) {
    einst_.MRU.Hinzufuegen(name);
    MruMenue();
}

void TForm1::MruMenue() {
    QMenu* menue = befehle_->Menue(QStringLiteral("Datei1"));
    QAction* beenden = befehle_->Aktion(QStringLiteral("Beenden1"));
    if (!menue || !beenden) return;
    // Later, since the item chosen may be the one whose signal runs now; nameless at once,
    // so that nobody finds it any more.
    for (QAction* a : mruAktionen_) {
        menue->removeAction(a);
        a->setObjectName({});
        a->deleteLater();
    }
    mruAktionen_.clear();
    const QStringList& namen = einst_.MRU.Namen();
    if (namen.isEmpty()) return;
    auto trenner = [&] {
        auto* t = new QAction(menue);
        t->setSeparator(true);
        menue->insertAction(beenden, t);
        mruAktionen_ << t;
    };
    trenner();
    for (int i = 0; i < namen.size(); ++i) {
        const QString name = namen[i];
        auto* a =
            new QAction(QStringLiteral("&%1 %2").arg(i + 1).arg(MruBeschriftung(name)), menue);
        a->setObjectName(QStringLiteral("MRU%1").arg(i));
        a->setToolTip(QDir::toNativeSeparators(name));
        connect(a, &QAction::triggered, this, [this, name] { MruOeffnen(name); });
        menue->insertAction(beenden, a);
        mruAktionen_ << a;
    }
    trenner();
}

void TForm1::MruBereinigen() {
    einst_.MRU.Bereinigen([](const QString& n) { return QFileInfo::exists(n); });
    MruMenue();
}

void TForm1::MruOeffnen(const QString& name) {
    if (!QFileInfo::exists(name) || !Aenderungsfrage()) return;
    if (OeffneDatei(name)) KopieVerwerfen();
    MruHinzufuegen(name);
    Fenstertitel();
    BefehleAktualisieren();
}

} // namespace torvi
