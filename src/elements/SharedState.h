// What the settings make program-wide for every element: the defaults of new elements and the
// selection colours; and the version of the data being read, set by the reader's scope. What
// drawing needs per window (mapping, output target, smoothing) is in ZeichenKontext.h.
#pragma once

#include "elements/ZeichenKontext.h"
#include "geom/Geometry.h"
#include "surface/Surface.h"

#include <QString>
#include <cstdint>

namespace torvi {

constexpr int32_t kCurrentVersion = 63;

struct TShapeDefaults {
    TFarbe lineColor = 0;        // "FD_LC"
    TFarbe fillColor = 0xFFFFFF; // "FD_FC"
    int32_t width = 2;           // "FD_Breite"
    uint8_t fillStyle = 0;       // "FD_Stil"
    bool noLine = false;         // "FD_NoLine"
    bool noFill = true;          // "FD_NoFill"
};

struct TLineDefaults {
    TFarbe color = 0;       // "LD_C1"
    TFarbe color2 = 255;    // "LD_C2"
    int32_t width = 2;      // "LD_Breite"
    uint8_t pattern = 0;    // "LD_Stil"
    bool twoColour = false; // "LD_Zweifarbig"
    uint8_t startEnd = 0;   // "LD_StartStyle"
    uint8_t endEnd = 0;     // "LD_EndStyle"
    int32_t arrowSize = 0;  // "LD_PfeilGroesse"
};

struct TTextDefaults {
    QString name = QStringLiteral("Arial"); // "Name"
    int32_t height = 40;                    // "Height"
    TFarbe color = 0;                       // "Color"
    bool bold = false;                      // "Bold"
    bool italic = false;                    // "Italic"
};

struct TSharedState {
    TShapeDefaults ShapeDefaults;
    TLineDefaults LineDefaults;
    TTextDefaults TextDefaults;        // settings section "Text-Default"
    TTextDefaults ContactTextDefaults; // settings section "TextKontakt-Default"
    TTextDefaults TextRectDefaults;    // settings section "TextRect-Default"
    // Fonts for the value and identifier texts of new components.
    TTextDefaults ValueTextDefaults{QStringLiteral("Arial"), 24, 0, false, false};
    TTextDefaults IdentifierTextDefaults{QStringLiteral("Arial"), 24, 0, false, false};
    TFarbe SelectionPenColor = Rgb(240, 40, 240);
    TFarbe SelectionFillColor = Rgb(200, 40, 200);
};

// The one process-wide instance, filled from the settings.
TSharedState& Shared();

// The version of the records being read (the current one outside a read).
int32_t LeseVersion();

// Sets the read version for the duration of a read and restores it afterwards, also on errors.
class TReadVersionScope {
public:
    explicit TReadVersionScope(int32_t version);
    ~TReadVersionScope();
    TReadVersionScope(const TReadVersionScope&) = delete;
    TReadVersionScope& operator=(const TReadVersionScope&) = delete;

private:
    int32_t saved_;
};

// True while a component snaps its own parts: lines then offer only their end points.
bool ImBauteilFang();
class TBauteilFangScope {
public:
    TBauteilFangScope();
    ~TBauteilFangScope();
    TBauteilFangScope(const TBauteilFangScope&) = delete;
    TBauteilFangScope& operator=(const TBauteilFangScope&) = delete;

private:
    bool saved_;
};

} // namespace torvi
