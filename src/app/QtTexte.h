// Qt's own texts (standard buttons of message boxes, file dialogs) in the program's language,
// so that a German window does not ask its questions with English buttons.
#pragma once

#include <QTranslator>
#include <memory>

namespace torvi {

// Installs Qt's translation for the language (0 German, 2 French) on the application and
// returns it; English and unknown values need none and give null. The caller keeps the
// translator for as long as the texts are used.
std::unique_ptr<QTranslator> InstalliereQtTexte(int sprache);

} // namespace torvi
