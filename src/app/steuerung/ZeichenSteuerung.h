// TZeichenSteuerung: the drawing switches and the view aids: the tool-mode buttons with their
// hint lines, the snap switches on the status bar and in the options menu, the angle and
// magnet-line menus, grid and zoom (their commands, dialogs and labels), the rulers and the
// origin, the pointer texts of the status bar, text smoothing, the dialogs the drawing tools
// open, and the space bar's zoom.
#pragma once

#include "app/steuerung/Rahmen.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <optional>

class QKeyEvent;
class QLabel;
class QToolButton;

namespace torvi {

class TEditorView;
class TLineal;
struct TStatusInfo;

// The widgets the drawing switches show themselves in, made by the window's layout.
struct TZeichenTeile {
    TEditorView* ansicht;
    // The status bar, which holds the snap, angle and default buttons by name.
    QWidget* leiste;
    QLabel *kx, *ky, *dx, *dy; // pointer position and measurement
    QLabel *raster, *zoom;
    QLabel *bezeichner, *wert; // what the pointer is over
    QLabel *hint1, *hint2;     // the tool's hint lines
    TLineal *horz, *vert;
    QWidget* hLineal; // the top ruler's row, with the origin button
    QToolButton* nullpunkt;
    // Switched off while a multi-point drawing runs (menus, tool bars, tabs).
    QList<QWidget*> sperrbar;
};

class TZeichenSteuerung : public QObject {
public:
    TZeichenSteuerung(const TSteuerungsKontext& k, const TZeichenTeile& t);
    ~TZeichenSteuerung() override;

    // The page reports its tool, gestures, pointer and view to these controls.
    void BlattVerbinden(TEditor& seite);

    // A tool chosen by its mode button: hint lines, and for the special shapes first their
    // dialog (cancelled: back to the standard tool).
    void WerkzeugKnopf(int werkzeug);
    void WerkzeugWaehlen(int werkzeug);
    // While a multi-point drawing runs, menus, tool bars and tabs wait.
    void ZeichnenAktiv(bool aktiv);

    // The snap settings every page shares.
    const TFangEinstellungen& Fang() const { return *fang_; }
    // Toggles one of the snap or magnet-line switches and shows it.
    void FangUmschalten(bool TFangEinstellungen::*schalter);
    // Sets the angle snap (dreh: the rotation snap), tenths of a degree; 0 or less is off.
    void WinkelSetzen(bool dreh, int32_t wert);
    // "..." of the angle menu: the value dialog for the button that opened it.
    void WinkelDialog(bool dreh);
    // The glyphs of the three snap buttons, the angle captions and the menu check marks.
    void SchalterAnzeigen();
    // The snap settings from the settings and back.
    void FangLaden();
    void FangSichern();

    void NeueMagnetlinie(bool vertikal);
    // A magnet line pulled out of a ruler (vertikal: out of the left one) to a screen point;
    // let go on the page it stays.
    void LinealMagnet(bool vertikal, QPoint global, bool losgelassen);

    // "&Raster einstellen...": grid step, visibility and strong contrast.
    void RasterDialog();
    // A click on the zoom label: the zoom factor in the value dialog.
    void ZoomDialog();
    void Zoomen(void (TEditor::*zoom)());
    // The zoom of the active page changed: view, rulers and zoom label follow.
    void AnsichtAktualisieren();
    void RasterAnzeige();
    void LinealeAktualisieren();
    void LinealeUmschalten();
    bool LinealeSichtbar() const;
    void SetzeLineale(bool an);
    void TextGlaettenUmschalten();
    void SetzeTextGlaettung(bool an);

    // The space bar held chooses the zoom tool, let go the tool before; true when the key was
    // used.
    bool Taste(const QKeyEvent& e, bool gedrueckt);
    // The zoom command's enabling.
    void Aktualisieren();

protected:
    // The origin button's drag and the grid label's click.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void WinkelMenue(bool dreh);
    void MagnetMenueAnzeigen();
    void RasterMenueHaken();
    void ZoomAnzeige();
    void ZeigerWeg();
    // The pointer and measurement texts of the status bar and the ruler markers; a zoom
    // change reports empty texts, since the old position no longer matches the page.
    void StatusTexte(const TStatusInfo& info);
    void Hinweis(const QString& erster, TFarbe farbe, const QString& zweiter);
    void UrsprungSetzen(int ecke);
    void UrsprungAnzeigen(const TEditor& s);
    // Press, move and release on the origin button; true when the event was used.
    bool UrsprungKnopfEreignis(QEvent* e);
    QToolButton* Knopf(const char* name) const;

    TSteuerungsKontext k_;
    TZeichenTeile t_;
    // One set of snap settings for every page; the drawing tools' dialogs.
    std::shared_ptr<TFangEinstellungen> fang_ = std::make_shared<TFangEinstellungen>();
    std::unique_ptr<TZeichenDialoge> zeichenDialoge_;
    // Which button opened the angle menu: the rotation snap's or the angle snap's.
    bool winkelDreh_ = false;
    // Switched off for a multi-point drawing, to be switched on again as they were.
    std::vector<QPointer<QWidget>> gesperrt_;
    // The tool noted while the space bar zooms.
    std::optional<int> leertasteWerkzeug_;
    // The origin dragged from the rulers' corner button: running, and whether the pointer has
    // been over the page since the press (until then moves do nothing).
    bool ursprungZug_ = false;
    bool ursprungAufSeite_ = false;
};

} // namespace torvi
