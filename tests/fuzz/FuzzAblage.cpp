// Fuzz entry: the paste path. The first byte picks what arrives: an element block from our
// clipboard, a text, a picture of any format and colour table, or a library component dropped
// on the page. What arrives is placed with the pointer; the page then saves as a document that
// reads back and saves to the same bytes, and undo brings the page back as it was.
#include "FuzzGemeinsam.h"
#include "editor/Dokument.h"
#include "editor/Zwischenablage.h"
#include "io/Datei.h"
#include "support/AlleArten.h"
#include "support/SeitenTreiber.h"

#include <QImage>

namespace {

using namespace torvi;
using namespace torvi::fuzz;

constexpr QImage::Format kFormate[] = {
    QImage::Format_Indexed8,    QImage::Format_Mono,
    QImage::Format_MonoLSB,     QImage::Format_Grayscale8,
    QImage::Format_RGB32,       QImage::Format_ARGB32,
    QImage::Format_RGB16,       QImage::Format_RGB888,
    QImage::Format_Grayscale16, QImage::Format_ARGB32_Premultiplied,
    QImage::Format_Alpha8};

// A small picture: format, size, colour table (for indexed ones) and pixels from the input.
QImage Bild(TEingabe& ein) {
    const QImage::Format format = kFormate[ein.Byte() % std::size(kFormate)];
    QImage bild(1 + ein.Byte() % 24, 1 + ein.Byte() % 24, format);
    if (format == QImage::Format_Indexed8 || format == QImage::Format_Mono ||
        format == QImage::Format_MonoLSB) {
        QList<QRgb> tabelle;
        const int farben = ein.Byte();
        for (int i = 0; i < farben && !ein.Leer(); ++i)
            tabelle.append(qRgb(ein.Byte(), ein.Byte(), ein.Byte()));
        bild.setColorTable(tabelle);
    }
    const QByteArray pixel = ein.Rest();
    for (qsizetype i = 0; i < bild.sizeInBytes(); ++i)
        bild.bits()[i] = pixel.isEmpty() ? 0 : uchar(pixel[i % pixel.size()]);
    return bild;
}

QByteArray Elemente(const TEditor& e) {
    TByteWriter w;
    e.SchreibeElemente(w);
    return w.Take();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TEingabe ein(data, size);
    const int art = ein.Byte() % 4;
    const TPunkt ziel{float(ein.Byte()) * 8, float(ein.Byte()) * 6};

    TDokument d;
    TEditor& e = d.NeuesBlatt(QStringLiteral("Ablage"));
    e.SetzeZoom(1);
    e.OnNeuMalen = [](TEditor&, bool) {};
    TSpeicherAblage ablage;
    e.Zwischenablage = &ablage;
    {
        TElementList schon;
        test::AlleArten(schon, 100, 100);
        test::AufSeite(e, schon);
    }
    test::TSeitenTreiber t(e);
    const QByteArray vorher = Elemente(e);

    bool ok = false;
    if (art == 3) {
        const QByteArray transfer = ein.Rest();
        ok = e.ZiehenUeber({300, 300}, transfer, false);
        if (ok) {
            e.ZiehenUeber(ziel, transfer, true);
            e.AblegenBeenden(true);
        }
    } else {
        if (art == 0) ablage.Inhalt.Elemente = ein.Rest();
        if (art == 1) ablage.Inhalt.Text = QString::fromUtf8(ein.Rest());
        if (art == 2) ablage.Inhalt.Bild = Bild(ein);
        ok = e.Einfuegen();
        if (ok) {
            t.Bewege({300, 300});
            t.Bewege(ziel);
            t.Klick(ziel);
        }
    }
    if (!ok) {
        if (Elemente(e) != vorher) Fehler("what did not arrive changed the page");
        return 0;
    }
    const QByteArray einmal = DokumentBytes(d);
    TDokument wieder;
    TFesteAntworten still;
    try {
        LeseDokument(einmal, wieder, still);
    } catch (const std::exception& x) {
        std::fprintf(stderr, "%s\n", x.what());
        Fehler("the page with what arrived does not read back");
    }
    if (DokumentBytes(wieder) != einmal) Fehler("the page with what arrived saves different");
    e.Rueckgaengig();
    if (Elemente(e) != vorher) Fehler("undo does not bring the page back");
    return 0;
}
