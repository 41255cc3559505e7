// Colour panels and the custom colour file of the colour dialog.
#include "dialogs/FarbFeld.h"

#include "elements/Text.h"
#include "io/EigeneFarben.h"
#include "io/ProgrammOrdner.h"
#include "surface/TextOutlines.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPainter>

namespace torvi {

namespace {

// Snapshot of the colour dialog's custom colours as TFarbe. Loading uses it as the baseline to
// compare against; saving writes it out.
TEigeneFarben DialogFarben() {
    TEigeneFarben farben{};
    for (int i = 0; i < kEigeneFarben; ++i)
        farben[size_t(i)] = FromQColor(QColorDialog::customColor(i));
    return farben;
}

} // namespace

QString EigeneFarbenDatei() {
    return ProgrammDatei(QStringLiteral("TORVI_COLORS.DAT"));
}

void EigeneFarbenLaden(const QString& pfad) {
    const TEigeneFarben vorher = DialogFarben();
    TEigeneFarben farben = vorher;
    // farben starts as the current colours, so slots the file leaves alone compare equal below and
    // are not touched. On failure nothing is set.
    if (!LeseEigeneFarben(pfad, farben)) return;
    // Only the colours the file changes are set: one it leaves keeps exactly what the dialog
    // held, which may be more than the 24 bits a file colour has.
    for (int i = 0; i < kEigeneFarben; ++i)
        if (farben[size_t(i)] != vorher[size_t(i)])
            QColorDialog::setCustomColor(i, ToQColor(farben[size_t(i)]));
}

bool EigeneFarbenSpeichern(const QString& pfad) {
    return SchreibeEigeneFarben(pfad, DialogFarben());
}

// A function-local static shared by every panel, so replacing it changes the chooser for all
// panels at once.
std::function<QColor(const QColor&, QWidget*)>& TFarbFeld::FarbWahl() {
    static std::function<QColor(const QColor&, QWidget*)> wahl =
        [](const QColor& c, QWidget* parent) { return QColorDialog::getColor(c, parent); };
    return wahl;
}

TFarbFeld::TFarbFeld(QWidget* parent, const char* name) : QPushButton(parent) {
    setObjectName(QString::fromLatin1(name));
    setFixedSize(48, 22);
    connect(this, &QPushButton::clicked, this, [this] { Waehlen(); });
    SetzeFarbe(0);
}

void TFarbFeld::SetzeFarbe(TFarbe f) {
    // Only the low 24 bits are kept: 0x01FF0000 is stored as 0xFF0000.
    farbe_ = f & 0xFFFFFF;
    QPixmap bild(40, 14);
    bild.fill(ToQColor(farbe_));
    setIcon(QIcon(bild));
    setIconSize(bild.size());
}

void TFarbFeld::Waehlen() {
    const QColor c = FarbWahl()(ToQColor(farbe_), this);
    // A cancelled dialog keeps the preset colour.
    if (!c.isValid()) return;
    SetzeFarbe(FromQColor(c));
    // OnGeaendert fires only after a colour is chosen in the dialog, never from SetzeFarbe.
    if (OnGeaendert) OnGeaendert();
}

std::function<bool(TSchrift&, QWidget*)>& SchriftWahl() {
    static std::function<bool(TSchrift&, QWidget*)> wahl = [](TSchrift& s, QWidget* parent) {
        // Size 24 only presets the dialog. Only the family and the four style flags come back.
        QFont f(s.Name, 24);
        f.setBold(s.Style & kFontBold);
        f.setItalic(s.Style & kFontItalic);
        f.setUnderline(s.Style & kFontUnderline);
        f.setStrikeOut(s.Style & kFontStrikeOut);
        bool ok = false;
        f = QFontDialog::getFont(&ok, f, parent, QString(), QFontDialog::ScalableFonts);
        if (!ok) return false;
        s.Name = f.family();
        // Style is rebuilt from the dialog's four flags, so any other bits of the old Style are
        // cleared.
        s.Style =
            uint8_t((f.bold() ? kFontBold : 0) | (f.italic() ? kFontItalic : 0) |
                    (f.underline() ? kFontUnderline : 0) | (f.strikeOut() ? kFontStrikeOut : 0));
        return true;
    };
    return wahl;
}

} // namespace torvi
