// A compact way to write library symbols as code: strokes, areas, boxes, circles, texts and
// pins in millimetres around a local origin, turned into a TBauteil with identifier, value
// and description. Pins must lie on the symbol's grid; a pin off the grid stops the build.
#pragma once

#include "elements/Bauteil.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace torvi::bibo {

struct P {
    float x, y;
};

// Where identifier and value go: right of the symbol, or above and below it.
enum class TLage { Rechts, Oben };

class S {
public:
    S(const char* bezeichner, const char* wert, const char* beschreibung);

    // An open stroke; drawn as a closed outline run there and back, so that its ends are no
    // connection points (only pins are).
    S& Linie(std::initializer_list<P> punkte);
    S& Linie(std::vector<P> punkte);
    // A closed outline, filled black or empty; no connection points.
    S& Flaeche(std::initializer_list<P> punkte, bool gefuellt = true);
    S& Flaeche(std::vector<P> punkte, bool gefuellt);
    S& Kasten(float x1, float y1, float x2, float y2, bool gefuellt = false);
    S& Kreis(float cx, float cy, float r, bool gefuellt = false);
    // An arc as a stroke, degrees counter-clockwise on screen from a0 to a1.
    S& Bogen(float cx, float cy, float r, float a0, float a1);
    // A text centred on (x, y), height in mm.
    S& Text(const char* text, float x, float y, float hoehe = 2.5f);
    // A pin at (x, y) with its lead to (bx, by); with a name, a contact label beside it.
    S& Pin(float x, float y, float bx, float by, const char* name = nullptr);
    // An arrow head at (x, y) pointing along (dx, dy).
    S& Pfeil(float x, float y, float dx, float dy, float laenge = 1.5f);
    S& Raster(int zehntelMm);
    S& Lage(TLage l);
    S& Fragen();

    // The same symbol turned a quarter clockwise (texts stay upright).
    S Gedreht() const;
    // The same with another identifier, value and description.
    S Als(const char* bezeichner, const char* wert, const char* beschreibung) const;

    // The same with description and value in another language (0 German, 1 English,
    // 2 French).
    S Uebersetzt(int sprache) const;

    // The component with its local origin at `ort` (page units, on the grid).
    std::unique_ptr<TBauteil> Bauen(TPunkt ort) const;
    // Width and height in mm (of the strokes, without texts).
    P Groesse() const;
    const QString& Beschreibung() const { return beschreibung_; }

private:
    enum class TArt { Leitung, Linie, Flaeche, Kreis, Text, Kontakt };
    struct TTeil {
        TTeil(TArt a, std::vector<P> p, bool g = false, float rr = 0)
            : art(a), punkte(std::move(p)), gefuellt(g), r(rr) {}
        TArt art;
        std::vector<P> punkte;
        bool gefuellt = false;
        float r = 0;
        QString text;
        float hoehe = 0;
    };
    QString bezeichner_, wert_, beschreibung_;
    std::vector<TTeil> teile_;
    std::vector<P> pins_;
    int raster_ = 10;
    TLage lage_ = TLage::Rechts;
    bool fragen_ = false;
};

// One library page: a name and its components, laid out in rows on the page.
struct TSeite {
    const char* datei;
    const char* name;
    std::vector<S> symbole;
};

// Page names and captions in `sprache`, from their German text. One without a translation
// stays German and is remembered: the build stops on it, so that no German caption ends up in
// another language's library.
QString Uebersetzen(const QString& deutsch, int sprache);
// The German texts asked for so far that have no translation.
QStringList FehlendeUebersetzungen();
// A value in `sprache`: the few values that are words are translated, part numbers and
// quantities stay as they are.
QString WertUebersetzen(const QString& wert, int sprache);

std::vector<TSeite> PassivSeiten();
std::vector<TSeite> HalbleiterSeiten();
std::vector<TSeite> LogikSeiten();
std::vector<TSeite> SonstigeSeiten();

} // namespace torvi::bibo
