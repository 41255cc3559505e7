// One small element of every kind a file keeps (straight lines turn into polylines when read),
// for round trips, damaged-file tests, fuzz seeds and benchmarks: texts with placeholders, a
// component with identifier, value and contacts, nested groups, a tiny picture.
#pragma once

#include "editor/Editor.h"
#include "elements/Bauteil.h"
#include "elements/Bezier.h"
#include "elements/ElementList.h"
#include "elements/Gruppe.h"
#include "elements/Kontakt.h"
#include "elements/Kreis.h"
#include "elements/Loetpunkt.h"
#include "elements/PixelBitmap.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "elements/Rechteck.h"
#include "elements/Text.h"
#include "elements/TextRect.h"

#include <QImage>

namespace torvi::test {

inline std::unique_ptr<TText> Beschriftung(const QString& text, TPunkt at) {
    auto t = std::make_unique<TText>();
    t->SetTextAndFont(text, t->Schrift, false, 30);
    t->PlaceAt(at);
    return t;
}

inline std::unique_ptr<TPolyline> Draht(std::vector<TPunkt> punkte) {
    auto l = std::make_unique<TPolyline>();
    l->Punkte = std::move(punkte);
    l->EndEnde = 2;
    return l;
}

inline std::unique_ptr<TKontakt> Anschluss(const QString& name, TPunkt at) {
    auto k = std::make_unique<TKontakt>();
    k->KontaktName = name;
    k->SetTextAndFont(name, k->Schrift, false, 20);
    k->PlaceAt(at);
    return k;
}

// A component "R<n>" with a body, two pins and a value, its symbol origin at (x, y).
inline std::unique_ptr<TBauteil> Widerstand(float x, float y, int32_t nummer) {
    auto b = std::make_unique<TBauteil>();
    auto koerper = std::make_unique<TPolygon>();
    koerper->Punkte = {{x + 20, y - 8}, {x + 60, y - 8}, {x + 60, y + 8}, {x + 20, y + 8}};
    b->Symbol->Add(std::move(koerper));
    b->Symbol->Add(Draht({{x, y}, {x + 20, y}}));
    b->Symbol->Add(Draht({{x + 60, y}, {x + 80, y}}));
    b->Symbol->Add(Anschluss("1", {x, y - 12}));
    b->Symbol->Add(Anschluss("2", {x + 70, y - 12}));
    b->Bezeichner = "R";
    b->AutoNum = true;
    b->Beschreibung = "Widerstand";
    b->SLText = "0,25 W";
    b->BezeichnerText->SetTextAndFont("R", b->BezeichnerText->Schrift, false, 30);
    b->BezeichnerText->PlaceAt({x + 20, y - 40});
    b->SetNummer(nummer);
    b->WertText->SetTextAndFont("4k7", b->WertText->Schrift, false, 30);
    b->WertText->PlaceAt({x + 20, y + 12});
    b->UrsprungOffset = {x - b->GetRefPoint().x, y - b->GetRefPoint().y};
    return b;
}

// Appends one element of each of the twelve kinds, shifted by (dx, dy); `form` puts the
// polygon on the form layer.
inline void AlleArten(TElementList& liste, float dx = 0, float dy = 0, int32_t nummer = 1,
                      bool form = true) {
    liste.push_back(Draht({{10 + dx, 10 + dy}, {90 + dx, 10 + dy}, {90 + dx, 60 + dy}}));
    auto vieleck = std::make_unique<TPolygon>();
    vieleck->Punkte = {{dx, dy}, {200 + dx, dy}, {200 + dx, 150 + dy}};
    vieleck->SetFormLayer(form);
    liste.push_back(std::move(vieleck));
    auto kreis = std::make_unique<TKreis>();
    kreis->BuildEllipse(100 + dx, 20 + dy, 160 + dx, 60 + dy);
    liste.push_back(std::move(kreis));
    auto rechteck = std::make_unique<TRechteck>();
    rechteck->SetCorners({5 + dx, 70 + dy, 60 + dx, 110 + dy});
    rechteck->Rundung = 8;
    rechteck->PlaceRundungspunkt();
    liste.push_back(std::move(rechteck));
    auto bezier = std::make_unique<TBezier>();
    bezier->Punkte = {{dx, 120 + dy}, {30 + dx, 90 + dy}, {60 + dx, 150 + dy}, {90 + dx, 120 + dy}};
    liste.push_back(std::move(bezier));
    liste.push_back(Beschriftung("Blatt <PAGENO>/<PAGECOUNT> <PROJEKT>", {110 + dx, 80 + dy}));
    auto rahmen = std::make_unique<TTextRect>();
    rahmen->Rahmen = {TPunkt{110 + dx, 100 + dy}, TPunkt{190 + dx, 100 + dy},
                      TPunkt{190 + dx, 140 + dy}, TPunkt{110 + dx, 140 + dy}};
    rahmen->SetLines({"erste", "zweite"}, rahmen->Schrift, 15, 2);
    liste.push_back(std::move(rahmen));
    liste.push_back(Anschluss("K1", {150 + dx, 10 + dy}));
    auto punkt = std::make_unique<TLoetpunkt>();
    punkt->Mittelpunkt = {90 + dx, 10 + dy};
    liste.push_back(std::move(punkt));
    QImage pixel(3, 2, QImage::Format_RGB32);
    pixel.fill(qRgb(200, 40, 10));
    auto bild = std::make_unique<TPixelBitmap>();
    bild->PastePicture(pixel);
    bild->MoveBy({170 + dx, 60 + dy});
    liste.push_back(std::move(bild));
    auto gruppe = std::make_unique<TGruppe>();
    gruppe->Add(Draht({{dx, 160 + dy}, {40 + dx, 160 + dy}}));
    auto innen = std::make_unique<TGruppe>();
    innen->Add(Beschriftung("in der Gruppe", {dx, 170 + dy}));
    gruppe->Add(std::move(innen));
    liste.push_back(std::move(gruppe));
    liste.push_back(Widerstand(100 + dx, 170 + dy, nummer));
}

// The elements onto a page as a file would bring them: connected to it, so that texts show
// their placeholders resolved for that page.
inline void AufSeite(TEditor& seite, const TElementList& liste) {
    TByteWriter w;
    WriteElementList(w, liste);
    const QByteArray bytes = w.Data();
    TByteReader r(bytes);
    seite.LeseElemente(r);
}

} // namespace torvi::test
