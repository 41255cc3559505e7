// The manual and its window: every dialog's context number opens a topic that exists in each
// language at the place that explains the dialog, every link between the pages resolves, the
// shortcut table is the command table's, the language picks the pages, and a dialog's Help
// button and F1 ask for its own context number.
#include "app/commands/BefehlTabellen.h"
#include "dialogs/AutoSaveDlg.h"
#include "dialogs/BlattEinrichtenDlg.h"
#include "dialogs/HilfeKontext.h"
#include "editor/Dokument.h"
#include "help/Handbuch.h"
#include "help/HilfeFenster.h"
#include "help/HilfeThemen.h"
#include "help/InfoFenster.h"
#include "lists/SListForm.h"
#include "lists/Suchen.h"
#include "text/Sprache.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

using namespace torvi;

namespace {

// The language numbers every per-language loop runs over; the cases in SpracheWaehltDieSeiten map
// 0 to the de folder, 1 to en and 2 to fr.
const int kSprachen[] = {0, 1, 2};

// An unreadable or missing file gives an empty string, so callers treat an empty result as "no
// page"; an existing but empty file looks the same.
QString Lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The page of a topic in exactly this language, without falling back to English.
QString EigeneDatei(const QString& thema, int sprache) {
    // Unlike ThemaDatei, the path is built directly from the manual folder, the language folder
    // and the topic, so a page present only in English fails the check here.
    return QStringLiteral("%1/%2/%3.html").arg(HandbuchOrdner(), Sprachordner(sprache), thema);
}

// An empty anchor counts as found, so topics and links without a fragment pass; only double-quoted
// id attributes are recognised.
bool HatAnker(const QString& html, const QString& anker) {
    return anker.isEmpty() || html.contains(QStringLiteral("id=\"%1\"").arg(anker));
}

// Every context number a window of the program passes to HilfeAnbieten in the sources.
QSet<int> KontexteInDenQuellen() {
    QSet<int> zahlen;
    // Only the literal spelling with "this", one space and a decimal number is matched; a call
    // written another way is not counted, which is why the test also keeps a fixed list and a
    // minimum count.
    static const QRegularExpression aufruf(QStringLiteral("HilfeAnbieten\\(this, (\\d+)\\)"));
    // TORVI_QUELLEN is a path the build passes in; every .cpp below it is scanned, in subfolders
    // too.
    QDirIterator it(QStringLiteral(TORVI_QUELLEN), {QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        auto treffer = aufruf.globalMatch(Lesen(it.next()));
        while (treffer.hasNext()) zahlen << treffer.next().captured(1).toInt();
    }
    return zahlen;
}

// The default member initializer runs before the constructor body, so alt holds the language in
// force before SetSprache, and the destructor restores exactly that one.
struct TSpracheScope {
    int alt = Sprache();
    explicit TSpracheScope(int s) { SetSprache(s); }
    ~TSpracheScope() { SetSprache(alt); }
};

} // namespace

class HilfeTest : public QObject {
    Q_OBJECT

private slots:
    // Every test after this reads the built manual; SpracheWaehltDieSeiten points the folder
    // elsewhere and sets it back at its end.
    void initTestCase() {
        SetzeHandbuchOrdner(QStringLiteral(TORVI_HANDBUCH_BAU));
        QVERIFY2(!HandbuchOrdner().isEmpty(), "the built manual is missing");
    }

    // The dialogs' numbers, those of windows still to come among them, all have a topic.
    void JedeKontextnummerHatEinThema() {
        // The fixed numbers cover windows that do not yet call HilfeAnbieten, so their topics must
        // exist before the windows do.
        QSet<int> erwartet = {1400, 1500, 2100, 2900, 3000, 3100, 3200, 4200, 4510, 5200, 5600,
                              5700, 5800, 5900, 6200, 6600, 6730, 6740, 6750, 6900, 7000, 7550};
        const QSet<int> quellen = KontexteInDenQuellen();
        // Guards against a scan that finds nothing, for example through a wrong source path, which
        // would let the loop below pass while checking nothing.
        QVERIFY2(quellen.size() > 15, "the scan of the sources found too few dialogs");
        erwartet.unite(quellen);
        for (int k : erwartet) QVERIFY2(KontextThema(k), qPrintable(QString::number(k)));
        // A number that appears in no context entry must give a null topic, not some default one.
        QCOMPARE(KontextThema(4711), nullptr);
    }

