// TBauteilDlg: the properties of a component: identifier and value with their switches, the
// library caption, the component list's text and flag, and the texts of the symbol's contacts
// in a grid that the dialog shows or hides by widening itself.
#pragma once

#include "dialogs/ExTextDlg.h"
#include "editor/BauteilBearbeiten.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace torvi {

class TBauteil;

class TBauteilDlg : public QDialog {
public:
    explicit TBauteilDlg(QWidget* parent = nullptr, TRueckfragen* rueckfragen = nullptr);
    ~TBauteilDlg() override;

    // Shows b's values and contacts; b is what "&Editor..." edits. Without contacts the grid
    // and the contacts button are off; with them the width last chosen in this run returns.
    void Laden(TBauteil& b);
    // Stores the fields into b, unless the symbol editor stored them already.
    void Speichern(TBauteil& b) const;
    void Fuellen(const TBauteilWerte& w);
    TBauteilWerte Werte() const;

    // "Kontakte": the wide dialog shows the contacts area.
    bool Breit() const { return breit_; }
    void SetzeBreit(bool breit);
    // Name, TAB, text, CR, LF for every grid row.
    QString Kontakttabelle() const;
    // "Zwischenablage": the table as plain text, then the message.
    void KontakteKopieren();
    // "Edit...": the current row's text in the extended text dialog.
    void ZelleBearbeiten();

    // Opens the symbol editor on the component, which then holds the dialog's fields; true
    // when the editor was accepted. Without a handler "&Editor..." is off.
    std::function<bool(TBauteil&)> OnSymbolEditor;
    // True after an accepted symbol editor: the fields are in the component already.
    bool SymbolBearbeitet() const { return symbolBearbeitet_; }
    // "&Editor...": stores the fields, opens the editor, and closes with its answer (a
    // cancelled editor leaves the fields as they were before).
    void SymbolEditorOeffnen();

    TExTextQuellen Quellen;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ExText(QLineEdit& feld);
    void KontakteZeigen(const std::vector<TKontaktZeile>& zeilen);

    QLineEdit* bezeichner_;
    QCheckBox* bezSichtbar_;
    QCheckBox* autoNum_;
    QLineEdit* wert_;
    QCheckBox* wertSichtbar_;
    QCheckBox* nachfragen_;
    QLineEdit* beschreibung_;
    QLineEdit* slText_;
    QCheckBox* slist_;
    QPushButton* editor_;
    QPushButton* kontakte_;
    QWidget* kontaktBereich_;
    QTableWidget* grid_;
    TBauteil* bauteil_ = nullptr;
    bool breit_ = false;
    bool symbolBearbeitet_ = false;
    std::unique_ptr<TRueckfragen> eigene_;
    TRueckfragen* rueckfragen_;
};

} // namespace torvi
