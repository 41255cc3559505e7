// Files of older versions written byte by byte, as the program's earlier releases stored them:
// for the reader tests, the command-line tests and the fuzz seeds.
#pragma once

#include "../elements/RecordBytes.h"

#include <QByteArray>
#include <cstring>

namespace torvi::test::alt {

// The fixed 11-byte header of a version ("59", "60", ...).
inline RecordBytes Kopf(const char* version) {
    RecordBytes b;
    b.u8(7).bytes(QByteArray("TORVI") + version).zeros(3);
    return b;
}

// A page block up to the element count: name, height, width, format 2, landscape, grid,
// scroll 7/8, zoom.
inline RecordBytes& Blatt(RecordBytes& b, const char* name, int32_t hoehe, int32_t breite,
                          int32_t raster, float zoom) {
    const auto n = uint8_t(std::strlen(name));
    b.u8(n).bytes(QByteArray(name)).zeros(30 - n);
    return b.i32(hoehe).i32(breite).u8(2).u8(0).i32(raster).i32(7).i32(8).f32(zoom);
}

// Kind byte and body of a polygon through three points.
inline RecordBytes& Polygon(RecordBytes& b, float x, float y, bool form = false) {
    b.u8(5).common(false, true, 3, 255, 0, 0xFFFFFF, 0, form).i32(2);
    return b.pt(x, y).pt(x + 10, y).pt(x + 10, y + 20);
}

// A straight line of the oldest records (kind 0), read as a polyline.
inline RecordBytes& Linie(RecordBytes& b, float x1, float y1, float x2, float y2) {
    return b.u8(0).common(false, true, 4, 0x0000FF, 2, 0xFFFFFF, 0, false).pt(x1, y1).pt(x2, y2);
}

// A rectangle as records up to version 59 kept it: two corners and the rounding.
inline RecordBytes& Rechteck59(RecordBytes& b, float x1, float y1, float x2, float y2) {
    return b.u8(2).common(false, false, 2, 0, 0, 0x00FF00, 0, false).pt(x1, y1).pt(x2, y2).f32(6);
}

// A text as records up to version 59 kept it: an anchor, the text, quarter turns, the font as
// name, style, colour and height, right alignment.
inline RecordBytes& Text59(RecordBytes& b, float x, float y, const char* text) {
    b.u8(3).common(false, true, 1, 0, 0, 0xFFFFFF, 0, false).pt(x, y).str(text).i32(0);
    b.u8(5).bytes("Arial").zeros(15).u8(0).i32(0).i32(40);
    return b.u8(0);
}

// The body of a text as records up to version 59 kept it (no kind byte).
inline RecordBytes& TextKoerper59(RecordBytes& b, float x, float y, const char* text) {
    b.common(false, true, 1, 0, 0, 0xFFFFFF, 0, false).pt(x, y).str(text).i32(0);
    b.u8(5).bytes("Arial").zeros(15).u8(0).i32(0).i32(40);
    return b.u8(0);
}

// A component as records up to version 59 kept it: a contact and a text as its symbol, the
// identifier "R<nummer>" (numbered by the component when autoNum), the value, the properties.
inline RecordBytes& Bauteil59(RecordBytes& b, float x, float y, int32_t nummer, bool autoNum) {
    b.u8(7).i32(1).u8(11);
    TextKoerper59(b, x, y, "1").str("K1");
    TextKoerper59(b.u8(3), x + 100, y, "Symbol");
    const QByteArray bezeichner = "R" + QByteArray::number(nummer);
    TextKoerper59(b, x, y - 60, bezeichner.constData());
    TextKoerper59(b, x, y + 60, "4k7");
    b.u8(autoNum).u8(0).u8(1).u8(1).str("Widerstand").str("R").i32(nummer).f32(0).f32(0);
    return b.i32(10).u8(1).str("");
}

// Version 59 with two components on its one page (one numbered by itself, one with a typed
// identifier) and the option bytes PageNoBauteile 1, BlaetterNumerieren 1 after the page.
inline QByteArray Dokument59MitBauteilen() {
    RecordBytes b = Kopf("59");
    b.i32(0).i32(0);
    Blatt(b, "Eins", 210, 297, 10, 0.2f).i32(1);
    Bauteil59(b, 100, 100, 5, true);
    Bauteil59(b, 400, 100, 7, false);
    b.i32(-1).i32(-1);
    b.u8(1).u8(1);
    return b;
}

// Version 59: no variables, no origins, two pages (the second active), the option bytes
// (PageNoBauteile 0, BlaetterNumerieren 1) after the last page.
inline QByteArray Dokument59() {
    RecordBytes b = Kopf("59");
    b.i32(1).i32(1);
    Blatt(b, "Eins", 100, 200, 20, 0.3f).i32(3);
    Polygon(b, 1.4f, 2.6f);
    Linie(b, 10.6f, 10, 50, 10.2f);
    Rechteck59(b, 60, 80, 20, 40);
    Text59(b, 100, 200, "Blatt <PAGENO>/<PAGECOUNT>");
    b.i32(0).f32(300).i32(-1); // one horizontal magnet line at 300
    Blatt(b, "Zwei", 210, 297, 10, 0.2f).i32(-1).i32(-1).i32(-1);
    b.u8(0).u8(1);
    return b;
}

// Version 60: variables (one row without a name), origins, the option bytes (PageNoBauteile
// 1, BlaetterNumerieren 0) after the last page.
inline QByteArray Dokument60() {
    RecordBytes b = Kopf("60");
    b.i32(2).str("Projekt|Netzteil").str("|ohne Namen");
    b.i32(0).i32(0);
    Blatt(b, "Eins", 210, 297, 10, 0.2f).i32(0);
    Polygon(b, 5, 5);
    b.i32(-1).i32(0).f32(40).pt(15, 30);
    b.u8(1).u8(0);
    return b;
}

// Version 45: neither variables nor option bytes.
inline QByteArray Dokument45() {
    RecordBytes b = Kopf("45");
    b.i32(0).i32(0);
    Blatt(b, "Alt", 210, 297, 10, 0.2f).i32(0);
    Linie(b, 0, 0, 100, 100);
    b.i32(-1).i32(-1);
    return b;
}

// A page file of version 60 with one variable and its trailing option bytes.
inline QByteArray BlattDatei60() {
    RecordBytes b = Kopf("60");
    b.i32(1).str("Kunde|Meier");
    b.i32(0).i32(0);
    Blatt(b, "Geladen", 210, 297, 10, 0.2f).i32(0);
    Polygon(b, 1, 1);
    b.i32(-1).i32(-1).pt(0, 0);
    b.u8(0).u8(0);
    return b;
}

// A form file without version field: the element list starts at offset 0.
inline QByteArray FormblattOhneVersion() {
    RecordBytes b;
    Polygon(b.i32(0), 1.5f, 1);
    return b;
}

// A form file of version 63 with a variable.
inline QByteArray Formblatt63() {
    RecordBytes b;
    b.i32(-63).i32(1).str("Firma|ACME").i32(1);
    Polygon(b, 1.5f, 1);
    Polygon(b, 100, 100);
    return b;
}

// A library page of version 59: no variables, magnet lines or origin.
inline QByteArray Bibliothek59() {
    RecordBytes b = Kopf("59");
    b.i32(0).i32(0);
    Blatt(b, "Widerstaende", 210, 297, 10, 0.2f).i32(1);
    Polygon(b, 3, 3);
    Rechteck59(b, 0, 0, 40, 20);
    return b;
}

} // namespace torvi::test::alt
