// The commands of the lists as the main window calls them: component, contact and link list,
// renumbering with its progress window, and the search window. Owns their windows.
#pragma once

#include "lists/ListenDateiwahl.h"

#include <QObject>
#include <QPixmap>
#include <functional>
#include <memory>

class QWidget;

namespace torvi {

class TDokument;
class TAutoNumDlg;
class TAutoNum2Dlg;
class TSListForm;
class TF_Suchen;
struct TSuchZeile;
struct TZeilenZiel;

class TListenBefehle : public QObject {
public:
    TListenBefehle(QWidget* fenster, TDokument& d, TListenDateiwahl wahl);
    ~TListenBefehle() override;

    // The pictures of the page choice (the tool bar button's glyph).
    QPixmap StuecklistenBild, NumerierungsBild, KontaktlistenBild;
    // The main window makes page `seite` the active one (tabs, tools and status follow).
    std::function<void(int seite)> BlattAktivieren;
    // Pages changed (renumbering, value edit) or the current page needs repainting.
    std::function<void()> Neuzeichnen;
    // The search window is active: the Delete key belongs to its fields.
    std::function<void(bool)> SucheAktiv;

    void Stueckliste();
    void Kontaktliste();
    void Linkliste();
    void Neunumerieren();
    void Suchen();

    TAutoNumDlg& Seitenwahl() const { return *seitenwahl_; }
    TAutoNum2Dlg& Ordnung() const { return *ordnung_; }
    TSListForm& Liste() const { return *liste_; }
    TF_Suchen& SuchFenster() const { return *suche_; }
    // Switches to the row's page with the current zoom, selects and centres its component.
    void Zeigen(const TSuchZeile& z, const TZeilenZiel& ziel);

private:
    QStringList Seitennamen() const;
    QWidget* fenster_;
    TDokument& dok_;
    TListenDateiwahl wahl_;
    TAutoNumDlg* seitenwahl_;
    TAutoNum2Dlg* ordnung_;
    TSListForm* liste_;
    TF_Suchen* suche_;
};

} // namespace torvi
