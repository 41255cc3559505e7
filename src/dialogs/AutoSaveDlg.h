// TAutoSaveDlg: autosave on or off and its interval in minutes (1 to 60).
#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QSpinBox;

namespace torvi {

class TAutoSaveDlg : public QDialog {
public:
    explicit TAutoSaveDlg(QWidget* parent = nullptr);

    // Fills the dialog from the timer's state: interval in milliseconds.
    void Fuellen(bool an, int intervallMs);
    bool An() const;
    // The interval the dialog holds, in milliseconds.
    int IntervallMs() const;

private:
    void Freigeben();

    QCheckBox* an_;
    QLabel* erklaerung_;
    QLabel* zyklusLabel_;
    QSpinBox* zyklus_;
};

} // namespace torvi
