// TZwischenablage: the clipboard as the page editor sees it. The main window implements it on
// the system clipboard (our element list under a type of our own, and pictures of it for
// other programs); tests and the command-line tool use the one in memory.
#pragma once

#include "elements/Element.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <optional>

namespace torvi {

// Our own format: an element list record of the copied elements, nothing more.
inline constexpr char kAblageFormatName[] = "CF_TORVI";
inline constexpr char kAblageMimeTyp[] = "application/x-cf-torvi";

// A pasted element list holds at most this many elements; anything larger is not ours.
constexpr int32_t kMaxAblageElemente = 1'000'000;

// What the clipboard offers, each when present.
struct TAblageInhalt {
    std::optional<QByteArray> Elemente;
    std::optional<QString> Text;
    QImage Bild;
};

class TZwischenablage {
public:
    virtual ~TZwischenablage() = default;
    // Puts an element list record of copied elements there; false when the clipboard could
    // not be taken (it then keeps what it held).
    virtual bool ElementeSetzen(const QByteArray& elementListe) = 0;
    virtual TAblageInhalt Lesen() const = 0;
    // Our format, text or a picture is there: paste is offered.
    virtual bool HatInhalt() const = 0;
};

// The clipboard of tests and of programs without a window.
class TSpeicherAblage : public TZwischenablage {
public:
    TAblageInhalt Inhalt;
    bool ElementeSetzen(const QByteArray& elementListe) override {
        Inhalt = {};
        Inhalt.Elemente = elementListe;
        return true;
    }
    TAblageInhalt Lesen() const override { return Inhalt; }
    bool HatInhalt() const override {
        return Inhalt.Elemente || Inhalt.Text || !Inhalt.Bild.isNull();
    }
};

// The lines of a pasted text: cut at CR LF, CR or LF; a last piece only when not empty.
QStringList AblageZeilen(const QString& text);

// Reads an element list record from the clipboard into `out`, whole or not at all: false
// (and `out` untouched) for a record that is damaged, shorter than one element, or holds more
// than kMaxAblageElemente.
bool AblageElementeLesen(const QByteArray& daten, TElementList& out, const TElementHooks& hooks);

} // namespace torvi
