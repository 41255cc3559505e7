// What the main window keeps from one run to the next and how it guards unsaved work: settings
// read at start and written at close, the autosave backup, the recovery copies of a session
// that ended without saving, and the recent files.
#include "ScriptDialoge.h"
#include "app/EditorView.h"
#include "app/Form1.h"
#include "app/commands/Befehle.h"
#include "dialogs/VorgabenDlg.h"
#include "elements/SharedState.h"
#include "io/Ini.h"
#include "io/ProgrammOrdner.h"
#include "io/Wiederherstellung.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace torvi;
using namespace torvi::test;

class EinstellungenFensterTest : public QObject {
    Q_OBJECT

    TSkript skript_;
    QTemporaryDir ordner_;

    std::unique_ptr<TForm1> Fenster() {
        skript_ = {};
        return std::make_unique<TForm1>(std::make_unique<TScriptDialoge>(skript_));
    }
    QString Pfad(const QString& name) const { return ordner_.filePath(name); }
    static QString Ini() { return ProgrammDatei(QStringLiteral("TORVI60.INI")); }
    static QString KopienOrdner() { return TWiederherstellung::StandardOrdner(); }
    static QStringList Kopien() {
        return QDir(KopienOrdner()).entryList({QStringLiteral("*.trv")}, QDir::Files);
    }
    // What a session leaves when it is killed: its copies' records name a process that is no
    // editor (process 1 is never one).
    static void Absturz() {
        for (const QString& n :
             QDir(KopienOrdner()).entryList({QStringLiteral("*.ini")}, QDir::Files)) {
            TIniDatei satz;
            QVERIFY(satz.Laden(KopienOrdner() + n));
            satz.SchreibeInt(satz.Sektionen().first(), QStringLiteral("Prozess"), 1);
            QVERIFY(satz.Speichern(KopienOrdner() + n));
        }
    }
    // A saved document with one page, changed afterwards by a second page.
    std::unique_ptr<TForm1> GeaendertesDokument(const QString& datei) {
        auto f = Fenster();
        skript_.dateien = {datei};
        if (!f->SpeichernUnter()) return nullptr;
        f->NeuesBlatt(QStringLiteral("Zweites"));
        f->Dokument().DokumentGeaendert = true;
        return f;
    }

private slots:
    void init() {
        QFile::remove(Ini());
        QDir(KopienOrdner()).removeRecursively();
    }

    // The settings of the last run come back: rulers, smoothing, line and shape defaults; a
    // value that does not convert takes its default; a window placed off every screen comes
    // back onto one; at close the file is written again and keeps what the program does not
    // know.
    void EinstellungenVomLetztenMal() {
        QFile datei(Ini());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("[General]\r\nLineale=0\r\nTextAntiAliasing=0\r\nWindowMax=0\r\n"
                    "WindowX=30000\r\nWindowY=-9000\r\nWindowW=640\r\nWindowH=480\r\n"
                    "[Default]\r\nLD_Breite=7\r\nFD_Breite=breit\r\n[Fremd]\r\nBleibt=ja\r\n"
                    "[TextWert-Default]\r\nHeight=31\r\n[TextBez-Default]\r\nBold=1\r\n");
        datei.close();
        auto f = Fenster();
        QCOMPARE(f->Befehle().Aktion(QStringLiteral("Lineale1"))->isChecked(), false);
        QCOMPARE(f->Befehle().Aktion(QStringLiteral("Textgltten1"))->isChecked(), false);
        QCOMPARE(f->Ansicht().TextGlaettung, false);
        QCOMPARE(Shared().LineDefaults.width, 7);
        QCOMPARE(Shared().ShapeDefaults.width, 2);
        QCOMPARE(Shared().ValueTextDefaults.height, 31);
        QCOMPARE(Shared().IdentifierTextDefaults.bold, true);
        f->Zeigen();
        QVERIFY(!f->isMaximized());
        const QRect bildschirm = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(bildschirm.intersects(f->geometry()), "the window is off every screen");
        QCOMPARE(f->size(), QSize(640, 480));

        f->LinealeUmschalten();
        QVERIFY(f->close());
        TIniDatei ini;
        QVERIFY(ini.Laden(Ini()));
        QCOMPARE(ini.Lesen(QStringLiteral("fremd"), QStringLiteral("BLEIBT")),
                 QStringLiteral("ja"));
        QCOMPARE(ini.LeseBool(QStringLiteral("General"), QStringLiteral("Lineale"), false), true);
        QCOMPARE(ini.LeseInt(QStringLiteral("Default"), QStringLiteral("LD_Breite"), 0), 7);
        QCOMPARE(ini.LeseInt(QStringLiteral("General"), QStringLiteral("WindowW"), 0), 640);
        QCOMPARE(ini.LeseInt(QStringLiteral("TextWert-Default"), QStringLiteral("Height"), 0), 31);
    }

