// Export benchmark on an A3 page of 10,000 short lines and 1,000 labels: rendering at 150 dpi
// as "torvi-cli render" does (picture and PNG), the PNG encoding alone against Qt's defaults,
// the PDF export and its outline step, and our GIF writer against giflib's EGifPutLine on the same
// 3508 x 4961 indices (a two-colour schematic and a noisy 256-colour picture).
//
// "bench_export --dateien DIR" instead writes the drawings for the whole-process timings of
// bench/export_vergleich.sh: a3.trv, the same drawing as a3.sch for the other program, and
// a0.trv, an A0 page whose drawing spans the sheet (for the peak memory of a 300 dpi export),
// and verweise.trv, two pages with links between them (for a look at the PDF's links).
#include "Rendern.h"
#include "support/AlleArten.h"

#include "codec/Gif.h"
#include "codec/Png.h"
#include "editor/Dokument.h"
#include "io/Datei.h"
#include "io/ExportVektor.h"
#include "io/PdfGliederung.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstdio>

namespace torvi {
namespace {

constexpr int kLinien = 10000;
constexpr int kBeschriftungen = 1000;
constexpr int kGifBreite = 3508;
constexpr int kGifHoehe = 4961;

// A grid of 100 x 100 cells on the A3 sheet, each with a short line; every tenth cell also
// carries a label. Positions in page units (0.1 mm).
struct TZelle {
    TPunkt von, bis;
    bool beschriftet;
};

std::vector<TZelle> Zellen() {
    std::vector<TZelle> zellen;
    for (int i = 0; i < kLinien; ++i) {
        const float x = 60.f + float(i % 100) * 40.5f, y = 60.f + float(i / 100) * 28.5f;
        const bool waagrecht = (i / 100 + i) % 2 == 0;
        zellen.push_back({{x, y}, {waagrecht ? x + 30 : x, waagrecht ? y : y + 20}, i % 10 == 0});
    }
    return zellen;
}

QString Beschriftung(int i) {
    return QStringLiteral("R%1").arg(i / 10 + 1);
}

void A3Seite(TEditor& seite) {
    seite.BreiteMM = 420;
    seite.HoeheMM = 297;
    TElementList liste;
    int i = 0;
    for (const TZelle& z : Zellen()) {
        auto linie = test::Draht({z.von, z.bis});
        linie->EndEnde = 0;
        liste.push_back(std::move(linie));
        if (z.beschriftet)
            liste.push_back(test::Beschriftung(Beschriftung(i), {z.von.x + 2, z.von.y + 4}));
        ++i;
    }
    test::AufSeite(seite, liste);
}

TDokument& A3Dokument() {
    static TDokument d;
    if (d.Seiten.empty()) {
        A3Seite(d.NeuesBlatt(QStringLiteral("A3")));
        d.AktivesBlatt = 0;
    }
    return d;
}

QTemporaryDir& Ordner() {
    static QTemporaryDir ordner;
    return ordner;
}

void BM_Rendern150dpi(benchmark::State& state) {
    TEditor& seite = *A3Dokument().Seiten.front();
    for (auto _ : state) {
        const QImage bild = cli::SeiteRendern(seite, 150);
        const QByteArray png = EncodePng(bild);
        if (png.isEmpty()) state.SkipWithError("no picture");
        benchmark::DoNotOptimize(png.constData());
    }
}
BENCHMARK(BM_Rendern150dpi)->Unit(benchmark::kMillisecond)->UseRealTime();

// The PNG of the rendered page: 0 as Qt writes it by default (24 bits, zlib level 6), 1 as we
// write it, 2 only our reduction to a palette.
void BM_PngKodieren(benchmark::State& state) {
    const QImage bild = cli::SeiteRendern(*A3Dokument().Seiten.front(), 150);
    qint64 groesse = 0;
    for (auto _ : state) {
        QByteArray png;
        if (state.range(0) == 0) {
            QBuffer puffer(&png);
            puffer.open(QIODevice::WriteOnly);
            bild.save(&puffer, "PNG");
        } else if (state.range(0) == 1) {
            png = EncodePng(bild);
        } else {
            benchmark::DoNotOptimize(PngPalette(bild).constBits());
        }
        groesse = png.size();
    }
    state.counters["kB"] = double(groesse) / 1024;
}
BENCHMARK(BM_PngKodieren)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PdfExport(benchmark::State& state) {
    TDokument& d = A3Dokument();
    const QString datei = Ordner().filePath("a3.pdf");
    for (auto _ : state) {
        QString fehler;
        if (!PdfExportieren(d, {0}, datei, fehler)) state.SkipWithError("not written");
    }
    state.counters["kB"] = double(QFile(datei).size()) / 1024;
}
BENCHMARK(BM_PdfExport)->Unit(benchmark::kMillisecond)->UseRealTime();

// The part of the PDF export that adds the outline and the links: libqpdf reading and writing
// the whole file again.
void BM_PdfGliedern(benchmark::State& state) {
    const QString datei = Ordner().filePath("gliedern.pdf");
    QString fehler;
    if (!PdfExportieren(A3Dokument(), {0}, datei, fehler)) state.SkipWithError("not written");
    QFile f(datei);
    f.open(QIODevice::ReadOnly);
    const QByteArray pdf = f.readAll();
    for (auto _ : state) {
        if (PdfGliedern(pdf, {{QStringLiteral("A3")}, {}}).isEmpty()) state.SkipWithError("failed");
    }
}
BENCHMARK(BM_PdfGliedern)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- GIF: the same indices through both writers ---------------------------------------------

struct TGifVorlage {
    TGifFarbtabelle tabelle;
    TGifIndexbild index;
};

// The A3 page at 300 dpi turned upright (3508 x 4961), black and white.
TGifVorlage Schaltplan() {
    QImage bild = cli::SeiteRendern(*A3Dokument().Seiten.front(), 300);
    bild = bild.transformed(QTransform().rotate(90)).copy(0, 0, kGifBreite, kGifHoehe);
    TGifVorlage v{TGifFarbtabelle::Vordefiniert(2), {kGifBreite, kGifHoehe, {}}};
    v.index.Pixel.resize(size_t(kGifBreite) * kGifHoehe);
    for (int y = 0; y < kGifHoehe; ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < kGifBreite; ++x)
            v.index.Pixel[size_t(y) * kGifBreite + x] = qGray(zeile[x]) >= 128 ? 1 : 0;
    }
    return v;
}

// A gradient under strong noise over all 256 entries of the grey ramp.
TGifVorlage Rauschen() {
    TGifVorlage v{TGifFarbtabelle::Vordefiniert(256), {kGifBreite, kGifHoehe, {}}};
    v.index.Pixel.resize(size_t(kGifBreite) * kGifHoehe);
    QRandomGenerator zufall(18);
    for (int y = 0; y < kGifHoehe; ++y)
        for (int x = 0; x < kGifBreite; ++x)
            v.index.Pixel[size_t(y) * kGifBreite + x] =
                uint8_t(x / 14 + y / 20 + int(zufall.bounded(48)));
    return v;
}

const TGifVorlage& Vorlage(int farben) {
    static const TGifVorlage zwei = Schaltplan();
    static const TGifVorlage viele = Rauschen();
    return farben == 2 ? zwei : viele;
}

void BM_GifUnser(benchmark::State& state) {
    const TGifVorlage& v = Vorlage(int(state.range(0)));
    qint64 groesse = 0;
    for (auto _ : state) {
        TGifFile datei;
        datei.BildHinzufuegen(v.tabelle, v.index);
        groesse = datei.Bytes().size();
    }
    state.counters["kB"] = double(groesse) / 1024;
}
BENCHMARK(BM_GifUnser)->Arg(2)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

int InPuffer(GifFileType* gif, const GifByteType* daten, int laenge) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(daten), laenge);
    return laenge;
}

