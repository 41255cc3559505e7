// TBlattEinrichten_Dlg: a page's paper format, size in millimetres, orientation and name, and
// how the chosen values are put on the page.
#pragma once

#include "editor/Dokument.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace torvi {

class TEditor;

// A paper format of the list: its name and short side in mm (0 for a free size); the long side
// is the short one times the square root of two.
struct TPapierformat {
    const char* Text;
    int32_t KurzeSeite;
};
extern const std::array<TPapierformat, 9> kPapierformate;
int32_t LangeSeite(int32_t kurzeSeite);

class TBlattEinrichten_Dlg : public QDialog {
public:
    static constexpr int kMinMM = 50;
    static constexpr int kMaxMM = 999;
    static constexpr int kMaxName = kMaxBlattName;

    explicit TBlattEinrichten_Dlg(const TBlattMasse& m, QWidget* parent = nullptr);
    // The values as chosen. A size the fields cannot show (outside 50..999) stays as it came
    // until the user changes that size.
    TBlattMasse Masse() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormatGewaehlt(int index);
    void GroesseEingegeben();
    void AusrichtungGeklickt();
    void ZeigeGroesse();

    QComboBox* format_;
    QSpinBox* breite_;
    QSpinBox* hoehe_;
    QRadioButton* hoch_;
    QRadioButton* quer_;
    QLineEdit* name_;
    int32_t breiteMM_;
    int32_t hoeheMM_;
    // The orientation the size fields show now; a click on the other one swaps them.
    bool hochGemerkt_;
};

} // namespace torvi
