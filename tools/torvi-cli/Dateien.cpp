// Reading any file of the schematic family for the command line, and the three file commands.
#include "Dateien.h"

#include "Ausgabe.h"
#include "ElementJson.h"
#include "Rendern.h"
#include "codec/Png.h"
#include "editor/Dokument.h"
#include "elements/Bauteil.h"
#include "elements/Gruppe.h"
#include "io/Datei.h"
#include "io/DateiLesen.h"
#include "io/Export.h"
#include "text/DokumentTexte.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <array>
#include <cstdio>

namespace torvi::cli {
namespace {

// These are exit codes: kUsage marks a request refused before or instead of any writing, and
// kFehler marks a read or write that failed.
constexpr int kOk = 0;
constexpr int kUsage = 1;
constexpr int kFehler = 2;

void Err(const QString& s) {
    std::fprintf(stderr, "torvi-cli: %s\n", qPrintable(s));
}

// Nobody to ask: messages go to stderr, questions keep what is there.
class TKonsole : public TRueckfragen {
public:
    void Meldung(TMeldungsArt, const QString& text) override { Err(text); }
    // Answering no to every question keeps whatever the question would have replaced, since no one
    // can be asked.
    bool Frage(const QString&) override { return false; }
};

// A file read into a fresh document (the library page into a page of its own).
struct TGelesen {
    TDateiArt art = TDateiArt::Dokument;
    int32_t version = 0;
    TDokument dokument;
};

// The kind comes from the name's ending before any byte is read, so an unknown ending is reported
// without opening the file.
bool Lesen(const QString& datei, TGelesen& g) {
    const std::optional<TDateiArt> art = DateiArtAusEndung(datei);
    if (!art) {
        Err(QStringLiteral("%1: unknown file kind (expected .trv, .bak, .BLT, .SBK or .LIB)")
                .arg(datei));
        return false;
    }
    g.art = *art;
    QByteArray bytes;
    if (!EingabeLesen(datei, bytes)) return false;
    TKonsole konsole;
    // DokumentName holds the path given on the command line, set before reading.
    g.dokument.DokumentName = datei;
    try {
        switch (g.art) {
        case TDateiArt::Dokument:
            g.version = LeseDokument(bytes, g.dokument, konsole);
            break;
        case TDateiArt::Blatt:
            g.version = LeseBlattDatei(bytes, g.dokument, konsole);
            break;
        case TDateiArt::Formblatt:
            // A form file is read into a document that already has one page, named here with Tr3.
            g.dokument.NeuesBlatt(Tr3(texte::kBlatt1));
            g.version = LeseFormblatt(bytes, g.dokument, konsole);
            break;
        case TDateiArt::Bibliothek: {
            // A library page is read into a single fresh page of its own, not into the document.
            // BytesAls relies on this when it takes the front page.
            TEditor& seite = g.dokument.NeuesBlatt({});
            seite.IstBibliothek = true;
            g.version = LeseBibliothek(bytes, seite);
            break;
        }
        }
    } catch (const TKennungsFehler&) {
        Err(QStringLiteral("%1: not a Torvi file (wrong magic)").arg(datei));
        return false;
    } catch (const TReadError& e) {
        Err(QStringLiteral("%1: %2").arg(datei, QString::fromStdString(e.what())));
        return false;
    }
    return true;
}

// Only the positions of the magnet lines are written. The zoom goes through FloatJson like the
// other float values.
QJsonObject SeiteJson(const TEditor& s) {
    QJsonObject o;
    o["BlattName"] = s.BlattName;
    o["BreiteMM"] = s.BreiteMM;
    o["HoeheMM"] = s.HoeheMM;
    o["Papierformat"] = s.Papierformat;
    o["Hochformat"] = s.Hochformat;
    o["Raster"] = s.Raster;
    o["ScrollPosH"] = s.ScrollPosH;
    o["ScrollPosV"] = s.ScrollPosV;
    o["Zoom"] = FloatJson(s.Zoom());
    o["Ursprung"] = PunktJson(s.Ursprung);
    QJsonArray h, v;
    for (const TMagnetlinieH& m : s.MagnetlinienH) h.append(FloatJson(m.y));
    for (const TMagnetlinieV& m : s.MagnetlinienV) v.append(FloatJson(m.x));
    o["MagnetlinienH"] = h;
    o["MagnetlinienV"] = v;
    o["elements"] = ElementeJson(s.Elemente);
    return o;
}

QJsonObject InfoJson(const TGelesen& g) {
    const TDokument& d = g.dokument;
    QJsonObject o;
    o["format"] = DateiArtName(g.art);
    o["version"] = g.version;
    QJsonArray variablen;
    for (const TUserVariable& v : d.Variablen.Zeilen())
        variablen.append(QJsonObject{{"name", v.Name}, {"text", v.Text}});
    o["variables"] = variablen;
    o["PageNoBauteile"] = d.PageNoBauteile;
    o["BlaetterNumerieren"] = d.BlaetterNumerieren;
    // "active" is the stored index counted from 0, while InfoText prints it counted from 1.
    o["active"] = d.AktivesBlatt;
    QJsonArray seiten;
    for (const auto& s : d.Seiten) seiten.append(SeiteJson(*s));
    o["pages"] = seiten;
    return o;
}

// The kinds by their code, for the summary.
constexpr const char* kArtNamen[kElementKindCount] = {
    "Linie",   "Kreis",     "Rechteck",    "Text",     "Polyline", "Polygon", "Gruppe",
    "Bauteil", "Loetpunkt", "PixelBitmap", "TextRect", "Kontakt",  "Bezier"};

// Components of the list and of the groups in it, as "identifier (description)".
void Bauteile(const TElementList& liste, QStringList& aus) {
    for (const auto& e : liste) {
        // Groups are searched to any depth, so components nested in groups of groups are listed
        // too.
        if (e->Kind == ElementKind::Gruppe) {
            Bauteile(static_cast<const TGruppe&>(*e).Mitglieder, aus);
        } else if (e->Kind == ElementKind::Bauteil) {
            const auto& b = static_cast<const TBauteil&>(*e);
            // A component without a BezeichnerText gets an empty name. With a description "10k" it
            // appears as " (10k)", and with neither it appears as an empty entry.
            const QString name = b.BezeichnerText ? b.BezeichnerText->Anzeigetext : QString();
            aus << (b.Beschreibung.isEmpty() ? name
                                             : QStringLiteral("%1 (%2)").arg(name, b.Beschreibung));
        }
    }
}

void InfoText(const TGelesen& g) {
    const TDokument& d = g.dokument;
    std::printf("%s, version %d, %zu page(s), active page %d, %zu variable(s)\n",
                DateiArtName(g.art), g.version, d.Seiten.size(), d.AktivesBlatt + 1,
                d.Variablen.Zeilen().size());
    for (size_t i = 0; i < d.Seiten.size(); ++i) {
        const TEditor& s = *d.Seiten[i];
        std::printf("  %zu: \"%s\" %d x %d mm, grid %d, zoom %g, %zu element(s)\n", i + 1,
                    qPrintable(s.BlattName), s.BreiteMM, s.HoeheMM, s.Raster, double(s.Zoom()),
                    s.Elemente.size());
        // The counts are indexed by the kind's value, which is also the index into kArtNamen. Only
        // top-level elements are counted, so a group counts once as Gruppe even when it holds
        // components; those components are still listed by Bauteile below.
        std::array<int, kElementKindCount> anzahl{};
        for (const auto& e : s.Elemente) ++anzahl[size_t(e->Kind)];
        QStringList arten;
        for (size_t k = 0; k < anzahl.size(); ++k)
            if (anzahl[k] > 0) arten << QStringLiteral("%1 %2").arg(kArtNamen[k]).arg(anzahl[k]);
        if (!arten.isEmpty()) std::printf("     %s\n", qPrintable(arten.join(", ")));
        QStringList bauteile;
        Bauteile(s.Elemente, bauteile);
        if (!bauteile.isEmpty())
            std::printf("     components: %s\n", qPrintable(bauteile.join(", ")));
    }
}

} // namespace

bool EingabeLesen(const QString& datei, QByteArray& bytes) {
    // DateiLesenBegrenzt decides what may be read. Any result other than Keiner is reported with
    // its reason in English.
    const TLeseFehler fehler = DateiLesenBegrenzt(datei, bytes);
    if (fehler == TLeseFehler::Keiner) return true;
    Err(QStringLiteral("%1: cannot be opened: %2").arg(datei, LeseFehlerGrundEnglisch(fehler)));
    return false;
}

int Info(const TDateiOptionen& o) {
    TGelesen g;
    if (!Lesen(o.positional[0], g)) return kFehler;
    if (o.json)
        std::printf("%s\n", QJsonDocument(InfoJson(g)).toJson(QJsonDocument::Indented).constData());
    else
        InfoText(g);
    return kOk;
}

namespace {

// The bytes of the read file as a file of kind `ziel`: the same kind, a one-page document as a
// page file, or a page file as a one-page document. Empty with a message for anything else.
QByteArray BytesAls(const TGelesen& g, TDateiArt ziel, const QString& aus) {
    // Writing the same kind back re-encodes the read document with the current writer, so resaving
    // a file brings it to the current version.
    if (ziel == g.art) {
        switch (g.art) {
        case TDateiArt::Dokument:
            return DokumentBytes(g.dokument);
        case TDateiArt::Blatt:
            return BlattDateiBytes(g.dokument);
        case TDateiArt::Formblatt:
            return FormblattBytes(g.dokument);
        case TDateiArt::Bibliothek:
            return BibliothekBytes(*g.dokument.Seiten.front());
        }
    }
    // A page file reads into a one-page document, so it can be written as a document without any
    // change.
    if (g.art == TDateiArt::Blatt && ziel == TDateiArt::Dokument) return DokumentBytes(g.dokument);
    if (g.art == TDateiArt::Dokument && ziel == TDateiArt::Blatt) {
        // Only a document with exactly one page can become a page file. For example, a two-page
        // document is refused with "the document has 2".
        if (g.dokument.Seiten.size() == 1) return BlattDateiBytes(g.dokument);
        Err(QStringLiteral("%1: a page file holds one page, the document has %2")
                .arg(aus)
                .arg(g.dokument.Seiten.size()));
        // Empty bytes are the sign to Resave that the conversion was refused after its message.
        return {};
    }
    Err(QStringLiteral("%1: a %2 file cannot be written as a %3 file")
            .arg(aus, DateiArtName(g.art), DateiArtName(ziel)));
    return {};
}

} // namespace

int Resave(const TDateiOptionen& o) {
    const QString& aus = o.positional[1];
    // The output kind also comes from the ending, and it is checked before the input is opened.
    const std::optional<TDateiArt> ziel = DateiArtAusEndung(aus);
    if (!ziel) {
        Err(QStringLiteral("%1: resave writes files of the family (.trv, .bak, .BLT, .SBK or "
                           ".LIB)")
                .arg(aus));
        return kUsage;
    }
    // Resaving a file in place brings it to the current version; another kind written over the
    // input (through a link, say) would lose it.
    if (DieselbeDatei(o.positional[0], aus) &&
        DateiArtAusEndung(o.positional[0]) != DateiArtAusEndung(aus)) {
        // Input and output that are the same file and the same kind are let through, so resaving
        // in place is allowed.
        Err(QStringLiteral("%1: the output would overwrite the input").arg(aus));
        return kUsage;
    }
    TGelesen g;
    if (!Lesen(o.positional[0], g)) return kFehler;
    const QByteArray bytes = BytesAls(g, *ziel, aus);
    // A refused conversion counts as a usage error, not as a read or write failure.
    if (bytes.isEmpty()) return kUsage;
    TDateiSchreiber schreiber;
    if (!schreiber.Schreiben(aus, bytes)) {
        Err(NichtGeschrieben(aus));
        return kFehler;
    }
    return kOk;
}

bool DokumentLesen(const QString& datei, TDokument& d) {
    TGelesen g;
    if (!Lesen(datei, g)) return false;
    // The read document is handed to d through Uebernehmen, so callers get the same reading as
    // info, resave and render.
    d.Uebernehmen(g.dokument);
    return true;
}

int Render(const TDateiOptionen& o) {
    if (!HatEndung(o.output, "png")) {
        Err(QStringLiteral("%1: render writes PNG pictures; the name must end in .png")
                .arg(o.output));
        return kUsage;
    }
    // Any input kind is refused here when it is the output file, since a PNG written over it would
    // replace it.
    if (DieselbeDatei(o.positional[0], o.output)) {
        Err(QStringLiteral("%1: the output would overwrite the input").arg(o.output));
        return kUsage;
    }
    TGelesen g;
    if (!Lesen(o.positional[0], g)) return kFehler;
    TDokument& d = g.dokument;
    // A --page value counts from 1: page 3 gives index 2, and a file with 2 pages is refused with
    // "there is no page 3 (the file has 2)". Without --page the stored active page is used.
    const int index = o.page > 0 ? o.page - 1 : d.AktivesBlatt;
    if (index < 0 || index >= int(d.Seiten.size())) {
        Err(QStringLiteral("%1: there is no page %2 (the file has %3)")
                .arg(o.positional[0])
                .arg(o.page)
                .arg(d.Seiten.size()));
        return kUsage;
    }
    TEditor& seite = *d.Seiten[size_t(index)];
    // --size, when given, takes the place of the dpi and smooth settings and renders through
    // SeiteVorschau.
    const QImage bild =
        o.groesse > 0 ? SeiteVorschau(seite, o.groesse) : SeiteRendern(seite, o.dpi, o.glatt);
    // A null picture is treated as a page too large to render. The page's own pixel size is
    // reported in the message.
    if (bild.isNull()) {
        const TEditor& s = *d.Seiten[size_t(index)];
        Err(QStringLiteral("%1: page %2 would be %3 x %4 pixels at %5 dpi, more than the %6 "
                           "pixels a picture may have")
                .arg(o.positional[0])
                .arg(index + 1)
                .arg(s.PixelBreite())
                .arg(s.PixelHoehe())
                .arg(o.dpi)
                .arg(kMaxBildpunkte));
        return kFehler;
    }
    const QByteArray png = EncodePng(bild);
    // The PNG is written through DateiAtomarSchreiben, and an empty encoding is reported as a
    // failed write too.
    if (png.isEmpty() || !DateiAtomarSchreiben(o.output, png)) {
        Err(NichtGeschrieben(o.output));
        return kFehler;
    }
    return kOk;
}

} // namespace torvi::cli
