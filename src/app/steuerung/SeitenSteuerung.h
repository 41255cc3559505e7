// TSeitenSteuerung: the document's pages and forms as the page tabs show them: creating,
// activating, deleting, copying and moving pages, the tab captions and the tab-change
// protocol, page set-up, page files, the page's form, and the document's options (page and
// component numbering, user variables).
#pragma once

#include "app/steuerung/Rahmen.h"

#include <QObject>

class QTabBar;

namespace torvi {

class TEditorView;

class TSeitenSteuerung : public QObject {
public:
    // formblattPanel: the bar shown while the page's form is edited; a double click on it ends
    // the editing.
    TSeitenSteuerung(const TSteuerungsKontext& k, QTabBar& tabs, TEditorView& ansicht,
                     QWidget& formblattPanel);

    // A page of that name after the others, active, with the tool that was in use.
    TEditor& NeuesBlatt(const QString& name);
    void BlattLoeschen(int index);
    void BlattAktivieren(int index);
    void Tabbeschriftung();
    // Moves the last page to `ziel` and selects it.
    void BlattPlatzieren(int ziel);
    void BlattVerschieben(int von, int nach);
    // The tabs and the view for the pages the document holds now.
    void SeitenNeuAufbauen();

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
    void BauteileNumerierenUmschalten();
    void UserVariablenBearbeiten();

    // The page commands' enabling and check marks.
    void Aktualisieren();
    // The check marks of the options a document carries.
    void OptionenAnzeigen();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // The tabs after the document lost page `index`.
    void TabEntfernt(int index);
    void TabGewechselt(int t);
    // Tabs for the pages from `ab` on, which the document got behind the tabs' back.
    void TabsAnhaengen(size_t ab);

    TSteuerungsKontext k_;
    QTabBar& tabs_;
    TEditorView& ansicht_;
    QWidget& formblattPanel_;
};

} // namespace torvi
