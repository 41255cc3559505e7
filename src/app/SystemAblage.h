// TSystemAblage: the page editors' clipboard on the system clipboard. Copying puts our element
// list under a type of our own, and a picture (PNG and others) and an SVG of the elements for
// other programs; pasting takes our list, else text, else a picture.
#pragma once

#include "editor/Zwischenablage.h"

namespace torvi {

class TSystemAblage : public TZwischenablage {
public:
    bool ElementeSetzen(const QByteArray& elementListe) override;
    TAblageInhalt Lesen() const override;
    bool HatInhalt() const override;
};

} // namespace torvi
