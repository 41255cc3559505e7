// Elements placed with one click: a text label (after the text dialog), a solder dot (at the
// cross-hair) and a picture (after the file choice).
#pragma once

#include "editor/werkzeuge/ZeichenWerkzeug.h"

namespace torvi {

class TPlatzierWerkzeug : public TZeichenWerkzeug {
public:
    explicit TPlatzierWerkzeug(TWerkzeug w);

    void Druecken(TEditor& e, const TZeigerEreignis& z) override;
    void Bewegen(TEditor& e, const TZeigerEreignis& z) override;
    void Abbrechen(TEditor& e) override;

private:
    void Text(TEditor& e, TPunkt p);
    void Loetpunkt(TEditor& e, const TZeigerEreignis& z);
    void Bild(TEditor& e, TPunkt p);
    void Behalten(TEditor& e, TElement& neu);

    TWerkzeug werkzeug_;
};

} // namespace torvi
