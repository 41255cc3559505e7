// Named buttons and the button row of the dialogs.
#include "dialogs/DialogBausteine.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace torvi {

QPushButton* Knopf(QWidget* parent, const char* name, const TText3& text) {
    auto* k = Benannt<QPushButton>(parent, name);
    k->setText(Tr3(text));
    return k;
}

QBoxLayout* KnopfZeile(std::initializer_list<QPushButton*> rechts,
                       std::initializer_list<QPushButton*> links) {
    auto* zeile = new QHBoxLayout;                      // owned by the layout it is added to
    zeile->setObjectName(QStringLiteral("Knopfzeile")); // where the help button goes
    for (QPushButton* k : links) zeile->addWidget(k);
    zeile->addStretch(1);
    for (QPushButton* k : rechts) zeile->addWidget(k);
    return zeile;
}

} // namespace torvi
