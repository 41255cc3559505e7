// How the drawing tools reach the user: the text dialog, the text-frame dialog, the picture file
// choice, the special-shape parameters and the one message of the magnet lines. The main window
// answers with its dialogs, tests with scripted answers.
#pragma once

#include "editor/Sonderformen.h"
#include "elements/Text.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace torvi {

// What the text dialog edits for a new label.
struct TTextEingabe {
    QString Text;
    TSchrift Schrift;
    bool Rechtsbuendig = false;
    bool Link = false;
    QString LinkZiel;
};

// What the text-frame dialog edits.
struct TTextRahmenEingabe {
    QStringList Zeilen;
    TSchrift Schrift;
    uint8_t Ausrichtung = 0;
};

class TZeichenDialoge {
public:
    virtual ~TZeichenDialoge() = default;
    // The text dialog ("Texteigenschaften") with its text field enabled; true on OK.
    virtual bool TextEingeben(TTextEingabe& e) = 0;
    // The text-frame dialog for a frame just drawn; true on OK.
    virtual bool TextRahmenEingeben(TTextRahmenEingabe& e) = 0;
    // The picture to place (the window starts in and remembers its picture folder); none on
    // cancel.
    virtual std::optional<QString> BildWaehlen() = 0;
    // The special-shape dialog's current choices.
    virtual TSpezialform Spezialform() = 0;
    // Shows the special-shape dialog when its tool is chosen; false when it is cancelled.
    virtual bool SpezialformWaehlen() { return true; }
    // An information message box.
    virtual void Meldung(const QString& text) = 0;
};

} // namespace torvi
