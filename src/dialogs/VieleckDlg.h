// TVieleckDlg ("Spezialformen"): the special shape and its parameters, one page per shape
// (polygon, star, table, sine curve). Made once and kept, so the choice stays between uses.
#pragma once

#include "editor/Sonderformen.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace torvi {

class TVieleckDlg : public QDialog {
public:
    explicit TVieleckDlg(QWidget* parent = nullptr);

    TSpezialform Form() const;
    void Setze(const TSpezialform& f);

private:
    // The text height and its two labels are enabled while the cells get texts.
    void TextHoeheFreigeben();

    QTabWidget* seiten_;
    QSpinBox* ecken_;
    QSpinBox* winkelOffset_;
    QRadioButton* vieleckLinie_;
    QRadioButton* vieleckPolygon_;
    QSpinBox* zacken_;
    QSpinBox* sternWinkelOffset_;
    QSpinBox* zackenTiefe_;
    QRadioButton* sternLinie_;
    QRadioButton* sternPolygon_;
    QSpinBox* spalten_;
    QSpinBox* zeilen_;
    QCheckBox* rahmen_;
    QCheckBox* text_;
    QSpinBox* textHoehe_;
    QLabel* hoeheLabel_;
    QLabel* prozent_;
    QSpinBox* schwingungen_;
};

} // namespace torvi