    // A settings file that cannot be written is reported with its path, and the window still
    // closes.
    void EinstellungenNichtSchreibbar() {
        QVERIFY(QDir().mkpath(Ini())); // a folder where the file belongs
        auto f = Fenster();
        QVERIFY(f->close());
        QCOMPARE(skript_.gesagt.size(), 1);
        QVERIFY2(skript_.gesagt[0].contains(QStringLiteral("TORVI60.INI")),
                 qPrintable(skript_.gesagt[0]));
        QDir(Ini()).removeRecursively();
    }

    // The backup goes beside the document and never touches it; a tick during a gesture waits
    // and catches up when the gesture ends; a backup that fails is reported once.
    void Sicherung() {
        const QString plan = Pfad(QStringLiteral("plan.trv"));
        auto f = GeaendertesDokument(plan);
        QVERIFY(f);
        const QByteArray vorher = [&] {
            QFile d(plan);
            return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
        }();
        const QDateTime zeit = QFileInfo(plan).lastModified();
        const QString bak = Pfad(QStringLiteral("plan.bak"));

        f->Dokument().Aktiv()->TasteGedrueckt = true;
        QVERIFY(f->Beschaeftigt());
        f->AutoSaveTick();
        QVERIFY(!QFileInfo::exists(bak));
        f->Dokument().Aktiv()->TasteGedrueckt = false;
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(bak), 3000);

        QFile d(plan);
        QVERIFY(d.open(QIODevice::ReadOnly));
        QCOMPARE(d.readAll(), vorher);
        QCOMPARE(QFileInfo(plan).lastModified(), zeit);
        QVERIFY(f->Dokument().DokumentGeaendert);

