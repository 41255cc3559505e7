// TDokument: the open document: its pages (one owned TEditor each, in tab order), the active
// page, name and changed flag, the page-number options, the user variables and the folders;
// the resolution of the placeholders in texts; and the page and form operations of the main
// window's commands, without any window.
#pragma once

#include "editor/Editor.h"
#include "editor/Rueckfragen.h"
#include "editor/UserVariablen.h"

#include <QDateTime>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace torvi {

// TextVariablenModus: 0 texts on a page are resolved with it, texts on no page keep their
// placeholders; 1 texts on no page are resolved with the active page; 2 nothing is resolved.
enum class TTextVariablenModus : uint8_t { Normal = 0, Immer = 1, Nie = 2 };
TTextVariablenModus TextVariablenModus();
void SetTextVariablenModus(TTextVariablenModus m);
// Sets the mode for a scope and returns it to Normal afterwards, as every user of another
// value must.
class TTextVariablenModusScope {
public:
    explicit TTextVariablenModusScope(TTextVariablenModus m) { SetTextVariablenModus(m); }
    ~TTextVariablenModusScope() { SetTextVariablenModus(TTextVariablenModus::Normal); }
    TTextVariablenModusScope(const TTextVariablenModusScope&) = delete;
    TTextVariablenModusScope& operator=(const TTextVariablenModusScope&) = delete;
};

class TDokument {
public:
    TDokument() = default;
    TDokument(const TDokument&) = delete;
    TDokument& operator=(const TDokument&) = delete;

    std::vector<std::unique_ptr<TEditor>> Seiten;
    // Index into Seiten, -1 without pages.
    int AktivesBlatt = -1;
    QString DokumentName;
    bool DokumentGeaendert = false;
    // Component identifiers carry the page number; page tabs carry the page number.
    bool PageNoBauteile = false;
    bool BlaetterNumerieren = false;
    TUserVariablen Variablen;
    QString DokumentOrdner;
    QString FormblattOrdner;
    // The last page index of the file being read (for "<PAGECOUNT>"), -1 otherwise.
    int LadeLetzterIndex = -1;
    // In a symbol editor "<PAGENAME>" names the page the component came from.
    std::optional<QString> SymbolBlattName;
    // The clock for "<TIME>" and "<DATE>".
    std::function<QDateTime()> Uhr = [] { return QDateTime::currentDateTime(); };

    TEditor* Aktiv() const;
    // Appends a page of that name (cut to 30 characters), connects it and makes it the active
    // one. It takes the tool of the page that was active, so the tool stays across pages.
    TEditor& NeuesBlatt(const QString& name);
    // Frees the page. The active page stays active; when it was the one deleted, the page now
    // in its place is (the new last page when the last was deleted).
    void BlattEntfernen(int index);
    // Index of a page of this document, -1 for any other editor (the library panel).
    int SeitenIndex(const TEditor& seite) const;

    // Takes over everything of a document read into `von` (which is left empty).
    void Uebernehmen(TDokument& von);

    // The shown text of a text whose stored text is `text`, lying on `seite` (null: on no
    // page); bauteiltext marks a component's identifier text.
    QString TextAufloesen(const QString& text, const TEditor* seite, bool bauteiltext) const;
    // OnTextAufloesen of the pages: sets the element's shown text through its kind's access.
    void TextAufloesen(TEditor* seite, TElement& e) const;
    // Every text of every page, also inside groups and components, shows its placeholders and
    // the identifier prefix again: after the page-number option or the variables changed.
    void TexteErneuern() const;

    // A pass resolving many texts: within its lifetime "<TIME>" and "<DATE>" show the time the
    // clock gave for the first text that needed it, so the clock and the locale's formatting
    // are asked once per pass and not once per text. Passes nest.
    class TDurchgang {
    public:
        explicit TDurchgang(const TDokument& d);
        ~TDurchgang();
        TDurchgang(const TDurchgang&) = delete;
        TDurchgang& operator=(const TDurchgang&) = delete;

    private:
        const TDokument& d_;
    };

private:
    // "<TIME>" and "<DATE>" as shown.
    struct TZeitTexte {
        QString zeit, datum;
    };
    TZeitTexte ZeitTexte() const;
    mutable std::optional<TZeitTexte> zeitImDurchgang_;
    mutable int durchgaenge_ = 0;
    void Verbinden(TEditor& seite);
    void IndexErneuern() const;
    // Page index by editor, so that resolving a text does not search the pages.
    mutable std::unordered_map<const TEditor*, int> index_;
    QString Aufloesen(QString s, int seite, bool bauteiltext) const;
};

// ---- pages and forms, as the commands of the main window use them ----

// Moves page `von` to index `nach`, the others keeping their order; the moved page becomes the
// active one. A changed order marks the document changed. Indices outside the pages do nothing.
void BlattVerschieben(TDokument& d, int von, int nach);
// The caption of page i's tab: "<i + 1>: <name>" with BlaetterNumerieren, else the name.
QString Tabbeschriftung(const TDokument& d, int i);
// The delete-page command: the only page is refused with a message; otherwise the user is asked
// and on yes the page is deleted and the document marked changed. True when it was deleted.
bool BlattLoeschen(TDokument& d, int index, TRueckfragen& rueckfragen);

// A page's paper format, size in millimetres, orientation and name, as the page set-up shows
// and sets them.
inline constexpr int kMaxBlattName = 30;
struct TBlattMasse {
    uint8_t Papierformat = 2;
    int32_t BreiteMM = 297;
    int32_t HoeheMM = 210;
    bool Hochformat = false;
    QString BlattName;
    friend bool operator==(const TBlattMasse&, const TBlattMasse&) = default;
};
TBlattMasse BlattMasse(const TEditor& seite);
// Puts the values on the page (the name cut to kMaxBlattName), deselects its elements and
// counts the document as changed.
void BlattEinrichten(TDokument& d, TEditor& seite, const TBlattMasse& m);

bool HatFormblatt(const TEditor& seite);
// Takes the elements of the form layer out of the page, in their order, and deselects the
// rest. Elements flagged Locked stay, as deleting them is refused everywhere.
TElementList FormblattHerausnehmen(TEditor& seite);
// Deletes the form layer: FormblattHerausnehmen, the elements freed.
void FormblattEntfernen(TEditor& seite);

// The document counts as changed when DokumentGeaendert is set or any page's content differs
// from what was saved or opened (however many steps its undo history holds).
bool IstGeaendert(const TDokument& d);
// What "New" leaves: the single page "Blatt 1" with the standard tool, no name, no user
// variables, not changed. The page-number options keep their menu state.
void NeuesDokument(TDokument& d);
// A gesture or a placement is under way on the active page: a button held, a multi-point
// drawing, pasted elements being placed. Writing the document now could catch a page half
// changed.
bool Beschaeftigt(const TDokument& d);
// The save-changes question; a named document is named by its file name without folder.
QString AenderungsfrageText(const QString& dokumentName);

} // namespace torvi
