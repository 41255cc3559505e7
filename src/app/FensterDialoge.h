// How the main window asks the user: messages, the save-changes question, file choice and the
// two page dialogs. The program answers with real dialogs, tests with scripted answers.
#pragma once

#include "editor/Rueckfragen.h"
#include "editor/WertFrage.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QWidget;

namespace torvi {

struct TBlattMasse;
struct TExportAuftrag;
class TVorgabenDlg;
class TZeichenDialoge;

enum class TAntwort { Ja, Nein, Abbrechen };
// What to do with the work a crashed session left.
enum class TKopieAntwort { Wiederherstellen, BeideBehalten, Verwerfen };

class TFensterDialoge : public TRueckfragen {
public:
    // Yes / No / Cancel.
    virtual TAntwort JaNeinAbbrechen(const QString& text) = 0;
    // Restore / Keep both / Discard, for a recovery copy found at start.
    virtual TKopieAntwort KopieAnbieten(const QString& text) = 0;
    // An existing file to open, or empty when cancelled. `filter` is one "Text (*.ext)" entry.
    virtual QString DateiZumOeffnen(const QString& filter, const QString& ordner) = 0;
    // A file to write (the dialog asks before overwriting), or empty when cancelled.
    virtual QString DateiZumSpeichern(const QString& filter, const QString& ordner,
                                      const QString& vorschlag) = 0;
    // Where a new page goes: an index 0..seitenAnzahl, or nullopt when cancelled.
    virtual std::optional<int> BlattPosition(int seitenAnzahl, int aktiverIndex) = 0;
    // The page set-up dialog; nullopt when cancelled.
    virtual std::optional<TBlattMasse> BlattEinrichten(const TBlattMasse& jetzt) = 0;
    // A file to export to: `filter` holds one "Text (*.ext)" entry per format, `gewaehlt` the
    // one shown first; the file and the index of the filter chosen with it, or an empty file
    // when cancelled. By default the save dialog with the shown filter alone.
    struct TExportDatei {
        QString datei;
        int filter = 0;
    };
    virtual TExportDatei DateiZumExportieren(const QStringList& filter, int gewaehlt,
                                             const QString& ordner);
    // The export dialog for a drawing of that size (border included) on a page of that size;
    // format, dpi, colour and area, or nullopt when cancelled. Without a dialog (scripts that
    // do not export) it cancels.
    virtual std::optional<TExportAuftrag> ExportWahl(double breiteMM, double hoeheMM,
                                                     double blattBreiteMM, double blattHoeheMM);
    // The autosave dialog filled with the timer's state; the new state, or nullopt when
    // cancelled. Without a dialog it cancels.
    struct TAutoSaveWahl {
        bool an = false;
        int intervallMs = 300000;
    };
    virtual std::optional<TAutoSaveWahl> AutoSpeichernWahl(bool an, int intervallMs);
    // Shows the kept defaults dialog; true for OK. Without a dialog it cancels.
    virtual bool VorgabenZeigen(TVorgabenDlg& dlg);
    // One number within the question's range (rotation angle, scale); nullopt when cancelled.
    // Without a dialog (scripts that do not ask for numbers) it cancels.
    virtual std::optional<double> WertEingabe(const TWertFrage& frage);
    // The drawing tools' dialogs; none: the main window's own (text, text frame, picture,
    // special shapes).
    virtual TZeichenDialoge* Zeichnen() { return nullptr; }
    // The value of a component dropped from the library, preset with `wert`; nullopt when
    // cancelled. Without a dialog it cancels.
    virtual std::optional<QString> WertText(const QString& wert);
};

// The real dialogs, parented to the main window.
std::unique_ptr<TFensterDialoge> StandardDialoge(QWidget* fenster);

} // namespace torvi
