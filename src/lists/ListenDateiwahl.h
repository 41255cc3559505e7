// How the list windows reach the user for file names and messages: the main window hands in
// its own dialogs, tests scripted answers.
#pragma once

#include "editor/Rueckfragen.h"

#include <QString>
#include <functional>

class QWidget;

namespace torvi {

struct TListenDateiwahl {
    // An existing file to open, empty when cancelled; `filter` is one "Text (*.ext)" entry.
    std::function<QString(const QString& filter)> oeffnen;
    // A file to write, empty when cancelled.
    std::function<QString(const QString& filter, const QString& endung)> speichern;
    // Messages of the list windows.
    TRueckfragen* rueckfragen = nullptr;
};

} // namespace torvi
