// Standard library: switches, relays, connectors, sources and supply symbols, indicators and
// machines, and installation symbols.
#include "Symbol.h"

namespace torvi::bibo {

namespace {

// A make contact upright: pin `unten` (1) at the bottom (0, 10), pin `oben` (2) on top (0, 0);
// the blade from (0, 7) to the left of the fixed contact at y = 3.
S Schliesser(const char* bez, const char* wert, const char* text, const char* unten = "1",
             const char* oben = "2") {
    S s(bez, wert, text);
    // The leads stop at y 7 and 3, leaving a gap of 4 for the blade. Pin 1 is below and pin 2 on
    // top.
    s.Pin(0, 10, 0, 7, unten).Pin(0, 0, 0, 3, oben);
    // The blade leans past the top lead end to (-2.5, 2.5). At y 5 it lies at x = -2.5 · 2 / 4.5 ≈
    // -1.1, which is why the actuator lines in Taster and elsewhere start at -1.2.
    s.Linie({{0, 7}, {-2.5f, 2.5f}});
    return s;
}

S Oeffner(const char* bez, const char* wert, const char* text, const char* unten = "1",
          const char* oben = "2") {
    S s(bez, wert, text);
    s.Pin(0, 10, 0, 7, unten).Pin(0, 0, 0, 3, oben);
    // The stub from the top lead end to x 1.5 is the fixed contact. The blade reaches from (0, 7)
    // to (1.5, 2.5), just past the stub.
    s.Linie({{0, 3}, {1.5f, 3}}).Linie({{0, 7}, {1.5f, 2.5f}});
    return s;
}

// A change-over contact: the common pin at the bottom, the make contact on the left, the
// break contact on the right.
S Wechsler(const char* bez, const char* wert, const char* text, const char* mitte = "1",
           const char* schliesser = "4", const char* oeffner = "2") {
    S s(bez, wert, text);
    // The common lead ends at (0, 7). The two fixed contacts stand at x -2 and 2, with leads
    // ending at y 3.
    s.Pin(0, 10, 0, 7, mitte).Pin(-2, 0, -2, 3, schliesser).Pin(2, 0, 2, 3, oeffner);
    // Only the break side gets a stub, from (2, 3) to (1, 3). The blade runs from the common end
    // to (-2, 3).
    s.Linie({{2, 3}, {1, 3}}).Linie({{0, 7}, {-2, 3}});
    return s;
}

// Three poles side by side, 5 mm apart: terminals 1, 3, 5 on top and 2, 4, 6 below.
const char* const kPoleOben[] = {"1", "3", "5"};
// Matched to kPoleOben by index: pole i carries kPoleOben[i] on top and kPoleUnten[i] below, for i
// from 0 to 2.
const char* const kPoleUnten[] = {"2", "4", "6"};

// A push-button actuator left of a contact blade.
S& Taster(S& s) {
    // A rod at y 5 from beside the blade to x -5, a head from y 4 to 6 there, and a foot 0.8 long
    // at y 4. Returning s lets callers push the result directly.
    s.Linie({{-1.2f, 5}, {-5, 5}}).Linie({{-5, 4}, {-5, 6}}).Linie({{-5, 4}, {-5.8f, 4}});
    return s;
}

S Klemme(const char* text) {
    S s("X", "", text);
    // The lead ends at x 2, where the circle of radius 1 around 3 begins.
    return s.Pin(0, 0, 2, 0, "1").Kreis(3, 0, 1);
}

S Leiste(const char* wert, const char* text, int n, bool buchse) {
    S s("X", wert, text);
    // The box runs from 1.5 above the first pin to 1.5 below the last. With pins at 0, 2.5, ...,
    // 2.5(n - 1), the bottom edge is 2.5n + 1.5 - 2.5, which is 9 for n = 4.
    s.Kasten(2, -1.5f, 6, 2.5f * float(n) + 1.5f - 2.5f);
    // Ten names only, so n must lie between 1 and 10; the callers pass 2, 3, 4 and 6.
    static const char* namen[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (int i = 0; i < n; ++i) {
        const float y = 2.5f * float(i);
        s.Pin(0, y, 2, y, namen[i]);
        // Sockets get a half circle of radius 0.9 around (4, y); pins get a filled square 1 by 1
        // at the same spot.
        if (buchse)
            s.Bogen(4, y, 0.9f, 90, 270);
        else
            s.Kasten(3.5f, y - 0.5f, 4.5f, y + 0.5f, true);
    }
    return s.Raster(25);
}

// A circle with a letter: machines and meters, pins on top and bottom.
S Rund(const char* bez, const char* wert, const char* text, const char* zeichen, float r = 4) {
    S s(bez, wert, text);
    // Pins at y ±7, with leads ending on the circle at ±r and the letter centred inside. With the
    // default r = 4, each lead is 3 long.
    s.Pin(0, -7, 0, -r, "1").Pin(0, 7, 0, r, "2").Kreis(0, 0, r).Text(zeichen, 0, 0, 3.5f);
    return s;
}

S Quelle(const char* wert, const char* text, const char* oben = "+", const char* unten = "-") {
    S s("G", wert, text);
    // Same geometry as Rund with r = 4 and no letter; each caller draws the source's own mark
    // inside.
    return s.Pin(0, -7, 0, -4, oben).Pin(0, 7, 0, 4, unten).Kreis(0, 0, 4);
}

// An installation symbol of a single-line plan: the lead from (0, 6) up to the symbol at
// (0, 3), marked as the terminal it stands for.
S Installation(const char* bez, const char* text, const char* name = "L") {
    S s(bez, "", text);
    // Callers draw the body so that it reaches (0, 3), where this lead ends.
    return s.Pin(0, 6, 0, 3, name);
}

// A socket: the half circle open to the top, L and N leads from its ends, PE from its bottom.
S Steckdose(const char* text, bool schutzkontakt) {
    S s("X", "", text);
    // The L and N leads end at (∓3, 0), the two ends of the chord. PE, when present, ends at (0,
    // 3), a radius of 3 from the arc's centre.
    s.Pin(-3, 6, -3, 0, "L").Pin(3, 6, 3, 0, "N");
    if (schutzkontakt) s.Pin(0, 6, 0, 3, "PE");
    return s.Bogen(0, 0, 3, 180, 360).Linie({{-3, 0}, {3, 0}});
}

// An installation switch: the supply L from below, the switched wire 1 from the left (and a
// second one, 2, from the right), the circle at (0, 2).
S Schalter(const char* text, bool zweiter) {
    S s("S", "", text);
    // The L lead ends at (0, 3), the circle's lowest point. Wire 1 ends at (-1, 2), its left side,
    // and wire 2 mirrors it at (1, 2).
    s.Pin(0, 6, 0, 3, "L").Pin(-3, 2, -1, 2, "1");
    if (zweiter) s.Pin(3, 2, 1, 2, "2");
    return s.Kreis(0, 2, 1);
}

} // namespace

// Builds six pages: switches, relays, connectors, sources and supplies, miscellaneous parts, and
// installation.
std::vector<TSeite> SonstigeSeiten() {
    std::vector<TSeite> seiten;
    TSeite sw{"SCHALTER.LIB", "Schalter und Taster", {}};
    sw.symbole.push_back(Schliesser("S", "", "Schalter Schliesser"));
    sw.symbole.push_back(Oeffner("S", "", "Schalter Öffner"));
    sw.symbole.push_back(Wechsler("S", "", "Umschalter"));
    {
        S s = Schliesser("S", "", "Taster Schliesser");
        sw.symbole.push_back(Taster(s));
    }
    {
        S s = Oeffner("S", "", "Taster Öffner");
        sw.symbole.push_back(Taster(s));
    }
    {
        S s = Schliesser("S", "", "Schalter 2-polig");
        // The second pole copies the first at x 5, with its blade ending at (2.5, 2.5). The dashed
        // linkage at y 5 runs from -1.2, where the first blade crosses, to 3.8, near where the
        // second crosses (5 - 1.11 ≈ 3.9).
        s.Pin(5, 10, 5, 7, "3").Pin(5, 0, 5, 3, "4").Linie({{5, 7}, {2.5f, 2.5f}});
        s.Linie({{-1.2f, 5}, {0.2f, 5}}).Linie({{1, 5}, {2, 5}}).Linie({{2.8f, 5}, {3.8f, 5}});
        sw.symbole.push_back(s);
    }
    {
        S s = Schliesser("S", "", "Reedkontakt");
        // The tube is a box around the whole contact, x -4 to 2 and y 1.5 to 8.5.
        s.Kasten(-4, 1.5f, 2, 8.5f);
        sw.symbole.push_back(s);
    }
    {
        S s = Schliesser("S", "", "Positionsschalter");
        // A rod from the blade to x -3, ending in a triangle whose tip touches the rod.
        s.Linie({{-1.2f, 5}, {-3, 5}}).Flaeche({{-3, 5}, {-4.5f, 3.8f}, {-4.5f, 6.2f}}, false);
        sw.symbole.push_back(s);
    }
    {
        S s = Oeffner("S", "", "Not-Aus");
        Taster(s);
        // A half circle of radius 1.5 around (-6, 5) on the button head marks the emergency stop.
        s.Bogen(-6, 5, 1.5f, 90, 270);
        sw.symbole.push_back(s);
    }
    {
        S s = Oeffner("F", "", "Temperaturschalter");
        // Uses designator F and a text label left of the rod instead of a button.
        s.Linie({{-1.2f, 5}, {-3, 5}}).Text("t°", -5, 5, 2.5f);
        sw.symbole.push_back(s);
    }
    {
        S s = Schliesser("S", "", "Schlüsselschalter");
        // The circle of radius 1 around -5 touches the rod's end at -4.
        s.Linie({{-1.2f, 5}, {-4, 5}}).Kreis(-5, 5, 1);
        sw.symbole.push_back(s);
    }
    {
        S s("S", "", "Drehschalter 3 Stellungen");
        // Common C sits at the bottom; positions 1, 2 and 3 stand at x -4, 0 and 4, with leads
        // ending at y 3.
        s.Pin(0, 10, 0, 7, "C").Pin(-4, 0, -4, 3, "1").Pin(0, 0, 0, 3, "2").Pin(4, 0, 4, 3, "3");
        // The arc of radius 5 around the common end (0, 7), from 135° to 45°, passes through
        // (±3.54, 3.46). The blade's end (-3.5, 3.5) therefore lies on it.
        s.Linie({{0, 7}, {-3.5f, 3.5f}}).Bogen(0, 7, 5, 135, 45);
        sw.symbole.push_back(s);
    }
    seiten.push_back(std::move(sw));

    TSeite k{"RELAIS.LIB", "Relais und Schütze", {}};
    {
        S s("K", "12V", "Relaisspule");
        // Coil: A1 on top and A2 at y 12, with a box 6 by 6 between the lead ends at 3 and 9.
        s.Pin(0, 0, 0, 3, "A1").Pin(0, 12, 0, 9, "A2").Kasten(-3, 3, 3, 9);
        k.symbole.push_back(s);
    }
    {
        S s("K", "24V", "Spule abfallverzögert");
        // Delayed release: the coil box narrows to -1..3, and a filled strip fills -3..-1.
        s.Pin(0, 0, 0, 3, "A1")
            .Pin(0, 12, 0, 9, "A2")
            .Kasten(-1, 3, 3, 9)
            .Kasten(-3, 3, -1, 9, true);
        k.symbole.push_back(s);
    }
    {
        S s("K", "24V", "Spule anzugsverzögert");
        // Delayed operate: the same strip, unfilled and crossed by two diagonals.
        s.Pin(0, 0, 0, 3, "A1").Pin(0, 12, 0, 9, "A2").Kasten(-1, 3, 3, 9).Kasten(-3, 3, -1, 9);
        s.Linie({{-3, 3}, {-1, 9}}).Linie({{-3, 9}, {-1, 3}});
        k.symbole.push_back(s);
    }
    {
        S s("K", "12V", "Stromstossrelais");
        s.Pin(0, 0, 0, 3, "A1").Pin(0, 12, 0, 9, "A2").Kasten(-3, 3, 3, 9);
        // A chevron inside the coil box marks the latching relay.
        s.Linie({{-2, 7}, {0, 5}, {2, 7}});
        k.symbole.push_back(s);
    }
    // The contacts take relay numbers through the unten and oben arguments: 14 below and 13 above
    // for the make contact, 22 and 21 for the break. The change-over uses common 11, make 14 and
    // break 12.
    k.symbole.push_back(Schliesser("K", "", "Relaiskontakt Schliesser", "14", "13"));
    k.symbole.push_back(Oeffner("K", "", "Relaiskontakt Öffner", "22", "21"));
    k.symbole.push_back(Wechsler("K", "", "Relaiskontakt Wechsler", "11", "14", "12"));
    {
        S s("Q", "", "Schütz Hauptkontakte 3-polig");
        // Three poles 5 apart, with kPoleUnten at y 10 and kPoleOben at y 0. A small arc of radius
        // 0.8 sits at each fixed contact.
        for (int i = 0; i < 3; ++i) {
            const float x = 5.0f * float(i);
            s.Pin(x, 10, x, 7, kPoleUnten[i]).Pin(x, 0, x, 3, kPoleOben[i]);
            s.Linie({{x, 7}, {x - 2.5f, 2.5f}});
            s.Bogen(x, 3, 0.8f, 180, 0);
        }
        // Dashed linkage at y 5 across the three blades.
        s.Linie({{-1.2f, 5}, {0, 5}}).Linie({{1, 5}, {3, 5}}).Linie({{6, 5}, {8, 5}});
        k.symbole.push_back(s);
    }
    {
        S s("F", "", "Motorschutz thermisch");
        // Three poles 5 apart, odd pins at y 0 and even pins at y 12. Each conductor jogs 1.5 to
        // the right between y 5 and 7.
        for (int i = 0; i < 3; ++i) {
            const float x = 5.0f * float(i);
            s.Pin(x, 0, x, 3, kPoleOben[i])
                .Pin(x, 12, x, 9, kPoleUnten[i])
                .Linie({{x, 3}, {x, 5}, {x + 1.5f, 5}, {x + 1.5f, 7}, {x, 7}, {x, 9}});
        }
        k.symbole.push_back(s);
    }
    {
        S s("K", "SSR", "Halbleiterrelais");
        // Control + and - on the left, load 1 and 2 on the right at x 16, with all leads ending on
        // the box edges at 2 and 14.
        s.Kasten(2, -4, 14, 4).Pin(0, -2, 2, -2, "+").Pin(0, 2, 2, 2, "-");
        s.Pin(16, -2, 14, -2, "1").Pin(16, 2, 14, 2, "2").Text("SSR", 8, 0, 2.5f);
        k.symbole.push_back(s);
    }
    seiten.push_back(std::move(k));

    TSeite x{"STECKER.LIB", "Steckverbinder und Klemmen", {}};
    x.symbole.push_back(Klemme("Klemme"));
    {
        S s("X", "", "Trennklemme");
        // Two terminal circles of radius 1 at x 3 and 7, linked by a slanted stroke from (4, 0) to
        // (6, -1).
        s.Pin(0, 0, 2, 0, "1")
            .Pin(10, 0, 8, 0, "2")
            .Kreis(3, 0, 1)
            .Kreis(7, 0, 1)
            .Linie({{4, 0}, {6, -1}});
        x.symbole.push_back(s);
    }
    x.symbole.push_back(Leiste("", "Stiftleiste 1x2", 2, false));
    x.symbole.push_back(Leiste("", "Stiftleiste 1x3", 3, false));
    x.symbole.push_back(Leiste("", "Stiftleiste 1x4", 4, false));
    x.symbole.push_back(Leiste("", "Stiftleiste 1x6", 6, false));
    x.symbole.push_back(Leiste("", "Buchsenleiste 1x4", 4, true));
    {
        S s("X", "", "Stecker");
        s.Pin(0, 0, 3, 0, "1").Kasten(3, -1, 7, 1, true);
        x.symbole.push_back(s);
    }
    {
        S s("X", "", "Buchse");
        // The half circle of radius 2 around (5, 0), from 90 to 270 degrees, has its leftmost
        // point at x 3, where the lead ends.
        s.Pin(0, 0, 3, 0, "1").Bogen(5, 0, 2, 90, 270);
        x.symbole.push_back(s);
    }
    {
        S s("X", "", "Steckverbindung");
        // The plug block ends at x 6, the leftmost point of the socket arc around (8, 0). Pin 2
        // comes in from (11, 0) to that arc's centre.
        s.Pin(0, 0, 3, 0, "1")
            .Kasten(3, -1, 6, 1, true)
            .Bogen(8, 0, 2, 90, 270)
            .Pin(11, 0, 8, 0, "2");
        x.symbole.push_back(s);
    }
    {
        S s("JP", "", "Steckbrücke 2-polig");
        // Two filled dots of radius 0.5 at x 2 and 3 inside the box 1..4. The leads end at 1.5 and
        // 3.5, the dots' outer edges.
        s.Pin(0, 0, 1.5f, 0, "1")
            .Pin(5, 0, 3.5f, 0, "2")
            .Kreis(2, 0, 0.5f, true)
            .Kreis(3, 0, 0.5f, true);
        s.Kasten(1, -1, 4, 1);
        x.symbole.push_back(s);
    }
    {
        S s("JP", "", "Steckbrücke 3-polig");
        // Pins 1, 2 and 3 stand at x 0, 3 and 6, with leads ending at y 2. The box covers pins 1
        // and 2, and pin 3 shows only a filled dot.
        s.Pin(0, 0, 0, 2, "1").Pin(3, 0, 3, 2, "2").Pin(6, 0, 6, 2, "3");
        s.Kasten(-1, 2, 4, 4).Kreis(6, 3, 0.6f, true);
        x.symbole.push_back(s);
    }
    {
        S s("X", "BNC", "Koaxialbuchse");
        // Centre circle of radius 1 around (4, 0), with lead 1 ending on it at x 3. There is a
        // 120–240 degree arc of radius 2.5, and pin 2 comes up to (4, 2.5).
        s.Pin(0, 0, 3, 0, "1").Kreis(4, 0, 1).Bogen(4, 0, 2.5f, 120, 240).Pin(4, 5, 4, 2.5f, "2");
        x.symbole.push_back(s);
    }
    {
        S s("TP", "", "Messpunkt");
        // The lead runs up to y -2, where the circle of radius 0.8 around (0, -2.8) begins.
        s.Pin(0, 0, 0, -2, "1").Kreis(0, -2.8f, 0.8f);
        x.symbole.push_back(s);
    }
    seiten.push_back(std::move(x));

    TSeite g{"QUELLEN.LIB", "Quellen und Versorgung", {}};
    {
        S s = Quelle("12V", "Gleichspannungsquelle");
        // A vertical line through the circle and a + sign beside the upper pin.
        g.symbole.push_back(s.Linie({{0, -4}, {0, 4}}).Text("+", 2, -5, 2));
    }
    // Pins 1 and 2, and two half circles of radius 1 side by side that form one wave across the
    // centre.
    g.symbole.push_back(Quelle("230V", "Wechselspannungsquelle", "1", "2")
                            .Bogen(-1, 0, 1, 180, 0)
                            .Bogen(1, 0, 1, 180, 360));
    {
        S s = Quelle("1mA", "Stromquelle");
        // A horizontal line through the circle and an arrow above it at (0, -5.5), pointing up.
        g.symbole.push_back(s.Linie({{-4, 0}, {4, 0}}).Pfeil(0, -5.5f, 0, -1));
    }
    {
        S s("G", "1,5V", "Batterie Zelle");
        // Long plate at y -1 on the + side and a short filled plate from 0.6 to 1.2 on the - side,
        // with the leads ending at ∓1.
        s.Pin(0, -6, 0, -1, "+")
            .Pin(0, 6, 0, 1, "-")
            .Linie({{-3, -1}, {3, -1}})
            .Kasten(-1.5f, 0.6f, 1.5f, 1.2f, true);
        g.symbole.push_back(s);
    }
    {
        S s("G", "9V", "Batterie");
        s.Pin(0, -7, 0, -3, "+").Pin(0, 7, 0, 3, "-");
        s.Linie({{-3, -3}, {3, -3}}).Kasten(-1.5f, -2.4f, 1.5f, -1.8f, true);
        // The stubs between the two cells leave a gap from y -0.6 to 0.6.
        s.Linie({{0, -1.8f}, {0, -0.6f}}).Linie({{0, 0.6f}, {0, 1.8f}});
        s.Linie({{-3, 1.8f}, {3, 1.8f}}).Kasten(-1.5f, 2.4f, 1.5f, 3, true);
        g.symbole.push_back(s);
    }
    {
        S s("G", "", "Solarzelle");
        s.Pin(0, -6, 0, -1, "+")
            .Pin(0, 6, 0, 1, "-")
            .Linie({{-3, -1}, {3, -1}})
            .Kasten(-1.5f, 0.6f, 1.5f, 1.2f, true);
        // The single cell inside a circle of radius 3.5, with one incoming light arrow whose head
        // sits at (-5, -2).
        s.Kreis(0, 0, 3.5f).Linie({{-8, -5}, {-5, -2}}).Pfeil(-5, -2, 1, 1);
        g.symbole.push_back(s);
    }
    {
        S s("GND", "", "Masse");
        // Three bars 6, 4 and 2 wide, spaced 1 apart from the lead end at y 3.
        s.Pin(0, 0, 0, 3, "GND")
            .Linie({{-3, 3}, {3, 3}})
            .Linie({{-2, 4}, {2, 4}})
            .Linie({{-1, 5}, {1, 5}});
        g.symbole.push_back(s);
    }
    {
        S s("GND", "", "Masse Signal");
        s.Pin(0, 0, 0, 3, "GND").Flaeche({{-2.5f, 3}, {2.5f, 3}, {0, 5.5f}}, false);
        g.symbole.push_back(s);
    }
    {
        S s("GND", "", "Gehäusemasse");
        s.Pin(0, 0, 0, 3, "GND").Linie({{-3, 3}, {3, 3}});
        // Three strokes down from the bar at x -3, 0 and 3, each slanting 1.5 left over 2.
        for (float x : {-3.f, 0.f, 3.f}) s.Linie({{x, 3}, {x - 1.5f, 5}});
        g.symbole.push_back(s);
    }
    {
        S s("PE", "", "Schutzerde");
        // The earth bars sit inside a circle of radius 3.5 around (0, 4), whose top at y 0.5 lies
        // on the lead.
        s.Pin(0, 0, 0, 2, "PE")
            .Kreis(0, 4, 3.5f)
            .Linie({{-2.5f, 3}, {2.5f, 3}})
            .Linie({{-1.6f, 4.2f}, {1.6f, 4.2f}})
            .Linie({{-0.7f, 5.4f}, {0.7f, 5.4f}});
        // Extends the lead, which ends at y 2, through to the top bar at 3.
        s.Linie({{0, 0}, {0, 3}});
        g.symbole.push_back(s);
    }
    {
        S s("VCC", "+5V", "Versorgung Balken");
        s.Pin(0, 4, 0, 0, "+").Linie({{-2.5f, 0}, {2.5f, 0}});
        g.symbole.push_back(s);
    }
    {
        S s("VCC", "+12V", "Versorgung Pfeil");
        // Lead from (0, 5) up to 0 with an arrow at (0, -1) pointing up; the negative supply below
        // mirrors it downwards.
        s.Pin(0, 5, 0, 0, "+").Pfeil(0, -1, 0, -1, 2);
        g.symbole.push_back(s);
    }
    {
        S s("VEE", "-12V", "Versorgung negativ");
        s.Pin(0, -5, 0, 0, "-").Pfeil(0, 1, 0, 1, 2);
        g.symbole.push_back(s);
    }
    seiten.push_back(std::move(g));

    TSeite h{"DIVERSES.LIB", "Anzeigen, Maschinen, Sonstiges", {}};
    {
        S s("H", "24V", "Meldeleuchte");
        // The cross ends at ±2.1, on the radius-3 circle, since 3 · cos 45° ≈ 2.12.
        s.Pin(0, -6, 0, -3, "X1").Pin(0, 6, 0, 3, "X2").Kreis(0, 0, 3);
        s.Linie({{-2.1f, -2.1f}, {2.1f, 2.1f}}).Linie({{-2.1f, 2.1f}, {2.1f, -2.1f}});
        h.symbole.push_back(s);
    }
    {
        S s("H", "12V", "Glühlampe");
        s.Pin(0, -6, 0, -3, "X1").Pin(0, 6, 0, 3, "X2").Kreis(0, 0, 3).Bogen(0, 0, 1.5f, 180, 0);
        s.Linie({{-1.5f, 0}, {-1.5f, 3}}).Linie({{1.5f, 0}, {1.5f, 3}});
        h.symbole.push_back(s);
    }
    {
        S s("F", "1A", "Sicherung");
        // A box 3 by 8 between the lead ends at ±4, with the conductor drawn straight through it.
        s.Pin(0, -7, 0, -4, "1").Pin(0, 7, 0, 4, "2").Kasten(-1.5f, -4, 1.5f, 4);
        s.Linie({{0, -4}, {0, 4}});
        h.symbole.push_back(s);
    }
    {
        S s("F", "B16", "Leitungsschutzschalter");
        // A make contact drawn in place, with an X on the fixed contact at (0, 3) and a small box
        // left of the blade.
        s.Pin(0, 10, 0, 7, "1").Pin(0, 0, 0, 3, "2").Linie({{0, 7}, {-2.5f, 2.5f}});
        s.Linie({{-1, 2}, {1, 4}}).Linie({{-1, 4}, {1, 2}}).Kasten(-5, 4.3f, -3, 5.7f);
        h.symbole.push_back(s);
    }
    h.symbole.push_back(Rund("M", "", "Motor Gleichstrom", "M"));
    {
        // The three phases on top, the protective earth below.
        S s("M", "", "Motor Drehstrom");
        // U and W end at (∓2.5, -3.1), on the radius-4 circle, since 2.5² + 3.1² ≈ 4². V comes
        // straight down to (0, -4).
        s.Pin(0, -7, 0, -4, "V").Pin(-4, -7, -2.5f, -3.1f, "U").Pin(4, -7, 2.5f, -3.1f, "W");
        s.Pin(0, 7, 0, 4, "PE").Kreis(0, 0, 4).Text("M", 0, -0.8f, 3.5f).Text("3~", 0, 2.2f, 2);
        h.symbole.push_back(s);
    }
    h.symbole.push_back(Rund("G", "", "Generator", "G"));
    // The meters differ only in the letter Rund writes inside.
    h.symbole.push_back(Rund("P", "", "Voltmeter", "V"));
    h.symbole.push_back(Rund("P", "", "Amperemeter", "A"));
    h.symbole.push_back(Rund("P", "", "Wattmeter", "W"));
    h.symbole.push_back(Rund("P", "", "Ohmmeter", "R"));
    {
        S s("LS", "8 Ohm", "Lautsprecher");
        // Leads end at (2, ∓1.5) on the left edge of the box 2..4. The trapezoid widens from 4
        // high at x 4 to 10 high at x 7.
        s.Pin(0, -3, 2, -1.5f, "1").Pin(0, 3, 2, 1.5f, "2");
        s.Kasten(2, -2, 4, 2).Flaeche({{4, -2}, {7, -5}, {7, 5}, {4, 2}}, false);
        h.symbole.push_back(s);
    }
    {
        S s("MK", "", "Mikrofon");
        // A single pin from below, and a line across the top of the circle, tangent at y -3.5.
        s.Pin(0, 7, 0, 3.5f, "1").Kreis(0, 0, 3.5f).Linie({{-3.5f, -3.5f}, {3.5f, -3.5f}});
        h.symbole.push_back(s);
    }
    {
        S s("BZ", "", "Summer");
        // Pins at x ±2 enter a half circle of radius 4 that is closed by its diameter at y 3,
        // where the leads end.
        s.Pin(-2, 6, -2, 3, "1")
            .Pin(2, 6, 2, 3, "2")
            .Bogen(0, 3, 4, 180, 0)
            .Linie({{-4, 3}, {4, 3}});
        h.symbole.push_back(s);
    }
    {
        S s("Y", "16MHz", "Quarz");
        s.Pin(0, 0, 3.5f, 0, "1").Pin(10, 0, 6.5f, 0, "2");
        // Plates at 3.5 and 6.5, where the leads end, with a box 1.4 wide between them.
        s.Linie({{3.5f, -2.5f}, {3.5f, 2.5f}})
            .Linie({{6.5f, -2.5f}, {6.5f, 2.5f}})
            .Kasten(4.3f, -3, 5.7f, 3);
        h.symbole.push_back(s.Lage(TLage::Oben));
    }
    {
        S s("ANT", "", "Antenne");
        // The lead from (0, 8) ends at the tip of the V.
        s.Pin(0, 8, 0, 0, "1").Linie({{-3, -3}, {0, 0}, {3, -3}});
        h.symbole.push_back(s);
    }
    {
        S s("H", "", "Klingel");
        s.Pin(-2, 6, -2, 3, "1")
            .Pin(2, 6, 2, 3, "2")
            .Bogen(0, 3, 3.5f, 180, 0)
            .Linie({{-3.5f, 3}, {3.5f, 3}});
        h.symbole.push_back(s);
    }
    {
        S s("Y", "24V", "Magnetventil");
        s.Pin(0, 0, 0, 3, "1").Pin(0, 12, 0, 9, "2").Kasten(-3, 3, 3, 9).Linie({{-3, 9}, {3, 3}});
        h.symbole.push_back(s);
    }
    seiten.push_back(std::move(h));

    TSeite in{"INSTALL.LIB", "Installation", {}};
    in.symbole.push_back(Steckdose("Steckdose", false));
    // Adds a bar at y -1, inside the half circle's opening above the chord.
    in.symbole.push_back(Steckdose("Schutzkontaktsteckdose", true).Linie({{-3, -1}, {3, -1}}));
    in.symbole.push_back(Steckdose("Steckdose 2-fach", true)
                             .Linie({{-1.5f, -1}, {1.5f, -1}})
                             .Text("2", 4.5f, -1.5f, 2));
    // The stroke starts at (0.7, 1.3), about 1 from the circle's centre (0, 2), so it begins on
    // the circle. It runs out to (3, -2), ending in a short flag.
    in.symbole.push_back(
        Schalter("Ausschalter", false).Linie({{0.7f, 1.3f}, {3, -2}, {3.8f, -1.4f}}));
    // The change-over switch's second stroke leaves downwards; its travellers are 1 and 2.
    in.symbole.push_back(Schalter("Wechselschalter", true)
                             .Linie({{0.7f, 1.3f}, {3, -2}, {3.8f, -1.4f}})
                             .Linie({{-0.7f, 2.7f}, {-3, 6}, {-3.8f, 5.4f}}));
    // The second switched wire comes in from below right, clear of the two strokes.
    in.symbole.push_back(Schalter("Serienschalter", false)
                             .Pin(3, 4, 0.7f, 2.7f, "2")
                             .Linie({{0.7f, 1.3f}, {3, -2}, {3.8f, -1.4f}})
                             .Linie({{0.9f, 1.6f}, {2, 0.2f}, {2.8f, 0.8f}}));
    // A small filled dot inside the switch circle.
    in.symbole.push_back(Schalter("Taster Installation", false).Kreis(0, 2, 0.4f, true));
    {
        S s = Installation("E", "Leuchte");
        // The circle of radius 3 around the origin meets the lead at its bottom point (0, 3). The
        // cross ends on the circle, as for the indicator lamp.
        s.Kreis(0, 0, 3)
            .Linie({{-2.1f, -2.1f}, {2.1f, 2.1f}})
            .Linie({{-2.1f, 2.1f}, {2.1f, -2.1f}});
        in.symbole.push_back(s);
    }
    {
        S s = Installation("E", "Leuchtstofflampe");
        // A bar 12 long at y 3, where the lead ends, with short stops at both ends.
        s.Linie({{-6, 3}, {6, 3}}).Linie({{-6, 2}, {-6, 4}}).Linie({{6, 2}, {6, 4}});
        in.symbole.push_back(s);
    }
    {
        S s = Installation("X", "Abzweigdose", "1");
        // Pin named 1, and a filled circle of radius 1.5 around (0, 1.5) whose bottom meets the
        // lead end at y 3.
        in.symbole.push_back(s.Kreis(0, 1.5f, 1.5f, true));
    }
    {
        S s("F", "", "Verteilung");
        // The lead reaches the box's bottom edge at y 3; a triangle fills half the box.
        s.Pin(0, 6, 0, 3, "L").Kasten(-5, -3, 5, 3).Flaeche({{-5, 3}, {5, -3}, {5, 3}}, true);
        in.symbole.push_back(s);
    }
    {
        S s = Installation("M", "Ventilator");
        // Circle of radius 3, a filled hub of radius 0.6, and an arc of radius 2 from 30 to 150
        // degrees.
        in.symbole.push_back(s.Kreis(0, 0, 3).Kreis(0, 0, 0.6f, true).Bogen(0, 0, 2, 30, 150));
    }
    {
        // The meter's line comes in at 1 and leaves at 3.
        S s = Installation("P", "Zähler kWh", "1");
        // Pin 3 leaves through the box's top edge at y -3, while pin 1 from Installation enters
        // through the bottom edge at 3.
        s.Pin(0, -6, 0, -3, "3");
        in.symbole.push_back(s.Kasten(-4, -3, 4, 3).Text("kWh", 0, 0, 2.5f));
    }
    seiten.push_back(std::move(in));
    return seiten;
}

} // namespace torvi::bibo
