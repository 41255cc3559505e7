// Builds the main window's menu bar, popup menus and tool bars from the command tables.
#pragma once

#include <QPointer>
#include <QString>
#include <map>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;

namespace torvi {

struct TMenueTafel;
struct TKnopf;

// Owns nothing itself: every menu, action and button it builds belongs to the widget it was
// built into. It only remembers them by object name. Every command action starts disabled;
// the main window enables and connects the commands it carries out.
class TBefehle {
public:
    // Builds the whole main menu into `bar`: a QMenu per menu (objectName = the menu item's
    // name) and a QAction per item (objectName = item name, caption in Sprache(), shortcut,
    // check mark, data() = tag). Hidden items are not shown; their actions are added to the
    // bar's parent widget, when it has one, so that their keys work.
    void BaueHauptmenue(QMenuBar& bar);
    // Builds a popup menu by its name ("Popup_Tab", ...) with `parent` as Qt parent; nullptr
    // for an unknown name.
    QMenu* BauePopup(const QString& name, QWidget* parent);
    // The two tool bars: QToolButtons (objectName = button name, tool tip in Sprache(), a
    // 20x20 image in a 27x26 button). A button shares the QAction of the menu item it is
    // linked to (build the main menu first); TB_Modus buttons are exclusive, data() = tag,
    // and the standard tool is chosen.
    void BaueWerkzeugleiste(QToolBar& tb);
    void BaueModusleiste(QToolBar& tb);

    // Any item or tool button by object name (a button linked to a menu item gives that item's
    // action); the main menu's action wins over a popup's; nullptr if none or destroyed.
    QAction* Aktion(const QString& name) const;
    // A top-level menu, submenu or popup by name; nullptr if none or destroyed.
    QMenu* Menue(const QString& name) const;
    // Every command action built so far (menu items and tool buttons, no menus), in build order.
    std::vector<QAction*> Alle() const;

private:
    void FuelleMenue(QMenu& menu, const TMenueTafel& tafel, QWidget* versteckt, bool haupt);
    QAction* KnopfAktion(const TKnopf& k, QWidget& owner);
    QMenu* PopupFuer(const char* name, QWidget& parent);
    void Merke(const QString& name, QAction* a, bool haupt);
    void MerkeMenue(const QString& name, QMenu* m, bool haupt);

    std::map<QString, QPointer<QAction>> m_aktionen;
    std::map<QString, bool> m_ausHauptmenue;
    std::map<QString, QPointer<QMenu>> m_menues;
    std::map<QString, bool> m_menueAusHauptmenue;
    std::vector<QPointer<QAction>> m_alle;
};

} // namespace torvi
