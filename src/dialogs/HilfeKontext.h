// Context help of the dialogs: a dialog names the help topic that explains it by a context
// number; its help button, F1 and the title bar's help button ask the program to show it.
#pragma once

#include <functional>

class QWidget;

namespace torvi {

// Who shows help for a context number: the main window installs it once. Without one, asking
// for help does nothing (tests, tools without a help window).
void SetzeHilfeAnzeige(std::function<void(int kontext)> anzeige);
void ZeigeHilfe(int kontext);
bool HatHilfeAnzeige();

// Gives the window `fenster` its context number: a "Hilfe" button at the left of its button
// row (object name "B_Hilfe"; at the bottom when it has no row), F1 and the title bar's help
// button open the topic. Call it once, after the window's layout is built.
void HilfeAnbieten(QWidget* fenster, int kontext);

// The context number given to `fenster`, 0 when it has none.
int HilfeKontext(const QWidget* fenster);

} // namespace torvi