QByteArray GiflibKodieren(const TGifVorlage& v) {
    QByteArray bytes;
    int fehler = 0;
    GifFileType* gif = EGifOpen(&bytes, InPuffer, &fehler);
    if (!gif) return {};
    ColorMapObject* karte = GifMakeMapObject(v.tabelle.Anzahl, nullptr);
    for (int i = 0; i < v.tabelle.Anzahl; ++i)
        karte->Colors[i] = {v.tabelle.Rgb[size_t(3 * i)], v.tabelle.Rgb[size_t(3 * i + 1)],
                            v.tabelle.Rgb[size_t(3 * i + 2)]};
    bool ok = EGifPutScreenDesc(gif, v.index.Breite, v.index.Hoehe, 8, 0, karte) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, v.index.Breite, v.index.Hoehe, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < v.index.Hoehe; ++y)
        ok = EGifPutLine(gif, const_cast<GifPixelType*>(&v.index.Pixel[size_t(y) * v.index.Breite]),
                         v.index.Breite) == GIF_OK;
    GifFreeMapObject(karte);
    EGifCloseFile(gif, &fehler);
    return ok ? bytes : QByteArray();
}

void BM_GifGiflib(benchmark::State& state) {
    const TGifVorlage& v = Vorlage(int(state.range(0)));
    qint64 groesse = 0;
    for (auto _ : state) {
        const QByteArray bytes = GiflibKodieren(v);
        if (bytes.isEmpty()) state.SkipWithError("giflib failed");
        groesse = bytes.size();
    }
    state.counters["kB"] = double(groesse) / 1024;
}
BENCHMARK(BM_GifGiflib)->Arg(2)->Arg(256)->Unit(benchmark::kMillisecond)->UseRealTime();

