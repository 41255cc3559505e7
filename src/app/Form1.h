// TForm1: the main window. It owns the document and lays out the menu bar, the two tool bars,
// the library panel area, the rulers, the page viewport with its page tabs and the status bar;
// it creates, activates, reorders and deletes pages, and carries out the file commands.
#pragma once

#include "app/FensterDialoge.h"
#include "editor/Dokument.h"
#include "io/Einstellungen.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTabBar;
class QToolBar;
class QToolButton;
class QWheelEvent;
class QComboBox;
class QScrollArea;
class QSplitter;
class QFrame;
class QTimer;

namespace torvi {

class TBauteil;
class TBefehle;
class TBibliothek;
class TBibo;
class TListenBefehle;
class TEditorView;
class TDruckVorschau;
class TLineal;
class TVorgabenDlg;
class TAutoSpeichern;
class TWiederherstellung;
struct TKopie;
class TStrichstaerkeDlg;
class THilfeFenster;

class TForm1 : public QMainWindow {
public:
    // Without dialogs the real ones are used.
    explicit TForm1(std::unique_ptr<TFensterDialoge> dialoge = nullptr);
    ~TForm1() override;

    TDokument& Dokument() { return dok_; }
    // The help window, made on first use; one per program, owned by the first main window.
    THilfeFenster& Hilfe();
    TBefehle& Befehle() { return *befehle_; }
    TEditorView& Ansicht() { return *ansicht_; }
    QTabBar& Tabs() { return *tabs_; }

    // Pages.
    TEditor& NeuesBlatt(const QString& name);
    void BlattLoeschen(int index);
    void TabEntfernt(int index);
    void BlattAktivieren(int index);
    void Tabbeschriftung();
    // Moves the last page to `ziel` and selects it.
    void BlattPlatzieren(int ziel);
    void BlattVerschieben(int von, int nach);

    // Page and form commands.
    void NeuesBlattBefehl();
    void BlattLoeschenBefehl();
    void BlattEinrichtenBefehl();
    void BlattKopierenBefehl();
    enum class TRichtung { GanzLinks, GanzRechts, EinsLinks, EinsRechts };
    void BlattRuecken(TRichtung r);
    void BlattLadenBefehl();
    void BlattSpeichernBefehl();
    void FormblattBearbeiten();
    void FormblattLadenBefehl();
    void FormblattSpeichernBefehl();
    void FormblattEntfernenBefehl();
    void BlaetterNumerierenUmschalten();

    // File commands. Each returns whether it went through.
    void Neu();
    bool Oeffnen();
    bool OeffneDatei(const QString& datei);
    bool Speichern();
    bool SpeichernUnter();
    // The save-changes question: true when the caller may go on (and the document may go).
    bool Aenderungsfrage();
    void Fenstertitel();

    void BauteileNumerierenUmschalten();
    void LinealeUmschalten();
    void TextGlaettenUmschalten();
    void TextGlaettungSetzen(bool an);
    void UserVariablenBearbeiten();
    void UserTexteBearbeiten();
    void Zoomen(void (TEditor::*zoom)());
    void Info();
    // "&Exportieren...": the active page as BMP, GIF, JPEG or EMF.
    void BildExport();
    // "&Drucken...": the print preview of the document's pages.
    void Drucken();
    // The list, renumbering and search commands and their windows.
    TListenBefehle& Listen() { return *listen_; }

