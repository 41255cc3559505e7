// TKontaktDlg: the name and text of a contact of a component symbol; its font button edits
// the font and layout of the shown name through the text dialog.
#pragma once

#include "dialogs/ExTextDlg.h"
#include "elements/Kontakt.h"

#include <QDialog>

class QLineEdit;

namespace torvi {

class TKontaktDlg : public QDialog {
public:
    explicit TKontaktDlg(QWidget* parent = nullptr, TRueckfragen* rueckfragen = nullptr);
    ~TKontaktDlg() override;
    // KontaktName, GesicherterText and the shown name's font, height and alignment.
    void Laden(const TKontakt& k);
    // The name (at most 255 characters), shown with the kept or newly chosen font; the text
    // (at most 255 characters); the font becomes the default for contacts.
    void Speichern(TKontakt& k) const;
    // The font button: the text dialog on a copy of the contact, locked so that only font,
    // height and alignment change; they are taken on OK.
    void SchriftBearbeiten();
    TExTextQuellen Quellen;

private:
    QLineEdit* name_;
    QLineEdit* text_;
    TSchrift schrift_;
    bool rechts_ = false;
    std::unique_ptr<TRueckfragen> eigene_;
    TRueckfragen* rueckfragen_;
};

} // namespace torvi
