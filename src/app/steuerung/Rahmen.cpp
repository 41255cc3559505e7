// The controllers' shared helpers: connecting a command to its action once, and the file
// dialogs' filters and start folders.
#include "app/steuerung/Rahmen.h"

#include "app/commands/Befehle.h"
#include "text/Sprache.h"

#include <QAction>
#include <QDir>
#include <QStringList>
#include <QWidget>

namespace torvi {

// Returns whatever the command table holds under that name, so a name that was never built yields
// nullptr and every caller has to check the result.
QAction* TSteuerungsKontext::Aktion(const char* name) const {
    return befehle.Aktion(QString::fromLatin1(name));
}

void TSteuerungsKontext::Verbinde(QAction* a, std::function<void()> tun) const {
    // A null action (a name with no built action) is skipped. The property marks an action once it
    // is connected, so any later call for the same action returns here.
    if (!a || a->property("torviVerbunden").toBool()) return;
    a->setProperty("torviVerbunden", true);
    a->setEnabled(true);
    TFensterRahmen* r = &rahmen;
    // The window, when there is one, is the connection's context object, so the handler goes away
    // with the window. Without a window the action itself is the context.
    QObject* ziel = fenster ? static_cast<QObject*>(fenster) : a;
    QObject::connect(a, &QAction::triggered, ziel, [r, a, tun = std::move(tun)] {
        // The frame hears of the command before the command itself runs.
        r->BefehlBeginnt(a->objectName());
        tun();
    });
}

void TSteuerungsKontext::Verbinde(const char* name, std::function<void()> tun) const {
    Verbinde(Aktion(name), std::move(tun));
}

QString DateiFilter(const char* filter) {
    const QStringList teile = QString::fromUtf8(filter).split('|');
    // Any language outside 0 to 2 counts as language 0.
    const int sprache = Sprache() >= 0 && Sprache() <= 2 ? Sprache() : 0;
    // Picks the text half of the language's pair. Example: kBlattFilter has 6 parts; language 1
    // gives i = min(2, 4) = 2, "Pages (*.blt)". A filter with a single part gives -1, so the
    // result is empty.
    const int i = std::min<int>(2 * sprache, int(teile.size()) - 2);
    return i >= 0 ? teile[i] : QString();
}

QString StartOrdner(const QString& ordner) {
    // An empty name and a folder that no longer exists both give an empty string.
    return !ordner.isEmpty() && QDir(ordner).exists() ? ordner : QString();
}

} // namespace torvi
