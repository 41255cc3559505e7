// The property dialogs without showing them: what each shows for an element is what it stores
// back, the enabling rules, the captions in the three languages, the custom colour file, the
// extended text edit and the link target menu.
#include "SkriptRueckfragen.h"
#include "dialogs/BTFontDlg.h"
#include "dialogs/ExTextDlg.h"
#include "dialogs/FarbFeld.h"
#include "dialogs/KontaktDlg.h"
#include "dialogs/LineDlg.h"
#include "dialogs/LuFDlg.h"
#include "dialogs/StrichstaerkeDlg.h"
#include "dialogs/TextDlg.h"
#include "dialogs/TextRectDlg.h"
#include "editor/UserVariablen.h"
#include "elements/Bauteil.h"
#include "elements/Bezier.h"
#include "elements/ElementList.h"
#include "elements/Gruppe.h"
#include "elements/Kreis.h"
#include "elements/Loetpunkt.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "elements/Rechteck.h"
#include "io/ProgrammOrdner.h"
#include "text/Sprache.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWidgetAction>
#include <QtTest>

using namespace torvi;

namespace {

// Serializes the element through its own Save into a byte array, so two records compare equal only
// if every stored field matches.
QByteArray Record(const TElement& e) {
    TByteWriter w;
    e.Save(w);
    return w.Take();
}

// Shows an element in a dialog and stores it back; the stored record must not change.
template <class D, class E> void RundReise(D& dlg, E& e) {
    // The record is taken before the dialog touches the element, so any field that Laden drops or
    // Speichern alters shows up as a byte difference.
    const QByteArray vorher = Record(e);
    dlg.Laden(e);
    dlg.Speichern(e);
    QCOMPARE(Record(e), vorher);
}

// Finds the text a test expects by name. An empty name gives the window title. Otherwise it looks
// for a button with that object name, and then for a group box whose title equals the name. That
// last case only proves such a box exists, since the title it returns is the name itself. A miss
// returns a marker that no expected caption contains, so QCOMPARE fails showing which control was
// absent.
QString Beschriftung(QWidget& d, const QString& name) {
    if (name.isEmpty()) return d.windowTitle();
    if (auto* b = d.findChild<QAbstractButton*>(name)) return b->text();
    for (auto* g : d.findChildren<QGroupBox*>())
        if (g->title() == name) return g->title();
    return "<" + name + " fehlt>";
}

// Any kind that is not listed, "BTFont" included, falls through to the component label dialog.
std::unique_ptr<QDialog> Dialog(const QString& art) {
    if (art == "LuF") return std::make_unique<TLuFDlg>();
    if (art == "Linie") return std::make_unique<TLineDlg>();
    if (art == "Strich") return std::make_unique<TStrichstaerkeDlg>();
    if (art == "Text") return std::make_unique<TTextDlg>();
    if (art == "ExText") return std::make_unique<TExTextDlg>();
    if (art == "TextRect") return std::make_unique<TTextRectDlg>();
    if (art == "Kontakt") return std::make_unique<TKontaktDlg>();
    return std::make_unique<TBTFontDlg>();
}

} // namespace

class EigenschaftenDlgTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> ordner;

