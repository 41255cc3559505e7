// Writes the seed files of the file fuzz target: each file of the schematic family, current
// and older versions, behind the byte that picks its kind. Run by hand when the layouts change:
//   make_file_seeds tests/fuzz/corpus/dateien
#include "support/AlleArten.h"
#include "support/AlteDateien.h"

#include "editor/Dokument.h"
#include "io/Datei.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

using namespace torvi;

// Writes the kind byte, then the file; false when the file cannot be opened or either write fails
// or comes up short.
bool Schreibe(const QString& pfad, char art, const QByteArray& bytes) {
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.putChar(art) && f.write(bytes) == bytes.size();
}

} // namespace

// Takes exactly one argument, the corpus folder, and returns 1 without it or on the first failed
// write.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) return 1;
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    TDokument d;
    d.Variablen.Setzen("Projekt", "Netzteil");
    TElementList elemente;
    test::AlleArten(elemente);
    test::AufSeite(d.NeuesBlatt("Eins"), elemente);
    // A guide line, an origin and a second page give the document fields that one plain page would
    // not reach.
    d.Seiten[0]->MagnetlinienH.push_back({50});
    d.Seiten[0]->Ursprung = {10, 20};
    d.NeuesBlatt("Zwei");
    d.AktivesBlatt = 0;
    TEditor bibo;
    bibo.BlattName = "Bauteile";
    test::AufSeite(bibo, elemente);
    // The file target takes the kind from the first byte modulo 4 and reads bit 4 as the answer to
    // questions, so 4, 5 and 6 are document, page file and form file with that bit set.
    const struct {
        const char* name;
        char art;
        QByteArray bytes;
    } seeds[] = {
        {"dokument63.bin", 0, DokumentBytes(d)},
        {"blatt63.bin", 1, BlattDateiBytes(d)},
        {"formblatt63.bin", 2, FormblattBytes(d)},
        {"bibliothek63.bin", 3, BibliothekBytes(bibo)},
        {"dokument59.bin", 0, test::alt::Dokument59()},
        {"dokument60.bin", 0, test::alt::Dokument60()},
        {"dokument45.bin", 4, test::alt::Dokument45()},
        {"blatt60.bin", 5, test::alt::BlattDatei60()},
        {"formblatt40.bin", 2, test::alt::FormblattOhneVersion()},
        {"formblatt63klein.bin", 6, test::alt::Formblatt63()},
        {"bibliothek59.bin", 3, test::alt::Bibliothek59()},
    };
    for (const auto& s : seeds) {
        if (!Schreibe(ordner.filePath(s.name), s.art, s.bytes)) {
            std::fprintf(stderr, "cannot write %s\n", s.name);
            return 1;
        }
    }
    return 0;
}
