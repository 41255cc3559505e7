// The help button, F1 and the title bar's help button of the dialogs, all asking for one
// context number.
#include "dialogs/HilfeKontext.h"

#include "dialogs/DialogBausteine.h"
#include "text/Sprache.h"

#include <QBoxLayout>
#include <QEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWhatsThis>
#include <QWidget>
#include <utility>

namespace torvi {

namespace {

constexpr TText3 kHilfe{"Hilfe", "Help", "Aide"};
constexpr const char* kKontextEigenschaft = "torviHilfeKontext";

std::function<void(int)>& Anzeige() {
    static std::function<void(int)> anzeige;
    return anzeige;
}

// The title bar's help button puts the window into "what's this" mode; here it means help.
class TTitelHilfe : public QObject {
public:
    TTitelHilfe(QWidget* fenster, int kontext) : QObject(fenster), kontext_(kontext) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::EnterWhatsThisMode) return false;
        QWhatsThis::leaveWhatsThisMode();
        ZeigeHilfe(kontext_);
        return true;
    }

private:
    int kontext_;
};

// The layout that holds the window's buttons: the row made by KnopfZeile, else the box
// holding the most push buttons. Only layouts of this window count, not those of the dialogs
// it owns.
QBoxLayout* Knopfleiste(QWidget* fenster) {
    QList<QBoxLayout*> eigene;
    for (QBoxLayout* l : fenster->findChildren<QBoxLayout*>())
        if (l->parentWidget() && l->parentWidget()->window() == fenster) eigene << l;
    for (QBoxLayout* l : eigene)
        if (l->objectName() == QLatin1String("Knopfzeile")) return l;
    QBoxLayout* beste = nullptr;
    int meiste = 0;
    for (QBoxLayout* l : eigene) {
        int knoepfe = 0;
        for (int i = 0; i < l->count(); ++i)
            if (qobject_cast<QPushButton*>(l->itemAt(i)->widget())) ++knoepfe;
        if (knoepfe > meiste) {
            meiste = knoepfe;
            beste = l;
        }
    }
    return beste;
}

void KnopfEinsetzen(QWidget* fenster, QPushButton* knopf) {
    // First in a row of buttons, last in a column of them.
    if (QBoxLayout* leiste = Knopfleiste(fenster)) {
        const bool zeile = leiste->direction() == QBoxLayout::LeftToRight ||
                           leiste->direction() == QBoxLayout::RightToLeft;
        leiste->insertWidget(zeile ? 0 : -1, knopf);
        return;
    }
    if (auto* haupt = qobject_cast<QBoxLayout*>(fenster->layout())) {
        auto* zeile = new QHBoxLayout; // owned by haupt
        zeile->addWidget(knopf);
        zeile->addStretch(1);
        haupt->addLayout(zeile);
    }
}

} // namespace

void SetzeHilfeAnzeige(std::function<void(int)> anzeige) {
    Anzeige() = std::move(anzeige);
}

bool HatHilfeAnzeige() {
    return bool(Anzeige());
}

void ZeigeHilfe(int kontext) {
    if (Anzeige()) Anzeige()(kontext);
}

void HilfeAnbieten(QWidget* fenster, int kontext) {
    fenster->setProperty(kKontextEigenschaft, kontext);
    auto* knopf = Knopf(fenster, "B_Hilfe", kHilfe);
    knopf->setAutoDefault(false);
    knopf->setToolTip(QStringLiteral("F1"));
    knopf->setAccessibleName(Tr3(kHilfe));
    QObject::connect(knopf, &QPushButton::clicked, fenster, [kontext] { ZeigeHilfe(kontext); });
    KnopfEinsetzen(fenster, knopf);

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), fenster); // owned by fenster
    QObject::connect(f1, &QShortcut::activated, fenster, [kontext] { ZeigeHilfe(kontext); });
    fenster->setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    fenster->installEventFilter(new TTitelHilfe(fenster, kontext)); // owned by fenster
}

int HilfeKontext(const QWidget* fenster) {
    return fenster ? fenster->property(kKontextEigenschaft).toInt() : 0;
}

} // namespace torvi
