// Qt's own texts in the program's language, from the translations installed with Qt.
#include "app/QtTexte.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace torvi {

std::unique_ptr<QTranslator> InstalliereQtTexte(int sprache) {
    // Any other value of the language shows the German captions, so it takes German buttons.
    const QString kuerzel = sprache == 1 ? QString() : sprache == 2 ? "fr" : "de";
    if (kuerzel.isEmpty()) return nullptr;
    auto uebersetzung = std::make_unique<QTranslator>();
    if (!uebersetzung->load(QStringLiteral("qtbase_") + kuerzel,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return nullptr; // without the translations Qt's English texts remain
    QCoreApplication::installTranslator(uebersetzung.get());
    return uebersetzung;
}

} // namespace torvi
