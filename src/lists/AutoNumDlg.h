// TAutoNumDlg: the choice of pages for the component list, the contact list and the
// renumbering; TAutoNum2Dlg: the order and area size of the renumbering.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QGroupBox;

namespace torvi {

struct TText3;

class TAutoNumDlg : public QDialog {
public:
    explicit TAutoNumDlg(QWidget* parent = nullptr);

    // Caption, picture and the page names; the active page preselected.
    void Vorbereiten(const TText3& titel, const QPixmap& bild, const QStringList& seiten,
                     int aktiv);
    // The chosen pages in page order.
    std::vector<int> Gewaehlt() const;
    // Shows the dialog modally; the chosen pages, or none when cancelled.
    std::optional<std::vector<int>> Auswahl(const TText3& titel, const QPixmap& bild,
                                            const QStringList& seiten, int aktiv);

private:
    QLabel* bild_;
    QListWidget* seiten_;
};

class TAutoNum2Dlg : public QDialog {
public:
    explicit TAutoNum2Dlg(QWidget* parent = nullptr);

    // Order mode 0..2 and the area size in page units (shown in millimetres, 5 to 50).
    void Vorbereiten(uint8_t modus, int32_t raster);
    uint8_t Modus() const;
    int32_t Raster() const;

private:
    void Freigeben();

    QRadioButton* keine_;
    QRadioButton* hoch_;
    QRadioButton* links_;
    QGroupBox* rasterGruppe_;
    QSpinBox* raster_;
};

} // namespace torvi
