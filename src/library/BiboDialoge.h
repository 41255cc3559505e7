// The library's dialogs: the page name (TBiboDlg), the page information (TBInfoDlg), the list
// of library folders (TBiboVerzeichnisDlg) and copying, moving and deleting library files
// between two folders (TBiboVerwaltenDlg).
#pragma once

#include "editor/Rueckfragen.h"
#include "io/Bibliothek.h"
#include "io/Einstellungen.h"

#include <QDialog>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace torvi {

using TBiboOrdnerListe = std::vector<TEinstellungen::TBiboOrdner>;

class TBiboDlg : public QDialog {
public:
    TBiboDlg(QWidget* parent, const QString& name);
    QString Name() const;

private:
    QLineEdit* name_;
};

class TBInfoDlg : public QDialog {
public:
    TBInfoDlg(QWidget* parent, const TBiboInfo& info);
};

// Works on the folder list itself: every edit takes effect at once.
class TBiboVerzeichnisDlg : public QDialog {
public:
    TBiboVerzeichnisDlg(QWidget* parent, TBiboOrdnerListe& liste, int aktuell,
                        TRueckfragen& rueckfragen);
    // The selected entry, -1 for none.
    int Auswahl() const;
    // The folder browser; by default the system's folder dialog. Empty when cancelled.
    std::function<QString(const QString& start)> OnOrdnerWaehlen;
    // Opens the manage dialog; by default modal over this one.
    std::function<void(const TBiboOrdnerListe&)> OnVerwalten;

    void Neu();
    void Loeschen();
    void Durchsuchen();
    void Verwalten();

private:
    void Zeigen(int index);
    void ListeFuellen(int auswahl);
    TBiboOrdnerListe& liste_;
    TRueckfragen& rueckfragen_;
    QListWidget* lb_;
    QLineEdit* name_;
    QLineEdit* verzeichnis_;
    QPushButton* suchen_;
    bool fuellen_ = false;
};

class TBiboVerwaltenDlg : public QDialog {
public:
    TBiboVerwaltenDlg(QWidget* parent, const TBiboOrdnerListe& liste, TRueckfragen& rueckfragen);
    // Copy or move the selected files of half `von` (0 or 1) into the other's folder.
    void Kopieren(int von, bool verschieben);
    void Loeschen(int seite);
    void Fuellen(int seite);
    QTreeWidget* Liste(int seite) const { return lb_[seite]; }
    QComboBox* Auswahl(int seite) const { return cb_[seite]; }

private:
    QString Ordner(int seite) const;
    const TBiboOrdnerListe& liste_;
    TRueckfragen& rueckfragen_;
    QComboBox* cb_[2];
    QLabel* pfad_[2];
    QTreeWidget* lb_[2];
};

} // namespace torvi
