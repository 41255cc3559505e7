// TBibo: the library panel. Shows the components of the loaded library page in 1 to 10
// columns of cells with captions or hover hints, highlights the one under the pointer,
// reorders by drag with a drop marker and scrolls while dragging, carries out the panel's
// seven tagged commands, and starts the drag that places a component on a page: the
// component travels as an element list record under the MIME type kBiboMimeTyp.
#pragma once

#include "io/Bibliothek.h"
#include "library/BiboLayout.h"

#include <QByteArray>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QScrollArea;

namespace torvi {

class TBauteil;

// The drag of a library component: one element list record (count - 1, kind byte, record).
inline constexpr char kBiboMimeTyp[] = "application/x-torvi-bauteil";

// The commands by the tag of their menu items.
enum class TBiboBefehl {
    Neu = 1,
    Bearbeiten = 2,
    NachOben = 3,
    NachUnten = 4,
    Loeschen = 5,
    EinsNachOben = 6,
    EinsNachUnten = 7
};

namespace texte {
inline constexpr TText3 kBiboBauteilLoeschen{"Soll das Bauteil aus der Bibliothek gelöscht werden?",
                                             "Delete component from the library?",
                                             "Effacer composant de la librairie ?"};
} // namespace texte

class TBibo : public QWidget {
public:
    // `transfer` is the main window's transfer stream; the panel lives in `box`.
    TBibo(TBibliothek& bibliothek, QByteArray& transfer, QScrollArea* box);
    ~TBibo() override;

    // The window's text smoothing for the symbols' texts.
    bool TextGlaettung = false;

    TBibliothek& Bibliothek() { return bibo_; }
    int Spalten() const { return spalten_; }
    // Clamped to 1..10.
    void SetzeSpalten(int spalten);
    bool HintModus() const { return hint_; }
    void SetzeHintModus(bool an);
    // The buttons: one column more or less, within 1..10.
    void SpaltePlus();
    void SpalteMinus();

    // Measures, moves the components into their cells and sizes the control.
    void Layout();
    const TBiboRaster& Raster() const { return raster_; }
    // After a page was loaded: nothing highlighted, layout, at the top.
    void SeiteGeladen();

    int Markiert() const { return markiert_; }
    void Markieren(int index);
    bool Ausfuehren(TBiboBefehl befehl);
    // Tag 1 wants a loaded page, tags 2..7 a highlighted component.
    bool Verfuegbar(TBiboBefehl befehl) const;
    // Appends the selected components of `seite` (others are dropped) and saves.
    bool BauteileKopieren(TEditor& seite);

    // The record of item `index` as it goes into the transfer stream.
    QByteArray Datensatz(int index) const;

    // Called after every change of the page; by default the page is saved.
    std::function<void()> OnBibliothekGeaendert;
    // The drag ended on `ziel` (null: outside the program); the page side decides.
    std::function<void(QObject* ziel)> OnZiehenEnde;
    // The context menu at a global position.
    std::function<void(QPoint global)> OnKontextmenue;
    // The component properties dialog; true on OK. It may remove the component (its symbol
    // ended empty).
    std::function<bool(TBauteil&)> OnBauteilBearbeiten;

    // The marker of a drop inside the panel (for tests): position, or none.
    std::optional<QPoint> Marke() const { return marke_; }
    // Drag-over and drop inside the panel at a control pixel; true when accepted.
    bool ZiehenUeber(QPoint p);
    void AblegenBeenden(bool aufPanel);
    int ZiehQuelle() const { return quelle_; }
    // The hint's item, -1 for none.
    int HintIndex() const { return hintIndex_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Geaendert();
    void NeuMalen();
    void ZelleNeuMalen(int index);
    QRect ZellenRechteck(int index) const;
    void MaleZelle(QPainter& p, int index);
    void ZiehenStarten();
    void HintZeigen(int index);
    void HintVerbergen();
    int SichtOben() const;
    int SichtHoehe() const;
    void ZumEnde();
    // New: a 20 mm square made into a component, appended to the page.
    TBauteil* NeuesBauteil();
    void NullNummern();

    TBibliothek& bibo_;
    QByteArray& transfer_;
    QPointer<QScrollArea> box_;
    int spalten_ = 3;
    bool hint_ = true;
    TBiboRaster raster_;
    int markiert_ = -1;
    bool gesperrt_ = false;
    bool ignoriereDruck_ = false;
    int quelle_ = -1;
    int ziel_ = -1;
    std::optional<QPoint> marke_;
    std::optional<QPoint> druckPunkt_;
    QLabel* hintFenster_ = nullptr;
    int hintIndex_ = -1;
};

} // namespace torvi
