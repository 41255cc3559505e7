// TWertEingabeDlg: asks for one number within a range (angle steps, zoom factor, rotation,
// scaling). A comma is taken as the decimal point; a value outside the range keeps the dialog
// open with a message that names the range.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

class QLineEdit;

namespace torvi {

class TWertEingabeDlg : public QDialog {
public:
    explicit TWertEingabeDlg(QWidget* parent = nullptr);

    double Untergrenze = -1000000;
    double Obergrenze = 1000000;
    double Ergebnis = 0;

    // Shows the dialog modally with caption, range and initial text; the value on OK.
    std::optional<double> Frage(const QString& titel, double von, double bis,
                                const QString& anfang);
    // OK: reads the edit (commas become points, also in the edit) and closes when the value is
    // in range; else shows the range message (through OnMeldung when set) and stays open.
    void accept() override;
    // The range message for the current bounds.
    QString Bereichsmeldung() const;
    // Replaces the message box (tests).
    std::function<void(const QString&)> OnMeldung;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QLineEdit* edit_;
};

} // namespace torvi