// ---- the drawings for the whole-process timings ---------------------------------------------

// The A3 drawing in the other program's text schematic format: mils, y upwards, lines of
// 8 mils (0.2 mm), labels of 8 points.
bool SchSchreiben(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QTextStream aus(&f);
    const auto mil = [](float einheiten) { return qRound(einheiten * 3.937f); };
    const auto y = [&](float einheiten) { return mil(2970.f - einheiten); };
    aus << "v 20201216 2\n";
    int i = 0;
    for (const TZelle& z : Zellen()) {
        aus << "L " << mil(z.von.x) << ' ' << y(z.von.y) << ' ' << mil(z.bis.x) << ' ' << y(z.bis.y)
            << " 3 8 0 0 -1 -1\n";
        if (z.beschriftet)
            aus << "T " << mil(z.von.x + 2) << ' ' << y(z.von.y + 34) << " 9 8 1 0 0 0 1\n"
                << Beschriftung(i) << '\n';
        ++i;
    }
    return aus.status() == QTextStream::Ok;
}

// A link text, or a target with an empty ziel.
std::unique_ptr<TText> Verweis(const QString& text, TPunkt at, const QString& ziel) {
    auto t = test::Beschriftung(text, at);
    t->IstLinkZiel = ziel.isEmpty();
    t->LinkZiel = ziel;
    return t;
}

// Two pages whose link texts lead to each other, for checking the PDF's outline and links.
bool VerweiseSchreiben(const QString& datei) {
    TDokument d;
    d.BlaetterNumerieren = true;
    TElementList eins, zwei;
    eins.push_back(Verweis(QStringLiteral("Netz"), {400, 300}, {}));
    eins.push_back(Verweis(QStringLiteral("weiter zu den Klemmen"), {2000, 1500}, "Klemmen"));
    zwei.push_back(Verweis(QStringLiteral("Klemmen"), {1000, 800}, {}));
    zwei.push_back(Verweis(QStringLiteral("zurueck zum Netz"), {1000, 1600}, "Netz"));
    test::AufSeite(d.NeuesBlatt(QStringLiteral("Stromlauf")), eins);
    test::AufSeite(d.NeuesBlatt(QStringLiteral("Klemmen")), zwei);
    d.AktivesBlatt = 0;
    TFesteAntworten still;
    return DateiSpeichern(d, datei, TDateiArt::Dokument, still);
}

bool DateienSchreiben(const QString& ordner) {
    TFesteAntworten still;
    TDokument a0;
    TEditor& seite = a0.NeuesBlatt(QStringLiteral("A0"));
    seite.BreiteMM = 1189;
    seite.HoeheMM = 841;
    TElementList liste;
    liste.push_back(test::Draht({{0, 0}, {11810, 8330}}));
    liste.push_back(test::Beschriftung(QStringLiteral("A0"), {5000, 4000}));
    test::AufSeite(seite, liste);
    const QDir d(ordner);
    return DateiSpeichern(A3Dokument(), d.filePath("a3.trv"), TDateiArt::Dokument, still) &&
           DateiSpeichern(a0, d.filePath("a0.trv"), TDateiArt::Dokument, still) &&
           SchSchreiben(d.filePath("a3.sch")) && VerweiseSchreiben(d.filePath("verweise.trv"));
}

} // namespace
} // namespace torvi

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--dateien") == 0) {
        if (torvi::DateienSchreiben(QString::fromLocal8Bit(argv[2]))) return 0;
        std::fprintf(stderr, "bench_export: the drawings could not be written\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
