// Turning symbol descriptions into components.
#include "Symbol.h"

#include "elements/Kontakt.h"
#include "elements/Kreis.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "elements/Rechteck.h"

#include <cmath>
#include <stdexcept>

namespace torvi::bibo {

namespace {

// Pins are given in mm and the grid in tenths of a mm, so one page unit is a tenth of a mm: a pin
// at 2.5 mm lies at 25 units.
constexpr float kMm = 10; // page units per millimetre
// Pen width in page units, shared by every stroke, area and circle the component gets.
constexpr int32_t kStrich = 3;
// Height of the identifier and value labels in page units; Bauen also uses it to keep the
// identifier clear of the symbol's top edge.
constexpr int32_t kTextHoehe = 25;
// Contact labels get a fixed height in page units, while text parts give theirs in mm.
constexpr int32_t kKontaktHoehe = 15;

// Scales a point from mm to page units and shifts it by the component's origin: with ort (100,
// 200), P{2, -1.5} becomes (120, 185).
TPunkt Einheit(P p, TPunkt ort) {
    return {ort.x + p.x * kMm, ort.y + p.y * kMm};
}

// Moves t so that the centre of its bounds lands on ziel: bounds (0,0)-(40,20) and ziel (100,50)
// move it by (80,40).
void Mitte(TText& t, TPunkt ziel) {
    const TRechteckF b = t.GetBounds();
    t.MoveBy({ziel.x - (b.x1 + b.x2) / 2, ziel.y - (b.y1 + b.y2) / 2});
}

// A contact label beside its lead, off the wire: right of an upright lead, above a level one,
// outside a slanted one; nearer the pin than the body, so that it stays off the symbol.
void KontaktSetzen(TText& t, TPunkt pin, TPunkt koerper) {
    // kAnteil anchors the label 40 % of the way from pin to body; kAbstand is the gap in page
    // units between the lead and the label's near edge.
    constexpr float kAbstand = 3, kAnteil = 0.4f;
    const TRechteckF b = t.GetBounds();
    const float breite = b.x2 - b.x1, hoehe = b.y2 - b.y1;
    // E.g. pin (0,0) and body (0,50) give mitte (0,20); that lead is upright, so the centre moves
    // right by 3 + width/2, leaving the label's left edge 3 units off the wire.
    const TPunkt mitte{pin.x + (koerper.x - pin.x) * kAnteil,
                       pin.y + (koerper.y - pin.y) * kAnteil};
    TPunkt ziel = mitte; // the centre of the label
    // Exact float comparison: only a lead that is exactly vertical or horizontal takes one of the
    // first two branches, and any other lead is treated as slanted.
    if (pin.x == koerper.x)
        ziel.x += kAbstand + breite / 2;
    else if (pin.y == koerper.y)
        ziel.y -= kAbstand + hoehe / 2;
    else // off a slanted lead on the side of the pin, away from the body
        ziel = {mitte.x + (pin.x > koerper.x ? 1 : -1) * (kAbstand + breite / 2),
                mitte.y + (pin.y > koerper.y ? 1 : -1) * (kAbstand + hoehe / 2)};
    Mitte(t, ziel);
}

// Sets the text with t's own font at the given height, then parks it at the page origin so that
// the later Mitte or MoveBy calls start from a known position.
void Beschriften(TText& t, const QString& text, int32_t hoehe) {
    t.SetTextAndFont(text, t.Schrift, false, hoehe);
    t.PlaceAt({0, 0});
}

} // namespace

S::S(const char* bezeichner, const char* wert, const char* beschreibung)
    : bezeichner_(QString::fromUtf8(bezeichner)), wert_(QString::fromUtf8(wert)),
      beschreibung_(QString::fromUtf8(beschreibung)) {}

S& S::Linie(std::initializer_list<P> punkte) {
    return Linie(std::vector<P>(punkte));
}

S& S::Linie(std::vector<P> punkte) {
    teile_.push_back({TArt::Linie, std::move(punkte)});
    return *this;
}

S& S::Flaeche(std::initializer_list<P> punkte, bool gefuellt) {
    return Flaeche(std::vector<P>(punkte), gefuellt);
}

S& S::Flaeche(std::vector<P> punkte, bool gefuellt) {
    teile_.push_back({TArt::Flaeche, std::move(punkte), gefuellt});
    return *this;
}

S& S::Kasten(float x1, float y1, float x2, float y2, bool gefuellt) {
    return Flaeche({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, gefuellt);
}

S& S::Kreis(float cx, float cy, float r, bool gefuellt) {
    teile_.push_back({TArt::Kreis, {{cx, cy}}, gefuellt, r});
    return *this;
}

S& S::Bogen(float cx, float cy, float r, float a0, float a1) {
    std::vector<P> punkte;
    // One segment per 15 degrees, at least 4: 0 to 180 gives 12 segments and 13 points, 0 to 30
    // gives 4.
    const int n = std::max(4, int(std::fabs(a1 - a0) / 15));
    for (int i = 0; i <= n; ++i) {
        const double a = (a0 + (a1 - a0) * i / n) * kPi / 180;
        // Screen y grows downwards, so the sine is subtracted to make the angle run
        // counter-clockwise as seen.
        punkte.push_back({float(cx + r * std::cos(a)), float(cy - r * std::sin(a))});
    }
    return Linie(std::move(punkte));
}

S& S::Text(const char* text, float x, float y, float hoehe) {
    TTeil t{TArt::Text, {{x, y}}};
    t.text = QString::fromUtf8(text);
    t.hoehe = hoehe;
    teile_.push_back(std::move(t));
    return *this;
}

S& S::Pin(float x, float y, float bx, float by, const char* name) {
    // A pin whose lead point equals the pin gets no lead stroke, but it is still recorded as a pin
    // below.
    if (x != bx || y != by) teile_.push_back({TArt::Leitung, {{x, y}, {bx, by}}});
    // Only positions are kept here; Bauen checks each against the grid and takes the first one as
    // the component's origin.
    pins_.push_back({x, y});
    if (name) {
        // The lead is kept with the label: where the label goes depends on the lead's
        // direction, which turning the symbol changes.
        TTeil t{TArt::Kontakt, {{x, y}, {bx, by}}};
        t.text = QString::fromUtf8(name);
        teile_.push_back(std::move(t));
    }
    return *this;
}

S& S::Pfeil(float x, float y, float dx, float dy, float laenge) {
    // Dividing by the length of (dx, dy) keeps only its direction, so the head's size comes from
    // laenge alone.
    const float n = std::hypot(dx, dy);
    const float ux = dx / n, uy = dy / n;
    // The base sits laenge behind the tip and spreads 0.4 * laenge to each side: tip (0,0),
    // direction (1,0), laenge 1.5 give base corners (-1.5, 0.6) and (-1.5, -0.6).
    const float bx = x - ux * laenge, by = y - uy * laenge;
    const float qx = -uy * laenge * 0.4f, qy = ux * laenge * 0.4f;
    return Flaeche({{x, y}, {bx + qx, by + qy}, {bx - qx, by - qy}}, true);
}

S& S::Raster(int zehntelMm) {
    // Tenths of a mm equal page units, so this value is compared directly with the pins scaled by
    // kMm.
    raster_ = zehntelMm;
    return *this;
}

S& S::Lage(TLage l) {
    lage_ = l;
    return *this;
}

S& S::Fragen() {
    fragen_ = true;
    return *this;
}

S S::Gedreht() const {
    S s = *this;
    // (x, y) becomes (-y, x); with y pointing down, (1, 0) goes to (0, 1), a quarter turn
    // clockwise. Only points move, so texts keep their orientation and contact labels follow their
    // turned leads.
    auto drehe = [](P& p) { p = {-p.y, p.x}; };
    for (TTeil& t : s.teile_) {
        for (P& p : t.punkte) drehe(p);
    }
    for (P& p : s.pins_) drehe(p);
    // A turned symbol always puts identifier and value to the right, whatever Lage was set before.
    s.lage_ = TLage::Rechts;
    return s;
}

S S::Als(const char* bezeichner, const char* wert, const char* beschreibung) const {
    S s = *this;
    s.bezeichner_ = QString::fromUtf8(bezeichner);
    s.wert_ = QString::fromUtf8(wert);
    s.beschreibung_ = QString::fromUtf8(beschreibung);
    return s;
}

S S::Uebersetzt(int sprache) const {
    S s = *this;
    // The identifier stays; a description without translation is recorded by Uebersetzen, while an
    // unknown value is not.
    s.beschreibung_ = Uebersetzen(beschreibung_, sprache);
    s.wert_ = WertUebersetzen(wert_, sprache);
    return s;
}

P S::Groesse() const {
    float x1 = 1e9f, y1 = 1e9f, x2 = -1e9f, y2 = -1e9f;
    for (const TTeil& t : teile_)
        for (const P& p : t.punkte) {
            // The break skips every point of a contact label; text parts still count, but with
            // their centre point only.
            if (t.art == TArt::Kontakt) break; // a label, not a stroke
            // A circle widens the bounds by its radius on each side of its centre; every other
            // point counts as it is.
            const float r = t.art == TArt::Kreis ? t.r : 0;
            x1 = std::min(x1, p.x - r);
            y1 = std::min(y1, p.y - r);
            x2 = std::max(x2, p.x + r);
            y2 = std::max(y2, p.y + r);
        }
    return {x2 - x1, y2 - y1};
}

std::unique_ptr<TBauteil> S::Bauen(TPunkt ort) const {
    for (const P& p : pins_) {
        // Pins are checked relative to the local origin; ort is not part of the check.
        const float x = p.x * kMm, y = p.y * kMm;
        // E.g. grid 10 and a pin at 2.5 mm: 25 mod 10 = 5, so the build throws with the
        // description and the pin in mm, while 5 mm gives 50 mod 10 = 0 and passes. fabs makes
        // negative coordinates test alike, and 1e-3 absorbs float rounding.
        if (std::fmod(std::fabs(x), float(raster_)) > 1e-3f ||
            std::fmod(std::fabs(y), float(raster_)) > 1e-3f)
            throw std::runtime_error(QStringLiteral("%1: pin (%2, %3) off the grid")
                                         .arg(beschreibung_)
                                         .arg(p.x)
                                         .arg(p.y)
                                         .toStdString());
    }
    auto b = std::make_unique<TBauteil>();
    TElementHooks hooks;
    // Texts marked Bauteiltext show their Text as Anzeigetext whenever this hook runs; it is
    // connected before any part or label is added.
    hooks.textChanged = [](TElement& e) {
        auto& t = static_cast<TText&>(e);
        if (t.Bauteiltext) t.Anzeigetext = t.Text;
    };
    b->Connect(hooks);
    for (const TTeil& t : teile_) {
        switch (t.art) {
        case TArt::Leitung: {
            auto l = std::make_unique<TPolyline>();
            for (const P& p : t.punkte) l->Punkte.push_back(Einheit(p, ort));
            l->PenWidth = kStrich;
            b->Symbol->Add(std::move(l));
            break;
        }
        case TArt::Linie: {
            auto l = std::make_unique<TPolygon>();
            for (const P& p : t.punkte) l->Punkte.push_back(Einheit(p, ort));
            // Runs back over the inner points only, so A, B, C becomes the outline A, B, C, B,
            // doubled on itself instead of closed across, and two points stay A, B.
            for (size_t i = t.punkte.size() - 1; i-- > 1;)
                l->Punkte.push_back(Einheit(t.punkte[i], ort));
            l->PenWidth = kStrich;
            b->Symbol->Add(std::move(l));
            break;
        }
        case TArt::Flaeche: {
            auto f = std::make_unique<TPolygon>();
            for (const P& p : t.punkte) f->Punkte.push_back(Einheit(p, ort));
            f->PenWidth = kStrich;
            f->NoFill = !t.gefuellt;
            f->FillColor = 0;
            b->Symbol->Add(std::move(f));
            break;
        }
        case TArt::Kreis: {
            auto k = std::make_unique<TKreis>();
            const TPunkt m = Einheit(t.punkte[0], ort);
            const float r = t.r * kMm;
            k->BuildEllipse(m.x - r, m.y - r, m.x + r, m.y + r);
            k->PenWidth = kStrich;
            k->NoFill = !t.gefuellt;
            k->FillColor = 0;
            b->Symbol->Add(std::move(k));
            break;
        }
        case TArt::Text: {
            auto x = std::make_unique<TText>();
            // Text heights are given in mm and converted here: 2.5 mm becomes 25 units.
            Beschriften(*x, t.text, int32_t(std::lround(t.hoehe * kMm)));
            Mitte(*x, Einheit(t.punkte[0], ort));
            b->Symbol->Add(std::move(x));
            break;
        }
        case TArt::Kontakt: {
            auto k = std::make_unique<TKontakt>();
            k->KontaktName = t.text;
            Beschriften(*k, t.text, kKontaktHoehe);
            // Both lead ends are turned into page units first, so the label is placed against the
            // lead's actual direction.
            KontaktSetzen(*k, Einheit(t.punkte[0], ort), Einheit(t.punkte[1], ort));
            b->Symbol->Add(std::move(k));
            break;
        }
        }
    }
    b->Bezeichner = bezeichner_;
    b->AutoNum = true;
    b->Nachfragen = fragen_;
    b->Beschreibung = beschreibung_;
    b->SLText = beschreibung_;
    b->Raster = raster_;
    // Identifier and value beside the symbol's strokes.
    const TRechteckF g = b->Symbol->GetBounds();
    // g was taken from everything in Symbol before these labels are set; both labels sit at the
    // origin, so each MoveBy below sets their position relative to g.
    Beschriften(*b->BezeichnerText, bezeichner_, kTextHoehe);
    // An empty value is shown as "?".
    Beschriften(*b->WertText, wert_.isEmpty() ? QStringLiteral("?") : wert_, kTextHoehe);
    if (lage_ == TLage::Oben) {
        // Identifier one text height plus 10 units above the top edge, value 10 units below the
        // bottom edge, both flush with the left edge.
        b->BezeichnerText->MoveBy({g.x1, g.y1 - kTextHoehe - 10});
        b->WertText->MoveBy({g.x1, g.y2 + 10});
    } else {
        // Both labels start 10 units right of the right edge, the identifier ending 2 units above
        // the vertical middle and the value starting 2 units below it.
        const float mitte = (g.y1 + g.y2) / 2;
        b->BezeichnerText->MoveBy({g.x2 + 10, mitte - kTextHoehe - 2});
        b->WertText->MoveBy({g.x2 + 10, mitte + 2});
    }
    b->SetNummer(0);
    // The symbol's origin is its first pin (or the local origin without pins).
    const TPunkt ursprung = Einheit(pins_.empty() ? P{0, 0} : pins_.front(), ort);
    const TPunkt ref = b->GetRefPoint();
    // The stored offset leads from the component's reference point to that origin.
    b->UrsprungOffset = {ursprung.x - ref.x, ursprung.y - ref.y};
    return b;
}

} // namespace torvi::bibo
