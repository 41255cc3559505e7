// TF_Suchen: the non-modal component search: search fields, the sorted result list, show on
// double click, and the value edit in place over the list's value column.
#pragma once

#include "lists/core/Suche.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace torvi {

class TF_Suchen : public QDialog {
public:
    explicit TF_Suchen(QWidget* parent = nullptr);

    TDokument* Dokument = nullptr;
    TRueckfragen* Rueckfragen = nullptr;
    // Switch to the row's page and show its component (selected and centred).
    std::function<void(const TSuchZeile&, const TZeilenZiel&)> OnZeigen;
    // A page's content changed through the window (a value edit).
    std::function<void(int seite)> OnGeaendert;
    // The window became active (true) or gave up being active: the main window takes the
    // Delete key from its delete command meanwhile.
    std::function<void(bool)> OnAktiv;

    void Suchen();
    // Double click: validates the row, then hands it to OnZeigen.
    bool Zeigen(int zeile);
    // Leaving the value edit: the cell and (after validating) the component get the text.
    bool WertSetzen(int zeile, const QString& wert);
    void EditOeffnen(int zeile);
    // Closes the edit, keeping (true) or dropping its text.
    void EditSchliessen(bool uebernehmen);

    const std::vector<TSuchZeile>& Treffer() const { return zeilen_; }
    QTableWidget& Liste() const { return *liste_; }
    QLineEdit& Edit() const { return *edit_; }
    QLabel& Status() const { return *status_; }

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The row's component, or the message that it no longer exists.
    TZeilenZiel Gueltig(int zeile);
    void Leeren();

    QLineEdit* bez_;
    QLineEdit* wert_;
    QCheckBox* alle_;
    QTableWidget* liste_;
    QLineEdit* edit_;
    QLabel* status_;
    std::vector<TSuchZeile> zeilen_;
    int editZeile_ = -1;
    bool doppelklick_ = false;
};

} // namespace torvi
