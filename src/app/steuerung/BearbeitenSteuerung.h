// TBearbeitenSteuerung: the edit and selection commands on the active page: delete, select
// all, rotate, scale, mirror, nodes, following a link, the keys that reach the selection (Tab,
// arrows, Alt+Enter), undo, redo and the clipboard, the keys swallowed while pasted elements
// are placed, the arranging and property commands with their dialogs, and the line and fill
// defaults.
#pragma once

#include "app/steuerung/Rahmen.h"

#include <QObject>
#include <QPoint>

namespace torvi {

class TEditorView;
class TBauteil;
class TStrichstaerkeDlg;

class TBearbeitenSteuerung : public QObject {
public:
    TBearbeitenSteuerung(const TSteuerungsKontext& k, TEditorView& ansicht);

    // The page asks for values, dialogs, menus and the clipboard through this controller.
    void BlattVerbinden(TEditor& seite);

    // Runs a command on the active page unless it is placing pasted elements, and shows the
    // result.
    void AufAuswahl(const std::function<void(TEditor&)>& tun);
    void LinkFolgen();

    void EinfaerbenBefehl();
    void StrichstaerkeBefehl();
    void LinienVoreinstellung();
    void FlaechenVoreinstellung();
    void BeschriftungBefehl();
    // "&Bauteil aus Markierung erstellen...": the selection becomes a component, then its
    // properties dialog opens.
    void BauteilErstellenBefehl();
    // The component properties dialog for b on seite (a schematic or the library page);
    // true when the page changed.
    bool BauteilBearbeiten(TEditor& seite, TBauteil& b);
    // The symbol editor behind the properties dialog's "&Editor..."; true when accepted.
    // Without it the button is off.
    std::function<bool(TBauteil&)> OnSymbolEditor;
    // The page menu's "Eigenschaften...": what lies where the menu was opened.
    void EigenschaftenBefehl();
    // The property dialog of el; the standard tool's double click and Alt+Enter hand over the
    // element under the pointer.
    void EigenschaftenBearbeiten(TElement* el);
    // The properties of the element at a page pixel (double click, Alt+Enter, page menu).
    void EigenschaftenBei(QPoint pixel);
    // The two default buttons show what a new line and a new shape get.
    void VorgabeKnoepfeAnzeigen();

    // The enabling of the selection, clipboard, arranging and property commands.
    void Aktualisieren();

protected:
    // Keys while pasted elements are placed.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void TastenVerbinden();
    void AblageVerbinden();
    void EigenschaftenVerbinden();
    void AuswahlFreigaben(TEditor* s);
    void AblageFreigaben(const TEditor* s);
    void EigenschaftenFreigaben(const TEditor* s);
    // Runs an arranging command on the active page and shows the result.
    void SeiteAendern(bool (*tun)(TEditor&));
    void NachSeitenAenderung();
    // True when the event is a key swallowed while pasted elements are placed.
    bool PlatzierungSchluckt(QEvent* e) const;

    TSteuerungsKontext k_;
    TEditorView& ansicht_;
    TStrichstaerkeDlg* strichDlg_ = nullptr; // owned by the window, kept for the run
    // While the page menu is open from empty page space with not exactly one element
    // selected, its first item stays off even when the commands are renewed meanwhile.
    bool planErstesAus_ = false;
    // Where the page menu was opened, in page pixels.
    QPoint planPixel_;
};

} // namespace torvi
