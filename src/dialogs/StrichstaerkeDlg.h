// TStrichstaerkeDlg: the new pen width of the selection, a fixed value or a percentage; kept
// for the whole run so that the last values stay.
#pragma once

#include "editor/Anordnen.h"

#include <QDialog>

class QRadioButton;
class QSpinBox;

namespace torvi {

class TStrichstaerkeDlg : public QDialog {
public:
    explicit TStrichstaerkeDlg(QWidget* parent = nullptr);
    TStrichstaerke Werte() const;
    void SetzeWerte(const TStrichstaerke& w);

private:
    void Freigaben();
    QRadioButton* fest_;
    QRadioButton* prozentual_;
    QSpinBox* breite_;
    QSpinBox* prozent_;
};

} // namespace torvi
