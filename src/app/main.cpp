// Torvi, the schematic editor: starts the main window in the user's language, shows the start
// picture and opens the document named on the command line.
#include "app/Form1.h"
#include "app/QtTexte.h"
#include "help/Startbild.h"
#include "io/ProgrammOrdner.h"
#include "text/Sprache.h"

#include <QApplication>
#include <QIcon>
#include <QSplashScreen>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torvi"));
    // No display name: the window system would append it to every window title.
    // The desktop finds the menu entry, and with it the name and icon, by this id (Wayland's
    // app id); the window takes the installed icon where the theme has it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.torvi.Torvi"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.torvi.Torvi")));
    torvi::SetSprache(torvi::LeseSprache());
    const auto qtTexte = torvi::InstalliereQtTexte(torvi::Sprache());

    auto startbild = std::make_unique<QSplashScreen>(torvi::Startbild(), Qt::WindowStaysOnTopHint);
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
