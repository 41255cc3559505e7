// The page editor's tool modes and the pointer and key events the view hands to them. A pixel
// becomes a page point only in the view; the tools see both, and the modifiers come with the
// event, never from a global key state.
#pragma once

#include "geom/Geometry.h"

#include <QPoint>
#include <cstdint>

namespace torvi {

// The stored values 0..12 (pages keep the tool number); the tool bar tags differ and are
// mapped by the main window.
enum class TWerkzeug : uint8_t {
    Standard = 0,
    Rechteck = 1,
    Kreis = 2,
    Polyline = 3,
    Polygon = 4,
    Text = 5,
    Zoom = 6,
    Loetpunkt = 7,
    PixelBitmap = 8,
    TextRect = 9,
    Einfuegen = 10,
    Vieleck = 11,
    Bezier = 12,
};
inline constexpr int kWerkzeugAnzahl = 13;

enum class TMausTaste : uint8_t { Keine, Links, Rechts, Mitte };

struct TZeigerEreignis {
    // The pointer on the page (0.1 mm) and on the page control (pixels, page origin at 0,0).
    TPunkt Seite{0, 0};
    QPoint Pixel;
    // The button that went down or up; Keine for moves.
    TMausTaste Taste = TMausTaste::Keine;
    // Buttons held during a move.
    bool LinksGehalten = false;
    bool RechtsGehalten = false;
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

struct TTastenEreignis {
    int Taste = 0; // Qt::Key
    bool Shift = false;
    bool Ctrl = false;
    bool Alt = false;
};

// Pointer shapes the editor asks for; the view maps them to Qt cursors and our own images.
enum class TCursorArt : uint8_t {
    Pfeil,
    Versteckt,
    Kreuz,
    Lupe,
    Rechteck,
    Kreis,
    Polygon,
    Text,
    Changer,
    PixelBitmap,
    TextRect,
    Vieleck,
    Drehen,
    ScherenH,
    ScherenV,
    GroesseWO,
    GroesseNS,
    GroesseNWSO,
    GroesseNOSW,
    SpalteTeilen,
    ZeileTeilen,
    Unveraendert,
};

} // namespace torvi
