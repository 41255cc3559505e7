// Rendering a page for export and print, and writing the raster and metafile exports.
#include "io/Export.h"

#include "codec/Bmp.h"
#include "codec/Gif.h"
#include "codec/Jpeg.h"
#include "codec/Png.h"
#include "io/ExportMetafile.h"
#include "surface/PainterSurface.h"
#include "text/DokumentTexte.h"
#include "text/ExportTexte.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <cmath>

namespace torvi {
namespace {

// The isotropic mapping's scale as the editor keeps it: the surface maps with the rounded
// thousandths, the elements see the zoom as the editor stores it (a float).
void SetzeAbbildung(TSurface& s, double skala, QPoint verschiebung) {
    // The translation is the negated shift, so page point p lands on device point p * skala -
    // verschiebung. With skala 0.591 and shift (35, 0), page point (60, 0) lands at pixel 0.46.
    s.SetMapping({skala, skala, double(-verschiebung.x()), double(-verschiebung.y())});
}

TViewTransform ElementAbbildung(double skala, QPoint verschiebung) {
    const double zoom = double(float(skala));
    // The element transform takes whole-unit offsets, while the surface mapping above takes them
    // as doubles.
    return {zoom, zoom, -verschiebung.x(), -verschiebung.y()};
}

TZeichenKontext AusgabeKontext(TAusgabeArt art, bool glatt) {
    // Only one of the two output flags can be set, since art is a single value.
    TZeichenKontext k;
    k.Printing = art == TAusgabeArt::Druck;
    k.PreviewOrBitmapOutput = art == TAusgabeArt::Bitmap;
    k.TextAntiAliasing = glatt;
    return k;
}

// Every colour to the nearer of black and white (white from a channel sum of 383 up).
QImage SchwarzWeiss(const QImage& rgb) {
    // Two colour-table entries, index 0 black and index 1 white, so each pixel byte written below
    // is 0 or 1.
    QImage sw(rgb.size(), QImage::Format_Indexed8);
    // A null picture when memory is short; BildExportieren reports it as too large.
    if (sw.isNull()) return sw;
    sw.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    // The resolution is carried over so the BMP written from this picture keeps its dpi.
    sw.setDotsPerMeterX(rgb.dotsPerMeterX());
    sw.setDotsPerMeterY(rgb.dotsPerMeterY());
    // Channel sums range over 0 to 765: grey (128, 128, 128) sums to 384 and turns white, while
    // (127, 127, 127) sums to 381 and turns black.
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* ein = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uint8_t* aus = sw.scanLine(y);
        for (int x = 0; x < rgb.width(); ++x)
            aus[x] = qRed(ein[x]) + qGreen(ein[x]) + qBlue(ein[x]) >= 383 ? 1 : 0;
    }
    return sw;
}

bool BmpAtomarSchreiben(const QString& datei, const TRasterBild& bild) {
    // QSaveFile writes to a temporary file that replaces datei only on commit. cancelWriting
    // discards it, so a failed write leaves an old file as it was.
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    if (!WriteBmp(bild, f)) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

QString Groesse(const TText3& text, QSize s) {
    // The message's three placeholders receive width, height and the pixel limit, in that order.
    return Tr3(text).arg(s.width()).arg(s.height()).arg(kMaxExportPixel);
}

} // namespace

TAusgabeScope::TAusgabeScope(TAusgabeArt art, bool glatt)
    : TKontextScope(AusgabeKontext(art, glatt)) {}

TRechteckF Gesamtgrenzen(const TEditor& seite) {
    // Curves measure their hit area at the page's zoom.
    const TAnsichtScope ansicht(seite);
    // Empty until the first element, whose bounds seed the union.
    std::optional<TRechteckF> grenzen;
    for (const auto& e : seite.Elemente)
        grenzen = grenzen ? UniteRects(*grenzen, e->GetBounds()) : e->GetBounds();
    return grenzen.value_or(TRechteckF{0, 0, 0, 0});
}

TExportRahmen ExportRahmen(const TEditor& seite, bool ganzesBlatt) {
    // Page units are 0.1 mm; the whole page takes its millimetres directly, with origin (0, 0).
    if (ganzesBlatt) return {double(seite.BreiteMM), double(seite.HoeheMM), {0, 0}};
    const TRechteckF b = Gesamtgrenzen(seite);
    // Bounds divide by 10 into millimetres, plus 4 mm on each side. Bounds x 100 to 600 give width
    // 500 / 10 + 8 = 58 mm and origin x 100 - 40 = 60.
    return {(double(b.x2) - b.x1) / 10 + 8, (double(b.y2) - b.y1) / 10 + 8, {b.x1 - 40, b.y1 - 40}};
}

double ExportSkala(double dpi) {
    // At 150 dpi, 150 * 100 / 25.4 = 590.55 rounds to 591, so skala is 0.591 pixels per page unit.
    return RoundEven(dpi * 100 / 25.4) / 1000.0;
}

int ExportPixel(double dpi, double mm) {
    const double p = dpi * mm / 25.4;
    // Non-finite or huge values give 0, which callers reject as below one pixel. At 150 dpi, 58 mm
    // gives 342.52, so 343.
    return std::isfinite(p) && std::abs(p) < 2e9 ? RoundEven(p) : 0;
}

int64_t ExportSpeicherKB(int64_t w, int64_t h, bool schwarzWeiss) {
    const double pixel = double(w) * double(h);
    // For 1000 x 1000, 1e6 / 1024 = 976.56 rounds to 977. Black and white is then 977 / 8 = 122 by
    // integer division; colour is 3e6 / 1024, rounded to 2930.
    return schwarzWeiss ? int64_t(std::nearbyint(pixel / 1024)) / 8
                        : int64_t(std::nearbyint(pixel * 3 / 1024));
}

void ElementeZeichnen(TEditor& seite, TSurface& s, double skala, QPoint verschiebung) {
    // The element transform holds for the whole loop, while the surface mapping is reset before
    // each element.
    const TAbbildungScope abbildung(ElementAbbildung(skala, verschiebung));
    for (const auto& e : seite.Elemente) {
        SetzeAbbildung(s, skala, verschiebung); // elements leave the surface in pixel mapping
        e->Draw(s);
    }
}

QImage BitmapZeichnen(TEditor& seite, TPunkt o, int w, bool schwarzWeiss, int h, double dpi,
                      bool glatt) {
    // The product is taken in 64 bits, so large sides cannot overflow int before the limit is
    // compared.
    if (w < 1 || h < 1 || int64_t(w) * h > kMaxExportPixel) return {};
    QImage bild(w, h, QImage::Format_RGB32);
    if (bild.isNull()) return bild;
    bild.fill(Qt::white);
    // Pixels per metre, rounded half up: 150 dpi gives 5905.51 + 0.5, truncated to 5906.
    const int ppm = int(dpi / 0.0254 + 0.5);
    bild.setDotsPerMeterX(ppm);
    bild.setDotsPerMeterY(ppm);
    const double skala = ExportSkala(dpi);
    // A whole-pixel shift keeps the picture a cut-out of the page painted at this scale.
    const QPoint verschiebung(RoundEven(double(o.x) * skala), RoundEven(double(o.y) * skala));
    {
        // The braces end the surface and the output context before the picture is converted or
        // returned.
        const TAusgabeScope ausgabe(TAusgabeArt::Bitmap, glatt);
        TPainterSurface surface(&bild);
        surface.SetzeGlatt(glatt);
        ElementeZeichnen(seite, surface, skala, verschiebung);
    }
    return schwarzWeiss ? SchwarzWeiss(bild) : bild;
}

void DruckZeichnen(TEditor& seite, TSurface& s, QPointF ursprung, QPointF versatz, double skalaX,
                   double skalaY, bool blattZeigen, TFarbe blattFarbe, const QRectF* papier) {
    // The page origin on the device. The element transform gets it rounded to whole units, while
    // the surface mapping keeps the fractions.
    const QPointF o = ursprung - versatz;
    TAusgabeScope ausgabe(TAusgabeArt::Druck);
    ausgabe.Werte().ViewTransform = {skalaX, skalaY, int32_t(std::lround(o.x())),
                                     int32_t(std::lround(o.y()))};
    const TMapping abbildung{skalaX, skalaY, o.x(), o.y()};
    if (blattZeigen) {
        // The earlier clip is restored after the page is drawn, so the elements are not cut to the
        // paper rectangle.
        const std::optional<TRegion> alterClip = s.ClipRegion();
        if (papier) {
            const TRegion clip = TRegion::FromPath([&] {
                QPainterPath p;
                // Shrunk by 1 on each side, so the page fill stays just inside the paper's edge.
                p.addRect(papier->adjusted(1, 1, -1, -1));
                return p;
            }());
            s.SetClipRegion(&clip);
        }
        s.SetMapping(abbildung);
        // The page in page units, 10 per millimetre.
        const QRectF blatt(0, 0, 10.0 * seite.BreiteMM, 10.0 * seite.HoeheMM);
        s.FillRect(blatt, {blattFarbe, TBrushStyle::Solid});
        s.SetPen({Rgb(192, 192, 192), 1, TPenStyle::Dot, TPenMode::Copy, false, TPenEnds::Round});
        s.SetBrush({0, TBrushStyle::Clear});
        s.Rectangle(blatt);
        s.SetClipRegion(alterClip ? &*alterClip : nullptr);
    }
    for (const auto& e : seite.Elemente) {
        // Set again before each element, because drawing may leave the surface in another mapping.
        s.SetMapping(abbildung);
        e->Draw(s);
    }
}

const std::vector<TExportDateiart>& ExportDateiarten() {
    // Built once on the first call; the row order is the order of the save dialog's filters.
    static const std::vector<TExportDateiart> arten = {
        {TExportFormat::Gif, "GIF-Files (*.GIF)", {"gif"}},
        {TExportFormat::Bmp, "Bitmaps (*.BMP)", {"bmp"}},
        {TExportFormat::Emf, "Enhanced Metafiles (*.EMF)", {"emf"}},
        {TExportFormat::Jpg, "JPG-Files (*.JPG)", {"jpg", "jpeg"}},
        {TExportFormat::Png, "PNG-Files (*.PNG)", {"png"}},
        {TExportFormat::Pdf, "PDF-Files (*.PDF)", {"pdf"}},
        {TExportFormat::Svg, "SVG-Files (*.SVG)", {"svg"}},
    };
    return arten;
}

const TExportDateiart& ExportDateiart(TExportFormat f) {
    for (const TExportDateiart& a : ExportDateiarten())
        if (a.Format == f) return a;
    // An unknown format falls back to the first row (GIF).
    return ExportDateiarten().front();
}

std::optional<TExportFormat> ExportFormatDerEndung(const QString& datei) {
    // The suffix after the last dot, lowercased: "Plan.JPEG" gives jpeg and so Jpg.
    const QString endung = QFileInfo(datei).suffix().toLower();
    for (const TExportDateiart& a : ExportDateiarten())
        if (a.Endungen.contains(endung)) return a.Format;
    return std::nullopt;
}

bool IstRasterFormat(TExportFormat f) {
    // GIF, BMP, JPEG and PNG are therefore the raster formats.
    return f != TExportFormat::Emf && f != TExportFormat::Pdf && f != TExportFormat::Svg;
}

QSize ExportGroesse(const TEditor& seite, const TExportAuftrag& a) {
    const TExportRahmen r = ExportRahmen(seite, a.GanzesBlatt);
    if (a.Format == TExportFormat::Emf) {
        const TRechteckF b = Gesamtgrenzen(seite);
        // EMF ignores GanzesBlatt and the border: the bounds times 100, the same frame size
        // MetafileZeichnen gives its surface.
        return {RoundEven((double(b.x2) - b.x1) * 100), RoundEven((double(b.y2) - b.y1) * 100)};
    }
    return {ExportPixel(a.Dpi, r.BreiteMM), ExportPixel(a.Dpi, r.HoeheMM)};
}

bool DateiAtomarSchreiben(const QString& datei, const QByteArray& bytes) {
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // A short write cancels, so datei is never replaced by a partial file.
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return false;
    }
    return f.commit();
}

