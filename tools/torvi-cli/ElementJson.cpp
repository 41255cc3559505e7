// The JSON form of elements, a table of per-kind writers keyed by kind code. Each kind shows
// the fields its record stores, under the names the model gives them; members of groups and
// component symbols are nested element objects.
#include "ElementJson.h"

#include "elements/Bauteil.h"
#include "elements/Bezier.h"
#include "elements/Gruppe.h"
#include "elements/Kontakt.h"
#include "elements/Kreis.h"
#include "elements/Linie.h"
#include "elements/Loetpunkt.h"
#include "elements/PixelBitmap.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "elements/Rechteck.h"
#include "elements/Text.h"
#include "elements/TextRect.h"

#include <QJsonArray>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace torvi::cli {

// to_chars without a precision writes the shortest decimal that reads back to the same float, and
// strtod turns that text into the double nearest to it. So 0.1f is written as 0.1, not as the
// float's exact binary value widened to a double.
QJsonValue FloatJson(float v) {
    if (!std::isfinite(v)) return QJsonValue(); // JSON has no NaN or infinity
    char buf[32];
    // The end passed is one byte before the buffer's end, so the terminator written at res.ptr
    // always fits. A float's shortest form is far shorter than the 31 bytes left.
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, v);
    *res.ptr = '\0';
    // strtod stops at the terminator written above, so only the digits to_chars produced are read.
    return std::strtod(buf, nullptr);
}

// A point is a two-number array [x, y]; a non-finite coordinate comes out as null in its slot.
QJsonValue PunktJson(TPunkt p) {
    return QJsonArray{FloatJson(p.x), FloatJson(p.y)};
}

// Each entry goes through ElementJson, which for groups and components calls back here, so nesting
// of any depth becomes nested arrays.
QJsonArray ElementeJson(const TElementList& elemente) {
    QJsonArray a;
    for (const auto& e : elemente) a.append(ElementJson(*e));
    return a;
}

namespace {

QJsonArray PunkteJson(std::span<const TPunkt> punkte) {
    QJsonArray a;
    for (const TPunkt& p : punkte) a.append(PunktJson(p));
    return a;
}

// Colours are written as one number through qint64 and are not split into channels.
QJsonValue FarbeJson(TFarbe c) {
    return qint64(c);
}

// The font of texts and text rectangles, written the same way for both.
QJsonObject SchriftJson(const TSchrift& s) {
    return {
        {"Name", s.Name}, {"Style", s.Style}, {"Color", FarbeJson(s.Color)}, {"Height", s.Height}};
}

// Polylines and Bezier curves store the same line fields after their points.
template <typename T> void LinienFelder(const TElement& e, QJsonObject& o) {
    // The static_cast is sound only because the table registers this template for exactly the kind
    // whose record is T (Polyline with TPolyline, Bezier with TBezier).
    const auto& l = static_cast<const T&>(e);
    o["Punkte"] = PunkteJson(l.Punkte);
    o["Zweifarbig"] = l.Zweifarbig;
    o["Farbe2"] = FarbeJson(l.Farbe2);
    o["StartEnde"] = l.StartEnde;
    o["EndEnde"] = l.EndEnde;
    o["PfeilGroesse"] = l.PfeilGroesse;
}

void LinieFelder(const TElement& e, QJsonObject& o) {
    // Each writer below casts without checking, and relies on KindFelder calling it only for its
    // own kind code.
    const auto& l = static_cast<const TLinie&>(e);
    o["P1"] = PunktJson(l.P[0]);
    o["P2"] = PunktJson(l.P[1]);
}

void PolygonFelder(const TElement& e, QJsonObject& o) {
    o["Punkte"] = PunkteJson(static_cast<const TPolygon&>(e).Punkte);
}

void KreisFelder(const TElement& e, QJsonObject& o) {
    const auto& k = static_cast<const TKreis&>(e);
    o["Punkte"] = PunkteJson(k.Punkte);
    o["Mitte"] = PunktJson(k.Mitte);
    o["Bogenanfang"] = PunktJson(k.Bogenanfang);
    o["Bogenende"] = PunktJson(k.Bogenende);
    o["Startwinkel"] = FloatJson(k.Startwinkel);
    o["Endwinkel"] = FloatJson(k.Endwinkel);
}

void RechteckFelder(const TElement& e, QJsonObject& o) {
    const auto& r = static_cast<const TRechteck&>(e);
    o["Ecken"] = PunkteJson(r.Ecken);
    o["Rundungspunkt"] = PunktJson(r.Rundungspunkt);
}

// The text record's fields; `text` is the stored text (a contact stores its real text also
// while its name is shown).
void TextFelderMit(const TText& t, const QString& text, QJsonObject& o) {
    o["Kasten"] = PunkteJson(t.Kasten);
    o["Text"] = text;
    o["Schrift"] = SchriftJson(t.Schrift);
    o["Rechtsbuendig"] = t.Rechtsbuendig;
    o["IstLinkZiel"] = t.IstLinkZiel;
    o["LinkZiel"] = t.LinkZiel;
    o["Anzeigetext"] = t.Anzeigetext;
}

void TextFelder(const TElement& e, QJsonObject& o) {
    const auto& t = static_cast<const TText&>(e);
    TextFelderMit(t, t.Text, o);
}

void KontaktFelder(const TElement& e, QJsonObject& o) {
    const auto& k = static_cast<const TKontakt&>(e);
    // NameSichtbar picks the field that holds the real text, so the JSON shows the stored text in
    // both states.
    TextFelderMit(k, k.NameSichtbar() ? k.GesicherterText : k.Text, o);
    o["KontaktName"] = k.KontaktName;
}

void TextRectFelder(const TElement& e, QJsonObject& o) {
    const auto& t = static_cast<const TTextRect&>(e);
    o["Rahmen"] = PunkteJson(t.Rahmen);
    o["Ausrichtung"] = t.Ausrichtung;
    o["Schrift"] = SchriftJson(t.Schrift);
    o["Zeilen"] = QJsonArray::fromStringList(t.Zeilen);
}

void GruppeFelder(const TElement& e, QJsonObject& o) {
    o["Mitglieder"] = ElementeJson(static_cast<const TGruppe&>(e).Mitglieder);
}

void BauteilFelder(const TElement& e, QJsonObject& o) {
    const auto& b = static_cast<const TBauteil&>(e);
    // Symbol, BezeichnerText and WertText are dereferenced without a check, so a component must
    // have all three. The symbol is written as its member list, not as a group object.
    o["Symbol"] = ElementeJson(b.Symbol->Mitglieder);
    o["BezeichnerText"] = ElementJson(*b.BezeichnerText);
    o["WertText"] = ElementJson(*b.WertText);
    o["AutoNum"] = b.AutoNum;
    o["Nachfragen"] = b.Nachfragen;
    o["WertSichtbar"] = b.WertSichtbar;
    o["BezSichtbar"] = b.BezSichtbar;
    o["Beschreibung"] = b.Beschreibung;
    o["Bezeichner"] = b.Bezeichner;
    o["Nummer"] = b.Nummer;
    o["UrsprungOffset"] = PunktJson(b.UrsprungOffset);
    o["Raster"] = b.Raster;
    o["InStueckliste"] = b.InStueckliste;
    o["SLText"] = b.SLText;
}

void LoetpunktFelder(const TElement& e, QJsonObject& o) {
    o["Mittelpunkt"] = PunktJson(static_cast<const TLoetpunkt&>(e).Mittelpunkt);
}

// The picture itself is summed up by its size and the depth it is stored with.
void PixelBitmapFelder(const TElement& e, QJsonObject& o) {
    const auto& p = static_cast<const TPixelBitmap&>(e);
    o["Ecken"] = PunkteJson(p.Ecken);
    o["IstJpeg"] = p.IstJpeg;
    // Only the picture's size and stored format values are written, never its pixels, so large
    // bitmaps keep the output small.
    o["Bild"] = QJsonObject{{"width", p.Bild.image.width()},
                            {"height", p.Bild.image.height()},
                            {"bitsPerPixel", p.Bild.bitsPerPixel},
                            {"pixelsPerMeterX", p.Bild.pixelsPerMeterX},
                            {"pixelsPerMeterY", p.Bild.pixelsPerMeterY}};
}

} // namespace

