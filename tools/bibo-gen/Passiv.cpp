// Standard library: resistors, capacitors, inductors and transformers.
#include "Symbol.h"

namespace torvi::bibo {

namespace {

// Two pins on the x axis at 0 and `laenge`, leads to `a` from each end, marked 1 and 2 (or
// as given: + and - where polarised).
S Zweipol(const char* bez, const char* wert, const char* text, float laenge, float a,
          const char* links = "1", const char* rechts = "2") {
    S s(bez, wert, text);
    // Leads end `a` in from each end, so a body drawn between a and laenge - a joins both. For a
    // resistor, laenge 16 and a 3 give 3 and 13.
    s.Pin(0, 0, a, 0, links).Pin(laenge, 0, laenge - a, 0, rechts);
    return s;
}

S Widerstand(const char* wert = "10k", const char* text = "Widerstand") {
    // The box 3..13 by ±1.5 fills exactly the gap left by the leads.
    return Zweipol("R", wert, text, 16, 3).Kasten(3, -1.5f, 13, 1.5f).Lage(TLage::Oben);
}

// The arrow across a body that marks an adjustable part.
S& Einstellbar(S& s, float x1, float y1, float x2, float y2) {
    // The head is given the segment's own vector as its direction, so it points along the stroke
    // at (x2, y2). For the adjustable resistor that vector is (10, -6), from (3, 3) to (13, -3).
    s.Linie({{x1, y1}, {x2, y2}}).Pfeil(x2, y2, x2 - x1, y2 - y1);
    return s;
}

// A body with a slanted line and a kink: the non-linear resistors.
S& Nichtlinear(S& s, const char* zeichen) {
    // A flat foot from x 2 to 4 at y 3, then the slant up to (14, -3), reaching past both ends of
    // the resistor box 3..13.
    s.Linie({{2, 3}, {4, 3}, {14, -3}});
    // A null sign draws no text; every caller here passes one, placed at (4, -3) above the box's
    // left end.
    if (zeichen) s.Text(zeichen, 4, -3, 2);
    return s;
}

S Kondensator(const char* wert, const char* text) {
    // Plates at 4.5 and 5.5, 6 high, fill exactly the gap of 1 between the lead ends.
    return Zweipol("C", wert, text, 10, 4.5f)
        .Linie({{4.5f, -3}, {4.5f, 3}})
        .Linie({{5.5f, -3}, {5.5f, 3}});
}

S Elko(const char* wert, const char* text) {
    // The pins are named + and -. The negative plate is a filled strip 0.8 wide, and a + sign
    // marks the side of pin 1.
    return Zweipol("C", wert, text, 10, 4.5f, "+", "-")
        .Linie({{4.5f, -3}, {4.5f, 3}})
        .Kasten(5.5f, -3, 6.3f, 3, true)
        .Text("+", 3, -2.5f, 2);
}

// A coil of `n` half circles from x = a, pins at 0 and 2a + 2n.
S Spule(const char* bez, const char* wert, const char* text, int n = 4) {
    // The n humps, each 2 wide, cover a to a + 2n, and the far lead starts there. For n = 4,
    // laenge is 14 and the arcs centred at 4, 6, 8 and 10 span 3 to 11.
    const float a = 3;
    const float laenge = 2 * a + 2.0f * n;
    S s = Zweipol(bez, wert, text, laenge, a);
    // Each arc of radius 1 from 180 to 0 degrees is one half circle. The centres step by 2, so
    // neighbouring humps touch.
    for (int i = 0; i < n; ++i) s.Bogen(a + 1 + 2.0f * i, 0, 1, 180, 0);
    return s.Lage(TLage::Oben);
}

// A coil standing upright with n humps to the right of x, from y to y + 2n.
void SpuleSenkrecht(S& s, float x, float y, int n, bool rechts) {
    // Hump centres sit at y + 1, y + 3, and so on, with radius 1, so n humps span y to y + 2n.
    // Four humps give 0 to 8, matching Trafo's pins.
    for (int i = 0; i < n; ++i)
        s.Bogen(x, y + 1 + 2.0f * i, 1, rechts ? 90 : 90, rechts ? -90 : 270);
}

S Trafo(const char* wert, const char* text, bool kern, bool mittel) {
    S s("T", wert, text);
    // Left pins 1 and 2 at y 0 and 8 end at x 3, and right pins 3 and 4 at x 12 end at 9. These
    // are where the two windings drawn below stand.
    s.Pin(0, 0, 3, 0, "1").Pin(0, 8, 3, 8, "2").Pin(12, 0, 9, 0, "3").Pin(12, 8, 9, 8, "4");
    SpuleSenkrecht(s, 3, 0, 4, true);
    SpuleSenkrecht(s, 9, 0, 4, false);
    // The core is two lines at 5.5 and 6.5, each reaching 1 beyond the windings at both ends.
    if (kern) s.Linie({{5.5f, -1}, {5.5f, 9}}).Linie({{6.5f, -1}, {6.5f, 9}});
    // The centre tap sits at y 4, halfway along the right winding.
    if (mittel) s.Pin(12, 4, 9, 4, "5");
    return s;
}

} // namespace

// Builds three pages: resistors, capacitors, and coils with transformers.
std::vector<TSeite> PassivSeiten() {
    std::vector<TSeite> seiten;

    TSeite r{"WIDERST.LIB", "Widerstände", {}};
    r.symbole.push_back(Widerstand());
    r.symbole.push_back(Widerstand("10k", "Widerstand senkrecht").Gedreht());
    {
        S s = Widerstand("1k", "Widerstand einstellbar");
        Einstellbar(s, 3, 3, 13, -3);
        r.symbole.push_back(s);
    }
    {
        S s = Widerstand("10k", "Potentiometer");
        // The wiper pin S comes down from (8, -6) and its lead ends at -3.5. The arrow at (8,
        // -1.5) points down onto the box's top edge.
        s.Pin(8, -6, 8, -3.5f, "S").Pfeil(8, -1.5f, 0, 1, 2);
        s.Linie({{8, -3.5f}, {8, -3}});
        r.symbole.push_back(s);
    }
    {
        S s = Widerstand("10k", "Trimmpotentiometer");
        // The trimmer's wiper stops at y -2.5 with a crossbar 3 wide instead of an arrow.
        s.Pin(8, -5, 8, -2.5f, "S").Linie({{6.5f, -2.5f}, {9.5f, -2.5f}});
        r.symbole.push_back(s);
    }
    {
        S s = Widerstand("10k", "Heissleiter NTC");
        Nichtlinear(s, "-t°");
        r.symbole.push_back(s);
    }
    {
        S s = Widerstand("100", "Kaltleiter PTC");
        Nichtlinear(s, "+t°");
        r.symbole.push_back(s);
    }
    {
        // Built with an empty value, then given the designator RV and value 275V through Als.
        S s = Widerstand("", "Varistor VDR");
        Nichtlinear(s, "U");
        r.symbole.push_back(s.Als("RV", "275V", "Varistor VDR"));
    }
    {
        S s = Widerstand("LDR03", "Fotowiderstand LDR");
        s.Linie({{2, -6}, {5, -3}}).Pfeil(5, -3, 1, 1);
        s.Linie({{5, -7}, {8, -4}}).Pfeil(8, -4, 1, 1);
        r.symbole.push_back(s);
    }
    {
        S s = Widerstand("0R1", "Messwiderstand Shunt");
        // Two sense terminals, 3 and 4, sit 6 apart below the box, with their leads ending on its
        // bottom edge at y 1.5.
        s.Pin(5, 4, 5, 1.5f, "3").Pin(11, 4, 11, 1.5f, "4");
        r.symbole.push_back(s);
    }
    {
        S s = Widerstand("1k", "Heizwiderstand");
        // Four bars across the box at x 4, 6, 8 and 10.
        for (float x : {5.f, 7.f, 9.f, 11.f}) s.Linie({{x - 1, -1.5f}, {x - 1, 1.5f}});
        r.symbole.push_back(s.Als("R", "100", "Heizwiderstand"));
    }
    {
        S s("RN", "8x10k", "Widerstandsnetzwerk 4-fach");
        // Four resistors 5 apart at x 0 to 15. Each is a pin on top, a box from y 3 to 9 and a
        // stub down to the bus at y 11. kNamen holds exactly the four names that i < 4 reads.
        for (int i = 0; i < 4; ++i) {
            const float x = 5.0f * i;
            static const char* const kNamen[] = {"1", "2", "3", "4"};
            s.Pin(x, 0, x, 3, kNamen[i]).Kasten(x - 1, 3, x + 1, 9).Linie({{x, 9}, {x, 11}});
        }
        // The bus runs from the first resistor to the last, and the common pin C continues it out
        // to (20, 11).
        s.Linie({{0, 11}, {15, 11}}).Pin(20, 11, 15, 11, "C");
        r.symbole.push_back(s);
    }
    seiten.push_back(std::move(r));

    TSeite c{"KONDENS.LIB", "Kondensatoren", {}};
    c.symbole.push_back(Kondensator("100n", "Kondensator"));
    c.symbole.push_back(Kondensator("100n", "Kondensator senkrecht").Gedreht());
    c.symbole.push_back(Elko("10µ", "Elektrolytkondensator"));
    c.symbole.push_back(Elko("100µ", "Elko senkrecht").Gedreht());
    {
        S s = Kondensator("10p", "Drehkondensator");
        Einstellbar(s, 2, 3, 8, -3);
        c.symbole.push_back(s);
    }
    {
        S s = Kondensator("22p", "Trimmkondensator");
        // The trimmer's stroke ends in a short crossbar at right angles: (2, 2), from (7, -4) to
        // (9, -2), is perpendicular to the stroke's (6, -6).
        s.Linie({{2, 3}, {8, -3}}).Linie({{7, -4}, {9, -2}});
        c.symbole.push_back(s);
    }
    // Both plates are filled strips 0.8 wide, placed just outside the gap 4.5..5.5.
    c.symbole.push_back(Zweipol("C", "10µ", "Elko bipolar", 10, 4.5f)
                            .Kasten(3.7f, -3, 4.5f, 3, true)
                            .Kasten(5.5f, -3, 6.3f, 3, true));
    {
        // The conductor runs through between the plates; the case is the third terminal.
        S s("C", "1n", "Durchfuehrungskondensator");
        // The through conductor is one line from lead to lead. The plates are two lines at y ±2 on
        // either side of it.
        s.Pin(0, 0, 3, 0, "1").Pin(10, 0, 7, 0, "2").Linie({{3, 0}, {7, 0}});
        s.Linie({{3, -2}, {7, -2}}).Linie({{3, 2}, {7, 2}});
        // The case terminal 3 leaves from the lower plate at (5, 2).
        s.Pin(5, 5, 5, 2, "3");
        c.symbole.push_back(s);
    }
    c.symbole.push_back(Zweipol("C", "1F", "Doppelschichtkondensator", 10, 4.5f, "+", "-")
                            .Linie({{4.5f, -3}, {4.5f, 3}})
                            .Linie({{5.5f, -3}, {5.5f, 3}})
                            .Text("+", 3, -2.5f, 2));
    seiten.push_back(std::move(c));

    TSeite l{"SPULEN.LIB", "Spulen und Transformatoren", {}};
    l.symbole.push_back(Spule("L", "10µH", "Spule"));
    l.symbole.push_back(Spule("L", "10µH", "Spule senkrecht").Gedreht());
    // The core line from 3 to 11 spans exactly the humps of the default four-hump coil.
    l.symbole.push_back(Spule("L", "1mH", "Spule mit Kern").Linie({{3, -2}, {11, -2}}));
    // The ferrite core is the same span broken into four dashes of 1 with gaps of 1.
    l.symbole.push_back(Spule("L", "1mH", "Spule mit Ferritkern")
                            .Linie({{3, -2}, {4, -2}})
                            .Linie({{5, -2}, {6, -2}})
                            .Linie({{7, -2}, {8, -2}})
                            .Linie({{9, -2}, {10, -2}}));
    {
        S s = Spule("L", "10µH", "Spule einstellbar");
        Einstellbar(s, 3, 2, 11, -3);
        l.symbole.push_back(s);
    }
    l.symbole.push_back(
        Zweipol("L", "BLM18", "Ferritperle", 10, 3).Kasten(3, -1.5f, 7, 1.5f, true));
    // A filled box 9 long on a body 15 long, leaving leads of 3.
    l.symbole.push_back(Zweipol("L", "10mH", "Drossel IEC", 15, 3)
                            .Kasten(3, -1.5f, 12, 1.5f, true)
                            .Lage(TLage::Oben));
    l.symbole.push_back(Trafo("230V/12V", "Transformator", false, false));
    l.symbole.push_back(Trafo("230V/12V", "Transformator mit Kern", true, false));
    l.symbole.push_back(Trafo("2x12V", "Transformator Mittelanzapfung", true, true));
    {
        // The primary conductor passes through the core: K in, L out; k and l the secondary.
        S s("T", "100:1", "Stromwandler");
        // The primary runs straight through from lead to lead. The core circle of radius 2.5
        // around (6, 0) spans 3.5 to 8.5, where the leads end.
        s.Pin(0, 0, 3.5f, 0, "K").Pin(12, 0, 8.5f, 0, "L").Linie({{3.5f, 0}, {8.5f, 0}});
        s.Kreis(6, 0, 2.5f).Pin(4, 6, 4, 2, "k").Pin(8, 6, 8, 2, "l");
        l.symbole.push_back(s);
    }
    {
        S s("T", "", "Übertrager");
        // Pins sit 6 apart because three humps span y 0 to 6.
        s.Pin(0, 0, 3, 0, "1").Pin(0, 6, 3, 6, "2").Pin(10, 0, 7, 0, "3").Pin(10, 6, 7, 6, "4");
        SpuleSenkrecht(s, 3, 0, 3, true);
        SpuleSenkrecht(s, 7, 0, 3, false);
        // The dots at y -1, above the first hump of each winding, mark the winding starts.
        s.Text("•", 3, -1, 2).Text("•", 7, -1, 2);
        l.symbole.push_back(s);
    }
    seiten.push_back(std::move(l));
    return seiten;
}

} // namespace torvi::bibo