    // Settings: read at construction, applied to the window and the drawing defaults, written
    // at an accepted close (false with the message when the file cannot be written).
    const TEinstellungen& Einstellungen() const { return einst_; }
    TEinstellungen& Einstellungen() { return einst_; }
    void EinstellungenAnwenden();
    bool EinstellungenSichern();
    // Shows the window as the settings left it: maximized, or at its place brought onto a
    // screen.
    void Zeigen();
    // "Autospeichern..." and "Vorgaben...".
    void AutoSpeichernBefehl();
    void VorgabenBefehl();
    // One tick of the backup and of the recovery copy; each waits while a command or gesture
    // is under way (Beschaeftigt) and catches up after it.
    void AutoSaveTick();
    void KopieTick();
    bool Beschaeftigt() const;
    // At start: offers the recovery copies a crashed session left; true when one was opened.
    bool KopienAnbieten();
    // Recent files.
    void MruHinzufuegen(const QString& name);
    void MruOeffnen(const QString& name);
    void MruBereinigen();
    // The library panel, its pages and folders (Form1Bibo.cpp).
    TBibo& Bibo() { return *bibo_; }
    TBibliothek& Bibliothek() { return *bibliothek_; }
    // The panel's settings (columns, hints, width, page) and the folder list; applying selects
    // the stored folder and page. A width of 0 leaves the panel's width.
    void BiboEinstellungenAnwenden(const TEinstellungen& e);
    void BiboEinstellungenSichern(TEinstellungen& e) const;
    const std::vector<TEinstellungen::TBiboOrdner>& BiboOrdner() const { return biboOrdner_; }
    void BiboOrdnerWaehlen(int index);
    void BiboSeiteLaden(int index);
    void BiboNeueSeite();
    void BiboSeiteUmbenennen();
    void BiboSeiteLoeschen();
    void BiboSeitenInfo();
    void BiboVerzeichnisse();
    void BauteileInBibliothek();
    void BiboBefehleAktualisieren();
    // The page name dialog; by default TBiboDlg. nullopt when cancelled.
    std::function<std::optional<QString>(const QString& vorschlag)> OnBiboName;
    // Arranging and property commands (Form1Eigenschaften.cpp).
    void EinfaerbenBefehl();
    void StrichstaerkeBefehl();
    void LinienVoreinstellung();
    void FlaechenVoreinstellung();
    void BeschriftungBefehl();
    void EigenschaftenBefehl();
    // The property dialog of el, or of the first selected element when null; the standard
    // tool's double click and Alt+Enter hand over the element under the pointer.
    void EigenschaftenBearbeiten(TElement* el);
    // The properties of the element at a page pixel (double click, Alt+Enter, page menu).
    void EigenschaftenBei(QPoint pixel);
    // Connects the arranging and property commands whose actions exist; safe to call again
    // once the page's context menu has been built.
    void EigenschaftenVerbinden();
    // "&Bauteil aus Markierung erstellen...": the selection becomes a component, then its
    // properties dialog opens.
    void BauteilErstellenBefehl();
    // The component properties dialog for b on seite (a schematic or the library page);
    // true when the page changed.
    bool BauteilBearbeiten(TEditor& seite, TBauteil& b);
    // The symbol editor behind the properties dialog's "&Editor..."; true when accepted.
    // Without it the button is off.
    std::function<bool(TBauteil&)> OnSymbolEditor;

