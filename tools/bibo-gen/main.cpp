// torvi-bibo-gen: writes the standard library's pages into a folder, one ".LIB" file per page,
// with the program's own library writer. Run at build time; a pin off its grid stops it.
#include "Symbol.h"

#include "io/Datei.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

using namespace torvi;
using namespace torvi::bibo;

namespace {

constexpr int kSpalten = 6;
constexpr float kZelle = 400; // page units between the components' origins

std::vector<TSeite> AlleSeiten() {
    std::vector<TSeite> alle;
    for (auto teil : {PassivSeiten, HalbleiterSeiten, LogikSeiten, SonstigeSeiten})
        for (TSeite& s : teil()) alle.push_back(std::move(s));
    return alle;
}

bool Schreiben(const TSeite& s, const QString& ordner) {
    TEditor seite;
    seite.IstBibliothek = true;
    seite.BlattName = QString::fromUtf8(s.name);
    const int zeilen = int((s.symbole.size() + kSpalten - 1) / kSpalten);
    seite.BreiteMM = int(kSpalten * kZelle / 10) + 20;
    seite.HoeheMM = int(zeilen * kZelle / 10) + 20;
    for (size_t i = 0; i < s.symbole.size(); ++i) {
        const TPunkt ort{150 + float(i % kSpalten) * kZelle, 150 + float(i / kSpalten) * kZelle};
        auto b = s.symbole[i].Bauen(ort);
        b->Connect(seite.Hooks());
        seite.Elemente.push_back(std::move(b));
    }
    TFesteAntworten antworten;
    const QString datei = ordner + QString::fromLatin1(s.datei);
    if (!DateiSpeichern(seite, datei, antworten)) {
        std::fprintf(stderr, "torvi-bibo-gen: %s\n", qPrintable(antworten.letzteMeldung));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvi-bibo-gen FOLDER\n");
        return 2;
    }
    const QString ordner = QDir::cleanPath(QString::fromLocal8Bit(argv[1])) + QLatin1Char('/');
    if (!QDir().mkpath(ordner)) {
        std::fprintf(stderr, "torvi-bibo-gen: cannot create %s\n", argv[1]);
        return 1;
    }
    try {
        size_t bauteile = 0;
        const std::vector<TSeite> seiten = AlleSeiten();
        for (const TSeite& s : seiten) {
            if (!Schreiben(s, ordner)) return 1;
            bauteile += s.symbole.size();
        }
        std::printf("torvi-bibo-gen: %zu components on %zu pages\n", bauteile, seiten.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "torvi-bibo-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
