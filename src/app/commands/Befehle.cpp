// Turns the command tables into Qt menus, actions and tool buttons; no command logic.
#include "app/commands/Befehle.h"

#include "app/commands/BefehlTabellen.h"
#include "app/commands/Symbole.h"

#include <QAction>
#include <QActionGroup>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace torvi {
namespace {

// Every button image is drawn at 20 x 20; the tool bars take the same size as their icon size, so
// the icons are not scaled again.
constexpr QSize kBildGroesse{20, 20};
// Fixed size of every tool button, so all buttons line up whatever their image.
constexpr QSize kKnopfGroesse{27, 26};
// A split button is 27 + 13 = 40 pixels wide: the normal button plus room for its arrow.
constexpr int kPfeilBreite = 13; // room for the drop-down arrow of a split button

// Table strings become object names and map keys, so a lookup with the same table string finds the
// entry again.
QString Name(const char* s) {
    return QString::fromLatin1(s);
}

// An item is a submenu heading when some item of the same table names it in Untermenue. The scan
// is linear, so building a table checks every item against every other.
bool HatUntermenue(const TMenueTafel& tafel, std::string_view name) {
    return std::any_of(tafel.Punkte.begin(), tafel.Punkte.end(), [&](const TMenuePunkt& p) {
        return p.Untermenue != nullptr && name == p.Untermenue;
    });
}

// Copies one table item onto a fresh action, which the main window later enables and connects;
// commands read the item's Tag back through data().
void Einstellen(QAction& a, const TMenuePunkt& p) {
    a.setObjectName(Name(p.Name));
    a.setText(Beschriftung(p.Text));
    // Tasten must not be nullptr: the table's default is the empty string, which means no
    // shortcut.
    if (*p.Tasten != '\0') a.setShortcut(QKeySequence::fromString(QString::fromLatin1(p.Tasten)));
    a.setCheckable(p.Pruefbar);
    a.setChecked(p.Geprueft);
    a.setData(p.Tag);
    if (p.Bild >= 0) a.setIcon(ToolsSymbol(p.Bild));
    a.setEnabled(false);
}

// The button takes its icon, text, tool tip, enabled and checked state from its default action, so
// enabling the shared action changes the button and its menu item together.
QToolButton& NeuerKnopf(QToolBar& tb, const TKnopf& k, QAction& a) {
    auto* b = new QToolButton(&tb); // owned by the tool bar
    b->setObjectName(Name(k.Name));
    b->setDefaultAction(&a);
    // Screen readers, and tests driving the program, find a button by its tool tip.
    b->setAccessibleName(a.toolTip());
    b->setIconSize(kBildGroesse);
    b->setFixedSize(kKnopfGroesse);
    b->setAutoRaise(true);
    tb.addWidget(b);
    return *b;
}

} // namespace

// The main menu's registration wins: a popup or button action with the same name is ignored while
// a live main-menu action is stored. A destroyed entry (null QPointer) is always replaced, and a
// later main-menu call replaces anything. For example, "Kopieren1" from the main menu stays when a
// popup with a "Kopieren1" item is built afterwards.
void TBefehle::Merke(const QString& name, QAction* a, bool haupt) {
    auto it = m_aktionen.find(name);
    if (it != m_aktionen.end() && it->second && m_ausHauptmenue[name] && !haupt) return;
    m_aktionen[name] = a;
    m_ausHauptmenue[name] = haupt;
}

// Same rule as Merke, for menus: a live main-menu menu is not replaced by a popup's.
void TBefehle::MerkeMenue(const QString& name, QMenu* m, bool haupt) {
    auto it = m_menues.find(name);
    if (it != m_menues.end() && it->second && m_menueAusHauptmenue[name] && !haupt) return;
    m_menues[name] = m;
    m_menueAusHauptmenue[name] = haupt;
}

// Items are built in table order. A submenu heading becomes a QMenu in the current target and gets
// no QAction of its own; items that name it in Untermenue go into it. Hidden items stay owned by
// their menu, but are added to `versteckt` instead, so their shortcuts work without being shown.
void TBefehle::FuelleMenue(QMenu& menu, const TMenueTafel& tafel, QWidget* versteckt, bool haupt) {
    std::map<std::string_view, QMenu*> unter;
    for (const TMenuePunkt& p : tafel.Punkte) {
        QMenu* ziel = &menu;
        // A heading must come earlier in the same table than its items: at() throws
        // std::out_of_range for a name not built yet.
        if (p.Untermenue != nullptr) ziel = unter.at(p.Untermenue);
        if (HatUntermenue(tafel, p.Name)) {
            QMenu* sub = ziel->addMenu(Beschriftung(p.Text));
            sub->setObjectName(Name(p.Name));
            sub->menuAction()->setObjectName(Name(p.Name));
            // Keyed by the table's own string; the later lookup by an item's Untermenue compares
            // the contents, not the pointers.
            unter[p.Name] = sub;
            MerkeMenue(Name(p.Name), sub, haupt);
            // The heading's menu action is registered too, so the enabling code can grey out a
            // whole submenu by its name.
            Merke(Name(p.Name), sub->menuAction(), haupt);
            // Headings are not added to m_alle, so Alle() never returns them.
            continue;
        }
        auto* a = new QAction(ziel); // owned by its menu
        Einstellen(*a, p);
        if (!p.Versteckt)
            ziel->addAction(a);
        else if (versteckt != nullptr)
            versteckt->addAction(a);
        Merke(a->objectName(), a, haupt);
        // m_alle keeps build order for Alle().
        m_alle.emplace_back(a);
    }
}

