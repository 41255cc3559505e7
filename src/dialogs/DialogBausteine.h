// Small builders the dialogs share: named controls with a caption in the current language and
// the row of buttons at the bottom.
#pragma once

#include "text/Sprache.h"

#include <initializer_list>

class QBoxLayout;
class QPushButton;
class QWidget;

namespace torvi {

// A control of type W, child of parent, with its object name (how callers and tests find it).
template <class W> W* Benannt(QWidget* parent, const char* name) {
    auto* w = new W(parent); // owned by parent
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QPushButton* Knopf(QWidget* parent, const char* name, const TText3& text);
// One row of buttons: links at the left edge, rechts at the right edge.
QBoxLayout* KnopfZeile(std::initializer_list<QPushButton*> rechts,
                       std::initializer_list<QPushButton*> links = {});

} // namespace torvi
