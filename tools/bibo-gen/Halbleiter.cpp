// Standard library: diodes, thyristors and transistors.
#include "Symbol.h"

namespace torvi::bibo {

namespace {

// A diode from pin A at 0 to pin K at 10: triangle 3.5..6.5, bar at 6.5.
S Diode(const char* wert, const char* text, bool balken = true) {
    // The body spans x 3.5 to 6.5, so each lead is 3.5 long and stops at the triangle's base or at
    // the bar. Every caller that adds marks to a diode draws against these two x values.
    S s("D", wert, text);
    s.Pin(0, 0, 3.5f, 0, "A").Pin(10, 0, 6.5f, 0, "K");
    // The triangle's tip at (6.5, 0) lies on the bar's x, and the axis line joins the two lead
    // ends through the body.
    s.Flaeche({{3.5f, -2}, {3.5f, 2}, {6.5f, 0}}, false).Linie({{3.5f, 0}, {6.5f, 0}});
    // Callers pass balken = false when they draw their own shaped bar at x 6.5, as the Z and
    // Schottky entries do.
    if (balken) s.Linie({{6.5f, -2}, {6.5f, 2}});
    return s.Lage(TLage::Oben);
}

// Draws two light arrows 2 apart in x, each a 2-by-2 diagonal. With hinaus the head sits at the
// far end, pointing away from (x + d, y); otherwise the line runs back and the head sits at (x +
// d, y). For x = 4, y = -2.5 the outgoing strokes run from (4, -2.5) to (6, -4.5) and from (6,
// -2.5) to (8, -4.5).
S& Licht(S& s, float x, float y, bool hinaus) {
    for (float d : {0.f, 2.f}) {
        if (hinaus) {
            s.Linie({{x + d, y}, {x + d + 2, y - 2}}).Pfeil(x + d + 2, y - 2, 1, -1);
        } else {
            s.Linie({{x + d + 2, y - 2}, {x + d, y}}).Pfeil(x + d, y, -1, 1);
        }
    }
    return s;
}

// A bipolar transistor: base B at (0, 0), collector C at (7, -7), emitter E at (7, 7).
S Bipolar(const char* wert, const char* text, bool npn) {
    S s("Q", wert, text);
    // Collector and emitter leads stop at y ±4, where the diagonal strokes from the base bar at x
    // 4 (y ±1.5) end.
    s.Pin(0, 0, 4, 0, "B").Pin(7, -7, 7, -4, "C").Pin(7, 7, 7, 4, "E");
    s.Kasten(3.7f, -3, 4.3f, 3, true);
    s.Linie({{7, -4}, {4, -1.5f}}).Linie({{4, 1.5f}, {7, 4}});
    // The npn head sits on the emitter end (7, 4) with direction (3, 2.5), exactly the vector from
    // (4, 1.5) to (7, 4), so it points out along the stroke. The pnp head sits near the bar with
    // the reversed vector.
    if (npn)
        s.Pfeil(7, 4, 3, 2.5f);
    else
        s.Pfeil(4.3f, 1.75f, -3, -2.5f);
    s.Kreis(5.5f, 0, 4.8f);
    return s;
}

// A field-effect transistor: gate G at (0, 3), drain D at (7, -7), source S at (7, 7).
S Mosfet(const char* wert, const char* text, bool nKanal, bool anreicherung) {
    S s("Q", wert, text);
    s.Pin(0, 3, 3, 3, "G").Linie({{3, 3}, {3, -3}});
    if (anreicherung) {
        // Enhancement type: three dashes of 1.6 starting at -3, -0.8 and 1.4 leave gaps of 0.6 and
        // end at 3.0, the same extent as the solid depletion line.
        for (float y : {-3.f, -0.8f, 1.4f}) s.Linie({{4, y}, {4, y + 1.6f}});
    } else {
        s.Linie({{4, -3}, {4, 3}});
    }
    s.Pin(7, -7, 7, -2.2f, "D").Linie({{7, -2.2f}, {4, -2.2f}});
    s.Pin(7, 7, 7, 2.2f, "S").Linie({{7, 2.2f}, {4, 2.2f}});
    // Joins the middle of the channel to the source lead; the type arrow sits on this line.
    s.Linie({{4, 0}, {7, 0}, {7, 2.2f}});
    // The n-channel head at x 4.2 points left onto the channel; the p-channel head at 6.2 points
    // right, away from it.
    if (nKanal)
        s.Pfeil(4.2f, 0, -1, 0);
    else
        s.Pfeil(6.2f, 0, 1, 0);
    s.Kreis(5, 0, 5);
    return s;
}

S Jfet(const char* wert, const char* text, bool nKanal) {
    S s("Q", wert, text);
    // The gate lead runs at y 2 straight to the bar at x 4, with no gap as in Mosfet. Drain and
    // source join the bar's right edge 4.4 at y ±2.
    s.Pin(0, 2, 4, 2, "G").Kasten(3.8f, -3, 4.4f, 3, true);
    s.Pin(7, -7, 7, -2, "D").Linie({{7, -2}, {4.4f, -2}});
    s.Pin(7, 7, 7, 2, "S").Linie({{7, 2}, {4.4f, 2}});
    if (nKanal)
        s.Pfeil(3.6f, 2, 1, 0);
    else
        s.Pfeil(1.5f, 2, -1, 0);
    s.Kreis(5, 0, 5);
    return s;
}

} // namespace

// Builds the diode page and then the transistor page. Within a page, symbols keep their push_back
// order.
std::vector<TSeite> HalbleiterSeiten() {
    std::vector<TSeite> seiten;
    TSeite d{"DIODEN.LIB", "Dioden", {}};
    d.symbole.push_back(Diode("1N4148", "Diode"));
    d.symbole.push_back(Diode("1N4007", "Gleichrichterdiode senkrecht").Gedreht());
    // The Z diode draws its own bar with hooks at both ends, so Diode is asked to omit the plain
    // one.
    d.symbole.push_back(
        Diode("5V1", "Z-Diode", false).Linie({{7.3f, -2.5f}, {6.5f, -2}, {6.5f, 2}, {5.7f, 2.5f}}));
    d.symbole.push_back(
        Diode("BAT54", "Schottky-Diode", false)
            .Linie({{7.3f, -1.3f}, {7.3f, -2}, {6.5f, -2}, {6.5f, 2}, {5.7f, 2}, {5.7f, 1.3f}}));
    {
        S s = Diode("rot", "Leuchtdiode LED");
        Licht(s, 4, -2.5f, true);
        d.symbole.push_back(s);
    }
    {
        S s = Diode("grün", "LED senkrecht");
        Licht(s, 4, -2.5f, true);
        d.symbole.push_back(s.Gedreht());
    }
    {
        S s = Diode("BPW34", "Fotodiode");
        Licht(s, 4, -2.5f, false);
        d.symbole.push_back(s);
    }
    d.symbole.push_back(Diode("BB910", "Kapazitätsdiode").Linie({{7.3f, -2}, {7.3f, 2}}));
    {
        // The two triangles point towards each other and meet at x 5 under one bent bar. Because
        // neither end is anode or cathode, the pins are numbered.
        S s("D", "P6KE", "Suppressordiode bidirektional");
        s.Pin(0, 0, 3, 0, "1").Pin(10, 0, 7, 0, "2");
        s.Flaeche({{3, -2}, {3, 2}, {5, 0}}, false).Flaeche({{7, -2}, {7, 2}, {5, 0}}, false);
        s.Linie({{5.8f, -2.5f}, {5, -2}, {5, 2}, {4.2f, 2.5f}}).Linie({{3, 0}, {7, 0}});
        d.symbole.push_back(s.Lage(TLage::Oben));
    }
    {
        S s("D", "DB3", "Diac");
        s.Pin(0, 0, 5, 0, "1").Pin(10, 0, 5, 0, "2");
        s.Linie({{4, -3}, {4, 3}}).Linie({{6, -3}, {6, 3}});
        s.Flaeche({{4, -3}, {4, -0.5f}, {6, -1.75f}}, false)
            .Flaeche({{6, 0.5f}, {6, 3}, {4, 1.75f}}, false);
        d.symbole.push_back(s.Lage(TLage::Oben));
    }
    {
        S s = Diode("TIC106", "Thyristor");
        // The gate is added to a finished diode: its lead ends at (6.5, 1.2), just past the bar.
        // Als then passes Q where Diode set D.
        s.Pin(9, 4, 6.5f, 1.2f, "G");
        d.symbole.push_back(s.Als("Q", "TIC106", "Thyristor"));
    }
    {
        S s("Q", "BT136", "Triac");
        s.Pin(0, 0, 4, 0, "A1").Pin(10, 0, 6, 0, "A2");
        s.Linie({{4, -3}, {4, 3}}).Linie({{6, -3}, {6, 3}});
        s.Flaeche({{4, -3}, {4, -0.5f}, {6, -1.75f}}, false)
            .Flaeche({{6, 0.5f}, {6, 3}, {4, 1.75f}}, false);
        // The triac reuses the diac's bars and triangles and adds a gate whose lead ends at (6,
        // 2), on the right bar's lower part.
        s.Pin(8, 5, 6, 2, "G");
        d.symbole.push_back(s.Lage(TLage::Oben));
    }
    {
        S s("D", "B40C1500", "Brückengleichrichter");
        s.Kasten(3, -6, 13, 6);
        s.Flaeche({{6.5f, -1.5f}, {6.5f, 1.5f}, {9, 0}}, false).Linie({{9, -1.5f}, {9, 1.5f}});
        s.Linie({{5, 0}, {11, 0}});
        s.Pin(0, -3, 3, -3, "~1")
            .Pin(0, 3, 3, 3, "~2")
            .Pin(16, -3, 13, -3, "+")
            .Pin(16, 3, 13, 3, "-");
        d.symbole.push_back(s);
    }
    seiten.push_back(std::move(d));

    TSeite t{"TRANSIST.LIB", "Transistoren", {}};
    t.symbole.push_back(Bipolar("BC547", "Transistor NPN", true));
    t.symbole.push_back(Bipolar("BC557", "Transistor PNP", false));
    {
        S s = Bipolar("BC517", "Darlington NPN", true);
        // The Darlington is the NPN symbol plus a second bar from x 1.7 to 2.2 on the base lead.
        s.Kasten(1.7f, -2, 2.2f, 2, true);
        t.symbole.push_back(s);
    }
    t.symbole.push_back(Mosfet("IRF540", "MOSFET N-Kanal", true, true));
    t.symbole.push_back(Mosfet("IRF9540", "MOSFET P-Kanal", false, true));
    t.symbole.push_back(Mosfet("BF998", "MOSFET N Verarmung", true, false));
    t.symbole.push_back(Jfet("BF245", "JFET N-Kanal", true));
    t.symbole.push_back(Jfet("J176", "JFET P-Kanal", false));
    {
        S s("Q", "IRG4", "IGBT");
        s.Pin(0, 3, 3, 3, "G").Linie({{3, 3}, {3, -3}}).Kasten(3.8f, -3, 4.4f, 3, true);
        s.Pin(7, -7, 7, -4, "C").Linie({{7, -4}, {4.4f, -1.5f}});
        s.Pin(7, 7, 7, 4, "E").Linie({{4.4f, 1.5f}, {7, 4}}).Pfeil(7, 4, 3, 2.5f);
        s.Kreis(5, 0, 5);
        t.symbole.push_back(s);
    }
    {
        S s("Q", "BPW40", "Fototransistor");
        // There is no base pin. The base is driven by two incoming light arrows from the left,
        // with heads at (2, -1) and (2, 2).
        s.Pin(7, -7, 7, -4, "C").Pin(7, 7, 7, 4, "E");
        s.Kasten(3.7f, -3, 4.3f, 3, true);
        s.Linie({{7, -4}, {4, -1.5f}}).Linie({{4, 1.5f}, {7, 4}}).Pfeil(7, 4, 3, 2.5f);
        s.Kreis(5.5f, 0, 4.8f);
        s.Linie({{-1, -4}, {2, -1}}).Pfeil(2, -1, 1, 1).Linie({{-1, -1}, {2, 2}}).Pfeil(2, 2, 1, 1);
        t.symbole.push_back(s);
    }
    {
        S s("U", "PC817", "Optokoppler");
        s.Kasten(3, -6, 17, 6);
        // LED side: pins 1 and 2 at y ±4 are joined by a loop through x 6, where the triangle and
        // its bar sit inside the box 3..17.
        s.Pin(0, -4, 3, -4, "1").Pin(0, 4, 3, 4, "2").Linie({{3, -4}, {6, -4}, {6, 4}, {3, 4}});
        s.Flaeche({{4.5f, -1}, {7.5f, -1}, {6, 1}}, false).Linie({{4.5f, 1}, {7.5f, 1}});
        s.Linie({{8, -0.5f}, {10, -0.5f}})
            .Pfeil(10.5f, -0.5f, 1, 0)
            .Linie({{8, 0.8f}, {10, 0.8f}})
            .Pfeil(10.5f, 0.8f, 1, 0);
        s.Kasten(11.7f, -2, 12.2f, 2, true);
        s.Pin(20, -4, 17, -4, "4").Linie({{17, -4}, {14, -4}, {12.2f, -1}});
        // The emitter head at (14, 4) has direction (1.8, 3), the vector from the bar end (12.2,
        // 1), so it points along the stroke.
        s.Pin(20, 4, 17, 4, "3").Linie({{17, 4}, {14, 4}, {12.2f, 1}}).Pfeil(14, 4, 1.8f, 3);
        t.symbole.push_back(s);
    }
    seiten.push_back(std::move(t));
    return seiten;
}

} // namespace torvi::bibo