// The table is built once, on the first call, by the lambda initialising the function-local
// static. Later calls return the same array.
const std::array<TKindFelder, kElementKindCount>& KindFelder() {
    static const std::array<TKindFelder, kElementKindCount> table = [] {
        // The value-initialised array starts with every entry null. Kinds not set below add no
        // fields of their own, and ElementJson writes only the common fields for them.
        std::array<TKindFelder, kElementKindCount> t{};
        t[int(ElementKind::Linie)] = &LinieFelder;
        t[int(ElementKind::Kreis)] = &KreisFelder;
        t[int(ElementKind::Rechteck)] = &RechteckFelder;
        t[int(ElementKind::Text)] = &TextFelder;
        t[int(ElementKind::Polyline)] = &LinienFelder<TPolyline>;
        t[int(ElementKind::Polygon)] = &PolygonFelder;
        t[int(ElementKind::Gruppe)] = &GruppeFelder;
        t[int(ElementKind::Bauteil)] = &BauteilFelder;
        t[int(ElementKind::Loetpunkt)] = &LoetpunktFelder;
        t[int(ElementKind::PixelBitmap)] = &PixelBitmapFelder;
        t[int(ElementKind::TextRect)] = &TextRectFelder;
        t[int(ElementKind::Kontakt)] = &KontaktFelder;
        t[int(ElementKind::Bezier)] = &LinienFelder<TBezier>;
        return t;
    }();
    return table;
}

QJsonObject ElementJson(const TElement& e) {
    QJsonObject o;
    o["Kind"] = int(e.Kind);
    o["NoLine"] = e.NoLine;
    o["NoFill"] = e.NoFill;
    o["PenWidth"] = e.PenWidth;
    o["PenColor"] = FarbeJson(e.PenColor);
    o["LineStyle"] = e.LineStyle;
    o["FillColor"] = FarbeJson(e.FillColor);
    o["FillStyle"] = e.FillStyle;
    o["FormLayer"] = e.FormLayer;
    // The kind code is used directly as the table index, so it must be below kElementKindCount. A
    // null entry is skipped.
    if (const TKindFelder felder = KindFelder()[size_t(e.Kind)]) felder(e, o);
    return o;
}

} // namespace torvi::cli