    // For each of the three languages, each context entry's topic page must exist in that
    // language's own folder and carry the entry's anchor.
    void KontexteOeffnenThemenInJederSprache() {
        for (int sprache : kSprachen)
            for (const THilfeKontext& k : HilfeKontexte()) {
                const QString wo =
                    QStringLiteral("%1 in %2").arg(k.Kontext).arg(Sprachordner(sprache));
                const QString html = Lesen(EigeneDatei(QString::fromLatin1(k.Thema), sprache));
                QVERIFY2(!html.isEmpty(), qPrintable(wo + ": no page"));
                QVERIFY2(HatAnker(html, QString::fromLatin1(k.Anker)),
                         qPrintable(wo + ": no anchor " + k.Anker));
            }
    }

    // The program's list of topics is the manual's, and every topic exists in each language.
    void ThemenWieImHandbuch() {
        // QCOMPARE on lists also compares order, so the program must list its topics in the order
        // of topics.txt, not just the same set.
        QStringList programm;
        for (const THilfeThema& t : HilfeThemen()) programm << QString::fromLatin1(t.Datei);
        // SkipEmptyParts drops blank lines and the empty piece after a final newline.
        const QStringList handbuch = Lesen(QStringLiteral(TORVI_HANDBUCH_QUELLE "/topics.txt"))
                                         .split('\n', Qt::SkipEmptyParts);
        QCOMPARE(programm, handbuch);
        for (int sprache : kSprachen)
            for (const QString& t : programm)
                QVERIFY2(QFile::exists(EigeneDatei(t, sprache)),
                         qPrintable(t + " in " + Sprachordner(sprache)));
    }

    void JederLinkFuehrtZuEinerSeite() {
        // Captures the targets of href and src attributes in double quotes, so images must exist
        // as well as pages.
        static const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
        int geprueft = 0;
        QDirIterator it(HandbuchOrdner(), {QStringLiteral("*.html")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            auto treffer = link.globalMatch(Lesen(datei));
            while (treffer.hasNext()) {
                const QString ziel = treffer.next().captured(1);
                // External targets are not checked; the "http" prefix also covers https.
                if (ziel.startsWith(QLatin1String("http")) ||
                    ziel.startsWith(QLatin1String("mailto:")))
                    continue;
                // "page.html#x" splits into path "page.html" and anchor "x"; "#x" gives an empty
                // path, meaning the linking page itself.
                const QString pfad = ziel.section('#', 0, 0);
                const QString anker = ziel.section('#', 1);
                const QString zielDatei =
                    pfad.isEmpty() ? datei : QFileInfo(datei).dir().filePath(pfad);
                const QString wo = datei + QStringLiteral(" -> ") + ziel;
                QVERIFY2(QFile::exists(zielDatei), qPrintable(wo));
                // Anchors are only looked for in HTML targets; an image only needs to exist.
                if (zielDatei.endsWith(QLatin1String(".html")))
                    QVERIFY2(HatAnker(Lesen(zielDatei), anker), qPrintable(wo));
                ++geprueft;
            }
        }
        // Guards against an empty or wrong manual folder, where no link would be checked at all.
        QVERIFY(geprueft > 100);
    }

    // One row per menu item with keys, in each language, in the table's order.
    void TastenTabelleIstDieBefehlstabelle() {
        for (int sprache : kSprachen) {
            QStringList erwartet;
            // Expected rows: main menu tables first, then popups, each in table and item order,
            // keeping only items with a non-empty key string, written in the platform's native
            // text form.
            for (const auto tafeln : {Hauptmenue(), Popups()})
                for (const TMenueTafel& t : tafeln)
                    for (const TMenuePunkt& p : t.Punkte)
                        if (p.Tasten && *p.Tasten)
                            erwartet << QKeySequence(QString::fromLatin1(p.Tasten))
                                            .toString(QKeySequence::NativeText);
            QStringList tabelle;
            static const QRegularExpression taste(QStringLiteral("<kbd>([^<]*)</kbd>"));
            // Each kbd cell of the generated table, in order, must equal the expected list, so a
            // row too many, too few or out of place fails.
            auto treffer = taste.globalMatch(TastenTabelleHtml(sprache));
            while (treffer.hasNext()) tabelle << treffer.next().captured(1);
            QCOMPARE(tabelle, erwartet);
            QVERIFY(erwartet.contains(QStringLiteral("F1")));
            // The keyboard page shows the table.
            const QString seite =
                ThemaHtml(EigeneDatei(QString::fromLatin1(kTastenThema), sprache), sprache);
            QVERIFY2(seite.contains(QStringLiteral("<kbd>Ctrl+Z</kbd>")),
                     qPrintable(Sprachordner(sprache)));
        }
        // The table's text also follows the language set for the program, shown here with French;
        // the scope sets the previous language back when the test ends.
        TSpracheScope fr(2);
        QVERIFY(TastenTabelleHtml(2).contains(QStringLiteral("Retour en arrière")));
    }

    // The program's language picks the pages; a page missing in it comes in English; an
    // unknown language shows German, as the forms do.
    void SpracheWaehltDieSeiten() {
        // A small manual made on the spot: each page's title is its own relative path, so a title
        // read back names the file it came from.
        QTemporaryDir tmp;
        for (const char* s :
             {"de/index.html", "en/index.html", "en/nur-englisch.html", "fr/index.html"}) {
            const QString pfad = tmp.filePath(QString::fromLatin1(s));
            QDir().mkpath(QFileInfo(pfad).path());
            QFile f(pfad);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("<title>") + s + "</title>");
        }
        // The manual folder is global state; it is pointed back at the built manual at the end of
        // this test.
        SetzeHandbuchOrdner(tmp.path());
        struct TFall {
            const char* thema;
            int sprache;
            const char* datei;
        };
        // Worked cases: French index is found in fr; unknown language 7 falls back to de; an
        // English-only page asked for in French comes from en; a topic in no folder gives an empty
        // path.
        const TFall faelle[] = {{"index", 0, "de/index.html"},
                                {"index", 1, "en/index.html"},
                                {"index", 2, "fr/index.html"},
                                {"index", 7, "de/index.html"},
                                {"nur-englisch", 2, "en/nur-englisch.html"},
                                {"fehlt", 1, ""}};
        for (const TFall& f : faelle) {
            // An empty file name in a case stands for an expected empty QString, not a path to the
            // folder.
            const QString erwartet =
                *f.datei ? tmp.filePath(QString::fromLatin1(f.datei)) : QString();
            QCOMPARE(ThemaDatei(QString::fromLatin1(f.thema), f.sprache), erwartet);
        }
        // The title is read from the French page, so it must be that page's own path text.
        QCOMPARE(ThemaTitel(QStringLiteral("index"), 2), QStringLiteral("fr/index.html"));
        SetzeHandbuchOrdner(QStringLiteral(TORVI_HANDBUCH_BAU));
    }

