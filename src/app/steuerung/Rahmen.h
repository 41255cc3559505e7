// What the main window's controllers share: the document, the way to ask the user, the
// commands by name, the settings, and the window around them (TFensterRahmen), which turns
// what one concern did into what the others show. Tests hand in a rahmen that counts.
#pragma once

#include "app/FensterDialoge.h"
#include "editor/Dokument.h"
#include "io/Einstellungen.h"

#include <functional>

class QAction;
class QWidget;

namespace torvi {

class TBefehle;

// The reactions that cross concerns. Each does nothing by default, so that a controller can be
// driven alone.
class TFensterRahmen {
public:
    virtual ~TFensterRahmen() = default;
    // Every command's enabling and check mark follows the active page and the document.
    virtual void BefehleAktualisieren() {}
    virtual void Fenstertitel() {}
    // The zoom or scroll of the active page changed: view, rulers and zoom label follow.
    virtual void AnsichtAktualisieren() {}
    // The grid step of the active page changed.
    virtual void RasterAnzeige() {}
    virtual void WerkzeugWaehlen(int /*werkzeug*/) {}
    virtual void BlattAktivieren(int /*index*/) {}
    // A page came into the document: it reports to this window's controllers.
    virtual void BlattVerbinden(TEditor& /*seite*/) {}
    // The document was replaced: tabs and view for its pages.
    virtual void SeitenNeuAufbauen() {}
    // The page shows, fitted into the view, also when it still waited for the start picture.
    virtual void SeiteEinpassen() {}
    // Text smoothing was switched: whatever shows texts besides the page repaints.
    virtual void GlaettungGeaendert(bool /*an*/) {}
    // A command starts, by its action's name, whichever way it was given.
    virtual void BefehlBeginnt(const QString& /*name*/) {}
};

struct TSteuerungsKontext {
    QWidget* fenster; // the parent of dialogs and of what the controllers make
    TDokument& dok;
    TFensterDialoge& dialoge;
    TBefehle& befehle;
    TEinstellungen& einst;
    TFensterRahmen& rahmen;

    // The action of that name, nullptr when none was built.
    QAction* Aktion(const char* name) const;
    // Enables the action and runs `tun` on it, once however often it is connected: a menu
    // item, its tool button and its shortcut are one action, and connected twice every click
    // would run the command twice (two open dialogs, two save questions).
    void Verbinde(QAction* a, std::function<void()> tun) const;
    void Verbinde(const char* name, std::function<void()> tun) const;
};

// One language's entry of a filter that holds "text|pattern" pairs for the three languages.
QString DateiFilter(const char* filter);
// The folder, when it exists; else empty (the dialog's own choice).
QString StartOrdner(const QString& ordner);

} // namespace torvi
