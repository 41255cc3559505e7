// Rendering the demo sheet: the sections laid out top to bottom on one white page.
#include "Demo.h"

#include "Ausgabe.h"
#include "Rendern.h"

#include "editor/Dokument.h"
#include "elements/ElementList.h"
#include "elements/SharedState.h"
#include "io/Datei.h"
#include "surface/PainterSurface.h"

#include <QPainter>
#include <QSaveFile>

namespace torvi::cli {

const std::vector<TDemoSection>& DemoSections() {
    // The list is built once, on first use. Its order sets the top-to-bottom order on the sheet,
    // and each height is the vertical space its section gets.
    static const std::vector<TDemoSection> sections = {
        {"line ends", 700, &BuildLineDemo},
        {"patterns", 600, &BuildPatternDemo},
        {"polygons", 500, &BuildPolygonDemo},
        {"rectangles", 420, &BuildRectangleDemo},
        {"ellipses and arcs", 420, &BuildEllipseDemo},
        {"bezier curves", 500, &BuildBezierDemo},
        {"texts", 560, &BuildTextDemo},
        {"solder dots, pictures, groups and components", 700, &BuildPictureDemo},
    };
    return sections;
}

QImage RenderElements(const TElementList& page, float width, float height, double dpi) {
    // Element coordinates are in 0.1 mm, and an inch is 254 of them. So 254 dpi gives 1 pixel per
    // unit, and 150 dpi gives about 0.59.
    const double scale = dpi / 254.0; // pixels per 0.1 mm
    QImage image(int(width * scale + 0.5), int(height * scale + 0.5), QImage::Format_RGB32);
    image.fill(Qt::white);
    // The resolution is stored in the image's metadata: 150 dpi is 150 / 0.0254, about 5906 dots
    // per metre.
    image.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
    image.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
    TPainterSurface surface(&image);
    surface.SetMapping({scale, scale, 0, 0});
    // The sheet shows texts as the screen does.
    TZeichenKontext kontext;
    kontext.ViewTransform = {scale, scale, 0, 0};
    kontext.TextAntiAliasing = true;
    // The scope keeps the context in force while the loop below draws every element.
    const TKontextScope scope(kontext);
    for (const auto& e : page) {
        e->Draw(surface);
        // The page mapping is set again after each element, so every element starts from the
        // page's own scale whatever mapping the one before it left.
        surface.SetMapping({scale, scale, 0, 0});
    }
    return image;
}

namespace {

// Builds every section; returns the height the page needs.
float BuildDemoPage(TElementList& page) {
    // The first section begins 60 units (6 mm) below the top edge. The value returned is that
    // offset plus the heights of all sections.
    float top = 60;
    for (const TDemoSection& s : DemoSections()) {
        s.build(page, top);
        top += s.height;
    }
    return top;
}

} // namespace

bool WriteDemoDocument(const QString& path, QString& error) {
    TDokument d;
    TEditor& page = d.NeuesBlatt(QStringLiteral("Demo"));
    TElementList elements;
    const float height = BuildDemoPage(elements);
    page.BreiteMM = int32_t(kDemoWidth / 10);
    // The page needs at least kDemoHeight. Adding 1 mm keeps the truncating division from cutting
    // off the last part below a whole millimetre.
    page.HoeheMM = int32_t(std::max(kDemoHeight, height) / 10 + 1);
    page.Papierformat = 0;
    TByteWriter w;
    // The elements are written to bytes and read back into the page, so they are joined to it the
    // same way loaded elements are.
    WriteElementList(w, elements);
    const QByteArray bytes = w.Data();
    TByteReader r(bytes);
    page.LeseElemente(r);   // connected to the page like elements read from a file
    TFesteAntworten fragen; // its message is in the window's language: the CLI words its own
    if (!DateiSpeichern(d, path, TDateiArt::Dokument, fragen)) {
        error = NichtGeschrieben(path);
        return false;
    }
    return true;
}

bool WriteDemo(const QString& path, double dpi, QString& error) {
    TElementList page;
    const float top = BuildDemoPage(page);
    const float height = std::max(kDemoHeight, top);
    const double scale = dpi / 254.0;
    // The sizes are held in qint64 so that their product, checked next, cannot overflow an int.
    const qint64 breite = qint64(kDemoWidth * scale + 0.5), hoehe = qint64(height * scale + 0.5);
    // The size is checked before rendering, so an image too large is never allocated.
    if (breite * hoehe > kMaxBildpunkte) {
        error = QStringLiteral("%1: the sheet would be %2 x %3 pixels at %4 dpi, more than the %5 "
                               "pixels a picture may have")
                    .arg(path)
                    .arg(breite)
                    .arg(hoehe)
                    .arg(dpi)
                    .arg(kMaxBildpunkte);
        return false;
    }
    const QImage image = RenderElements(page, kDemoWidth, height, dpi);
    // QSaveFile replaces the target only on commit. A failed open, save or commit leaves any
    // existing file as it was.
    QSaveFile file(path);
    if (image.isNull() || !file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") ||
        !file.commit()) {
        error = NichtGeschrieben(path);
        return false;
    }
    return true;
}

} // namespace torvi::cli
