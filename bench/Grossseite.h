// An A0 page of 10,000 mixed elements (wires, polygons, components) for the benchmarks of
// selection, snapping and drawing.
#pragma once

#include "AuswahlSeite.h"

namespace torvi {

struct TGrossseite {
    test::TAuswahlSeite s;
    TGrossseite() {
        s.e.BreiteMM = 1189;
        s.e.HoeheMM = 841;
        s.e.SetzeZoom(0.5);
        // A grid of cells 110 x 80 units; each cell holds one kind, all 10,000 distinct.
        for (int i = 0; i < 10000; ++i) {
            const float x = float(100 + (i % 100) * 110), y = float(100 + (i / 100) * 80);
            switch (i % 5) {
            case 0:
                s.Bauteil({x + 20, y + 20}, QStringLiteral("R%1").arg(i));
                break;
            case 1:
                s.Linie({{x, y}, {x + 60, y}, {x + 60, y + 40}});
                break;
            case 2:
                s.Vieleck({{x, y}, {x + 50, y}, {x + 25, y + 40}});
                break;
            default:
                s.Linie({{x, y + 10}, {x + 80, y + 10}});
                break;
            }
        }
        s.e.NeuMalen(true);
    }
    // The first 1,000 elements (the top ten rows).
    void Waehle1000() {
        s.e.AllesDemarkieren();
        for (int i = 0; i < 1000; ++i) s.e.Elemente[size_t(i)]->SetSelected(true);
        s.e.ZeigeGriffe();
    }
};

} // namespace torvi
