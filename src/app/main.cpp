// Torvi, the schematic editor: starts the main window in the user's language, shows the start
// picture and opens the document named on the command line.
#include "app/Form1.h"
#include "app/QtTexte.h"
#include "io/ProgrammOrdner.h"
#include "text/Sprache.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QSplashScreen>
#include <memory>

namespace {

// "TITEL.BMP" from the program folder; without it a plain picture with the program's name.
QPixmap Startbild() {
    QPixmap bild(torvi::ProgrammDatei(QStringLiteral("TITEL.BMP")));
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

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torvi"));
    // The desktop finds the menu entry, and with it the name and icon, by this id (Wayland's
    // app id); the window takes the installed icon where the theme has it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.torvi.Torvi"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.torvi.Torvi")));
    // No display name: the window system would append it to every window title.
    torvi::SetSprache(torvi::LeseSprache());
    const auto qtTexte = torvi::InstalliereQtTexte(torvi::Sprache());

    auto startbild = std::make_unique<QSplashScreen>(Startbild(), Qt::WindowStaysOnTopHint);
    startbild->show();

    torvi::TForm1 fenster;
    // A file name with spaces may arrive as several arguments: they are one name.
    fenster.SetzeStartDatei(QApplication::arguments().mid(1).join(' '));
    fenster.OnStartEnde = [&] {
        if (!startbild) return;
        startbild->finish(&fenster);
        startbild.reset();
    };
    fenster.Zeigen();
    startbild->raise(); // stays in front where no window manager keeps it there
    return app.exec();
}
