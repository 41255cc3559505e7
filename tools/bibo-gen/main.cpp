// torvi-bibo-gen: writes the installed defaults into a folder: the standard library's pages
// (one ".LIB" file per page, with the program's own library writer) in "BIBO/" and the
// title-block forms (".SBK") beside it, in German, and the same in English and French in
// their language folders. Run at build time; a pin off its grid or a caption without a
// translation stops it.
#include "Formblaetter.h"
#include "Symbol.h"

#include "io/Datei.h"
#include "io/ProgrammOrdner.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <stdexcept>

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

void Schreiben(const TSeite& s, const QString& ordner, int sprache) {
    TEditor seite;
    seite.IstBibliothek = true;
    seite.BlattName = Uebersetzen(QString::fromUtf8(s.name), sprache);
    const int zeilen = int((s.symbole.size() + kSpalten - 1) / kSpalten);
    seite.BreiteMM = int(kSpalten * kZelle / 10) + 20;
    seite.HoeheMM = int(zeilen * kZelle / 10) + 20;
    for (size_t i = 0; i < s.symbole.size(); ++i) {
        const TPunkt ort{150 + float(i % kSpalten) * kZelle, 150 + float(i / kSpalten) * kZelle};
        auto b = s.symbole[i].Uebersetzt(sprache).Bauen(ort);
        b->Connect(seite.Hooks());
        seite.Elemente.push_back(std::move(b));
    }
    TFesteAntworten antworten;
    if (!DateiSpeichern(seite, ordner + QString::fromLatin1(s.datei), antworten))
        throw std::runtime_error(antworten.letzteMeldung.toStdString());
}

// The language's folder below the defaults, German at the top.
QString Ordner(const QString& vorgaben, int sprache) {
    const QString o = sprache == 0 ? vorgaben : vorgaben + SprachOrdner(sprache) + '/';
    if (!QDir().mkpath(o + QStringLiteral("BIBO")))
        throw std::runtime_error("cannot create " + o.toStdString());
    return o;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvi-bibo-gen FOLDER\n");
        return 2;
    }
    const QString vorgaben = QDir::cleanPath(QString::fromLocal8Bit(argv[1])) + QLatin1Char('/');
    try {
        const std::vector<TSeite> seiten = AlleSeiten();
        size_t bauteile = 0;
        for (const TSeite& s : seiten) bauteile += s.symbole.size();
        for (int sprache : {0, 1, 2}) {
            const QString ordner = Ordner(vorgaben, sprache);
            for (const TSeite& s : seiten) Schreiben(s, ordner + QStringLiteral("BIBO/"), sprache);
            FormblaetterSchreiben(ordner, sprache);
        }
        if (const QStringList fehlend = FehlendeUebersetzungen(); !fehlend.isEmpty())
            throw std::runtime_error("no translation of: " +
                                     fehlend.join(QStringLiteral(" | ")).toStdString());
        std::printf("torvi-bibo-gen: %zu components on %zu pages, forms, in three languages\n",
                    bauteile, seiten.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "torvi-bibo-gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
