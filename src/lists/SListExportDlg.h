// TSListExportDlg: the component list as a delimited text file, with a preview grid,
// separator, field names and empty lines between groups.
#pragma once

#include "lists/ListenDateiwahl.h"
#include "lists/core/ListenExport.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QRadioButton;
class QTableWidget;

namespace torvi {

class TSListExportDlg : public QDialog {
public:
    explicit TSListExportDlg(QWidget* parent = nullptr);

    // Where the rows come from (the window's current list) and the column names.
    std::function<std::vector<TExportZeile>(const TExportOptionen&)> Zeilen;
    std::function<TExportZeile()> Spalten;
    TListenDateiwahl Dateiwahl;

    // Rebuilds the preview from the current list and options.
    void VorschauErneuern();
    QChar Trenner() const;
    TExportOptionen Optionen() const;
    // The file text of the current rows: quoted where needed, CR LF, Windows-1252.
    QByteArray Dateitext() const;
    // Asks for a file and writes it; false when cancelled or not written (with a message).
    bool Speichern();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QRadioButton* semikolon_;
    QRadioButton* tab_;
    QCheckBox* feldnamen_;
    QCheckBox* leerzeilen_;
    QTableWidget* grid_;
};

} // namespace torvi
