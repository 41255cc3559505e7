// TExTextDlg: a text with fixed variables, user variables and text constants inserted at the
// caret. Inserting replaces the selection in the edit directly; the clipboard is left alone.
#pragma once

#include "editor/Rueckfragen.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QLineEdit;
class QMenu;
class QToolButton;

namespace torvi {

class TUserVariablen;

// Where the insertable items come from: the document's user variables (may be null) and the
// text constants file (may be empty).
struct TExTextQuellen {
    TUserVariablen* variablen = nullptr;
    QString konstantenDatei;
};

class TExTextDlg : public QDialog {
public:
    explicit TExTextDlg(QWidget* parent = nullptr, TRueckfragen* rueckfragen = nullptr);
    ~TExTextDlg() override;
    void SetzeQuellen(const TExTextQuellen& q) { quellen_ = q; }

    static QStringList FesteVariablen();
    // "<name>" of every user variable whose name is not blank.
    QStringList AnwenderVariablen() const;
    // Every text constant that is not blank.
    QStringList Textkonstanten() const;

    // Puts the item at the caret, replacing the selection; the edit gets the focus.
    void Einfuegen(const QString& eintrag);
    QLineEdit* Edit() const { return edit_; }

    // Takes the text, selection start and length of quelle; on OK gives the text back.
    bool Bearbeiten(QLineEdit& quelle);

    // The menu of a drop-down button (0 fixed, 1 user variables, 2 text constants), built
    // anew; null after the message that there is nothing to insert.
    QMenu* Menue(int art);

private:
    TExTextQuellen quellen_;
    QLineEdit* edit_;
    QMenu* menue_;
    std::unique_ptr<TRueckfragen> eigene_;
    TRueckfragen* rueckfragen_;
};

} // namespace torvi
