// The file commands of torvi-cli: info, resave and render.
#pragma once

#include <QString>
#include <QStringList>

namespace torvi {
class TDokument;
}

namespace torvi::cli {

struct TDateiOptionen {
    QString output;
    double dpi = 150;
    int page = 0; // from 1; 0 for the active page
    bool json = false;
    bool glatt = false; // --smooth
    int groesse = 0;    // --size: the longer side in pixels instead of a resolution
    QStringList positional;
};

// Each returns the exit code: 0 done, 2 the file could not be read or written.
int Info(const TDateiOptionen& o);
int Resave(const TDateiOptionen& o);
int Render(const TDateiOptionen& o);

// Reads any file of the schematic family into d; false after saying why on stderr.
bool DokumentLesen(const QString& datei, TDokument& d);

// The bytes of an input file: only a regular file of at most the size a schematic file may
// have; false after saying why on stderr.
bool EingabeLesen(const QString& datei, QByteArray& bytes);

} // namespace torvi::cli
