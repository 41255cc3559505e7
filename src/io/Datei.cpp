// Writing and reading the schematic file family.
#include "io/Datei.h"

#include "elements/Durchlauf.h"
#include "elements/SharedState.h"
#include "io/DateiLesen.h"
#include "text/DokumentTexte.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

namespace torvi {

namespace {

// Capacity of a page name as a short string: the length byte plus 30 characters, 31 bytes in all,
// which is where the 31 in kMinBlatt comes from.
constexpr int kNamenKapazitaet = 30;
// Capacity of each user-variable entry, used both when writing and when reading, so that a file
// written here reads back.
constexpr int kMaxVariable = 250;
// Header bytes taken by LeseKopf: the length byte plus the 10 characters that SchreibeKopf writes
// as a short string. Bytes 1 to 5 hold the magic, and bytes 6 and 7 hold the version digits.
constexpr int kKopfGroesse = 11;
// Name, the eight page fields and the element count; magnet lines and origin come on top.
constexpr qsizetype kMinBlatt = 31 + 26 + 4;

// ---- writing ----------------------------------------------------------------------------

void SchreibeKopf(TByteWriter& w) {
    // The version must have two digits for LeseKopf to read it back. For example, version 61 gives
    // "TORVI61" in bytes 1 to 7, padded up to the capacity of 10.
    w.ShortString(QStringLiteral("TORVI%1").arg(kCurrentVersion), 10);
}

// The count comes first and then one long string per variable, in the order LeseVariablen expects.
void SchreibeVariablen(TByteWriter& w, const TUserVariablen& v) {
    w.Int32(int32_t(v.Zeilen().size()));
    for (const TUserVariable& z : v.Zeilen())
        w.LongString(TUserVariablen::Eintrag(z), kMaxVariable);
}

} // namespace

// The field order here is the reading order of BlattLesen and LeseBlattFelder; changing one
// without the other breaks every file. A library page stops after its elements, which is why
// LeseBibliothek reads no magnet lines or origin and checks its directory against kMinBlatt alone.
void BlattSchreiben(TByteWriter& w, const TEditor& s, bool bibliothek) {
    w.ShortString(s.BlattName, kNamenKapazitaet);
    w.Int32(s.HoeheMM); // height before width
    w.Int32(s.BreiteMM);
    w.Byte(s.Papierformat);
    w.Bool(s.Hochformat);
    w.Int32(s.Raster);
    w.Int32(s.ScrollPosH);
    w.Int32(s.ScrollPosV);
    w.Float(s.Zoom());
    s.SchreibeElemente(w);
    if (bibliothek) return;
    SchreibeMagnetlinien(w, s.MagnetlinienH, s.MagnetlinienV);
    w.Punkt(s.Ursprung);
}

namespace {

// ---- reading ----------------------------------------------------------------------------

// Checks the magic and returns the version of the two digits after it.
int32_t LeseKopf(const QByteArray& bytes, TByteReader& r) {
    // Another magic is told from a cut-off header: only bytes that are there can disagree.
    const qsizetype vorhanden = std::min<qsizetype>(bytes.size(), 6) - 1;
    // With fewer than 6 bytes, only the bytes that are present are compared. For example, a 4-byte
    // file "\x07TOR" compares "TOR", passes, and then fails in Raw below as a short read instead
    // of as a foreign file.
    if (vorhanden > 0 && std::memcmp(bytes.constData() + 1, "TORVI", size_t(vorhanden)) != 0)
        throw TKennungsFehler();
    // Takes the whole header, so that the reader stands at the first field after it.
    const char* kopf = r.Raw(kKopfGroesse);
    auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    // A header with the right magic but no digits is reported as damage at offset 6, not as a
    // foreign file.
    if (!ziffer(kopf[6]) || !ziffer(kopf[7]))
        r.FailAt(QStringLiteral("the version characters (bytes %1) are not digits")
                     .arg(QString::fromLatin1(QByteArray(kopf + 6, 2).toHex(' '))),
                 6);
    // For example, '6' and '1' give 10*6 + 1 = 61.
    return (kopf[6] - '0') * 10 + (kopf[7] - '0');
}

// Each entry goes through Uebernehmen together with rueckfragen, which may ask the user. That is
// why a second reading needs TAufzeichnung to replay the answers.
void LeseVariablen(TByteReader& r, TUserVariablen& v, TRueckfragen& rueckfragen) {
    const int32_t n = r.Count(5, "user variables");
    for (int32_t i = 0; i < n; ++i) {
        const TUserVariable e = TUserVariablen::AusEintrag(r.LongString(kMaxVariable));
        v.Uebernehmen(e.Name, e.Text, rueckfragen);
    }
}

// Zero-based indices: the file holds letzter + 1 pages, and aktiv must lie among them.
struct TVerzeichnis {
    int32_t aktiv = 0;
    int32_t letzter = 0;
};

TVerzeichnis LeseVerzeichnis(TByteReader& r, qsizetype minBlatt) {
    const qsizetype at = r.Offset();
    TVerzeichnis v{r.Int32(), r.Int32()};
    if (v.letzter < 0)
        r.FailAt(QStringLiteral("page directory names %1 as the last page").arg(v.letzter), at);
    // Every page needs at least minBlatt bytes, so an impossible count is rejected before any page
    // is created. For example, letzter = 999 at version 61 needs 1000 * 77 bytes. Working in
    // qint64 keeps letzter + 1 from overflowing at INT32_MAX.
    if ((qint64(v.letzter) + 1) * minBlatt > r.Remaining())
        r.FailAt(QStringLiteral("page directory counts %1 pages, more than the file holds")
                     .arg(qint64(v.letzter) + 1),
                 at);
    if (v.aktiv < 0 || v.aktiv > v.letzter)
        r.FailAt(QStringLiteral("active page %1 outside the pages 1..%2")
                     .arg(qint64(v.aktiv) + 1)
                     .arg(qint64(v.letzter) + 1),
                 at);
    return v;
}

// kMinBlatt (61) plus 8 for the magnet lines, plus 8 more for the origin that versions above 59
// store. This gives 77 bytes for version 61 and 69 bytes for version 40.
qsizetype MinBlatt(int32_t version) {
    return kMinBlatt + 8 + (version > 59 ? 8 : 0);
}

// Height is read before width, mirroring BlattSchreiben.
void LeseBlattFelder(TByteReader& r, TEditor& s) {
    s.HoeheMM = r.Int32();
    s.BreiteMM = r.Int32();
    s.Papierformat = r.Byte();
    s.Hochformat = r.Bool();
    s.Raster = r.Int32();
    s.ScrollPosH = r.Int32();
    s.ScrollPosV = r.Int32();
    s.SetzeZoom(r.Float());
}

} // namespace

// The page is added to the document first, so a throw part-way through leaves a half-read page at
// the end. Callers remove it again: TSicherung, or reading into a fresh document.
void BlattLesen(TByteReader& r, TDokument& d, int32_t version) {
    TEditor& s = d.NeuesBlatt(r.ShortString(kNamenKapazitaet));
    LeseBlattFelder(r, s);
    s.Absichern();
    s.LeseElemente(r);
    LeseMagnetlinien(r, s.MagnetlinienH, s.MagnetlinienV);
    // Older files have no origin; the page keeps the origin NeuesBlatt gave it.
    if (version > 59) s.Ursprung = r.Punkt();
    s.Absichern();
}

namespace {

// "<PAGECOUNT>" gives the page count of the file while its pages are read.
class TLadeIndex {
public:
    // Held in a scope in the readers, so the index is reset to -1 even when BlattLesen throws.
    TLadeIndex(TDokument& d, int32_t letzter) : d_(d) { d_.LadeLetzterIndex = letzter; }
    ~TLadeIndex() { d_.LadeLetzterIndex = -1; }
    TLadeIndex(const TLadeIndex&) = delete;
    TLadeIndex& operator=(const TLadeIndex&) = delete;

private:
    TDokument& d_;
};

// Records the answers of a first reading, so that reading the file a second time does not ask
// the same questions again.
class TAufzeichnung : public TRueckfragen {
public:
    // Messages are passed on during every reading, while questions are answered only once. A
    // replay assumes the second reading asks in the same order; any question beyond the recorded
    // ones goes to the real target and is recorded too.
    explicit TAufzeichnung(TRueckfragen& ziel) : ziel_(ziel) {}
    void Meldung(TMeldungsArt art, const QString& text) override { ziel_.Meldung(art, text); }
    bool Frage(const QString& text) override {
        if (naechste_ < antworten_.size()) return antworten_[naechste_++];
        antworten_.push_back(ziel_.Frage(text));
        ++naechste_;
        return antworten_.back();
    }
    void Wiederholen() { naechste_ = 0; }

private:
    TRueckfragen& ziel_;
    std::vector<bool> antworten_;
    size_t naechste_ = 0;
};

// The trailing option bytes of versions 50 to 60; true when the page-number option changed.
bool LeseSpaeteOptionen(TByteReader& r, TDokument& d, int32_t version) {
    // Versions 50 to 60 keep the two options after the pages. Version 61 and later store them
    // before the directory, and versions below 50 have none.
    if (version < 50 || version > 60) return false;
    const bool seitenNummer = r.Bool();
    d.BlaetterNumerieren = r.Bool();
    // The pages were already read with the document's previous option. A difference means their
    // texts must be resolved again.
    const bool anders = seitenNummer != d.PageNoBauteile;
    d.PageNoBauteile = seitenNummer;
    return anders;
}

// Variables are emptied first, so a second pass does not add the entries of the first pass again.
int32_t LeseDokumentEinmal(const QByteArray& bytes, TDokument& f, TRueckfragen& rf,
                           bool& optionGeaendert) {
    TByteReader r(bytes);
    const int32_t version = LeseKopf(bytes, r);
    TReadVersionScope scope(version);
    f.Variablen.Leeren();
    if (version >= 60) LeseVariablen(r, f.Variablen, rf);
    if (version >= 61) {
        f.PageNoBauteile = r.Bool();
        f.BlaetterNumerieren = r.Bool();
    }
    const TVerzeichnis v = LeseVerzeichnis(r, MinBlatt(version));
    {
        TLadeIndex index(f, v.letzter);
        for (int32_t i = 0; i <= v.letzter; ++i) BlattLesen(r, f, version);
    }
    optionGeaendert = LeseSpaeteOptionen(r, f, version);
    f.AktivesBlatt = v.aktiv;
    return version;
}

// Unlike the document reading, the file's variables are merged into the document's, and the active
// page is left to the caller.
int32_t LeseBlattDateiEinmal(const QByteArray& bytes, TDokument& d, TRueckfragen& rf,
                             bool& optionGeaendert) {
    TByteReader r(bytes);
    const int32_t version = LeseKopf(bytes, r);
    TReadVersionScope scope(version);
    if (version >= 60) LeseVariablen(r, d.Variablen, rf);
    const TVerzeichnis v = LeseVerzeichnis(r, MinBlatt(version));
    {
        TLadeIndex index(d, v.letzter);
        for (int32_t i = 0; i <= v.letzter; ++i) BlattLesen(r, d, version);
    }
    optionGeaendert = LeseSpaeteOptionen(r, d, version);
    return version;
}

// What reading a page or form file may change, to put back when the file turns out damaged.
class TSicherung {
public:
    // Only the page count is kept, because readings add pages at the end only. Removing pages down
    // to that count restores the list.
    explicit TSicherung(const TDokument& d)
        : seiten_(d.Seiten.size()), aktiv_(d.AktivesBlatt), variablen_(d.Variablen),
          seitenNummer_(d.PageNoBauteile), blaetterNummer_(d.BlaetterNumerieren) {}
    void Zuruecksetzen(TDokument& d) const {
        while (d.Seiten.size() > seiten_) d.BlattEntfernen(int(d.Seiten.size()) - 1);
        d.AktivesBlatt = aktiv_;
        d.Variablen = variablen_;
        d.PageNoBauteile = seitenNummer_;
        d.BlaetterNumerieren = blaetterNummer_;
    }

private:
    size_t seiten_;
    int aktiv_;
    TUserVariablen variablen_;
    bool seitenNummer_;
    bool blaetterNummer_;
};

QString Ordner(const QString& datei) {
    return QFileInfo(datei).absolutePath();
}

} // namespace

// ---- kinds ------------------------------------------------------------------------------

std::optional<TDateiArt> DateiArtAusEndung(const QString& datei) {
    // Only the last extension counts, and case is ignored: "PLAN.TRV" is a document, and a ".bak"
    // backup opens as a document too.
    const QString endung = QFileInfo(datei).suffix().toLower();
    if (endung == "trv" || endung == "bak") return TDateiArt::Dokument;
    if (endung == "blt") return TDateiArt::Blatt;
    if (endung == "sbk") return TDateiArt::Formblatt;
    if (endung == "lib") return TDateiArt::Bibliothek;
    return std::nullopt;
}

const char* DateiArtName(TDateiArt art) {
    switch (art) {
    case TDateiArt::Dokument:
        return "document";
    case TDateiArt::Blatt:
        return "page";
    case TDateiArt::Formblatt:
        return "form";
    case TDateiArt::Bibliothek:
        return "library";
    }
    // Reached only for a value outside the four enumerators.
    return "";
}

// ---- bytes ------------------------------------------------------------------------------

QByteArray DokumentBytes(const TDokument& d) {
    TByteWriter w;
    SchreibeKopf(w);
    SchreibeVariablen(w, d.Variablen);
    w.Bool(d.PageNoBauteile);
    w.Bool(d.BlaetterNumerieren);
    // "No active page" (-1) is written as 0, which LeseVerzeichnis accepts as page 1.
    w.Int32(std::max(0, d.AktivesBlatt));
    // The page count is followed by every page in full, including magnet lines and origin,
    // matching the directory-then-pages order of LeseDokumentEinmal.
    w.ListCount(qsizetype(d.Seiten.size()));
    for (const auto& s : d.Seiten) BlattSchreiben(w, *s, false);
    return w.Take();
}

QByteArray BlattDateiBytes(const TDokument& d) {
    TByteWriter w;
    SchreibeKopf(w);
    SchreibeVariablen(w, d.Variablen);
    // Directory with active page 0 and last page 0: exactly one page follows, the active one.
    w.Int32(0);
    w.Int32(0);
    if (const TEditor* s = d.Aktiv()) BlattSchreiben(w, *s, false);
    return w.Take();
}

QByteArray FormblattBytes(const TDokument& d) {
    TByteWriter w;
    // The version is stored negated. LeseFormblatt takes a first value below -1 as a version; any
    // other value means an old form whose element list starts at offset 0.
    w.Int32(-kCurrentVersion);
    SchreibeVariablen(w, d.Variablen);
    if (const TEditor* s = d.Aktiv()) s->FormblattSchreiben(w);
    return w.Take();
}

QByteArray BibliothekBytes(const TEditor& seite) {
    TByteWriter w;
    SchreibeKopf(w);
    // A library file also has a one-page directory, but its page ends after the elements.
    w.Int32(0);
    w.Int32(0);
    BlattSchreiben(w, seite, true);
    return w.Take();
}

// ---- parsing ----------------------------------------------------------------------------

int32_t LeseDokument(const QByteArray& bytes, TDokument& frisch, TRueckfragen& rueckfragen) {
    const TDokument::TDurchgang durchgang(frisch);
    TAufzeichnung antworten(rueckfragen);
    bool optionGeaendert = false;
    // For example, the document has PageNoBauteile false and a version 55 file stores true. The
    // first pass resolves texts with false, then sets true and reports a change. The second pass
    // compares true with true, so the file is read at most twice.
    int32_t version = LeseDokumentEinmal(bytes, frisch, antworten, optionGeaendert);
    if (optionGeaendert) {
        // Texts of the pages were resolved with the other option: read them again with the
        // option the file stores.
        while (!frisch.Seiten.empty()) frisch.BlattEntfernen(int(frisch.Seiten.size()) - 1);
        antworten.Wiederholen();
        version = LeseDokumentEinmal(bytes, frisch, antworten, optionGeaendert);
    }
    return version;
}

int32_t LeseBlattDatei(const QByteArray& bytes, TDokument& d, TRueckfragen& rueckfragen) {
    const TDokument::TDurchgang durchgang(d);
    // The snapshot is taken before anything is read; the catch below restores it on any exception,
    // including one from the second pass.
    const TSicherung sicherung(d);
    const size_t vorhanden = d.Seiten.size();
    try {
        TAufzeichnung antworten(rueckfragen);
        bool optionGeaendert = false;
        int32_t version = LeseBlattDateiEinmal(bytes, d, antworten, optionGeaendert);
        if (optionGeaendert) {
            // Only the page just read goes again; the document's other pages stay.
            const bool option = d.PageNoBauteile;
            // Removes the pages just read and restores variables and options, then puts back the
            // file's option, so the second pass reads with the option the file stores.
            sicherung.Zuruecksetzen(d);
            d.PageNoBauteile = option;
            antworten.Wiederholen();
            version = LeseBlattDateiEinmal(bytes, d, antworten, optionGeaendert);
            // The pages already there showed their identifiers with the option in effect before.
            // Only they are resolved again: the pages just read keep the page count of their
            // file, as they do whenever a page file is read, so that a resave reads the same.
            for (size_t i = 0; i < vorhanden; ++i) {
                TEditor* seite = d.Seiten[i].get();
                FuerAlleElemente(seite->Elemente, TTiefe::Bauteile,
                                 [&](TElement& e) { d.TextAufloesen(seite, e); });
            }
        }
        // The last page read becomes the active one; a page file always adds at the end.
        d.AktivesBlatt = int(d.Seiten.size()) - 1;
        d.DokumentGeaendert = true;
        return version;
    } catch (...) {
        sicherung.Zuruecksetzen(d);
        throw;
    }
}

int32_t LeseFormblatt(const QByteArray& bytes, TDokument& d, TRueckfragen& rueckfragen) {
    const TDokument::TDurchgang durchgang(d);
    TEditor* seite = d.Aktiv();
    // Thrown as a read error at offset 0, so DateiLaden reports it in the same way as a damaged
    // file.
    if (!seite) throw TReadError(QStringLiteral("there is no page to take the form"), 0);
    TByteReader r(bytes);
    const int32_t erstes = r.Int32();
    int32_t version = 40; // no version field: the element list starts at offset 0
    // For example, a first value of -61 gives version 61. A value of 5 is taken as the start of an
    // old element list, so the reader goes back to offset 0 and version 40 applies.
    if (erstes < -1) {
        const qint64 v = -qint64(erstes);
        // Above 99, the version could not have come from the two-digit numbering of the header.
        if (v > 99) r.FailAt(QStringLiteral("impossible form file version %1").arg(v), 0);
        version = int32_t(v);
    } else {
        r.Seek(0);
    }
    TReadVersionScope scope(version);
    // Only the variables are restored here on failure. Putting back the old form's elements is
    // left to FormblattLaden.
    const TUserVariablen vorher = d.Variablen;
    try {
        if (version >= 60) LeseVariablen(r, d.Variablen, rueckfragen);
        seite->FormblattLesen(r);
    } catch (...) {
        d.Variablen = vorher;
        throw;
    }
    d.DokumentGeaendert = true;
    return version;
}

// Reads into a separate editor, so a throw leaves the panel's page as it was. The hooks and the
// library flag are copied, so texts resolve as they would on the panel's page.
int32_t LeseBibliothek(const QByteArray& bytes, TEditor& seite) {
    TByteReader r(bytes);
    const int32_t version = LeseKopf(bytes, r);
    TReadVersionScope scope(version);
    const TVerzeichnis v = LeseVerzeichnis(r, kMinBlatt);
    TEditor neu;
    neu.OnTextAufloesen = seite.OnTextAufloesen;
    neu.OnTextErsetzen = seite.OnTextErsetzen;
    neu.IstBibliothek = seite.IstBibliothek;
    // For each page in the directory, the name and fields are read again; those of the last page
    // are the ones copied below.
    for (int32_t i = 0; i <= v.letzter; ++i) {
        neu.BlattName = r.ShortString(kNamenKapazitaet);
        LeseBlattFelder(r, neu);
        neu.Absichern();
        neu.LeseElemente(r);
    }
    seite.BlattName = neu.BlattName;
    seite.HoeheMM = neu.HoeheMM;
    seite.BreiteMM = neu.BreiteMM;
    seite.Papierformat = neu.Papierformat;
    seite.Hochformat = neu.Hochformat;
    seite.Raster = neu.Raster;
    seite.ScrollPosH = neu.ScrollPosH;
    seite.ScrollPosV = neu.ScrollPosV;
    seite.SetzeZoom(neu.Zoom());
    seite.Elemente = std::move(neu.Elemente);
    // The elements were read under the separate editor, so they are attached to the hooks of the
    // page that now owns them.
    for (auto& e : seite.Elemente) e->Connect(seite.Hooks());
    return version;
}

// ---- files ------------------------------------------------------------------------------

bool TDateiSchreiber::SchreibeStueck(QSaveFile& f, const char* daten, qint64 laenge) {
    return f.write(daten, laenge) == laenge;
}

bool TDateiSchreiber::Schreiben(const QString& datei, const QByteArray& bytes) {
    // Writes in 64 KiB pieces through the overridable SchreibeStueck, so a failure in the middle
    // of a file can be produced.
    constexpr qint64 kStueck = 64 * 1024;
    QSaveFile f(datei);
    // Without the fallback, QSaveFile never writes into the target directly: the target is either
    // replaced whole by commit or left untouched.
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (qint64 at = 0; at < bytes.size(); at += kStueck) {
        if (!SchreibeStueck(f, bytes.constData() + at, std::min(kStueck, bytes.size() - at))) {
            f.cancelWriting();
            f.commit(); // discards the temporary file; the old file stays
            return false;
        }
    }
    // Only a successful commit replaces the old file with the new bytes.
    return f.commit();
}

namespace {
bool Schreibe(const QString& datei, const QByteArray& bytes, TRueckfragen& rueckfragen,
              TDateiSchreiber* schreiber) {
    TDateiSchreiber standard;
    // With no writer given, a default one on the stack is used; a failure always gives the same
    // "not written" message.
    if ((schreiber ? *schreiber : standard).Schreiben(datei, bytes)) return true;
    rueckfragen.Meldung(TMeldungsArt::Information, Tr3(texte::kDateiNichtGeschrieben).arg(datei));
    return false;
}
} // namespace

bool DateiSpeichern(TDokument& d, const QString& datei, TDateiArt art, TRueckfragen& rueckfragen,
                    bool autosave, TDateiSchreiber* schreiber) {
    QByteArray bytes;
    switch (art) {
    case TDateiArt::Dokument:
        // A document without pages would be written with a page count no reader accepts.
        if (!d.Seiten.empty()) bytes = DokumentBytes(d);
        break;
    case TDateiArt::Blatt:
        if (d.Aktiv()) bytes = BlattDateiBytes(d);
        break;
    case TDateiArt::Formblatt:
        if (d.Aktiv()) bytes = FormblattBytes(d);
        break;
    case TDateiArt::Bibliothek:
        break; // the library panel's page, not the document's
    }
    // Nothing to write (no pages, or no active page) gets the same message as a failed write; the
    // second message is given only in that case, because Schreibe has already reported its own
    // failure.
    if (bytes.isEmpty() || !Schreibe(datei, bytes, rueckfragen, schreiber)) {
        if (bytes.isEmpty())
            rueckfragen.Meldung(TMeldungsArt::Information,
                                Tr3(texte::kDateiNichtGeschrieben).arg(datei));
        return false;
    }
    // Saving a form changes only the remembered form folder, never the document's saved state.
    if (art == TDateiArt::Formblatt) {
        d.FormblattOrdner = Ordner(datei);
        return true;
    }
    // An autosave or backup keeps the undo history and the changed flag, so the document still
    // counts as unsaved. Saving a page file keeps them as well.
    if (art == TDateiArt::Dokument && !autosave) {
        for (auto& s : d.Seiten) {
            s->LoescheHistorie();
            s->GespeichertMerken();
        }
        d.DokumentGeaendert = false;
    }
    // The document folder follows every successful page or document save, autosaves included.
    d.DokumentOrdner = Ordner(datei);
    return true;
}

bool DateiSpeichern(const TEditor& bibliothek, const QString& datei, TRueckfragen& rueckfragen,
                    TDateiSchreiber* schreiber) {
    return Schreibe(datei, BibliothekBytes(bibliothek), rueckfragen, schreiber);
}

namespace {

bool LeseDateiBytes(const QString& datei, QByteArray& bytes, TRueckfragen& rueckfragen) {
    const TLeseFehler fehler = DateiLesenBegrenzt(datei, bytes);
    if (fehler == TLeseFehler::Keiner) return true;
    // The reason is capitalised because it starts its own line after the message, and it is closed
    // with a full stop.
    QString grund = LeseFehlerGrund(fehler);
    if (!grund.isEmpty()) grund[0] = grund[0].toUpper();
    rueckfragen.Meldung(TMeldungsArt::Fehler,
                        Tr3(texte::kDateiNichtGeoeffnet).arg(datei) + u'\n' + grund + u'.');
    return false;
}

void MeldeKennung(const QString& datei, TRueckfragen& rueckfragen) {
    rueckfragen.Meldung(TMeldungsArt::Fehler,
                        QFileInfo(datei).fileName() + Tr3(texte::kKeineTorviDatei));
}

// The message in the user's language; what exactly was wrong, in the reader's own words, goes
// into the details.
void MeldeSchaden(const QString& datei, const TReadError& e, TRueckfragen& rueckfragen) {
    rueckfragen.MeldungMitDetails(TMeldungsArt::Fehler,
                                  Tr3(texte::kDateiBeschaedigt).arg(datei).arg(e.Offset()),
                                  QString::fromStdString(e.what()));
}

// Reading goes into a fresh document that carries the current options, clock and form folder. A
// throw therefore leaves d as it was, and only a whole reading is taken over.
void LadeDokument(TDokument& d, const QString& datei, const QByteArray& bytes,
                  TRueckfragen& rueckfragen) {
    TDokument frisch;
    frisch.PageNoBauteile = d.PageNoBauteile;
    frisch.BlaetterNumerieren = d.BlaetterNumerieren;
    frisch.DokumentName = datei;
    frisch.Uhr = d.Uhr;
    frisch.FormblattOrdner = d.FormblattOrdner;
    LeseDokument(bytes, frisch, rueckfragen);
    // Each page is marked as saved, because what was just loaded matches the file.
    for (auto& s : frisch.Seiten) s->GespeichertMerken();
    frisch.DokumentGeaendert = false;
    frisch.DokumentOrdner = Ordner(datei);
    d.Uebernehmen(frisch);
}

} // namespace

bool DateiLaden(TDokument& d, const QString& datei, TDateiArt art, TRueckfragen& rueckfragen) {
    // Library pages are editors, not documents; the overload below loads them.
    if (art == TDateiArt::Bibliothek) return false;
    QByteArray bytes;
    if (!LeseDateiBytes(datei, bytes, rueckfragen)) return false;
    try {
        switch (art) {
        case TDateiArt::Dokument:
            LadeDokument(d, datei, bytes, rueckfragen);
            break;
        case TDateiArt::Blatt:
            LeseBlattDatei(bytes, d, rueckfragen);
            d.DokumentOrdner = Ordner(datei);
            break;
        case TDateiArt::Formblatt:
            LeseFormblatt(bytes, d, rueckfragen);
            d.FormblattOrdner = Ordner(datei);
            break;
        case TDateiArt::Bibliothek:
            break;
        }
    } catch (const TKennungsFehler&) {
        // A wrong magic adds a fresh page named by kBlatt1 to d before the user is told.
        d.NeuesBlatt(Tr3(texte::kBlatt1));
        MeldeKennung(datei, rueckfragen);
        return false;
    } catch (const TReadError& e) {
        MeldeSchaden(datei, e, rueckfragen);
        // Zoom is set again after a failure as well, so the status bar shows the page that remains
        // active.
        if (TEditor* s = d.Aktiv()) s->SetzeZoom(s->Zoom());
        return false;
    }
    if (TEditor* s = d.Aktiv())
        s->SetzeZoom(s->Zoom()); // the status bar shows the shown page's zoom again
    return true;
}

// LeseBibliothek replaces the page only on success, so a failed load leaves the page as it was
// when the call began.
bool DateiLaden(TEditor& bibliothek, const QString& datei, TRueckfragen& rueckfragen) {
    QByteArray bytes;
    if (!LeseDateiBytes(datei, bytes, rueckfragen)) return false;
    bool ok = false;
    try {
        LeseBibliothek(bytes, bibliothek);
        ok = true;
    } catch (const TKennungsFehler&) {
        MeldeKennung(datei, rueckfragen);
    } catch (const TReadError& e) {
        MeldeSchaden(datei, e, rueckfragen);
    }
    return ok;
}

} // namespace torvi
