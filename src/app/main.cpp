// Torvi, the schematic editor: starts the main window in the user's language, shows the start
// picture and opens the document named on the command line.
#include "app/Form1.h"
#include "io/ProgrammOrdner.h"
#include "text/Sprache.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QSplashScreen>
#include <QTimer>
#include <memory>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("torvi"));
    QApplication::setApplicationDisplayName(QStringLiteral("Torvi 6.0"));
    torvi::SetSprache(torvi::LeseSprache());

    std::unique_ptr<QSplashScreen> startbild;
    const QString titel = torvi::ProgrammOrdner() + QStringLiteral("TITEL.BMP");
    if (QFileInfo::exists(titel)) {
        startbild = std::make_unique<QSplashScreen>(QPixmap(titel), Qt::WindowStaysOnTopHint);
        startbild->show();
    }

    torvi::TForm1 fenster;
    // Without a window manager nobody maximizes the window, so it starts at the screen's size.
    if (QScreen* bildschirm = QGuiApplication::primaryScreen())
        fenster.resize(bildschirm->availableGeometry().size());
    fenster.showMaximized();
    // A file name with spaces may arrive as several arguments: they are one name.
    const QString datei = QApplication::arguments().mid(1).join(' ');
    QTimer::singleShot(900, &fenster, [&] {
        fenster.Start(datei);
        if (startbild) startbild->finish(&fenster);
        startbild.reset();
    });
    return app.exec();
}
