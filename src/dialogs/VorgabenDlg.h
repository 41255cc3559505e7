// TVorgabenDlg: whether the working folders and the default fonts are remembered from the last
// run or preset, with the preset folders and fonts. Made once and kept: later openings show
// what it last held.
#pragma once

#include "io/Einstellungen.h"

#include <QDialog>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabBar;

namespace torvi {

class TFarbFeld;

class TVorgabenDlg : public QDialog {
public:
    explicit TVorgabenDlg(QWidget* parent = nullptr);

    // The folders and fonts in effect (once, at the end of the start).
    void Fuellen(const TEinstellungen& e);
    // Before showing: the choices as the settings have them.
    void Vorbereiten(bool verzMerken, bool fontMerken);

    enum TOrdnerFeld { Trv = 0, Export = 1, Formblatt = 2 };
    bool VerzMerken() const;
    bool FontMerken() const;
    QString Ordner(TOrdnerFeld f) const;
    void SetzeOrdner(TOrdnerFeld f, const QString& ordner);
    const TTextDefaults& Schrift(TSchriftArt a) const;
    // The tab shown (0..4 in tab order) and its height field.
    void ZeigeTab(int tab);
    void SetzeHoehe(int hoehe);
    // Carries the dialog's choices into the settings; the preset folders and fonts take
    // effect when they are not remembered.
    void Uebernehmen(TEinstellungen& e) const;

    // The folder browser and the font dialog; tests replace them.
    std::function<QString(const QString& titel, const QString& ordner)> OrdnerWaehlen;
    std::function<std::optional<TTextDefaults>(const TTextDefaults&)> SchriftWaehlen;

private:
    void Freigeben();
    void Vorschau();
    void OrdnerKnopf(TOrdnerFeld f);
    void SchriftKnopf();
    TTextDefaults& AktuelleSchrift();

    QRadioButton* verzMerken_;
    QRadioButton* verzSetzen_;
    std::array<QLabel*, 3> ordnerLabel_{};
    std::array<QLineEdit*, 3> ordner_{};
    std::array<QPushButton*, 3> ordnerKnopf_{};
    QRadioButton* fontMerken_;
    QRadioButton* fontSetzen_;
    QTabBar* tabs_;
    QLabel* hoeheLabel_;
    QSpinBox* hoehe_;
    QLabel* einheit_;
    QPushButton* schriftKnopf_;
    TFarbFeld* farbe_;
    QLabel* vorschau_;
    // The dialog's own copies of the five fonts, in tab order.
    std::array<TTextDefaults, kSchriftArten> schriften_{};
};

} // namespace torvi
