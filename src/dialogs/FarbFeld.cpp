// Colour panels and the custom colour file of the colour dialog.
#include "dialogs/FarbFeld.h"

#include "elements/Text.h"
#include "io/ProgrammOrdner.h"
#include "surface/TextOutlines.h"

#include <QColorDialog>
#include <QFile>
#include <QFontDialog>
#include <QPainter>
#include <QSaveFile>
#include <QTextStream>

namespace torvi {

namespace {
constexpr int kEigeneFarben = 16;

QString Schluessel(int i) {
    return QStringLiteral("Color") + QChar('A' + i);
}
} // namespace

QString EigeneFarbenDatei() {
    return ProgrammDatei(QStringLiteral("TORVI_COLORS.DAT"));
}

void EigeneFarbenLaden(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    // A text file of a few hundred bytes; anything much larger is not ours.
    const QByteArray inhalt = f.read(64 * 1024);
    for (const QByteArray& roh : inhalt.split('\n')) {
        const QString zeile = QString::fromLatin1(roh).trimmed();
        const qsizetype gleich = zeile.indexOf('=');
        if (gleich < 0) continue;
        const QString name = zeile.left(gleich).trimmed();
        for (int i = 0; i < kEigeneFarben; ++i) {
            if (name.compare(Schluessel(i), Qt::CaseInsensitive) != 0) continue;
            bool ok = false;
            const qulonglong wert = zeile.mid(gleich + 1).trimmed().toULongLong(&ok, 16);
            // Values past 24 bits are "no colour" markers of the colour dialog.
            if (ok && wert <= 0xFFFFFF) QColorDialog::setCustomColor(i, ToQColor(TFarbe(wert)));
        }
    }
}

bool EigeneFarbenSpeichern(const QString& pfad) {
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray inhalt;
    for (int i = 0; i < kEigeneFarben; ++i) {
        const TFarbe c = FromQColor(QColorDialog::customColor(i));
        inhalt += Schluessel(i).toLatin1() + '=' +
                  QByteArray::number(c, 16).toUpper().rightJustified(6, '0') + "\r\n";
    }
    if (f.write(inhalt) != inhalt.size()) return false;
    return f.commit();
}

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
    if (OnGeaendert) OnGeaendert();
}

std::function<bool(TSchrift&, QWidget*)>& SchriftWahl() {
    static std::function<bool(TSchrift&, QWidget*)> wahl = [](TSchrift& s, QWidget* parent) {
        QFont f(s.Name, 24);
        f.setBold(s.Style & kFontBold);
        f.setItalic(s.Style & kFontItalic);
        f.setUnderline(s.Style & kFontUnderline);
        f.setStrikeOut(s.Style & kFontStrikeOut);
        bool ok = false;
        f = QFontDialog::getFont(&ok, f, parent, QString(), QFontDialog::ScalableFonts);
        if (!ok) return false;
        s.Name = f.family();
        s.Style =
            uint8_t((f.bold() ? kFontBold : 0) | (f.italic() ? kFontItalic : 0) |
                    (f.underline() ? kFontUnderline : 0) | (f.strikeOut() ? kFontStrikeOut : 0));
        return true;
    };
    return wahl;
}

} // namespace torvi
