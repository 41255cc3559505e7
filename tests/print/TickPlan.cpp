// Writes a document for the printing runs: one landscape A4 page with two thin vertical lines
// 100 mm apart (x = 20 mm and 120 mm), so a printout can be measured.
#include "editor/Dokument.h"
#include "editor/Rueckfragen.h"
#include "elements/Polyline.h"
#include "io/Datei.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tickplan <file.trv>\n");
        return 2;
    }
    using namespace torvi;
    TDokument d;
    TEditor& seite = d.NeuesBlatt(QStringLiteral("Messung"));
    for (float x : {200.f, 1200.f}) {
        auto l = std::make_unique<TPolyline>();
        l->Punkte = {{x, 200}, {x, 400}};
        seite.Elemente.push_back(std::move(l));
    }
    TFesteAntworten fragen;
    return DateiSpeichern(d, QString::fromLocal8Bit(argv[1]), TDateiArt::Dokument, fragen) ? 0 : 1;
}