TExportFehler BildExportieren(TEditor& seite, const TExportAuftrag& a, QString& fehler) {
    const QString name = QDir::toNativeSeparators(a.Datei);
    QByteArray bytes;
    // EMF skips the size checks and goes straight to writing; PDF and SVG fail below, since
    // DokumentExportieren writes them.
    if (a.Format == TExportFormat::Emf) {
        bytes = MetafileZeichnen(seite);
    } else {
        if (!IstRasterFormat(a.Format)) {
            fehler = Tr3(texte::kDateiNichtGeschrieben).arg(name);
            return TExportFehler::Bild;
        }
        const TExportRahmen r = ExportRahmen(seite, a.GanzesBlatt);
        const QSize groesse = ExportGroesse(seite, a);
        // Checked before rendering, so no picture beyond the limit is allocated.
        if (int64_t(groesse.width()) * groesse.height() > kMaxExportPixel || groesse.width() < 1 ||
            groesse.height() < 1) {
            fehler = Groesse(texte::kExportZuGross, groesse);
            return TExportFehler::Bild;
        }
        if (a.Format == TExportFormat::Gif &&
            (groesse.width() > kGifMaxSeite || groesse.height() > kGifMaxSeite)) {
            fehler = Tr3(texte::kExportGifZuGross).arg(groesse.width()).arg(groesse.height());
            return TExportFehler::Bild;
        }
        // Black and white applies only to BMP; other formats get the colour picture.
        const bool sw = a.SchwarzWeiss && a.Format == TExportFormat::Bmp;
        QImage bild = BitmapZeichnen(seite, r.Ursprung, groesse.width(), sw, groesse.height(),
                                     a.Dpi, a.Glatt);
        // Null when memory was short.
        if (bild.isNull()) {
            fehler = Groesse(texte::kExportZuGross, groesse);
            return TExportFehler::Bild;
        }
        QString codecFehler;
        switch (a.Format) {
        case TExportFormat::Bmp: {
            TRasterBild rb;
            rb.image = bild;
            rb.bitsPerPixel = sw ? 1 : 24;
            rb.pixelsPerMeterX = bild.dotsPerMeterX();
            rb.pixelsPerMeterY = bild.dotsPerMeterY();
            // Row by row into the file: a large picture is not held a second time as bytes.
            if (BmpAtomarSchreiben(a.Datei, rb)) return TExportFehler::Keiner;
            fehler = Tr3(texte::kDateiNichtGeschrieben).arg(name);
            return TExportFehler::Schreiben;
        }
        case TExportFormat::Jpg:
            bytes = EncodeJpeg(bild, 90, codecFehler);
            break;
        case TExportFormat::Gif:
            // The picture is not used after encoding, so it is moved into the encoder.
            bytes = EncodeGif(std::move(bild), codecFehler);
            break;
        case TExportFormat::Png:
            bytes = EncodePng(bild);
            break;
        // These never arrive here: EMF took the other branch, and PDF and SVG returned above.
        case TExportFormat::Emf:
        case TExportFormat::Pdf:
        case TExportFormat::Svg:
            break;
        }
        // Empty bytes mean the encoder failed; its own message is used when it gave one.
        if (bytes.isEmpty()) {
            fehler =
                codecFehler.isEmpty() ? Tr3(texte::kDateiNichtGeschrieben).arg(name) : codecFehler;
            return TExportFehler::Bild;
        }
    }
    if (!DateiAtomarSchreiben(a.Datei, bytes)) {
        fehler = Tr3(texte::kDateiNichtGeschrieben).arg(name);
        return TExportFehler::Schreiben;
    }
    return TExportFehler::Keiner;
}

} // namespace torvi
