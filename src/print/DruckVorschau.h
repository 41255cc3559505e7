// TDruckVorschau: the print preview. It shows the printer's paper with its printable area and
// one page on it at the print scale; the user chooses 1:1 or a percentage, moves, centres or
// fits the drawing, turns the paper, and prints the current page, all pages or a selection in
// one job. Placement and scale stay with each page (TEditor::Druck).
#pragma once

#include "print/DruckLayout.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <optional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTabBar;

namespace torvi {

class TEditor;
class TRueckfragen;
class TPapierFlaeche;
struct TText3;

class TDruckVorschau : public QDialog {
public:
    explicit TDruckVorschau(QPrinter& drucker, QWidget* parent = nullptr);
    ~TDruckVorschau() override;

    // How the preview reaches the user; the main window sets them, tests script them.
    // The orientation question (without one the printer stays as it is).
    TRueckfragen* Fragen = nullptr;
    // The page choice behind "...": the chosen pages (from 0), none when cancelled.
    std::function<std::optional<std::vector<int>>(const std::vector<int>& gewaehlt)> SeitenWaehlen;
    // The PDF's name when no printer is installed; empty cancels.
    std::function<QString()> PdfDateiFragen;
    // The printer set-up; true when accepted. Qt's print dialog by default.
    std::function<bool(QPrinter&)> DruckerEinrichten;

    // The document's pages, their tab names, the page shown first and the job's file name.
    void Laden(std::vector<TEditor*> seiten, const QStringList& namen, int aktiv,
               const QString& dokumentName);
    // Shows the preview maximized and modal; afterwards the page shown last keeps the settings.
    int Zeigen();

    // The controls' commands.
    void TabWechseln(int i);
    void Einrichten();
    bool Drucken();
    void Zentrieren();
    void Anpassen();
    void Uebernehmen();
    void Ausrichtung(bool hochformat);
    void SeitenAuswahl();
    // Reads the printer and lays out the paper again.
    void Messen();
    // Asks to turn the printer when its orientation is not the page's.
    void AusrichtungPruefen();
    // The settings shown go into the page shown.
    void Speichern();

    const TDruckEinstellungen& Einstellungen() const { return e_; }
    const TDruckerMasse& Masse() const { return masse_; }
    const TPapierLayout& Layout() const { return layout_; }
    int AktiveSeite() const { return aktiv_; }
    QPointF Skala() const;
    // Moving the drawing as a drag by (dx, dy) preview pixels does.
    void Ziehen(QPointF pixel);
    // The pages printing would put in the job, from 0.
    std::vector<int> DruckSeiten() const;
    // The paper area as it shows now.
    QImage PapierBild();

private:
    friend class TPapierFlaeche;
    void Aufbauen();
    QWidget* SkalierungAufbauen();
    QWidget* OrientierungAufbauen();
    QWidget* DruckGruppeAufbauen();
    QPushButton* Befehl(QWidget* parent, const char* name, const TText3& text,
                        std::function<void()> tun);
    void EinstellungenZeigen();
    void Anzeigen();
    void Malen(QPainter& p);
    void BildErneuern();

    QPrinter& drucker_;
    std::vector<TEditor*> seiten_;
    QString dokumentName_;
    int aktiv_ = -1;
    TDruckEinstellungen e_;
    TDruckerMasse masse_;
    TPapierLayout layout_;
    TRechteckF inhalt_;
    bool druckt_ = false;
    bool zeigt_ = false;
    bool laedt_ = false;

    // The page at the preview scale, kept while only the offsets change (dragging).
    QImage bild_;
    QPoint bildUrsprung_;
    QPointF bildSkala_{-1, -1};
    bool bildBlatt_ = false;
    const TEditor* bildSeite_ = nullptr;

    TPapierFlaeche* flaeche_;
    QTabBar* tabs_;
    QRadioButton* eins_;
    QRadioButton* frei_;
    QSlider* prozentRegler_;
    QSpinBox* prozentFeld_;
    QRadioButton* hoch_;
    QRadioButton* quer_;
    QCheckBox* blatt_;
    QGroupBox* druckGruppe_;
    QRadioButton* aktuell_;
    QRadioButton* alle_;
    QRadioButton* auswahl_;
    QLineEdit* auswahlFeld_;
    QPushButton* auswahlKnopf_;
    QPushButton* uebernehmen_;
};

} // namespace torvi
