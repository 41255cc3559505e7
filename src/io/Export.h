// A page rendered for export and print: the bounds of its elements, the picture with its 4 mm
// border at a resolution, the print rendering, and the files written from them (BMP in colour
// or black and white, GIF, JPEG at quality 90, PNG, EMF).
//
// Rendering never changes the page: elements are drawn unselected through the output mode and
// moved by a translation of the mapping, so the editor's selection and geometry stay as they
// are. The export picture is the editor's own page painting at the same scale, cut out: a
// pixel of the export is the page pixel shifted by whole pixels.
#pragma once

#include "editor/Editor.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace torvi {

// The rendering a drawing state is set up for: printing (and the preview) or a bitmap export.
enum class TAusgabeArt : uint8_t { Druck, Bitmap };

// A drawing context of its own for one output (elements draw as printed, with no selection
// colours), texts smoothed when glatt; the one before is active again afterwards.
class TAusgabeScope : public TKontextScope {
public:
    explicit TAusgabeScope(TAusgabeArt art, bool glatt = false);
};

// Bounds of all elements of the page, both layers; the empty rectangle at (0, 0) without
// elements.
TRechteckF Gesamtgrenzen(const TEditor& seite);

// What an export of the page covers: the drawing with a 4 mm border in millimetres, and the
// page point at the picture's top-left corner.
struct TExportRahmen {
    double BreiteMM = 8;
    double HoeheMM = 8;
    TPunkt Ursprung{-40, -40};
};
// With ganzesBlatt the whole page instead, without a border.
TExportRahmen ExportRahmen(const TEditor& seite, bool ganzesBlatt = false);

// Pixels per page unit at dpi: the isotropic mapping's viewport extent round(dpi * 100 / 25.4)
// over a window extent of 1000.
double ExportSkala(double dpi);
// round(dpi * mm / 25.4).
int ExportPixel(double dpi, double mm);
// The memory of a bitmap of w x h pixels in kB: black and white round(w * h / 1024) div 8,
// colour round(w * h * 3 / 1024).
int64_t ExportSpeicherKB(int64_t w, int64_t h, bool schwarzWeiss);

// Most pixels an exported picture may have: A0 at 300 dpi fits, and the picture with what its
// encoders need beside it stays below 1 GB.
constexpr int64_t kMaxExportPixel = 150'000'000;

// Draws every element of the page (both layers, list order) onto s with `skala` pixels per page
// unit, each page point p landing on device point p * skala - verschiebung. The caller sets the
// output mode.
void ElementeZeichnen(TEditor& seite, TSurface& s, double skala, QPoint verschiebung);

// The elements in a new w x h picture, white behind them, page point o at its top-left corner,
// at dpi: RGB32, or 1 bit per pixel (Indexed8 with black and white) when schwarzWeiss, each
// colour taken to the nearer of the two. `glatt` smooths lines and texts (for screens). A null
// picture when w x h is beyond kMaxExportPixel or memory is short.
QImage BitmapZeichnen(TEditor& seite, TPunkt o, int w, bool schwarzWeiss, int h, double dpi,
                      bool glatt = false);

// Renders the page for a printer or the preview: page point p lands on device point
// ursprung - versatz + p * (skalaX, skalaY). With blattZeigen the page area is filled with
// `blattFarbe` and outlined by a dotted silver line first (the preview's page), clipped to
// `papier` when one is given.
void DruckZeichnen(TEditor& seite, TSurface& s, QPointF ursprung, QPointF versatz, double skalaX,
                   double skalaY, bool blattZeigen = false, TFarbe blattFarbe = 0xFFFFFF,
                   const QRectF* papier = nullptr);

enum class TExportFormat : uint8_t { Gif, Bmp, Emf, Jpg, Png, Pdf, Svg };

struct TExportAuftrag {
    TExportFormat Format = TExportFormat::Gif;
    double Dpi = 150;
    // Black and white (BMP only).
    bool SchwarzWeiss = false;
    bool Glatt = false;
    // The raster formats show the whole page instead of the elements with their border (PDF
    // and SVG always show the whole page, EMF always the elements).
    bool GanzesBlatt = false;
    // PDF only: every page of the document, each a PDF page with outline and links.
    bool AlleBlaetter = false;
    QString Datei;
};

// One row per format: the save dialog's filter and the file name endings it is known by, the
// first the usual one.
struct TExportDateiart {
    TExportFormat Format;
    const char* Filter;
    QStringList Endungen;
};
const std::vector<TExportDateiart>& ExportDateiarten();
const TExportDateiart& ExportDateiart(TExportFormat f);
// The format a file name's ending names (any case); none when it names none.
std::optional<TExportFormat> ExportFormatDerEndung(const QString& datei);
// Raster formats draw a picture at a resolution; EMF, PDF and SVG are vector drawings.
bool IstRasterFormat(TExportFormat f);

// The picture size of a raster export of the page; for EMF the frame in 0.01 mm.
QSize ExportGroesse(const TEditor& seite, const TExportAuftrag& a);

enum class TExportFehler : uint8_t { Keiner, Bild, Schreiben };

// Renders the page and writes the picture file (BMP, GIF, JPEG, PNG, EMF; PDF and SVG are
// written by DokumentExportieren) completely or not at all (an old file stays as it was).
// Keiner when written; else the message for the user in fehler and what failed: the picture
// (too large, a GIF beyond its format, memory short) or the writing of the file.
TExportFehler BildExportieren(TEditor& seite, const TExportAuftrag& a, QString& fehler);

// Writes bytes completely or not at all; false when the file cannot be written.
bool DateiAtomarSchreiben(const QString& datei, const QByteArray& bytes);

} // namespace torvi
