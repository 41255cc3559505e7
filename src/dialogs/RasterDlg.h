// TRasterDlg: the page's grid step and visibility and the program-wide strong-contrast grid.
#pragma once

#include <QDialog>

class QCheckBox;
class QSpinBox;

namespace torvi {

struct TRasterWerte {
    int32_t Raster = 10;
    bool Sichtbar = true;
    bool Kontrast = false;
};

class TRasterDlg : public QDialog {
public:
    explicit TRasterDlg(QWidget* parent = nullptr);

    void Setze(const TRasterWerte& w);
    TRasterWerte Werte() const;
    // Shows the dialog modally; the values on OK.
    bool Bearbeiten(TRasterWerte& w);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QSpinBox* raster_;
    QCheckBox* sichtbar_;
    QCheckBox* kontrast_;
};

} // namespace torvi
