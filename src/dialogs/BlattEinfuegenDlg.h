// TBlattEinfuegenDlg: where a new page goes (first, last, before or after a page). Made once
// and kept, so the choice stays from one use to the next.
#pragma once

#include <QDialog>
#include <optional>

class QLabel;
class QRadioButton;
class QSpinBox;

namespace torvi {

class TBlattEinfuegenDlg : public QDialog {
public:
    explicit TBlattEinfuegenDlg(QWidget* parent = nullptr);

    // Shows the dialog modally; the target index, or none when cancelled.
    std::optional<int> BlattPosition(int seitenAnzahl, int aktiverIndex);

    // The page field counts 1..seitenAnzahl and starts at the active page.
    void Vorbereiten(int seitenAnzahl, int aktiverIndex);
    // The index the new page takes by the current choice, 0..seitenAnzahl.
    int Zielindex(int seitenAnzahl) const;

private:
    void Freigeben();

    QRadioButton* anfang_;
    QRadioButton* ende_;
    QRadioButton* vor_;
    QRadioButton* nach_;
    QLabel* blattLabel_;
    QSpinBox* blatt_;
};

} // namespace torvi
