// Pages for selection tests: a page at zoom 1 (one pixel per unit) with a driver, lines,
// polygons, components and the page's record to compare before and after a gesture.
#pragma once

#include "SeitenTreiber.h"
#include "editor/Auswahl.h"
#include "editor/Editor.h"
#include "elements/Bauteil.h"
#include "elements/Kontakt.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "stream/ByteWriter.h"

#include <memory>

namespace torvi::test {

struct TAuswahlSeite {
    TEditor e;
    TSeitenTreiber t{e};

    TAuswahlSeite() {
        e.SetzeZoom(1);
        e.OnNeuMalen = [](TEditor&, bool) {};
    }

    TPolyline& Linie(std::vector<TPunkt> punkte) {
        auto l = std::make_unique<TPolyline>();
        l->Punkte = std::move(punkte);
        l->Connect(e.Hooks());
        e.Elemente.push_back(std::move(l));
        e.NeuMalen(true);
        return static_cast<TPolyline&>(*e.Elemente.back());
    }

    TPolygon& Vieleck(std::vector<TPunkt> punkte) {
        auto l = std::make_unique<TPolygon>();
        l->Punkte = std::move(punkte);
        l->Connect(e.Hooks());
        e.Elemente.push_back(std::move(l));
        e.NeuMalen(true);
        return static_cast<TPolygon&>(*e.Elemente.back());
    }

    // An open rectangle outline as a polyline from (x1, y1) to (x2, y2).
    TPolyline& Kasten(float x1, float y1, float x2, float y2) {
        return Linie({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}});
    }

    // A component: a square of 40 units centred at m, with a pin line from its right edge to
    // (m.x + 40, m.y) whose end is a connection point, its identifier text shown below.
    TBauteil& Bauteil(TPunkt m, const QString& bezeichner = QStringLiteral("R1")) {
        auto b = std::make_unique<TBauteil>();
        auto q = std::make_unique<TPolyline>();
        q->Punkte = {{m.x - 20, m.y - 20},
                     {m.x + 20, m.y - 20},
                     {m.x + 20, m.y + 20},
                     {m.x - 20, m.y + 20},
                     {m.x - 20, m.y - 20}};
        b->Symbol->Add(std::move(q));
        auto pin = std::make_unique<TPolyline>();
        pin->Punkte = {{m.x + 20, m.y}, {m.x + 40, m.y}};
        b->Symbol->Add(std::move(pin));
        b->Connect(e.Hooks());
        b->Bezeichner = bezeichner;
        b->BezeichnerText->SetText(bezeichner);
        b->BezeichnerText->MoveBy({m.x - 20, m.y + 60});
        b->WertSichtbar = false;
        e.Elemente.push_back(std::move(b));
        e.NeuMalen(true);
        return static_cast<TBauteil&>(*e.Elemente.back());
    }

    QByteArray Stand() const {
        TByteWriter w;
        e.SchreibeElemente(w);
        SchreibeMagnetlinien(w, e.MagnetlinienH, e.MagnetlinienV);
        return w.Take();
    }

    // The centre of handle i of the selection frame, in page units (zoom 1).
    TPunkt Griff(int i) const {
        const QPoint c = e.Auswahl().Rahmen.Rechtecke(e.Zoom())[size_t(i)].center();
        return {float(c.x()), float(c.y())};
    }
};

} // namespace torvi::test
