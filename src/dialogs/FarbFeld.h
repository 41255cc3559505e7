// The colour panels of the property dialogs (a click opens the colour dialog preset with the
// panel's colour) and the colour dialog's custom colours kept in "TORVI_COLORS.DAT".
#pragma once

#include "surface/Surface.h"

#include <QPushButton>
#include <QString>
#include <functional>

namespace torvi {

// Reads the sixteen custom colours ("ColorA=..." to "ColorP=...", the colour as hexadecimal
// digits in 0x00BBGGRR order) into the colour dialog. A missing or unreadable file, a
// missing line or a value that is no colour leaves that custom colour as it was.
void EigeneFarbenLaden(const QString& pfad);
// Writes them back; false when the file could not be written (callers go on regardless).
bool EigeneFarbenSpeichern(const QString& pfad);
// The file beside the program.
QString EigeneFarbenDatei();

class TFarbFeld : public QPushButton {
public:
    TFarbFeld(QWidget* parent, const char* name);
    TFarbe Farbe() const { return farbe_; }
    void SetzeFarbe(TFarbe f);
    // Called after the colour changed through the colour dialog.
    std::function<void()> OnGeaendert;
    // Asks for a colour preset with the given one; an invalid colour when cancelled. Tests
    // replace it; by default Qt's colour dialog.
    static std::function<QColor(const QColor&, QWidget*)>& FarbWahl();

private:
    void Waehlen();
    TFarbe farbe_ = 0;
};

struct TSchrift;

// The font dialog of the text dialogs: face and style of scalable fonts only (the size is not
// asked for, heights are entered in 0.1 mm). True when a font was chosen; tests replace it.
std::function<bool(TSchrift&, QWidget*)>& SchriftWahl();

} // namespace torvi