    // In English, context 1400 must open pages-forms at its page-setup anchor from the en folder.
    void FensterZeigtKontextUndInhalt() {
        TSpracheScope en(1);
        THilfeFenster f;
        f.ZeigeKontext(1400);
        QCOMPARE(f.AktuellesThema(), QStringLiteral("pages-forms"));
        QCOMPARE(f.Browser().source().fragment(), QStringLiteral("page-setup"));
        QVERIFY(f.Browser().source().path().contains(QStringLiteral("/en/")));
        // The contents list and the window's title follow the page shown.
        auto* themen = f.findChild<QListWidget*>(QStringLiteral("LB_Themen"));
        QVERIFY(themen && themen->currentItem());
        QCOMPARE(themen->currentItem()->text(), QStringLiteral("Pages and forms"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Pages and forms - Torvi Help"));
        // An unknown number shows the contents and is added to the browser history, which is why
        // going back returns to pages-forms.
        f.ZeigeKontext(4711); // unknown: the contents
        QCOMPARE(f.AktuellesThema(), QStringLiteral("index"));
        QVERIFY(f.Browser().isBackwardAvailable());
        f.Browser().backward();
        QCOMPARE(f.AktuellesThema(), QStringLiteral("pages-forms"));
        // The keyboard page arrives with its table filled in.
        f.ZeigeThema(QString::fromLatin1(kTastenThema));
        QVERIFY(f.Browser().toPlainText().contains(QStringLiteral("Ctrl+Z")));
        // Screen readers name every control.
        QVERIFY(!f.Browser().accessibleName().isEmpty());
        // Every visible tool button, line edit and list widget needs an accessible name; hidden
        // ones are exempt.
        for (QWidget* w : f.findChildren<QWidget*>())
            if (qobject_cast<QToolButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                qobject_cast<QListWidget*>(w))
                QVERIFY2(w->isHidden() || !w->accessibleName().isEmpty(),
                         qPrintable(w->objectName()));
    }

    // Searching is case-insensitive (the upper-case word still finds magnet-lines), and several
    // words narrow the hits, so every word must occur on a page.
    void SucheFindetSeitenMitAllenWoertern() {
        TSpracheScope de(0);
        THilfeFenster f;
        QVERIFY(f.Suchen(QStringLiteral("MAGNETLINIE")).contains(QStringLiteral("magnet-lines")));
        const QStringList beide = f.Suchen(QStringLiteral("Magnetlinie torvi-cli"));
        const QStringList eines = f.Suchen(QStringLiteral("Magnetlinie"));
        // Strictly fewer hits means at least one page with the first word lacks the second.
        QVERIFY(beide.size() < eines.size());
        QVERIFY(f.Suchen(QStringLiteral("xyzzy-kein-wort")).isEmpty());
        // A query of only spaces has no words and finds nothing rather than every page.
        QVERIFY(f.Suchen(QStringLiteral("  ")).isEmpty());
    }

    // The button, F1, and the title bar's help all ask for the dialog's own number.
    void DialogFragtNachSeinemKontext() {
        // The callback captures the local list by reference, so it is cleared before the list goes
        // out of scope.
        QList<int> gefragt;
        SetzeHilfeAnzeige([&](int k) { gefragt << k; });
        TBlattEinrichten_Dlg dlg(TBlattMasse{});
        QCOMPARE(HilfeKontext(&dlg), 1400);
        auto* knopf = dlg.findChild<QPushButton*>(QStringLiteral("B_Hilfe"));
        QVERIFY(knopf);
        QVERIFY(!knopf->accessibleName().isEmpty());
        // Clicked before show: the button must ask for help even while the dialog is not on
        // screen.
        knopf->click();
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // The key press needs the exposed window to reach the dialog's F1 handling.
        QTest::keyClick(&dlg, Qt::Key_F1);
        // Sending EnterWhatsThisMode directly plays the title bar's help button.
        QEvent titel(QEvent::EnterWhatsThisMode);
        QApplication::sendEvent(&dlg, &titel);
        // Button, F1 and title bar each ask once, in that order, all for 1400.
        QCOMPARE(gefragt, (QList<int>{1400, 1400, 1400}));
        // With an empty callback the next click must do nothing and must not crash.
        SetzeHilfeAnzeige({});
        knopf->click(); // without a help window nothing happens
    }

    // Rows of buttons made alike or by hand, and a column of them: the Help button lands in
    // each, visible inside the window, and asks for the window's number.
    void HilfeKnopfInJederKnopfleiste() {
        // Each factory returns the window as a QWidget owner, so the window is destroyed at the
        // end of its own loop pass.
        struct TFall {
            const char* name;
            std::function<std::unique_ptr<QWidget>()> machen;
            int kontext;
        };
        const TFall faelle[] = {
            {"row of KnopfZeile",
             [] { return std::make_unique<TBlattEinrichten_Dlg>(TBlattMasse{}); }, 1400},
            {"row of its own", [] { return std::make_unique<TAutoSaveDlg>(); }, 6200},
            {"column", [] { return std::make_unique<TSListForm>(); }, 5700},
            {"search window", [] { return std::make_unique<TF_Suchen>(); }, 6600},
        };
        for (const TFall& f : faelle) {
            QList<int> gefragt;
            // Installed anew for each case with that case's fresh list, and removed before the
            // list dies.
            SetzeHilfeAnzeige([&](int k) { gefragt << k; });
            const std::unique_ptr<QWidget> w = f.machen();
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            auto* knopf = w->findChild<QPushButton*>(QStringLiteral("B_Hilfe"));
            QVERIFY2(knopf && knopf->isVisible(), f.name);
            // The button's rectangle, mapped into window coordinates, must lie fully inside the
            // window, so a button pushed out of the layout fails.
            QVERIFY2(w->rect().contains(QRect(knopf->mapTo(w.get(), QPoint()), knopf->size())),
                     f.name);
            knopf->click();
            // Exactly one request, carrying the window's own number.
            QVERIFY2(gefragt == QList<int>{f.kontext}, f.name);
            SetzeHilfeAnzeige({});
        }
    }

    // In English, the info text must name the program version, the Qt version this test was built
    // against, and the word "Licence".
    void InfoNenntVersionQtUndLizenz() {
        TSpracheScope en(1);
        TInfoFenster info;
        QVERIFY(info.Text().contains(QStringLiteral("Torvi 6.0")));
        QVERIFY(info.Text().contains(QStringLiteral(QT_VERSION_STR)));
        QVERIFY(info.Text().contains(QStringLiteral("Licence")));
    }
};

QTEST_MAIN(HilfeTest)
#include "HilfeTest.moc"
