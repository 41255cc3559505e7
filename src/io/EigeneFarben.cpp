// Reading and writing the custom colour file.
#include "io/EigeneFarben.h"

#include "io/DateiLesen.h"

#include <QSaveFile>

namespace torvi {
namespace {

QString Schluessel(int i) {
    return QStringLiteral("Color") + QChar('A' + i);
}

// The index a line's name stands for, or -1.
int IndexVon(const QString& name) {
    for (int i = 0; i < kEigeneFarben; ++i)
        if (name.compare(Schluessel(i), Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

TEigeneFarben EigeneFarbenAusBytes(const QByteArray& bytes, const TEigeneFarben& vorher) {
    TEigeneFarben farben = vorher;
    for (const QByteArray& roh : bytes.split('\n')) {
        const QString zeile = QString::fromLatin1(roh).trimmed();
        const qsizetype gleich = zeile.indexOf('=');
        if (gleich < 0) continue;
        const int i = IndexVon(zeile.left(gleich).trimmed());
        if (i < 0) continue;
        bool ok = false;
        const qulonglong wert = zeile.mid(gleich + 1).trimmed().toULongLong(&ok, 16);
        // Values past 24 bits are the colour dialog's "no colour" markers.
        if (ok && wert <= 0xFFFFFF) farben[size_t(i)] = TFarbe(wert);
    }
    return farben;
}

QByteArray EigeneFarbenBytes(const TEigeneFarben& farben) {
    QByteArray bytes;
    for (int i = 0; i < kEigeneFarben; ++i) {
        const TFarbe c = farben[size_t(i)] & 0xFFFFFF;
        bytes += Schluessel(i).toLatin1() + '=' +
                 QByteArray::number(c, 16).toUpper().rightJustified(6, '0') + "\r\n";
    }
    return bytes;
}

bool LeseEigeneFarben(const QString& datei, TEigeneFarben& farben) {
    // A device or FIFO behind the name would never end or never start: not read at all.
    QByteArray bytes;
    if (DateiLesenBegrenzt(datei, bytes, kMaxFarbDatei) != TLeseFehler::Keiner) return false;
    farben = EigeneFarbenAusBytes(bytes, farben);
    return true;
}

bool SchreibeEigeneFarben(const QString& datei, const TEigeneFarben& farben) {
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = EigeneFarbenBytes(farben);
    if (f.write(bytes) != bytes.size()) return false;
    return f.commit();
}

} // namespace torvi
