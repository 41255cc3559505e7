// The start picture from the program folder, or a plain one drawn in its place.
#include "help/Startbild.h"

#include "io/ProgrammOrdner.h"

#include <QFont>
#include <QPainter>

namespace torvi {

QPixmap Startbild() {
    QPixmap bild(ProgrammDatei(QStringLiteral("TITEL.BMP")));
    if (!bild.isNull()) return bild;
    bild = QPixmap(420, 180);
    bild.fill(QColor(255, 254, 242));
    QPainter p(&bild);
    p.setPen(QPen(QColor(0, 64, 128), 3));
    p.drawRect(bild.rect().adjusted(1, 1, -2, -2));
    QFont schrift(QStringLiteral("Liberation Sans"), 36, QFont::Bold);
    p.setFont(schrift);
    p.drawText(bild.rect().adjusted(0, 0, 0, -40), Qt::AlignCenter, QStringLiteral("Torvi 6.0"));
    schrift.setPointSize(11);
    schrift.setBold(false);
    p.setFont(schrift);
    p.drawText(bild.rect().adjusted(0, 90, 0, 0), Qt::AlignCenter,
               QStringLiteral("Schaltpläne · Schematics · Schémas"));
    return bild;
}

} // namespace torvi
