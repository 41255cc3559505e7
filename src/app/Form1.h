// TForm1: the main window. It owns the document, lays out the menu bar, the two tool bars,
// the library panel area, the rulers, the page viewport with its page tabs and the status bar,
// and wires the controllers that carry out the commands, one concern each; it reads the
// settings at start and writes them at close, and answers the program's own commands (exit,
// defaults, help, about).
#pragma once

#include "app/FensterDialoge.h"
#include "app/steuerung/Rahmen.h"
#include "editor/Dokument.h"
#include "io/Einstellungen.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class QLabel;
class QTabBar;
class QToolButton;
class QSplitter;
class QTimer;

namespace torvi {

class TBefehle;
class TEditorView;
class TLineal;
class TVorgabenDlg;
class THilfeFenster;
class TDateiSteuerung;
class TSeitenSteuerung;
class TBearbeitenSteuerung;
class TZeichenSteuerung;
class TBiboSteuerung;
class TListenSteuerung;

class TForm1 : public QMainWindow, public TFensterRahmen {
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

    // The controllers.
    TDateiSteuerung& Dateien() { return *dateien_; }
    TSeitenSteuerung& Seiten() { return *seiten_; }
    TBearbeitenSteuerung& Bearbeiten() { return *bearbeiten_; }
    TZeichenSteuerung& Zeichnen() { return *zeichnen_; }
    TBiboSteuerung& Bibo() { return *bibo_; }
    TListenSteuerung& Listen() { return *listen_; }

    // Settings: read at construction, applied to the window, the controllers and the drawing
    // defaults, written at an accepted close (false with the message when the file cannot be
    // written).
    const TEinstellungen& Einstellungen() const { return einst_; }
    TEinstellungen& Einstellungen() { return einst_; }
    void EinstellungenAnwenden();
    bool EinstellungenSichern();
    // Shows the window as the settings left it: maximized, or at its place brought onto a
    // screen.
    void Zeigen();
    // "Vorgaben...".
    void VorgabenBefehl();
    // The file named on the command line; SplashTimer opens it after the first show.
    void SetzeStartDatei(const QString& datei) { startDatei_ = datei; }
    // After the first show (SplashTimer): fit the page, open the file named on the command
    // line, end the start picture (OnStartEnde) and warn about a screen of too few colours.
    void Start(const QString& datei);
    std::function<void()> OnStartEnde;
    // Told the action's name each time a command starts, whichever way it was given.
    std::function<void(const QString&)> OnBefehl;
    TFensterDialoge& Dialoge() { return *dialoge_; }

    // What one controller did, shown by the others.
    void BefehleAktualisieren() override;
    void Fenstertitel() override;
    void AnsichtAktualisieren() override;
    void RasterAnzeige() override;
    void WerkzeugWaehlen(int werkzeug) override;
    void BlattAktivieren(int index) override;
    void BlattVerbinden(TEditor& seite) override;
    void SeitenNeuAufbauen() override;
    void SeiteEinpassen() override;
    void GlaettungGeaendert(bool an) override;
    void BefehlBeginnt(const QString& name) override;

protected:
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
    // The controllers on the layout's widgets.
    void Verbinden();
    TSteuerungsKontext Kontext();
    void EinstellungenLaden();
    void EinstellungenSammeln();

    TDokument dok_;
    std::unique_ptr<TFensterDialoge> dialoge_;
    std::unique_ptr<TBefehle> befehle_;
    TEinstellungen einst_;
    QString iniPfad_;
    TEditorView* ansicht_ = nullptr;
    TLineal* horz_ = nullptr;
    TLineal* vert_ = nullptr;
    QWidget* hLineal_ = nullptr;
    QToolButton* nullpunkt_ = nullptr;
    QLabel* formblattPanel_ = nullptr;
    QTabBar* tabs_ = nullptr;
    QSplitter* splitter_ = nullptr;
    QWidget* biboPanel_ = nullptr;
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
    QTimer* splashTimer_ = nullptr;
    QString startDatei_;
    bool ersteAnzeige_ = true;
    TVorgabenDlg* vorgaben_ = nullptr; // the window's child, kept while it runs
    // Declared after the document and the settings, so that they go first.
    std::unique_ptr<TSeitenSteuerung> seiten_;
    std::unique_ptr<TBearbeitenSteuerung> bearbeiten_;
    std::unique_ptr<TZeichenSteuerung> zeichnen_;
    std::unique_ptr<TListenSteuerung> listen_;
    std::unique_ptr<TDateiSteuerung> dateien_;
    std::unique_ptr<TBiboSteuerung> bibo_;
    std::unique_ptr<THilfeFenster> hilfe_;
    // This window shows the dialogs' help (the first main window; not the symbol editor).
    bool hilfeBesitzer_ = false;
};

} // namespace torvi