        QVERIFY(QFile::remove(bak));
        QVERIFY(QDir().mkpath(bak)); // the backup cannot be written
        for (int i = 0; i < 3; ++i) f->AutoSaveTick();
        QCOMPARE(skript_.gesagt.size(), 1);
        QDir(bak).removeRecursively();
        f->AutoSaveTick();
        QVERIFY(QFileInfo(bak).isFile());
        QVERIFY(QDir(bak).removeRecursively() || QFile::remove(bak));
        f->Dokument().DokumentGeaendert = false;
    }

    // "Autospeichern..." switches the timer; an interval below a minute from the file keeps it
    // off instead of firing without pause.
    void AutospeichernSchalten() {
        {
            auto f = Fenster();
            auto* timer = f->findChild<QTimer*>(QStringLiteral("AutoSaveTimer"));
            QVERIFY(timer && !timer->isActive());
            skript_.autoSave = {TFensterDialoge::TAutoSaveWahl{true, 120000}};
            f->AutoSpeichernBefehl();
            QVERIFY(timer->isActive());
            QCOMPARE(timer->interval(), 120000);
            f->AutoSpeichernBefehl(); // cancelled: unchanged
            QVERIFY(timer->isActive());
        }
        QFile datei(Ini());
        QVERIFY(datei.open(QIODevice::WriteOnly));
        datei.write("[General]\r\nAutospeichern=1\r\nAutospeichernMin=0\r\n");
        datei.close();
        auto f = Fenster();
        QVERIFY(!f->findChild<QTimer*>(QStringLiteral("AutoSaveTimer"))->isActive());
    }

    // A session killed with unsaved work: the next start offers it, and each answer does what
    // it says. Nothing is offered while its session still runs.
    void WiederherstellungNachAbsturz_data() {
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("benannt");
        const std::pair<const char*, TKopieAntwort> antworten[] = {
            {"restore", TKopieAntwort::Wiederherstellen},
            {"keep both", TKopieAntwort::BeideBehalten},
            {"discard", TKopieAntwort::Verwerfen}};
        for (const auto& [name, a] : antworten)
            for (const bool benannt : {true, false})
                QTest::addRow("%s, %s", name, benannt ? "named" : "untitled") << int(a) << benannt;
    }
    void WiederherstellungNachAbsturz() {
        QFETCH(int, antwort);
        QFETCH(bool, benannt);
        const QString plan = Pfad(QStringLiteral("absturz.trv"));
        QFile::remove(plan);
        {
            auto f = benannt ? GeaendertesDokument(plan) : Fenster();
            QVERIFY(f);
            if (!benannt) {
                f->NeuesBlatt(QStringLiteral("Zweites"));
                f->Dokument().DokumentGeaendert = true;
            }
            f->KopieTick();
            QCOMPARE(Kopien().size(), 1);
            auto zweites = Fenster(); // its own session is still running: nothing offered
            zweites->Start({});
            QVERIFY(skript_.gesagt.isEmpty());
            Absturz();
        } // the first session goes without saving
        QCOMPARE(Kopien().size(), 1);

        auto f = Fenster();
        skript_.kopien = {TKopieAntwort(antwort)};
        f->Start({});
        QCOMPARE(skript_.gesagt.size(), 1);
        QVERIFY2(skript_.gesagt[0].contains(benannt ? QStringLiteral("absturz.trv")
                                                    : QStringLiteral("Neues Dokument")),
                 qPrintable(skript_.gesagt[0]));
        TDokument& d = f->Dokument();
        switch (TKopieAntwort(antwort)) {
        case TKopieAntwort::Wiederherstellen:
        case TKopieAntwort::BeideBehalten: {
            const bool alsEcht = TKopieAntwort(antwort) == TKopieAntwort::Wiederherstellen;
            QCOMPARE(d.Seiten.size(), size_t(2));
            QVERIFY(d.DokumentGeaendert);
            QCOMPARE(QFileInfo(d.DokumentName).fileName(),
                     alsEcht && benannt ? QStringLiteral("absturz.trv") : QString());
            QCOMPARE(Kopien().size(), 1); // kept until the work is saved
            if (benannt) {
                skript_.dateien = {plan};
                QVERIFY(alsEcht ? f->Speichern() : f->SpeichernUnter());
                QVERIFY(Kopien().isEmpty());
            }
            d.DokumentGeaendert = false;
            break;
        }
        case TKopieAntwort::Verwerfen:
            QCOMPARE(d.Seiten.size(), size_t(1));
            QVERIFY(d.DokumentName.isEmpty());
            QVERIFY(Kopien().isEmpty());
            break;
        }
    }

    // A copy older than its document (saved since) is not offered.
    void GespeichertNachDerKopie() {
        const QString plan = Pfad(QStringLiteral("spaeter.trv"));
        {
            auto f = GeaendertesDokument(plan);
            QVERIFY(f);
            f->KopieTick();
            Absturz();
        }
        QTest::qWait(20);
        {
            QFile d(plan);
            QVERIFY(d.open(QIODevice::Append));
            QVERIFY(d.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                  QFileDevice::FileModificationTime));
            d.close();
        }
        auto f = Fenster();
        f->Start({});
        QVERIFY(skript_.gesagt.isEmpty());
        QCOMPARE(f->Dokument().Seiten.size(), size_t(1));
    }

    // "Vorgaben...": preset folders and fonts are written at once and are what the next start
    // uses; remembered folders follow the work and are written at close.
    void Vorgaben() {
        const QString preset = Pfad(QStringLiteral("vorgabe"));
        {
            auto f = Fenster();
            skript_.vorgaben = [&](TVorgabenDlg& dlg) {
                auto* setzen = dlg.findChild<QRadioButton*>(QStringLiteral("RB_VerzSetzen"));
                auto* feld = dlg.findChild<QLineEdit*>(QStringLiteral("Verz_TRV"));
                if (!setzen || !feld || feld->isEnabled()) return false;
                setzen->setChecked(true);
                if (!feld->isEnabled()) return false;
                dlg.OrdnerWaehlen = [&](const QString& titel, const QString&) {
                    return titel.endsWith(QStringLiteral("Torvi-Dateien:")) ? preset : QString();
                };
                dlg.findChild<QPushButton*>(QStringLiteral("B_TRV"))->click();
                dlg.findChild<QRadioButton*>(QStringLiteral("RB_FontSetzen"))->setChecked(true);
                dlg.ZeigeTab(4); // value
                dlg.SetzeHoehe(77);
                return true;
            };
            f->VorgabenBefehl();
            QCOMPARE(f->Dokument().DokumentOrdner, preset);
            TIniDatei ini;
            QVERIFY(ini.Laden(Ini()));
            QCOMPARE(ini.Lesen(QStringLiteral("General"), QStringLiteral("TRV_Verz")), preset);
            QCOMPARE(ini.LeseInt(QStringLiteral("TextWert-Default"), QStringLiteral("Height"), 0),
                     77);
            f->Dokument().DokumentOrdner = Pfad(QStringLiteral("anderswo"));
            QVERIFY(f->close());
        }
        auto f = Fenster();
        QCOMPARE(f->Dokument().DokumentOrdner, preset);
        QCOMPARE(f->Einstellungen().Schrift(TSchriftArt::Wert).height, 77);
        QVERIFY(!f->Einstellungen().VerzMerken);
    }

    // Recent files: four, newest first, with their case; opening one again moves it to the
    // top; a vanished file leaves the list when "&Datei" opens.
    void ZuletztGeoeffnet() {
        QStringList namen;
        for (const char* n : {"Eins.trv", "zwei.trv", "DREI.trv", "vier.trv", "Fuenf.trv"}) {
            namen << Pfad(QString::fromLatin1(n));
            auto f = Fenster();
            skript_.dateien = {namen.last()};
            QVERIFY(f->SpeichernUnter());
        }
        auto f = Fenster();
        for (const QString& n : namen) {
            skript_.dateien = {n};
            QVERIFY(f->Oeffnen());
        }
        skript_.dateien = {namen[2]};
        QVERIFY(f->Oeffnen());
        const QStringList erwartet = {namen[2], namen[4], namen[3], namen[1]};
        QCOMPARE(f->Einstellungen().MRU.Namen(), erwartet);
        QMenu* datei = f->Befehle().Menue(QStringLiteral("Datei1"));
        QStringList texte;
        for (QAction* a : datei->actions())
            if (a->objectName().startsWith(QStringLiteral("MRU"))) texte << a->text();
        QCOMPARE(texte.size(), 4);
        QVERIFY2(texte[0].endsWith(QStringLiteral("DREI.trv")), qPrintable(texte[0]));

        QVERIFY(QFile::remove(namen[4]));
        emit datei->aboutToShow();
        QCOMPARE(f->Einstellungen().MRU.Namen(), (QStringList{namen[2], namen[3], namen[1]}));
        // Choosing an entry opens it and moves it to the top.
        QAction* letzte = f->Befehle()
                              .Menue(QStringLiteral("Datei1"))
                              ->findChild<QAction*>(QStringLiteral("MRU2"));
        QVERIFY(letzte);
        letzte->trigger();
        QCOMPARE(f->Dokument().DokumentName, namen[1]);
        QCOMPARE(f->Einstellungen().MRU.Namen().first(), namen[1]);
    }
};

QTEST_MAIN(EinstellungenFensterTest)
#include "EinstellungenFensterTest.moc"
