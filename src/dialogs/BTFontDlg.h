// TBTFontDlg: identifier and value fonts for many components at once, with a preview and the
// choice of the whole project, the current page or the selected components.
#pragma once

#include "elements/Text.h"

#include <QDialog>

class QRadioButton;
class QSpinBox;

namespace torvi {

class TBauteil;
class TFarbFeld;

enum class TBeschriftungsBereich { Projekt, Seite, Markierte };

class TBTFontDlg : public QDialog {
public:
    explicit TBTFontDlg(QWidget* parent = nullptr);
    // The identifier and value fonts and heights of the component (the last call counts).
    void Vorbelegen(const TBauteil& b);
    // The fonts with the heights of the dialog.
    TSchrift Bezeichner() const;
    TSchrift Wert() const;
    TBeschriftungsBereich Bereich() const;
    // A sample's pixel height: -round(height / 10 / 3 × 39).
    static int VorschauHoehe(int32_t hoehe);

private:
    QSpinBox* bezHoehe_;
    QSpinBox* wertHoehe_;
    QRadioButton* alles_;
    QRadioButton* seite_;
    QRadioButton* markierte_;
    QWidget* vorschau_;
    TFarbFeld* bezFarbe_;
    TFarbFeld* wertFarbe_;
    TSchrift bez_, wert_;
};

} // namespace torvi
