// One autosave tick: the backup beside the document and the recovery copy.
#include "io/AutoSpeichern.h"

#include "io/Datei.h"

#include <QCryptographicHash>
#include <QFileInfo>

namespace torvi {

QString TAutoSpeichern::SicherungsName(const QString& dokument) {
    if (dokument.isEmpty()) return {};
    const QFileInfo info(dokument);
    if (info.suffix().compare(QLatin1String("bak"), Qt::CaseInsensitive) == 0) return {};
    // Only the file name's extension: "/a/my.docs/plan" must not become "/a/my.bak".
    const QString name = info.fileName();
    const qsizetype punkt = name.lastIndexOf('.');
    const QString stamm = punkt > 0 ? name.left(punkt) : name;
    const qsizetype schnitt = dokument.size() - name.size();
    return dokument.left(schnitt) + stamm + QStringLiteral(".bak");
}

TAutoSpeichern::TErgebnis TAutoSpeichern::Sicherung(TDokument& d, TRueckfragen& rueckfragen) {
    const QString ziel = SicherungsName(d.DokumentName);
    if (ziel.isEmpty() || d.Seiten.empty()) return TErgebnis::Nichts;
    TFesteAntworten still;
    TRueckfragen& sagen = fehlerGemeldet_ ? still : rueckfragen;
    // Marked before the message: a tick that fires inside the message box's own event loop
    // then finds the failure reported already.
    fehlerGemeldet_ = true;
    if (!DateiSpeichern(d, ziel, TDateiArt::Dokument, sagen, true))
        return TErgebnis::Fehlgeschlagen;
    fehlerGemeldet_ = false;
    return TErgebnis::Geschrieben;
}

void TAutoSpeichern::Schluessel(const QString& dokument) {
    if (schluesselGesetzt_ && dokument == dokument_) return;
    // Saved under another name (or first named): the old copy goes, the new key takes over.
    if (schluesselGesetzt_) kopien_.Entfernen(schluessel_);
    schluessel_ = TWiederherstellung::SchluesselFuer(dokument);
    dokument_ = dokument;
    schluesselGesetzt_ = true;
    letzte_.clear();
}

bool TAutoSpeichern::Kopie(const TDokument& d) {
    Schluessel(d.DokumentName);
    if (!IstGeaendert(d) || d.Seiten.empty()) {
        Verwerfen();
        return true;
    }
    const QByteArray bytes = DokumentBytes(d);
    const QByteArray hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    if (hash == letzte_) return true;
    if (!kopien_.Schreiben(schluessel_, d.DokumentName, bytes)) return false;
    letzte_ = hash;
    return true;
}

void TAutoSpeichern::Verwerfen() {
    if (!schluesselGesetzt_) return;
    kopien_.Entfernen(schluessel_);
    letzte_.clear();
}

void TAutoSpeichern::Uebernehmen(const QString& schluessel, const QString& dokument) {
    schluessel_ = schluessel;
    dokument_ = dokument;
    schluesselGesetzt_ = true;
    letzte_.clear();
}

} // namespace torvi
