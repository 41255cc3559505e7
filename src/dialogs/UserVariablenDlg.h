// TUserVariablenDlg: the grid in which the user edits the document's user variables.
#pragma once

#include "editor/Rueckfragen.h"
#include "editor/UserVariablen.h"

#include <QDialog>
#include <memory>

class QPushButton;
class QTableWidget;

namespace torvi {

class TUserVariablenDlg : public QDialog {
public:
    // Messages go to rueckfragen, or to message boxes when none is given.
    explicit TUserVariablenDlg(QWidget* parent = nullptr, TRueckfragen* rueckfragen = nullptr);
    ~TUserVariablenDlg() override;
    void SetzeRueckfragen(TRueckfragen* rueckfragen);

    // Shows the variables modally; every way of closing takes the grid into v, and closing waits
    // while two names are equal. True when v changed.
    bool Bearbeiten(TUserVariablen& v);

    // The grid shows v: one row per variable, one empty row when there are none.
    void Laden(const TUserVariablen& v);
    // Trims the names and, without duplicates, replaces v by the rows that have a name (sorted,
    // as the grid then shows them). With duplicates v stays and the messages are shown.
    bool Uebernehmen(TUserVariablen& v);

    void NeueZeile();
    // Removes the current row; the last remaining row is emptied instead.
    void ZeileLoeschen();
    // One message per pair of rows whose names are equal without regard to case; true when any.
    bool DoppelteMelden();
    void NamenTrimmen();

    void done(int r) override;

private:
    QString Zelle(int zeile, int spalte) const;
    void SetzeZelle(int zeile, int spalte, const QString& text);
    void ZelleGewaehlt();

    QTableWidget* grid_;
    std::unique_ptr<TRueckfragen> eigene_;
    TRueckfragen* rueckfragen_ = nullptr;
    // While Bearbeiten runs: where closing writes the rows.
    TUserVariablen* ziel_ = nullptr;
    // Program-made cell changes are no user selection.
    bool intern_ = false;
};

} // namespace torvi
