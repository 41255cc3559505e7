// TForm1: the main window. It owns the document and lays out the menu bar, the two tool bars,
// the library panel area, the rulers, the page viewport with its page tabs and the status bar;
// it creates, activates, reorders and deletes pages, and carries out the file commands.
#pragma once

#include "app/FensterDialoge.h"
#include "editor/Dokument.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QTabBar;
class QToolBar;
class QToolButton;
class QComboBox;
class QScrollArea;
class QSplitter;
class QFrame;
class QTimer;

namespace torvi {

class TBefehle;
class TListenBefehle;
class TEditorView;
class TLineal;

class TForm1 : public QMainWindow {
public:
    // Without dialogs the real ones are used.
    explicit TForm1(std::unique_ptr<TFensterDialoge> dialoge = nullptr);
    ~TForm1() override;

    TDokument& Dokument() { return dok_; }
    TBefehle& Befehle() { return *befehle_; }
    TEditorView& Ansicht() { return *ansicht_; }
    QTabBar& Tabs() { return *tabs_; }

    // Pages.
    TEditor& NeuesBlatt(const QString& name);
    void BlattLoeschen(int index);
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
    void UserVariablenBearbeiten();
    void UserTexteBearbeiten();
    void Zoomen(void (TEditor::*zoom)());
    void Info();
    // "&Exportieren...": the active page as BMP, GIF, JPEG or EMF.
    void BildExport();
    // The list, renumbering and search commands and their windows.
    TListenBefehle& Listen() { return *listen_; }

    void BefehleAktualisieren();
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
    QWidget* BaueWerkzeugzeile();
    QWidget* BaueBibliothek();
    QWidget* BaueZeichenflaeche();
    void BaueStatusleiste();
    void Verbinden();
    void ListenVerbinden();
    void AuswahlVerbinden();
    void AuswahlBlattVerbinden(TEditor& seite);
    void AuswahlBefehleAktualisieren();
    void VerbindeBefehl(QAction* a, std::function<void()> tun);
    void VerbindeBlatt(TEditor& seite);
    void TabGewechselt(int t);
    void Zeiger(std::optional<TPunkt> p, QPoint pixel);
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
    void UrsprungSetzen(int ecke);
    void WerkzeugWaehlen(int werkzeug);
    // The tabs and the view for the pages the document holds now.
    void SeitenNeuAufbauen();
    void BlattVerlassen();
    QString DateiFilter(const char* filter) const;
    QString StartOrdner(const QString& ordner) const;

    TDokument dok_;
    std::unique_ptr<TFensterDialoge> dialoge_;
    std::unique_ptr<TBefehle> befehle_;
    TEditorView* ansicht_ = nullptr;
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
    bool tabsSetzen_ = false;
    bool ersteAnzeige_ = true;
};

} // namespace torvi