private slots:
    // Runs before every test slot, so each starts in language 0 with a fresh temporary folder.
    // Replacing the unique_ptr destroys the previous QTemporaryDir, which removes its folder by
    // default.
    void init() {
        SetSprache(0);
        ordner = std::make_unique<QTemporaryDir>();
        // The custom colour file goes to a folder of the test's own.
        SetzeProgrammOrdner(ordner->path());
        // The colour picker hook returns an invalid QColor, so clicking any colour panel behaves
        // like a cancelled picker and never opens a modal dialog during a test.
        TFarbFeld::FarbWahl() = [](const QColor&, QWidget*) { return QColor(); };
    }
    // Beschriftungen and LinkZieleDesDokuments switch the language, so it is reset here to keep
    // later tests on the German texts.
    void cleanup() { SetSprache(0); }

    void UmrissRundreise() {
        TLuFDlg dlg;
        auto rechteck = std::make_unique<TRechteck>();
        rechteck->SetCorners({0, 0, 50, 30});
        rechteck->PenWidth = 7;
        rechteck->PenColor = Rgb(10, 20, 30);
        rechteck->FillColor = Rgb(40, 50, 60);
        rechteck->NoFill = false;
        rechteck->FillStyle = 4;
        // Each element type goes through the same dialog instance. This also checks that state
        // left from the previous element does not leak into the next record.
        RundReise(dlg, *rechteck);
        auto kreis = std::make_unique<TKreis>();
        kreis->BuildEllipse(0, 0, 40, 20);
        kreis->NoLine = true;
        kreis->FillStyle = 7;
        RundReise(dlg, *kreis);
        TPolygon vieleck;
        vieleck.Punkte = {{0, 0}, {10, 0}, {0, 10}};
        vieleck.FillStyle = 1; // not offered by the list: kept as it is
        RundReise(dlg, vieleck);
        TLoetpunkt punkt;
        punkt.Mittelpunkt = {5, 5};
        RundReise(dlg, punkt);

        // A style code the list does not offer leaves the list's selection.
        auto* stil = dlg.findChild<QComboBox*>("CB_Style");
        // Style 6 is loaded first so the combo box has a known selection. Loading the polygon's
        // unoffered style 1 must then leave that index as it was instead of resetting it.
        rechteck->FillStyle = 6;
        dlg.Laden(*rechteck);
        const int vorher = stil->currentIndex();
        dlg.Laden(vieleck);
        QCOMPARE(stil->currentIndex(), vorher);
    }

    void UmrissFreigaben() {
        TLuFDlg dlg;
        auto* keinUmriss = dlg.findChild<QCheckBox*>("CB_NoLine");
        auto* keineFuellung = dlg.findChild<QCheckBox*>("CB_NoFill");
        // Only toggling the check boxes drives the enabling. "No outline" disables the width box
        // and pen colour but leaves the fill controls alone.
        keinUmriss->setChecked(true);
        keineFuellung->setChecked(false);
        QVERIFY(!dlg.findChild<QSpinBox*>("SE_Breite")->isEnabled());
        QVERIFY(!dlg.findChild<QWidget*>("P_Farbe")->isEnabled());
        QVERIFY(dlg.findChild<QWidget*>("P_FFarbe")->isEnabled());
        QVERIFY(dlg.findChild<QComboBox*>("CB_Style")->isEnabled());
        keinUmriss->setChecked(false);
        // The reverse case: "no fill" disables the fill colour and style list, while the outline
        // width becomes editable again.
        keineFuellung->setChecked(true);
        QVERIFY(dlg.findChild<QSpinBox*>("SE_Breite")->isEnabled());
        QVERIFY(!dlg.findChild<QWidget*>("P_FFarbe")->isEnabled());
        QVERIFY(!dlg.findChild<QComboBox*>("CB_Style")->isEnabled());

        // Defaults: width 2, black outline, white fill, solid, no fill.
        TRechteck r;
        // The values are set away from the defaults so that a passing check proves B_Default
        // overwrote them rather than leaving what Laden showed.
        r.PenWidth = 9;
        r.NoFill = false;
        dlg.Laden(r);
        dlg.findChild<QPushButton*>("B_Default")->click();
        dlg.Speichern(r);
        QCOMPARE(r.PenWidth, 2);
        QCOMPARE(r.PenColor, TFarbe(0));
        QCOMPARE(r.FillColor, TFarbe(0xFFFFFF));
        QVERIFY(r.NoFill && !r.NoLine);
    }

    void FarbwahlAbgebrochenBehaeltFarbe() {
        TLuFDlg dlg;
        auto* panel = dlg.findChild<TFarbFeld*>("P_Farbe");
        // With the init hook still returning an invalid colour, the click must keep 1,2,3. Only
        // after the hook returns blue does the panel take the new colour.
        panel->SetzeFarbe(Rgb(1, 2, 3));
        panel->click();
        QCOMPARE(panel->Farbe(), Rgb(1, 2, 3));
        TFarbFeld::FarbWahl() = [](const QColor&, QWidget*) { return QColor(0, 0, 255); };
        panel->click();
        QCOMPARE(panel->Farbe(), Rgb(0, 0, 255));
    }

    void LinieRundreise() {
        TLineDlg dlg;
        TPolyline linie;
        linie.Punkte = {{0, 0}, {10, 0}};
        linie.PenWidth = 5;
        linie.PenColor = Rgb(0, 0, 200);
        linie.LineStyle = 3;
        // A two-coloured, patterned polyline with both ends and an arrow size set exercises every
        // field the line dialog stores for a polyline.
        linie.Zweifarbig = true;
        linie.Farbe2 = Rgb(0, 200, 0);
        linie.StartEnde = 4;
        linie.EndEnde = 10;
        linie.PfeilGroesse = 2;
        RundReise(dlg, linie);
        // After loading a polyline, the pattern button and the two-colour check box must be
        // visible. The Bezier case below then hides them on the same dialog.
        QVERIFY(!dlg.findChild<QToolButton*>("SB_Style")->isHidden());
        QVERIFY(!dlg.findChild<QCheckBox*>("CB_Zweifarbig")->isHidden());

        TBezier kurve;
        kurve.Punkte = {{0, 0}, {1, 1}, {2, 1}, {3, 0}};
        kurve.StartEnde = 2;
        kurve.PfeilGroesse = 1;
        RundReise(dlg, kurve);
        // A curve has no pattern and one colour.
        QVERIFY(dlg.findChild<QToolButton*>("SB_Style")->isHidden());
        QVERIFY(dlg.findChild<QCheckBox*>("CB_Zweifarbig")->isHidden());
        QVERIFY(dlg.findChild<QWidget*>("P_ExFarbe")->isHidden());

        dlg.findChild<QPushButton*>("B_Default")->click();
        // B_Default resets the dialog to a default-constructed TLinienWerte. The next line pins
        // that default's second colour to pure red.
        QCOMPARE(dlg.Werte(), TLinienWerte{});
        QCOMPARE(dlg.Werte().farbe2, Rgb(255, 0, 0));
    }

    void LinienEndenMenue() {
        TLineDlg dlg;
        QMenu* start = dlg.EndenMenue(false);
        QCOMPARE(start->objectName(), QString("POP_StartStyle"));
        // The end menu holds 11 actions and the pattern menu 7. The index used below relies on the
        // end menu's action order matching its tags.
        QCOMPARE(start->actions().size(), 11);
        QCOMPARE(dlg.MusterMenue()->actions().size(), 7);
        // Choosing the item with tag 7 from the end button sets the end, not the start.
        QMenu* ende = dlg.EndenMenue(true);
        // Start and end share one menu object, so the dialog must remember which button asked for
        // it. EndenMenue(true) marks the end as the target.
        QCOMPARE(ende, start);
        ende->actions()[7]->trigger();
        QCOMPARE(dlg.Werte().ende, uint8_t(7));
        QCOMPARE(dlg.Werte().start, uint8_t(0));
        // The pictures are the line element's own: an arrow differs from a bare line, and the
        // start menu draws it at the other side.
        TLinienWerte w;
        // Pictures are 96 by 20 and drawn with the same two trailing arguments each time, so only
        // the start and end codes differ between the three images.
        const QImage ohne = LinienBild({96, 20}, w, 6, 3).toImage();
        w.start = 2;
        const QImage pfeilStart = LinienBild({96, 20}, w, 6, 3).toImage();
        w.start = 0;
        w.ende = 2;
        const QImage pfeilEnde = LinienBild({96, 20}, w, 6, 3).toImage();
        QVERIFY(ohne != pfeilStart);
        QVERIFY(pfeilStart != pfeilEnde);
        // Mirroring the start-arrow picture left to right must give the same ink-or-white state at
        // pixel (10,10) as the end-arrow picture. The start menu therefore draws the arrow on the
        // opposite side.
        QCOMPARE(pfeilStart.mirrored(true, false).pixel(10, 10) != qRgb(255, 255, 255),
                 pfeilEnde.pixel(10, 10) != qRgb(255, 255, 255));
        // The drawing state of the page is untouched.
        QCOMPARE(Kontext().ViewTransform.sx, TViewTransform{}.sx);

        // Screenshots are taken only when TORVI_BILDER names a folder. The menu is popped up and
        // given 50 ms to paint before it is grabbed.
        if (const QByteArray ziel = qgetenv("TORVI_BILDER"); !ziel.isEmpty()) {
            dlg.EndenMenue(false)->popup({0, 0});
            QTest::qWait(50);
            dlg.EndenMenue(false)->grab().save(QString(ziel) + "/POP_StartStyle.png");
            dlg.EndenMenue(false)->close();
        }
    }

    void Strichstaerke() {
        TStrichstaerkeDlg dlg;
        // Fresh dialog values: fixed width mode, width 2, 100 percent. Fixed mode enables only the
        // width box.
        QCOMPARE(dlg.Werte().fest, true);
        QCOMPARE(dlg.Werte().breite, 2);
        QCOMPARE(dlg.Werte().prozent, 100);
        auto* breite = dlg.findChild<QSpinBox*>("SE_Breite");
        auto* prozent = dlg.findChild<QSpinBox*>("SE_Prozent");
        QVERIFY(breite->isEnabled() && !prozent->isEnabled());
        dlg.findChild<QRadioButton*>("RB_Prozent")->setChecked(true);
        QVERIFY(!breite->isEnabled() && prozent->isEnabled());
        // QSpinBox::setValue clamps into the box's range, so asking for 1 percent yields the lower
        // bound, which Werte() reports as 5.
        prozent->setValue(1);
        QCOMPARE(dlg.Werte().prozent, 5);
    }

    void EigeneFarbenDatei() {
        const QString pfad = ordner->filePath("TORVI_COLORS.DAT");
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The letter after "Color" picks the slot: A is 0, b (case ignored) is 1, C is 2 and P is
        // 15. The hex digits go in blue-green-red order, so 0000FF gives red and 123456 gives
        // (0x56,0x34,0x12). ColorC has eight digits and is not taken as a colour, and the line
        // "Mist" has no key.
        f.write("ColorA=0000FF\r\ncolorb=ff0000\r\nColorC=FFFFFFFF\r\nMist\r\nColorP=123456\r\n");
        f.close();
        // Slot 2 is preset to 9,9,9 so the test can see that the unusable ColorC line leaves the
        // slot untouched.
        QColorDialog::setCustomColor(2, QColor(9, 9, 9));
        EigeneFarbenLaden(pfad);
        QCOMPARE(QColorDialog::customColor(0), QColor(255, 0, 0));
        QCOMPARE(QColorDialog::customColor(1), QColor(0, 0, 255));
        QCOMPARE(QColorDialog::customColor(2), QColor(9, 9, 9)); // no colour: kept
        QCOMPARE(QColorDialog::customColor(15), QColor(0x56, 0x34, 0x12));
        QVERIFY(EigeneFarbenSpeichern(pfad));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Saving rewrites all slots in the same letter and digit order with CRLF endings.
        // Splitting on '\n' leaves the '\r' on each line, and slot 0 round-trips to ColorA=0000FF.
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        QCOMPARE(zeilen[0], QByteArray("ColorA=0000FF\r"));
        QCOMPARE(zeilen[15], QByteArray("ColorP=123456\r"));
        // Missing or unwritable: nothing happens, the dialog still closes.
        EigeneFarbenLaden(ordner->filePath("fehlt.DAT"));
        QVERIFY(!EigeneFarbenSpeichern(ordner->filePath("kein/Ordner/TORVI_COLORS.DAT")));
        // The program folder now points to a path that does not exist, so whatever the dialog
        // saves on accept cannot be written. The dialog must still end with Accepted.
        SetzeProgrammOrdner(ordner->filePath("kein/Ordner"));
        TLuFDlg dlg;
        dlg.open();
        dlg.accept();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
    }

    void TextRundreiseUndStandardschrift() {
        TTextDlg dlg;
        TText t;
        t.Schrift.Name = "DejaVu Sans";
        t.Schrift.Style = 1;
        t.Schrift.Color = Rgb(5, 6, 7);
        // The text contains the <DATE> variable and height 55, and the label is released as a link
        // target, so the round trip also covers the link fields.
        t.SetTextAndFont("Hallo <DATE>", t.Schrift, true, 55);
        t.LinkZiel = "Ziel";
        t.IstLinkZiel = true;
        RundReise(dlg, t);
        // Storing a text back also copies its font into the shared text defaults, so the name,
        // height and bold flag from the label appear there.
        QCOMPARE(Shared().TextDefaults.name, QString("DejaVu Sans"));
        QCOMPARE(Shared().TextDefaults.height, 55);
        QVERIFY(Shared().TextDefaults.bold);

        // Which default a label sets: component value, identifier, contact.
        TText wert;
        wert.Bauteiltext = true;
        wert.SetTextAndFont("[Wert]", wert.Schrift, false, 33);
        // StandardSchriftFuer returns a reference, so comparing addresses checks which shared
        // defaults object was chosen. A component text reading "[Wert]" picks the value defaults,
        // and any other text such as "R" picks the identifier defaults.
        QCOMPARE(&StandardSchriftFuer(wert), &Shared().ValueTextDefaults);
        wert.Text = "R";
        QCOMPARE(&StandardSchriftFuer(wert), &Shared().IdentifierTextDefaults);
        TKontakt k;
        QCOMPARE(&StandardSchriftFuer(k), &Shared().ContactTextDefaults);
    }

    void GesperrterTextBehaeltSeinenText() {
        TTextDlg dlg;
        TText t;
        t.SetTextAndFont("<PROJEKT>", t.Schrift, false, 40);
        // A locked text disables the text edit, the extended-text button and the link group. Even
        // if the edit is changed anyway, Speichern keeps the old text while still taking the new
        // height.
        t.Locked = true;
        dlg.Laden(t);
        QVERIFY(!dlg.findChild<QLineEdit*>("E_Text")->isEnabled());
        QVERIFY(!dlg.findChild<QPushButton*>("B_ExText")->isEnabled());
        QVERIFY(!dlg.findChild<QGroupBox*>("GB_Link")->isEnabled());
        dlg.findChild<QLineEdit*>("E_Text")->setText("anders");
        dlg.findChild<QSpinBox*>("SE_mmHoehe")->setValue(80);
        dlg.Speichern(t);
        QCOMPARE(t.Text, QString("<PROJEKT>"));
        QCOMPARE(t.Schrift.Height, 80);
    }

    void LinkZielMenue() {
        TSkriptRueckfragen skript;
        TTextDlg dlg(nullptr, &skript);
        TText t;
        dlg.Laden(t);
        // With no target set and no target source, LinkMenue returns null and reports one message
        // through the script prompt object instead of opening a message box.
        QVERIFY(!dlg.LinkMenue());
        QCOMPARE(skript.meldungen.size(), size_t(1));
        QCOMPARE(skript.meldungen[0].text, QString("Es sind keine möglichen Links definiert."));
        dlg.OnLinkZiele = [] { return QStringList{"Blatt 2: A: B"}; };
        QMenu* m = dlg.LinkMenue();
        QVERIFY(m);
        // The chosen entry "Blatt 2: A: B" shows as "A: B". Only the page prefix up to the first
        // ": " is cut, so colons inside the label's own text survive.
        m->actions().last()->trigger();
        QCOMPARE(dlg.findChild<QLabel*>("L_LinkZiel")->text(), QString("A: B"));
        // With a target set and nothing to choose, removing it is still offered.
        dlg.OnLinkZiele = {};
        m = dlg.LinkMenue();
        QVERIFY(m);
        QCOMPARE(m->actions().first()->text(), QString("Ziel entfernen"));
        m->actions().first()->trigger();
        dlg.Speichern(t);
        QVERIFY(t.LinkZiel.isEmpty());
    }

    // Targets are labels directly on a page that are released as target, numbered by page.
    void LinkZieleDesDokuments() {
        TDokument dok;
        TEditor& eins = dok.NeuesBlatt("A");
        TEditor& zwei = dok.NeuesBlatt("B");
        const auto label = [](TEditor& s, const QString& text, bool ziel) {
            auto t = std::make_unique<TText>();
            t->SetTextAndFont(text, t->Schrift, false, 30);
            t->IstLinkZiel = ziel;
            s.Elemente.push_back(std::move(t));
        };
        // Page one has a released and an unreleased label, and page two a released label plus a
        // group containing a released text. Only the two top-level released labels may be listed.
        label(eins, "Einspeisung", true);
        label(eins, "kein Ziel", false);
        label(zwei, "Motor: M1", true);
        auto gruppe = std::make_unique<TGruppe>();
        auto innen = std::make_unique<TText>();
        innen->IstLinkZiel = true;
        gruppe->Add(std::move(innen));
        zwei.Elemente.push_back(std::move(gruppe));
        QCOMPARE(LinkZiele(dok), (QStringList{"Blatt 1: Einspeisung", "Blatt 2: Motor: M1"}));
        // Language 1 changes the page prefix from "Blatt" to "Page" while the label text stays as
        // typed.
        SetSprache(1);
        QCOMPARE(LinkZiele(dok).first(), QString("Page 1: Einspeisung"));
        TTextDlg dlg;
        // Choosing an entry directly uses the same prefix stripping as the menu, leaving "Motor:
        // M1" with its inner colon.
        dlg.LinkZielWaehlen("Blatt 2: Motor: M1");
        QCOMPARE(dlg.findChild<QLabel*>("L_LinkZiel")->text(), QString("Motor: M1"));
    }

    void ErweiterteTexteingabe() {
        TSkriptRueckfragen skript;
        TExTextDlg dlg(nullptr, &skript);
        // The clipboard is filled beforehand so the test can prove that Einfuegen puts the
        // variable in without going through the clipboard.
        QGuiApplication::clipboard()->setText("gehört dem Benutzer");
        QLineEdit* edit = dlg.Edit();
        edit->setText("Blatt X von Y");
        // The selection covers the single character "X", so inserting replaces it: "Blatt X von Y"
        // becomes "Blatt <PAGENO> von Y".
        edit->setSelection(6, 1);
        dlg.Einfuegen("<PAGENO>");
        QCOMPARE(edit->text(), QString("Blatt <PAGENO> von Y"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("gehört dem Benutzer"));
        // Nothing to insert: the message, no menu.
        QVERIFY(!dlg.Menue(1));
        QVERIFY(!dlg.Menue(2));
        QCOMPARE(skript.meldungen.size(), size_t(2));
        QCOMPARE(skript.meldungen[0].text, QString("Es sind keine Anwender-Variablen definiert."));
        QCOMPARE(skript.meldungen[1].text, QString("Es sind keine Textkonstanten definiert."));
        TUserVariablen v;
        v.Setzen("Projekt", "P1");
        // A variable whose name is only a blank is left out, so only "<Projekt>" is offered.
        v.Setzen(" ", "leer");
        dlg.SetzeQuellen({&v, {}});
        QCOMPARE(dlg.AnwenderVariablen(), QStringList{"<Projekt>"});
        QMenu* m = dlg.Menue(0);
        QCOMPARE(m->actions().size(), 8);
        // Menu 0 has 8 entries regardless of the sources. Its first inserts <TIME> at the cursor,
        // which is moved to the start so the result begins "<TIME>Blatt".
        edit->setCursorPosition(0);
        m->actions()[0]->trigger();
        QVERIFY(edit->text().startsWith("<TIME>Blatt"));
    }

    void TextRahmenRundreise() {
        TTextRectDlg dlg;
        TTextRect r;
        r.Rahmen = {TPunkt{0, 0}, TPunkt{100, 0}, TPunkt{100, 50}, TPunkt{0, 50}};
        TSchrift s;
        s.Name = "DejaVu Serif";
        // The empty middle line checks that blank lines survive the round trip. Centred alignment
        // must select RB_Zentriert and update the shared text frame defaults.
        r.SetLines({"eins", "", "drei"}, s, 25, uint8_t(TAusrichtung::Zentriert));
        RundReise(dlg, r);
        QVERIFY(dlg.findChild<QRadioButton*>("RB_Zentriert")->isChecked());
        QCOMPARE(Shared().TextRectDefaults.name, QString("DejaVu Serif"));
        // With no lines at all and alignment code 1, the round trip must still match, and
        // RB_Rechts ends up checked.
        r.SetLines({}, s, 25, 1);
        RundReise(dlg, r);
        QVERIFY(dlg.findChild<QRadioButton*>("RB_Rechts")->isChecked());
    }

    void KontaktRundreise() {
        TKontaktDlg dlg;
        TKontakt k;
        k.KontaktName = "A1";
        k.GesicherterText = "Netz 5";
        k.SetTextAndFont("A1", k.Schrift, true, 30);
        RundReise(dlg, k);
        dlg.Laden(k);
        // A 300-character name is cut to 255 on storing. The shown text follows the contact name,
        // while the saved net text is not touched.
        dlg.findChild<QLineEdit*>("E_Name")->setText(QString(300, 'n'));
        dlg.Speichern(k);
        QCOMPARE(k.KontaktName.size(), 255);
        QCOMPARE(k.Text, k.KontaktName);
        QCOMPARE(k.GesicherterText, QString("Netz 5"));
        QVERIFY(k.Rechtsbuendig);
    }

    void BauteilBeschriftung() {
        TBTFontDlg dlg;
        QVERIFY(dlg.findChild<QRadioButton*>("RB_Markierte")->isChecked());
        QCOMPARE(dlg.Bereich(), TBeschriftungsBereich::Markierte);
        // Expected preview heights for two sizes: 24 maps to -31 and 40 to -52.
        QCOMPARE(TBTFontDlg::VorschauHoehe(24), -31);
        QCOMPARE(TBTFontDlg::VorschauHoehe(40), -52);
        TBauteil b;
        TSchrift s;
        s.Name = "DejaVu Sans Mono";
        b.BezeichnerText->SetTextAndFont("R1", s, false, 45);
        b.WertText->SetTextAndFont("4k7", s, false, 35);
        // Vorbelegen takes both fonts from the component's identifier and value labels, so heights
        // 45 and 35 and the shared font name appear in the dialog.
        dlg.Vorbelegen(b);
        QCOMPARE(dlg.Bezeichner().Height, 45);
        QCOMPARE(dlg.Wert().Height, 35);
        QCOMPARE(dlg.Wert().Name, QString("DejaVu Sans Mono"));
        dlg.findChild<QSpinBox*>("SE_Wert_mmHoehe")->setValue(70);
        QCOMPARE(dlg.Wert().Height, 70);
        dlg.findChild<QRadioButton*>("RB_Alles")->setChecked(true);
        // The "everything" radio button maps to the Projekt range, while the default "marked"
        // button maps to Markierte.
        QCOMPARE(dlg.Bereich(), TBeschriftungsBereich::Projekt);
        // The colours: preset from the component, chosen on the panel beside each font.
        QCOMPARE(dlg.findChild<TFarbFeld*>("P_BezFarbe")->Farbe(), s.Color);
        // The picker now returns red. The value font stores it as 0x0000FF, the same byte order as
        // the colour file, while the identifier colour stays as preset.
        TFarbFeld::FarbWahl() = [](const QColor&, QWidget*) { return QColor(255, 0, 0); };
        dlg.findChild<TFarbFeld*>("P_WertFarbe")->click();
        QCOMPARE(dlg.Wert().Color, TFarbe(0x0000FF));
        QCOMPARE(dlg.Bezeichner().Color, s.Color);
    }

    void Beschriftungen_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        const auto zeile = [](int s, const char* d, const char* c, const char* t) {
            // Row names combine language, dialog and control so a failing row is identified in the
            // test output.
            QTest::addRow("%d %s %s", s, d, c)
                << s << QString(d) << QString(c) << QString::fromUtf8(t);
        };
        // An empty control compares the window title. Rows whose control is a caption itself, such
        // as "Pen (Outline)", only check that a group box with that title exists in the given
        // language.
        zeile(0, "LuF", "", "Umriss und Füllung");
        zeile(1, "LuF", "", "Pen and brush");
        zeile(2, "LuF", "", "Stylo et pinceau");
        zeile(0, "LuF", "CB_NoLine", "kein &Umriss");
        zeile(1, "LuF", "CB_NoFill", "No fill");
        zeile(2, "LuF", "CB_NoFill", "Aucun remplissage");
        zeile(2, "LuF", "B_Default", "&Défaut");
        zeile(1, "LuF", "Pen (Outline)", "Pen (Outline)");
        zeile(2, "LuF", "Pré-visu.", "Pré-visu.");
        zeile(0, "Linie", "", "Linieneigenschaften");
        zeile(1, "Linie", "", "Line properties");
        zeile(2, "Linie", "", "Propriétés ligne");
        zeile(1, "Linie", "CB_Zweifarbig", "2-Colored");
        zeile(2, "Linie", "Ligne", "Ligne");
        zeile(0, "Strich", "", "Strichstärke verändern");
        zeile(1, "Strich", "RB_Prozent", "Adjust percentage");
        zeile(0, "Strich", "RB_Fest", "Auf festen Wert setzen");
        zeile(0, "Text", "", "Texteigenschaften");
        zeile(1, "Text", "", "Label properties");
        zeile(2, "Text", "", "Propriété texte");
        zeile(0, "Text", "CB_Rechts", "&Rechtsbündig");
        zeile(2, "Text", "CB_Link", "Dispo. Comme cible");
        zeile(1, "Text", "B_LinkZiel", "Select target");
        zeile(2, "Text", "B_Font", "&Fonte...");
        zeile(0, "ExText", "", "Erweiterte Texteingabe");
        zeile(1, "ExText", "B_FesteVariable", "Insert fixed variable...");
        zeile(2, "ExText", "B_Textkonstante", "Insérer constante texte...");
        zeile(2, "ExText", "B_DefVariablen", "Définir...");
        zeile(0, "TextRect", "", "Mengentext");
        zeile(1, "TextRect", "", "Textrect");
        zeile(2, "TextRect", "", "Texte-Long");
        zeile(1, "TextRect", "RB_Zentriert", "Center");
        zeile(2, "TextRect", "Alignement", "Alignement");
        zeile(0, "Kontakt", "", "Kontakt");
        zeile(1, "Kontakt", "Properties", "Properties");
        zeile(0, "Kontakt", "B_Font", "&Schrift...");
        zeile(0, "BTFont", "", "Bauteilbeschriftung");
        zeile(1, "BTFont", "", "Inscription");
        zeile(2, "BTFont", "RB_Seite", "Site courant");
        zeile(1, "BTFont", "B_Wert", "Font...");
        zeile(2, "BTFont", "Identificateur", "Identificateur");
        zeile(0, "BTFont", "RB_Markierte", "Markierte Bauteile");
    }

    void Beschriftungen() {
        QFETCH(int, sprache);
        QFETCH(QString, dialog);
        QFETCH(QString, control);
        QFETCH(QString, text);
        SetSprache(sprache);
        auto d = Dialog(dialog);
        QCOMPARE(Beschriftung(*d, control), text);
    }

    // Every control a user can reach has a name a screen reader can say.
    void ZugaenglicheNamen() {
        for (const char* art :
             {"LuF", "Linie", "Strich", "Text", "ExText", "TextRect", "Kontakt", "BTFont"}) {
            auto d = Dialog(art);
            for (QWidget* w : d->findChildren<QWidget*>()) {
                // Widgets that never take focus, unnamed widgets and Qt's own "qt_" children are
                // skipped. A focusable widget counts as named if it has an accessible name or is a
                // button with visible text.
                if (!w->focusPolicy() || w->objectName().isEmpty()) continue;
                if (w->objectName().startsWith("qt_")) continue;
                const bool benannt = !w->accessibleName().isEmpty() ||
                                     (qobject_cast<QAbstractButton*>(w) &&
                                      !static_cast<QAbstractButton*>(w)->text().isEmpty());
                QVERIFY2(benannt, qPrintable(QString(art) + " " + w->objectName()));
            }
            // As in the menu test, pictures of each dialog are written only when TORVI_BILDER is
            // set. adjustSize gives the unshown dialog its natural size first.
            if (const QByteArray ziel = qgetenv("TORVI_BILDER"); !ziel.isEmpty()) {
                d->adjustSize();
                d->grab().save(QString(ziel) + "/" + art + ".png");
            }
        }
    }
};

QTEST_MAIN(EigenschaftenDlgTest)
#include "EigenschaftenDlgTest.moc"
