// TWertDlg: the value a component asks for when it is dropped from the library onto a page
// ("Automatische Werteingabe"), preset with its current value text.
#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace torvi {

class TWertDlg : public QDialog {
public:
    explicit TWertDlg(QWidget* parent = nullptr);

    // Shows the dialog modally with `wert` in the edit; the text on OK.
    std::optional<QString> Frage(const QString& wert);
    QLineEdit* Wert() const { return wert_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* wert_;
};

} // namespace torvi
