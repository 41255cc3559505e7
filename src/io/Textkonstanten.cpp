// Reading, sorting and writing the text constants.
#include "io/Textkonstanten.h"

#include "io/DateiLesen.h"
#include "text/Cp1252.h"

#include <QSaveFile>
#include <algorithm>

namespace torvi {

QStringList LeseTextkonstanten(const QString& datei) {
    // A list of phrases; a device or a huge file behind the name reads as none.
    QByteArray alles;
    if (DateiLesenBegrenzt(datei, alles, kMaxKleineDatei) != TLeseFehler::Keiner) return {};
    return TextkonstantenAusBytes(alles);
}

QStringList TextkonstantenAusBytes(const QByteArray& alles) {
    QStringList texte;
    for (QByteArray zeile : alles.split('\n')) {
        if (zeile.endsWith('\r')) zeile.chop(1);
        texte << FromCp1252(zeile);
    }
    // The last line break ends the last line; it does not start another.
    if (!texte.isEmpty() && texte.back().isEmpty() && alles.endsWith('\n')) texte.removeLast();
    if (alles.isEmpty()) texte.clear();
    return texte;
}

QByteArray TextkonstantenBytes(const QStringList& texte) {
    QByteArray bytes;
    for (const QString& t : texte) bytes += ToCp1252(t) + "\r\n";
    return bytes;
}

QStringList SortiereTextkonstanten(const QStringList& texte) {
    QStringList behalten;
    for (const QString& t : texte)
        if (!t.trimmed().isEmpty()) behalten << t;
    std::stable_sort(behalten.begin(), behalten.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return behalten;
}

bool SchreibeTextkonstanten(const QString& datei, const QStringList& texte) {
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = TextkonstantenBytes(texte);
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

} // namespace torvi
