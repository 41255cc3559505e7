// Standard library: integrated circuits, logic gates in IEC and ANSI shape. Pins on 2.5 mm.
#include "Symbol.h"

#include <string>

namespace torvi::bibo {

namespace {

// Grid value passed to Raster by every symbol this file builds.
constexpr int kIcRaster = 25;

// The "greater or equal" sign drawn as strokes (it is not in the stored code page).
void GroesserGleich(S& s, float x, float y) {
    // A chevron whose tip lies 1.4 right of its open ends, with a stroke at y + 0.9 below it. For
    // the OR gate, x 6.3 and y -2.5 give ends at (5.5, -3.5) and (5.5, -2.3), the tip at (6.9,
    // -2.9) and the stroke at y -1.6.
    s.Linie({{x - 0.8f, y - 1}, {x + 0.6f, y - 0.4f}, {x - 0.8f, y + 0.2f}});
    s.Linie({{x - 0.8f, y + 0.9f}, {x + 0.6f, y + 0.9f}});
}

S OpAmp(const char* wert, const char* text, bool komparator) {
    S s("U", wert, text);
    s.Flaeche({{2.5f, -7.5f}, {2.5f, 7.5f}, {15, 0}}, false);
    s.Pin(0, -2.5f, 2.5f, -2.5f, "-").Pin(0, 2.5f, 2.5f, 2.5f, "+").Pin(17.5f, 0, 15, 0, "OUT");
    // The supply leads end at y ±4.5 because that is where the triangle's edges lie at x 7.5. The
    // half height 7.5 shrinks by (7.5 - 2.5) / 12.5 = 0.4 of itself, and 7.5 · 0.6 = 4.5.
    s.Pin(7.5f, -7.5f, 7.5f, -4.5f, "V+").Pin(7.5f, 7.5f, 7.5f, 4.5f, "V-");
    s.Text("-", 4, -2.5f, 3).Text("+", 4, 2.5f, 3);
    // The comparator adds a small step stroke between x 5 and 8 inside the triangle.
    if (komparator) s.Linie({{5, 1}, {6.5f, 1}, {6.5f, -1}, {8, -1}});
    return s.Raster(kIcRaster);
}

// A box IC with named pins left and right from top to bottom, 2.5 mm apart, and one pin on
// top and bottom (supply) when named.
S Baustein(const char* wert, const char* text, std::vector<const char*> links,
           std::vector<const char*> rechts, const char* oben = nullptr,
           const char* unten = nullptr) {
    S s("U", wert, text);
    // The box height follows the longer side. The NE555, with four names on the left and two on
    // the right, gives n = 4 and h = 12.5. Its left pins sit at y 2.5 to 10 and its right pins at
    // 2.5 and 5.
    const size_t n = std::max(links.size(), rechts.size());
    const float h = 2.5f * float(n + 1);
    s.Kasten(2.5f, 0, 17.5f, h);
    for (size_t i = 0; i < links.size(); ++i)
        if (links[i]) s.Pin(0, 2.5f * float(i + 1), 2.5f, 2.5f * float(i + 1), links[i]);
    for (size_t i = 0; i < rechts.size(); ++i)
        if (rechts[i]) s.Pin(20, 2.5f * float(i + 1), 17.5f, 2.5f * float(i + 1), rechts[i]);
    // Supply pins sit at x 10, the middle of the box 2.5..17.5. The top pin is at (10, -2.5), and
    // the bottom one at (10, h + 2.5), which is 15 for the NE555.
    if (oben) s.Pin(10, -2.5f, 10, 0, oben);
    if (unten) s.Pin(10, h + 2.5f, 10, h, unten);
    s.Text(wert, 10, h / 2, 2);
    return s.Raster(kIcRaster);
}

S Regler(const char* wert, const char* text, const char* mitte) {
    S s("U", wert, text);
    s.Kasten(2.5f, -2.5f, 15, 2.5f).Text(wert, 8.75f, -0.5f, 2);
    // The third pin leaves the bottom edge at x 7.5. Callers name it GND for the fixed regulators
    // and ADJ for LM317.
    s.Pin(0, 0, 2.5f, 0, "IN").Pin(17.5f, 0, 15, 0, "OUT").Pin(7.5f, 5, 7.5f, 2.5f, mitte);
    return s.Raster(kIcRaster);
}

// An IEC gate: box 2.5..12.5, inputs at -2.5 and 2.5 (or 0 alone), output at 15.
S IecGatter(const char* wert, const char* text, const char* zeichen, int eingaenge, bool negiert) {
    S s("U", wert, text);
    s.Kasten(2.5f, -5, 12.5f, 5);
    // Any count other than 1 gives the two inputs A and B at y ±2.5, inside the box's -5..5.
    if (eingaenge == 1) {
        s.Pin(0, 0, 2.5f, 0, "A");
    } else {
        s.Pin(0, -2.5f, 2.5f, -2.5f, "A").Pin(0, 2.5f, 2.5f, 2.5f, "B");
    }
    // The negation circle of radius 0.75 around 13.25 spans 12.5 to 14, so it touches the box and
    // the Y lead starts at its right side.
    if (negiert) {
        s.Kreis(13.25f, 0, 0.75f).Pin(15, 0, 14, 0, "Y");
    } else {
        s.Pin(15, 0, 12.5f, 0, "Y");
    }
    // The >=1 sign is drawn as strokes by GroesserGleich with the digit placed after it at 8.3.
    // Every other non-empty sign is printed at 7.5.
    if (std::string(zeichen) == ">=1") {
        GroesserGleich(s, 6.3f, -2.5f);
        s.Text("1", 8.3f, -2.5f, 2.5f);
    } else if (*zeichen) {
        s.Text(zeichen, 7.5f, -2.5f, 2.5f);
    }
    return s.Raster(kIcRaster);
}

S& Blase(S& s, float x) {
    // The centre is 0.75 right of x, so the bubble's left edge touches x.
    s.Kreis(x + 0.75f, 0, 0.75f);
    return s;
}

S AnsiUnd(const char* wert, const char* text, bool negiert) {
    S s("U", wert, text);
    // Straight back at 2.5 with flat top and bottom to 7.5, closed by a half circle of radius 5
    // around (7.5, 0) that reaches x 12.5.
    s.Linie({{7.5f, 5}, {2.5f, 5}, {2.5f, -5}, {7.5f, -5}}).Bogen(7.5f, 0, 5, 90, -90);
    s.Pin(0, -2.5f, 2.5f, -2.5f, "A").Pin(0, 2.5f, 2.5f, 2.5f, "B");
    if (negiert) {
        // Blase at 12.5 covers 12.5..14, so the Y lead begins at 14. Without the bubble, the lead
        // meets the arc at 12.5.
        Blase(s, 12.5f).Pin(15, 0, 14, 0, "Y");
    } else {
        s.Pin(15, 0, 12.5f, 0, "Y");
    }
    return s.Raster(kIcRaster);
}

S AnsiOder(const char* wert, const char* text, bool negiert, bool exklusiv) {
    S s("U", wert, text);
    // Concave back: radius 7.8 around (-4, 0) between ±40°. Its ends land near (2, ±5), since 7.8
    // · cos 40° ≈ 5.98 and 7.8 · sin 40° ≈ 5.01, which is where the side arcs start. At y ±2.5 the
    // back lies at x -4 + √(7.8² - 2.5²) ≈ 3.39, hence the inputs' 3.4.
    s.Bogen(-4, 0, 7.8f, 40, -40);
    // Each side arc has radius 12.5 around (2, ±7.5) and ends at the tip (12, 0). Because 10² +
    // 7.5² = 12.5², the end angle is 36.87°, whose cosine is 0.8.
    s.Bogen(2, 7.5f, 12.5f, 90, 36.87f).Bogen(2, -7.5f, 12.5f, -90, -36.87f);
    // The exclusive OR adds a copy of the back shifted 1.2 to the left.
    if (exklusiv) s.Bogen(-5.2f, 0, 7.8f, 40, -40);
    // The inputs reach the curved back.
    s.Pin(0, -2.5f, 3.4f, -2.5f, "A").Pin(0, 2.5f, 3.4f, 2.5f, "B");
    // The bubble around 12.75 spans 12 to 13.5, starting at the tip, so the Y lead ends at 13.5.
    // Without it, the lead ends at the tip x 12.
    if (negiert) {
        s.Kreis(12.75f, 0, 0.75f).Pin(15, 0, 13.5f, 0, "Y");
    } else {
        s.Pin(15, 0, 12, 0, "Y");
    }
    return s.Raster(kIcRaster);
}

S AnsiNicht(const char* wert, const char* text, bool negiert) {
    S s("U", wert, text);
    s.Flaeche({{2.5f, -4}, {2.5f, 4}, {10.5f, 0}}, false).Pin(0, 0, 2.5f, 0, "A");
    // The bubble around 11.25 spans 10.5 to 12, from the triangle's tip, so the Y lead ends at 12.
    if (negiert) {
        s.Kreis(11.25f, 0, 0.75f).Pin(15, 0, 12, 0, "Y");
    } else {
        s.Pin(15, 0, 10.5f, 0, "Y");
    }
    return s.Raster(kIcRaster);
}

} // namespace

// Builds three pages: general ICs, IEC gates and ANSI gates. Both gate pages use the same type
// numbers, so either shape can be picked for one part.
std::vector<TSeite> LogikSeiten() {
    std::vector<TSeite> seiten;
    TSeite ic{"IC.LIB", "Integrierte Schaltungen", {}};
    ic.symbole.push_back(OpAmp("TL071", "Operationsverstärker", false));
    ic.symbole.push_back(OpAmp("LM393", "Komparator", true));
    ic.symbole.push_back(
        Baustein("NE555", "Timer 555", {"TR", "TH", "CV", "R"}, {"Q", "DIS"}, "VCC", "GND"));
    ic.symbole.push_back(Regler("7805", "Spannungsregler 7805", "GND"));
    ic.symbole.push_back(Regler("7905", "Spannungsregler 7905", "GND"));
    ic.symbole.push_back(Regler("LM317", "Spannungsregler einstellbar", "ADJ"));
    ic.symbole.push_back(
        Baustein("DIP8", "IC 8-polig", {"1", "2", "3", "4"}, {"8", "7", "6", "5"}));
    // The right-hand lists run from the highest number down, so each pin sits opposite its partner
    // across the box.
    ic.symbole.push_back(Baustein("DIP14", "IC 14-polig", {"1", "2", "3", "4", "5", "6", "7"},
                                  {"14", "13", "12", "11", "10", "9", "8"}));
    ic.symbole.push_back(Baustein("DIP16", "IC 16-polig", {"1", "2", "3", "4", "5", "6", "7", "8"},
                                  {"16", "15", "14", "13", "12", "11", "10", "9"}));
    ic.symbole.push_back(Baustein("ATtiny85", "Mikrocontroller 8-polig",
                                  {"PB5", "PB3", "PB4", "GND"}, {"VCC", "PB2", "PB1", "PB0"}));
    ic.symbole.push_back(Baustein("MAX232", "Pegelwandler RS232",
                                  {"T1IN", "T2IN", "R1OUT", "R2OUT"},
                                  {"T1OUT", "T2OUT", "R1IN", "R2IN"}, "VCC", "GND"));
    seiten.push_back(std::move(ic));

    TSeite iec{"LOGIKIEC.LIB", "Logik IEC", {}};
    iec.symbole.push_back(IecGatter("7408", "UND", "&", 2, false));
    iec.symbole.push_back(IecGatter("7400", "NAND", "&", 2, true));
    iec.symbole.push_back(IecGatter("7432", "ODER", ">=1", 2, false));
    iec.symbole.push_back(IecGatter("7402", "NOR", ">=1", 2, true));
    iec.symbole.push_back(IecGatter("7486", "XOR", "=1", 2, false));
    iec.symbole.push_back(IecGatter("74266", "XNOR", "=1", 2, true));
    iec.symbole.push_back(IecGatter("7404", "NICHT", "1", 1, true));
    iec.symbole.push_back(IecGatter("7407", "Treiber", "1", 1, false));
    {
        // Built with an empty sign, so IecGatter prints no text. The hysteresis mark is then drawn
        // as two stepped strokes inside the box.
        S s = IecGatter("7414", "Schmitt-Trigger-Inverter", "", 1, true);
        s.Linie({{5, -1}, {8, -1}, {8, -4}, {9, -4}}).Linie({{6, -1}, {6, -4}, {10, -4}});
        iec.symbole.push_back(s);
    }
    {
        S s("U", "7474", "D-Flipflop");
        // A taller box, 2.5..12.5 both ways, so D and Q sit at y 2.5 and the clock and /Q at y 10.
        s.Kasten(2.5f, 0, 12.5f, 12.5f);
        s.Pin(0, 2.5f, 2.5f, 2.5f, "D").Pin(0, 10, 2.5f, 10, "C");
        s.Linie({{2.5f, 9}, {3.8f, 10}, {2.5f, 11}});
        // /Q gets the same bubble as a negated gate output, spanning 12.5..14, with its lead
        // starting at 14.
        s.Pin(15, 2.5f, 12.5f, 2.5f, "Q").Kreis(13.25f, 10, 0.75f).Pin(15, 10, 14, 10, "/Q");
        s.Text("D", 4.5f, 2.5f, 2).Text("Q", 10.5f, 2.5f, 2).Text("Q", 10.5f, 10, 2);
        // A bar over the second Q label marks that output as inverted.
        s.Linie({{9.8f, 8.4f}, {11.2f, 8.4f}});
        iec.symbole.push_back(s.Raster(kIcRaster));
    }
    seiten.push_back(std::move(iec));

    TSeite ansi{"LOGIKANSI.LIB", "Logik ANSI", {}};
    ansi.symbole.push_back(AnsiUnd("7408", "AND", false));
    ansi.symbole.push_back(AnsiUnd("7400", "NAND", true));
    ansi.symbole.push_back(AnsiOder("7432", "OR", false, false));
    ansi.symbole.push_back(AnsiOder("7402", "NOR", true, false));
    ansi.symbole.push_back(AnsiOder("7486", "XOR", false, true));
    ansi.symbole.push_back(AnsiOder("74266", "XNOR", true, true));
    ansi.symbole.push_back(AnsiNicht("7404", "NOT", true));
    ansi.symbole.push_back(AnsiNicht("7407", "Buffer", false));
    seiten.push_back(std::move(ansi));
    return seiten;
}

} // namespace torvi::bibo
