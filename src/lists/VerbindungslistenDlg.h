// TKontaktListeDlg and TLinkListeDlg: the contact and link lists as read-only grids that copy
// themselves to the clipboard as TAB-separated text.
#pragma once

#include "editor/Rueckfragen.h"
#include "text/Sprache.h"

#include <QDialog>
#include <QStringList>
#include <vector>

class QTableWidget;

namespace torvi {

class TListenGridDlg : public QDialog {
public:
    TListenGridDlg(QWidget* parent, const char* name, const TText3& titel,
                   std::vector<TText3> spalten, const TText3& kopiertMeldung);

    TRueckfragen* Rueckfragen = nullptr;
    // Fills the grid: the header and one row per entry (one empty row when there is none).
    void Fuellen(const std::vector<QStringList>& zeilen);
    // The data rows as TAB-separated lines ending in CR LF.
    QString Zwischenablagetext() const;
    void Kopieren();
    QTableWidget& Grid() const { return *grid_; }

private:
    QTableWidget* grid_;
    const TText3& meldung_;
    std::vector<QStringList> zeilen_;
};

class TKontaktListeDlg : public TListenGridDlg {
public:
    explicit TKontaktListeDlg(QWidget* parent = nullptr);
    // The contact lines, split into their cells.
    void Zeigen(const QStringList& zeilen);
};

class TLinkListeDlg : public TListenGridDlg {
public:
    explicit TLinkListeDlg(QWidget* parent = nullptr);
};

} // namespace torvi
