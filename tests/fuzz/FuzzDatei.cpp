// Fuzz entry: the bytes of a file of any kind of the schematic family. The first byte picks the
// kind (document, page file, form file, library page) and how questions are answered; the rest
// is the file. A file that was read must write and read again unchanged.
#include "editor/Dokument.h"
#include "io/Datei.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace torvi;

void Fehler(const char* was) {
    std::fprintf(stderr, "%s\n", was);
    std::abort();
}

// Reads bytes of one kind into a document that already has a page with a variable, and gives
// the file written back from it.
QByteArray Lesen(int art, const QByteArray& bytes, TRueckfragen& rf) {
    TDokument d;
    d.NeuesBlatt("Vorhanden");
    d.Variablen.Setzen("Projekt", "alt");
    switch (art) {
    case 0: {
        TDokument frisch;
        LeseDokument(bytes, frisch, rf);
        return DokumentBytes(frisch);
    }
    case 1:
        LeseBlattDatei(bytes, d, rf);
        return BlattDateiBytes(d);
    case 2:
        LeseFormblatt(bytes, d, rf);
        return FormblattBytes(d);
    default: {
        TEditor seite;
        LeseBibliothek(bytes, seite);
        return BibliothekBytes(seite);
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int art = data[0] % 4;
    TFesteAntworten rf((data[0] & 4) != 0);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    QByteArray wieder;
    try {
        wieder = Lesen(art, bytes, rf);
    } catch (const TKennungsFehler&) {
        return 0;
    } catch (const TReadError&) {
        if (LeseVersion() != kCurrentVersion) Fehler("read version left changed");
        return 0;
    }
    if (LeseVersion() != kCurrentVersion) Fehler("read version left changed");
    // What was written is at the current version and must read back as it was written.
    try {
        const QByteArray nochmal = Lesen(art, wieder, rf);
        if (nochmal != wieder) {
            qsizetype at = 0;
            while (at < nochmal.size() && at < wieder.size() && nochmal[at] == wieder[at]) ++at;
            std::fprintf(stderr, "kind %d: first difference at byte %lld\n", art, (long long)at);
            Fehler("a written file reads back different");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Fehler("a written file cannot be read again");
    }
    return 0;
}
