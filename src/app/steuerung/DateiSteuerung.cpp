// The file commands, the autosave backup, the recovery copies and the recent-file items.
#include "app/steuerung/DateiSteuerung.h"

#include "app/EditorView.h"
#include "app/commands/Befehle.h"
#include "io/AutoSpeichern.h"
#include "io/Datei.h"
#include "io/Wiederherstellung.h"
#include "text/DokumentTexte.h"
#include "text/HauptfensterTexte.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QMenu>
#include <QTimer>

namespace torvi {

namespace {

constexpr const char* kDokumentFilter =
    "Schaltpläne (*.trv)|*.trv|Circuit diagrams (*.trv)|*.trv|Schémas (*.trv)|*.trv";
// The recovery copy is refreshed this often, whether or not the backup is switched on.
constexpr int kKopieIntervallMs = 30000;
// A tick that fell into a gesture or a dialog is tried again this much later.
constexpr int kNachholenMs = 1000;

// An empty document to read into, with the options and folders the open one keeps.
void WieOffenes(TDokument& neu, const TDokument& dok) {
    neu.PageNoBauteile = dok.PageNoBauteile;
    neu.BlaetterNumerieren = dok.BlaetterNumerieren;
    neu.FormblattOrdner = dok.FormblattOrdner;
    neu.Uhr = dok.Uhr;
}

struct TDateiBefehl {
    const char* name;
    void (*tun)(TDateiSteuerung&);
};

const TDateiBefehl kDateiBefehle[] = {
    {"Neu1", [](TDateiSteuerung& d) { d.Neu(); }},
    {"Oeffnen", [](TDateiSteuerung& d) { d.Oeffnen(); }},
    {"Speichern", [](TDateiSteuerung& d) { d.Speichern(); }},
    {"Speichernunter", [](TDateiSteuerung& d) { d.SpeichernUnter(); }},
    {"AutoSpeichern1", [](TDateiSteuerung& d) { d.AutoSpeichernBefehl(); }},
};

} // namespace

TDateiSteuerung::TDateiSteuerung(const TSteuerungsKontext& k, TEditorView& ansicht)
    : k_(k), ansicht_(ansicht), kopien_(std::make_unique<TWiederherstellung>()),
      autoSpeichern_(std::make_unique<TAutoSpeichern>(*kopien_)) {
    QObject* eltern = k_.fenster ? static_cast<QObject*>(k_.fenster) : this;
    autoSaveTimer_ = new QTimer(eltern);
    autoSaveTimer_->setObjectName(QStringLiteral("AutoSaveTimer"));
    connect(autoSaveTimer_, &QTimer::timeout, this, [this] { AutoSaveTick(); });
    kopieTimer_ = new QTimer(eltern);
    kopieTimer_->setObjectName(QStringLiteral("KopieTimer"));
    kopieTimer_->setInterval(kKopieIntervallMs);
    connect(kopieTimer_, &QTimer::timeout, this, [this] { KopieTick(); });
    nachholTimer_ = new QTimer(eltern);
    nachholTimer_->setSingleShot(true);
    nachholTimer_->setInterval(kNachholenMs);
    connect(nachholTimer_, &QTimer::timeout, this, [this] {
        if (sicherungNachholen_) AutoSaveTick();
        if (kopieNachholen_) KopieTick();
    });
    kopieTimer_->start();
    for (const TDateiBefehl& b : kDateiBefehle)
        k_.Verbinde(b.name, [this, tun = b.tun] { tun(*this); });
    if (QMenu* m = k_.befehle.Menue(QStringLiteral("Datei1")))
        connect(m, &QMenu::aboutToShow, this, [this] { MruBereinigen(); });
}

TDateiSteuerung::~TDateiSteuerung() {
    if (!IstGeaendert(k_.dok)) autoSpeichern_->Verwerfen();
}

void TDateiSteuerung::Uebernehmen(TDokument& neu) {
    ansicht_.SetzeSeite(nullptr);
    KopieVerwerfen();
    k_.dok.Uebernehmen(neu);
    k_.rahmen.SeitenNeuAufbauen();
    k_.rahmen.RasterAnzeige();
    k_.rahmen.Fenstertitel();
}

void TDateiSteuerung::Neu() {
    if (!Aenderungsfrage()) return;
    ansicht_.SetzeSeite(nullptr);
    KopieVerwerfen();
    NeuesDokument(k_.dok);
    k_.rahmen.SeitenNeuAufbauen();
    k_.rahmen.SeiteEinpassen();
    k_.rahmen.WerkzeugWaehlen(0);
    k_.rahmen.Fenstertitel();
}

bool TDateiSteuerung::Oeffnen() {
    if (!Aenderungsfrage()) return false;
    const QString datei = k_.dialoge.DateiZumOeffnen(DateiFilter(kDokumentFilter),
                                                     StartOrdner(k_.dok.DokumentOrdner));
    if (datei.isEmpty()) {
        ansicht_.Neu();
        return false;
    }
    if (!OeffneDatei(datei)) return false;
    MruHinzufuegen(datei);
    return true;
}

// Reads into a document of its own: whatever goes wrong, the open document stays as it was.
bool TDateiSteuerung::OeffneDatei(const QString& datei) {
    TDokument neu;
    WieOffenes(neu, k_.dok);
    if (!DateiLaden(neu, datei, TDateiArt::Dokument, k_.dialoge) || neu.Seiten.empty()) {
        ansicht_.Neu();
        return false;
    }
    Uebernehmen(neu);
    return true;
}

bool TDateiSteuerung::Speichern() {
    if (k_.dok.DokumentName.isEmpty()) return SpeichernUnter();
    const bool ok = DateiSpeichern(k_.dok, k_.dok.DokumentName, TDateiArt::Dokument, k_.dialoge);
    if (ok) KopieVerwerfen();
    k_.rahmen.BefehleAktualisieren();
    return ok;
}

bool TDateiSteuerung::SpeichernUnter() {
    const QString datei = k_.dialoge.DateiZumSpeichern(DateiFilter(kDokumentFilter),
                                                       StartOrdner(k_.dok.DokumentOrdner),
                                                       QFileInfo(k_.dok.DokumentName).fileName());
    if (datei.isEmpty()) {
        ansicht_.Neu();
        return false;
    }
    QString ziel = datei;
    if (QFileInfo(ziel).suffix().isEmpty()) ziel += QStringLiteral(".trv");
    // The document takes the new name only once it is there, so that a failed save leaves
    // the title and the next Save pointing at the file that holds the document.
    const bool ok = DateiSpeichern(k_.dok, ziel, TDateiArt::Dokument, k_.dialoge);
    if (ok) {
        KopieVerwerfen();
        k_.dok.DokumentName = ziel;
        k_.rahmen.Fenstertitel();
        MruHinzufuegen(ziel);
    }
    k_.rahmen.BefehleAktualisieren();
    ansicht_.Neu();
    return ok;
}

bool TDateiSteuerung::Aenderungsfrage() {
    if (!IstGeaendert(k_.dok)) return true;
    switch (k_.dialoge.JaNeinAbbrechen(AenderungsfrageText(k_.dok.DokumentName))) {
    case TAntwort::Abbrechen:
        return false;
    case TAntwort::Ja:
        // A save that was cancelled or failed keeps the document: nothing may be lost.
        if (!Speichern()) return false;
        break;
    case TAntwort::Nein:
        break;
    }
    // The changed flag stays until the document is really replaced: a caller may still stop
    // (an open dialog cancelled, a file that cannot be read), and the changes must not then
    // pass for saved.
    return true;
}

// --- Autosave and recovery copies ---

void TDateiSteuerung::AutoSaveTimerSetzen() {
    const int ms = AutospeichernIntervall(k_.einst);
    if (k_.einst.Autospeichern && ms > 0)
        autoSaveTimer_->start(ms);
    else
        autoSaveTimer_->stop();
}

// Besides the page's own gesture, a dialog or menu that is open or a button held means a
// command is under way.
bool TDateiSteuerung::Beschaeftigt() const {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return true;
    if (QGuiApplication::mouseButtons() != Qt::NoButton) return true;
    return torvi::Beschaeftigt(k_.dok);
}

void TDateiSteuerung::AutoSaveTick() {
    sicherungNachholen_ = Beschaeftigt();
    if (sicherungNachholen_) {
        nachholTimer_->start();
        return;
    }
    autoSpeichern_->Sicherung(k_.dok, k_.dialoge);
}

void TDateiSteuerung::KopieTick() {
    kopieNachholen_ = Beschaeftigt();
    if (kopieNachholen_) {
        nachholTimer_->start();
        return;
    }
    autoSpeichern_->Kopie(k_.dok);
}

void TDateiSteuerung::KopieVerwerfen() {
    autoSpeichern_->Verwerfen();
}

void TDateiSteuerung::AutoSpeichernBefehl() {
    const auto wahl =
        k_.dialoge.AutoSpeichernWahl(autoSaveTimer_->isActive(), k_.einst.AutospeichernMin);
    if (!wahl) return;
    k_.einst.Autospeichern = wahl->an;
    k_.einst.AutospeichernMin = wahl->intervallMs;
    AutoSaveTimerSetzen();
}

bool TDateiSteuerung::KopienAnbieten() {
    for (const TKopie& k : kopien_->Verwaist()) {
        const QString name = k.dokument.isEmpty() ? Tr3(texte::kUnbenanntesDokument)
                                                  : QDir::toNativeSeparators(k.dokument);
        const QString wann = QLocale().toString(k.geschrieben, QLocale::ShortFormat);
        switch (k_.dialoge.KopieAnbieten(Tr3(texte::kKopieAnbieten).arg(name, wann))) {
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
bool TDateiSteuerung::KopieOeffnen(const TKopie& k, const QString& name) {
    TDokument neu;
    WieOffenes(neu, k_.dok);
    if (!DateiLaden(neu, k.datei, TDateiArt::Dokument, k_.dialoge) || neu.Seiten.empty())
        return false;
    ansicht_.SetzeSeite(nullptr);
    const QString ordner = k_.dok.DokumentOrdner;
    k_.dok.Uebernehmen(neu);
    k_.dok.DokumentName = name;
    k_.dok.DokumentOrdner = name.isEmpty() ? ordner : QFileInfo(name).absolutePath();
    k_.dok.DokumentGeaendert = true;
    k_.rahmen.SeitenNeuAufbauen();
    k_.rahmen.RasterAnzeige();
    k_.rahmen.Fenstertitel();
    autoSpeichern_->Uebernehmen(k.schluessel, name);
    autoSpeichern_->Kopie(k_.dok);
    return true;
}

// --- Recent files ---

void TDateiSteuerung::MruHinzufuegen(const QString& name) {
    k_.einst.MRU.Hinzufuegen(name);
    MruMenue();
}

void TDateiSteuerung::MruMenue() {
    QMenu* menue = k_.befehle.Menue(QStringLiteral("Datei1"));
    QAction* beenden = k_.Aktion("Beenden1");
    if (!menue || !beenden) return;
    // Later, since the item chosen may be the one whose signal runs now; nameless at once,
    // so that nobody finds it any more.
    for (QAction* a : mruAktionen_) {
        menue->removeAction(a);
        a->setObjectName({});
        a->deleteLater();
    }
    mruAktionen_.clear();
    const QStringList& namen = k_.einst.MRU.Namen();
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

void TDateiSteuerung::MruBereinigen() {
    k_.einst.MRU.Bereinigen([](const QString& n) { return QFileInfo::exists(n); });
    MruMenue();
}

void TDateiSteuerung::MruOeffnen(const QString& name) {
    if (!QFileInfo::exists(name) || !Aenderungsfrage()) return;
    if (OeffneDatei(name)) KopieVerwerfen();
    MruHinzufuegen(name);
    k_.rahmen.Fenstertitel();
    k_.rahmen.BefehleAktualisieren();
}

} // namespace torvi
