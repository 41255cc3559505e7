// Scripted answers for the drawing tools' dialogs: what the user would type, and a record of
// what was asked. An unscripted dialog is cancelled.
#pragma once

#include "editor/ZeichenDialoge.h"

#include <optional>
#include <vector>

namespace torvi::test {

class TSkriptZeichenDialoge : public TZeichenDialoge {
public:
    std::optional<TTextEingabe> text;
    std::optional<TTextRahmenEingabe> rahmen;
    std::optional<QString> bild;
    TSpezialform form;
    // The answer of the special-shape dialog when its tool is chosen.
    bool spezialformWaehlen = true;
    // What the text dialog was shown with; the messages given.
    std::vector<TTextEingabe> textGezeigt;
    std::vector<QString> meldungen;

    bool TextEingeben(TTextEingabe& e) override {
        textGezeigt.push_back(e);
        if (!text) return false;
        e = *text;
        return true;
    }
    bool TextRahmenEingeben(TTextRahmenEingabe& e) override {
        if (!rahmen) return false;
        e = *rahmen;
        return true;
    }
    std::optional<QString> BildWaehlen() override { return bild; }
    TSpezialform Spezialform() override { return form; }
    bool SpezialformWaehlen() override { return spezialformWaehlen; }
    void Meldung(const QString& t) override { meldungen.push_back(t); }
};

} // namespace torvi::test
