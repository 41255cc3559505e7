// TBiboSteuerung: the library panel: its page list and buttons, the "B&ibliothek" menu and
// the panel's context menu, the library folders, the panel's settings, copying components
// from the drawing into the library, and the end of a component's drag onto the page.
#pragma once

#include "app/steuerung/Rahmen.h"

#include <QObject>
#include <memory>
#include <optional>

class QComboBox;
class QScrollArea;
class QSplitter;
class QToolButton;
class QWheelEvent;

namespace torvi {

class TBibliothek;
class TBibo;
class TEditorView;

// The panel's widgets, made by the window's layout.
struct TBiboTeile {
    QWidget* panel; // holds the buttons by name
    QComboBox* seiten;
    QScrollArea* box;
    // Between the panel and the page; its first part is the panel's width.
    QSplitter* splitter;
    TEditorView* ansicht; // where components are dropped
};

class TBiboSteuerung : public QObject {
public:
    TBiboSteuerung(const TSteuerungsKontext& k, const TBiboTeile& t);
    ~TBiboSteuerung() override;

    TBibo& Panel() { return *bibo_; }
    TBibliothek& Bibliothek() { return *bibliothek_; }

    // The panel's settings (columns, hints, width, page) and the folder list; applying selects
    // the stored folder and page. A width of 0 leaves the panel's width.
    void EinstellungenAnwenden(const TEinstellungen& e);
    void EinstellungenSichern(TEinstellungen& e) const;
    const std::vector<TEinstellungen::TBiboOrdner>& Ordner() const { return ordner_; }
    void OrdnerWaehlen(int index);
    void SeiteLaden(int index);
    void NeueSeite();
    void SeiteUmbenennen();
    void SeiteLoeschen();
    void SeitenInfo();
    void Verzeichnisse();
    void BauteileInBibliothek();
    // The library commands' enabling.
    void Aktualisieren();
    // The page name dialog; by default TBiboDlg. nullopt when cancelled.
    std::function<std::optional<QString>(const QString& vorschlag)> OnName;

protected:
    // The wheel over the panel: Ctrl turns its pages, else it scrolls.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void SeitenZeigen();
    bool Rad(const QWheelEvent& e);
    QToolButton* Knopf(const char* name) const;

    TSteuerungsKontext k_;
    TBiboTeile t_;
    std::unique_ptr<TBibliothek> bibliothek_;
    TBibo* bibo_ = nullptr; // owned by its scroll box
    // The transfer stream: components on their way between the panel and the pages.
    QByteArray transfer_;
    std::vector<TEinstellungen::TBiboOrdner> ordner_;
    int eintrag_ = 0;
    bool fuellen_ = false;
};

} // namespace torvi
