// TLuFDlg: outline and fill of closed shapes (ellipses, rectangles, polygons, solder dots) and
// of the defaults for new shapes, with a preview of the result.
#pragma once

#include "elements/Element.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace torvi {

class TFarbFeld;

// The fill styles the list offers, in list order (codes of the stored fill style).
inline constexpr uint8_t kFuellStile[] = {0, 5, 4, 7, 2, 3, 6};

class TLuFDlg : public QDialog {
public:
    explicit TLuFDlg(QWidget* parent = nullptr);
    ~TLuFDlg() override;

    // Shows the element's width, outline colour, no-outline, fill colour, no-fill and style;
    // a style code the list does not offer keeps the list's selection.
    void Laden(const TElement& e);
    // Stores the same fields into e.
    void Speichern(TElement& e) const;
    // "&Defaultwerte".
    void Standardwerte();

protected:
    void done(int r) override;

private:
    void Freigaben();
    QSpinBox* breite_;
    TFarbFeld* farbe_;
    QCheckBox* keinUmriss_;
    TFarbFeld* fuellFarbe_;
    QComboBox* stil_;
    QCheckBox* keineFuellung_;
    QWidget* vorschau_;
    // A stored style the list does not offer, kept until the user picks one from the list.
    int fremderStil_ = -1;
};

} // namespace torvi