void TBefehle::BaueHauptmenue(QMenuBar& bar) {
    for (const TMenueTafel& tafel : Hauptmenue()) {
        QMenu* menu = bar.addMenu(Beschriftung(tafel.Text));
        menu->setObjectName(Name(tafel.Name));
        menu->menuAction()->setObjectName(Name(tafel.Name));
        MerkeMenue(Name(tafel.Name), menu, true);
        // Hidden main-menu items go to the window holding the bar; with no parent widget they are
        // built but reachable only through Aktion().
        FuelleMenue(*menu, tafel, bar.parentWidget(), true);
    }
}

// Every call builds a new menu. For a name built twice, Menue() gives the later one, because a
// popup entry never has the main-menu flag that would protect it.
QMenu* TBefehle::BauePopup(const QString& name, QWidget* parent) {
    const auto latin = name.toLatin1();
    const auto it = std::find_if(Popups().begin(), Popups().end(),
                                 [&](const TMenueTafel& t) { return latin == t.Name; });
    if (it == Popups().end()) return nullptr;
    auto* menu = new QMenu(parent); // owned by parent, or by the caller when parent is nullptr
    menu->setObjectName(name);
    MerkeMenue(name, menu, false);
    FuelleMenue(*menu, *it, parent, false);
    return menu;
}

// A popup already built, such as the page menu built at start, is reused, so a tool button and the
// page drop down the same menu. Otherwise it is built with the tool bar as parent.
QMenu* TBefehle::PopupFuer(const char* name, QWidget& parent) {
    if (QMenu* m = Menue(Name(name))) return m;
    return BauePopup(Name(name), &parent);
}

// A button linked to a menu item shares that item's action, so the main menu must be built first.
// Otherwise, or when the linked item is missing, a new disabled action named after the button is
// made. The button name is registered as well, so Aktion() finds the shared action under both
// names.
QAction* TBefehle::KnopfAktion(const TKnopf& k, QWidget& owner) {
    QAction* a = k.Befehl != nullptr ? Aktion(Name(k.Befehl)) : nullptr;
    if (a == nullptr) {
        a = new QAction(&owner); // owned by the tool bar
        a->setObjectName(Name(k.Name));
        a->setText(Beschriftung(k.Hinweis));
        a->setData(k.Tag);
        a->setEnabled(false);
        m_alle.emplace_back(a);
    }
    // The hint also becomes the shared menu item's tool tip.
    a->setToolTip(Beschriftung(k.Hinweis));
    Merke(Name(k.Name), a, false);
    return a;
}

void TBefehle::BaueWerkzeugleiste(QToolBar& tb) {
    tb.setIconSize(kBildGroesse);
    for (const TKnopf& k : Werkzeugleiste()) {
        if (k.Name == nullptr) {
            tb.addSeparator();
            continue;
        }
        QAction* a = KnopfAktion(k, tb);
        // This replaces the icon of a shared menu item too; Bild -1 gives a null icon.
        a->setIcon(ToolsSymbol(k.Bild));
        QToolButton& b = NeuerKnopf(tb, k, *a);
        if (k.Menue == nullptr) continue;
        b.setMenu(PopupFuer(k.Menue, tb));
        // A button linked to a command runs it and drops the menu down from its arrow; a button
        // without one only drops the menu down.
        const bool geteilt = k.Befehl != nullptr;
        b.setPopupMode(geteilt ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
        if (geteilt) b.setFixedWidth(kKnopfGroesse.width() + kPfeilBreite);
    }
}

// An exclusive group: checking one mode button unchecks the others.
void TBefehle::BaueModusleiste(QToolBar& tb) {
    tb.setIconSize(kBildGroesse);
    auto* gruppe = new QActionGroup(&tb); // owned by the tool bar
    gruppe->setExclusive(true);
    for (const TKnopf& k : Modusleiste()) {
        QAction* a = KnopfAktion(k, tb);
        a->setIcon(ModiSymbol(k.Bild));
        a->setCheckable(true);
        a->setChecked(k.Tag == 0); // tag 0 is the standard tool: exactly one button is down
        gruppe->addAction(a);
        NeuerKnopf(tb, k, *a);
    }
}

QAction* TBefehle::Aktion(const QString& name) const {
    const auto it = m_aktionen.find(name);
    // data() is null once the action was destroyed, so a stale entry reads as none.
    return it == m_aktionen.end() ? nullptr : it->second.data();
}

QMenu* TBefehle::Menue(const QString& name) const {
    const auto it = m_menues.find(name);
    return it == m_menues.end() ? nullptr : it->second.data();
}

// Skips actions destroyed since they were built. A shared button action was added only once, as
// the menu item.
std::vector<QAction*> TBefehle::Alle() const {
    std::vector<QAction*> alle;
    for (const auto& a : m_alle)
        if (a) alle.push_back(a.data());
    return alle;
}

} // namespace torvi