    void BefehleAktualisieren();
    // Drawing (Form1Zeichnen.cpp). A tool chosen by its mode button: hint lines, and for
    // the special shapes first their dialog (cancelled: back to the standard tool).
    void WerkzeugKnopf(int werkzeug);
    // The snap settings every page shares, kept in step with the settings file.
    const TFangEinstellungen& Fang() const { return *fang_; }
    // Toggles one of the snap or magnet-line switches and shows it.
    void FangUmschalten(bool TFangEinstellungen::*schalter);
    // Sets the angle snap (dreh: the rotation snap), tenths of a degree; 0 or less is off.
    void WinkelSetzen(bool dreh, int32_t wert);
    // "..." of the angle menu: the value dialog for the button that opened it.
    void WinkelDialog(bool dreh);
    // The glyphs of the three snap buttons, the angle captions and the menu check marks.
    void SchalterAnzeigen();
    // "&Raster einstellen...": grid step, visibility and strong contrast.
    void RasterDialog();
    // A click on the zoom label: the zoom factor in the value dialog.
    void ZoomDialog();
    void NeueMagnetlinie(bool vertikal);
    // A magnet line pulled out of a ruler (vertikal: out of the left one) to a screen point;
    // let go on the page it stays.
    void LinealMagnet(bool vertikal, QPoint global, bool losgelassen);
    // While a multi-point drawing runs, menus, tool bars and tabs wait.
    void ZeichnenAktiv(bool aktiv);
    // Selection commands (Form1Auswahl.cpp): run on the active page unless it is placing.
    void AufAuswahl(const std::function<void(TEditor&)>& tun);
    void LinkFolgen();
    // The zoom of the active page changed: view, rulers and zoom label follow.
    void AnsichtAktualisieren();
    // The file named on the command line; SplashTimer opens it after the first show.
    void SetzeStartDatei(const QString& datei) { startDatei_ = datei; }
    // After the first show (SplashTimer): fit the page, open the file named on the command
    // line, end the start picture (OnStartEnde) and warn about a screen of too few colours.
    void Start(const QString& datei);
    std::function<void()> OnStartEnde;
    // Told the action's name each time a command starts, whichever way it was given.
    std::function<void(const QString&)> OnBefehl;

protected:
    // Clicks on status labels and on the form-editing bar.
    bool eventFilter(QObject* o, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // The page stays hidden until Start has zoomed it, so it does not flash at the old zoom.
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    void Aufbauen();
    void BiboAufbauen();
    void BiboSeitenZeigen();
    QWidget* BaueWerkzeugzeile();
    QWidget* BaueBibliothek();
    QWidget* BaueZeichenflaeche();
    void BaueStatusleiste();
    void Verbinden();
    void ListenVerbinden();
    // Runs an arranging command on the active page and shows the result.
    void SeiteAendern(bool (*tun)(TEditor&));
    void NachSeitenAenderung();
    // Enables the arranging commands for the active page's selection.
    void EigenschaftenFreigaben(const TEditor* s);
    void AuswahlVerbinden();
    void AuswahlBlattVerbinden(TEditor& seite);
    void AuswahlBefehleAktualisieren();
    // Undo, redo, the clipboard and drops onto the page (Form1Ablage.cpp).
    void AblageVerbinden();
    void AblageBlattVerbinden(TEditor& seite);
    void AblageBibo();
    void AblageBefehleAktualisieren();
    // True when the event is a key swallowed while pasted elements are placed.
    bool PlatzierungSchluckt(QEvent* e);
    void VerbindeBefehl(QAction* a, std::function<void()> tun);
    void VerbindeBlatt(TEditor& seite);
    void ZeichnenVerbinden();
    void ZeichnenBlattVerbinden(TEditor& seite);
    void WinkelMenue(bool dreh);
    void MagnetMenueAnzeigen();
    // The snap settings from the settings file and back.
    void FangLaden();
    void FangSichern();
    void TabGewechselt(int t);
    void ZeigerWeg();
    void RasterAnzeige();
    // The check marks of the options a document carries.
    void OptionenAnzeigen();
    // Checks the grid menu's item of the active page's grid step.
    void RasterMenueHaken();
    void ZoomAnzeige();
    // The pointer and measurement texts of the status bar and the ruler markers; a zoom
    // change reports empty texts, since the old position no longer matches the page.
    void StatusTexte(const TStatusInfo& info);
    void LinealeAktualisieren();
    // Press, move and release on the origin button; true when the event was used.
    bool UrsprungKnopfEreignis(QEvent* e);
    // The wheel over the library panel; true when it was there.
    bool BiboRad(QObject* o, const QWheelEvent& e);
    void UrsprungAnzeigen(const TEditor& s);
    void UrsprungSetzen(int ecke);
    void WerkzeugWaehlen(int werkzeug);
    // The tabs and the view for the pages the document holds now.
    void SeitenNeuAufbauen();
    void EinstellungenLaden();
    void EinstellungenSammeln();
    void AutoSpeichernAufbauen();
    void AutoSaveTimerSetzen();
    void KopieVerwerfen();
    bool KopieOeffnen(const TKopie& k, const QString& name);
    void MruMenue();
    void VorgabeKnoepfeAnzeigen();
    QString DateiFilter(const char* filter) const;
    QString StartOrdner(const QString& ordner) const;
    QString ExportStartOrdner() const;

    TDokument dok_;
    std::unique_ptr<TFensterDialoge> dialoge_;
    std::unique_ptr<TBefehle> befehle_;
    TEditorView* ansicht_ = nullptr;
    TDruckVorschau* vorschau_ = nullptr;
    TListenBefehle* listen_ = nullptr; // owned by the window
    TLineal* horz_ = nullptr;
    TLineal* vert_ = nullptr;
    QWidget* hLineal_ = nullptr;
    QLabel* formblattPanel_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QLabel* lKX_ = nullptr;
    QLabel* lKY_ = nullptr;
    QLabel* lDX_ = nullptr;
    QLabel* lDY_ = nullptr;
    QLabel* lRaster_ = nullptr;
    QLabel* lZoom_ = nullptr;
    QLabel* lBezeichner_ = nullptr;
    QLabel* lWert_ = nullptr;
    QLabel* lHint1_ = nullptr;
    QLabel* lHint2_ = nullptr;
    // The tool noted while the space bar zooms.
    std::optional<int> leertasteWerkzeug_;
    QTimer* splashTimer_ = nullptr;
    QString startDatei_;
    // The folder of the last export, offered first by the next one.
    QString exportOrdner_;
    TEinstellungen einst_;
    QString iniPfad_;
    TVorgabenDlg* vorgaben_ = nullptr; // the window's child, kept while it runs
    std::unique_ptr<TWiederherstellung> kopien_;
    std::unique_ptr<TAutoSpeichern> autoSpeichern_;
    QTimer* autoSaveTimer_ = nullptr;
    QTimer* kopieTimer_ = nullptr;
    QTimer* nachholTimer_ = nullptr;
    bool sicherungNachholen_ = false;
    bool kopieNachholen_ = false;
    QList<QAction*> mruAktionen_;
    std::unique_ptr<TBibliothek> bibliothek_;
    TBibo* bibo_ = nullptr; // owned by its scroll box
    QComboBox* cbBibo_ = nullptr;
    // The transfer stream: components on their way between the panel and the pages.
    QByteArray transfer_;
    std::vector<TEinstellungen::TBiboOrdner> biboOrdner_;
    int biboEintrag_ = 0;
    bool biboFuellen_ = false;
    TStrichstaerkeDlg* strichDlg_ = nullptr; // owned by the window, kept for the run
    bool tabsSetzen_ = false;
    // While the page menu is open from empty page space with not exactly one element
    // selected, its first item stays off even when the commands are renewed meanwhile.
    bool planErstesAus_ = false;
    // Where the page menu was opened, in page pixels.
    QPoint planPixel_;
    bool ersteAnzeige_ = true;
    // The origin dragged from the rulers' corner button: running, and whether the pointer has
    // been over the page since the press (until then moves do nothing).
    QToolButton* nullpunkt_ = nullptr;
    bool ursprungZug_ = false;
    bool ursprungAufSeite_ = false;
    // One set of snap settings for every page; the drawing tools' dialogs.
    std::shared_ptr<TFangEinstellungen> fang_ = std::make_shared<TFangEinstellungen>();
    std::unique_ptr<TZeichenDialoge> zeichenDialoge_;
    // Which button opened the angle menu: the rotation snap's or the angle snap's.
    bool winkelDreh_ = false;
    // Menus, tool bars and tabs switched off for a multi-point drawing, to be switched on
    // again as they were.
    std::vector<QPointer<QWidget>> gesperrt_;
    std::unique_ptr<THilfeFenster> hilfe_;
    // This window shows the dialogs' help (the first main window; not the symbol editor).
    bool hilfeBesitzer_ = false;
};

} // namespace torvi
