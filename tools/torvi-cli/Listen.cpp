// The list and check commands of torvi-cli on the same list code as the editor's windows.
#include "Listen.h"

#include "Dateien.h"

#include "editor/Dokument.h"
#include "io/Datei.h"
#include "lists/core/ListenExport.h"
#include "lists/core/Pruefung.h"
#include "lists/core/Stueckliste.h"
#include "lists/core/Verbindungslisten.h"
#include "stream/ByteReader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <optional>

namespace torvi::cli {
namespace {

constexpr int kOk = 0;
constexpr int kUsage = 1;
constexpr int kFehler = 2;
// check exits with 3 when it reports any finding, after printing them.
constexpr int kBefunde = 3;

void Err(const QString& s) {
    std::fprintf(stderr, "torvi-cli: %s\n", qPrintable(s));
}

// Writes the UTF-8 bytes straight to stdout with no newline added; callers add their own line
// ends.
void Aus(const QString& s) {
    const QByteArray b = s.toUtf8();
    std::fwrite(b.constData(), 1, size_t(b.size()), stdout);
}

enum class TFormat { Text, Csv, Json };

// Filled by Parse for both commands. art must be set for lists, and json is used by check only.
struct TListenAufruf {
    QString datei;
    QString art;
    QString seiten;
    bool sammeln = false;
    bool dateidaten = false;
    TGruppenOrdnung ordnung = TGruppenOrdnung::Alphabetisch;
    TFormat format = TFormat::Text;
    bool json = false; // check only
};

// A table of the options: name, whether it takes a value, what it sets.
struct TOption {
    const char* name;
    bool wert;
    bool (*setze)(TListenAufruf&, const QString&);
};

const TOption kOptionen[] = {
    {"--kind", true,
     [](TListenAufruf& a, const QString& v) {
         a.art = v;
         // The text is stored before it is checked; RunLists relies on this check to reach its
         // final else only for "links".
         return v == "components" || v == "contacts" || v == "links";
     }},
    {"--pages", true, [](TListenAufruf& a, const QString& v) { return (a.seiten = v), true; }},
    {"--collect", false, [](TListenAufruf& a, const QString&) { return (a.sammeln = true); }},
    {"--file-data", false, [](TListenAufruf& a, const QString&) { return (a.dateidaten = true); }},
    {"--order", true,
     [](TListenAufruf& a, const QString& v) {
         // Any value other than "quantity" stores alphabetical order, but only "alpha" and
         // "quantity" are accepted below.
         a.ordnung = v == "quantity" ? TGruppenOrdnung::Haeufigkeit : TGruppenOrdnung::Alphabetisch;
         return v == "alpha" || v == "quantity";
     }},
    {"--format", true,
     [](TListenAufruf& a, const QString& v) {
         a.format = v == "csv" ? TFormat::Csv : v == "json" ? TFormat::Json : TFormat::Text;
         return v == "text" || v == "csv" || v == "json";
     }},
    {"--json", false, [](TListenAufruf& a, const QString&) { return (a.json = true); }},
};

// Parses the arguments with the options the command allows; an error text on failure.
std::optional<QString> Parse(const QStringList& args, const QStringList& erlaubt,
                             TListenAufruf& a) {
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (!arg.startsWith(u'-')) {
            positional << arg;
            continue;
        }
        const TOption* opt = nullptr;
        for (const TOption& o : kOptionen)
            if (arg == QLatin1String(o.name) && erlaubt.contains(arg)) opt = &o;
        if (!opt) return QStringLiteral("unknown option %1").arg(arg);
        QString wert;
        if (opt->wert) {
            if (i + 1 >= args.size()) return QStringLiteral("%1 needs a value").arg(arg);
            wert = args[++i];
        }
        if (!opt->setze(a, wert)) return QStringLiteral("%1: invalid value '%2'").arg(arg, wert);
    }
    // An empty text, not nullopt, tells the caller to print the usage line.
    if (positional.size() != 1) return QString();
    a.datei = positional[0];
    return std::nullopt;
}

// "1,3-4" as page indices from 0; nullopt when it does not parse or names no page.
std::optional<std::vector<int>> Seitenliste(const QString& text, int anzahl) {
    std::vector<int> seiten;
    for (const QString& teil : text.split(u',')) {
        const QStringList grenzen = teil.split(u'-');
        bool ok1 = false, ok2 = false;
        const int von = grenzen.value(0).trimmed().toInt(&ok1);
        // A part without a dash is a range of one page: bis equals von.
        const int bis = grenzen.size() == 2 ? grenzen[1].trimmed().toInt(&ok2) : von;
        if (!ok1 || (grenzen.size() == 2 && !ok2) || grenzen.size() > 2 || von < 1 || bis < von ||
            bis > anzahl)
            return std::nullopt;
        for (int s = von; s <= bis; ++s) seiten.push_back(s - 1);
    }
    return seiten;
}

// Reads a document or page file; false (with the reason on stderr) when it cannot be.
bool Lesen(const QString& datei, TDokument& d) {
    // The file type comes from the name's ending alone. Other Torvi file types are refused here
    // with a message before anything is read.
    const std::optional<TDateiArt> art = DateiArtAusEndung(datei);
    if (!art || (*art != TDateiArt::Dokument && *art != TDateiArt::Blatt)) {
        Err(QStringLiteral("%1: lists are made of documents (.trv, .bak) and page files (.BLT)")
                .arg(datei));
        return false;
    }
    QByteArray bytes;
    if (!EingabeLesen(datei, bytes)) return false;
    TFesteAntworten antworten;
    // The name is set before reading; the component list later takes its file name from it.
    d.DokumentName = datei;
    // The wrong-magic error is caught before the general read error, so it gets its own message.
    try {
        if (*art == TDateiArt::Dokument)
            LeseDokument(bytes, d, antworten);
        else
            LeseBlattDatei(bytes, d, antworten);
    } catch (const TKennungsFehler&) {
        Err(QStringLiteral("%1: not a Torvi file (wrong magic)").arg(datei));
        return false;
    } catch (const TReadError& e) {
        Err(QStringLiteral("%1: %2").arg(datei, QString::fromStdString(e.what())));
        return false;
    }
    d.TexteErneuern();
    return true;
}

// Writes a table with its header in the chosen format (text has been written by the caller).
void Tabelle(TFormat f, const QStringList& kopf, const std::vector<QStringList>& zeilen) {
    if (f == TFormat::Csv) {
        std::vector<QStringList> alle{kopf};
        alle.insert(alle.end(), zeilen.begin(), zeilen.end());
        Aus(Zeilentext(alle, u','));
        return;
    }
    QJsonArray a;
    for (const QStringList& z : zeilen) {
        QJsonObject o;
        // A row shorter than the header gives empty texts for the missing cells.
        for (qsizetype i = 0; i < kopf.size(); ++i) o[kopf[i]] = z.value(i);
        a.append(o);
    }
    Aus(QString::fromUtf8(QJsonDocument(a).toJson(QJsonDocument::Indented)));
}

// The list options come from the command line; the date and file name are taken from the document,
// and the page names follow the order of seiten.
void Bauteilliste(const TDokument& d, const TListenAufruf& a, const std::vector<int>& seiten) {
    TStuecklistenOptionen o;
    o.werteSammeln = a.sammeln;
    o.dateidaten = a.dateidaten;
    o.ordnung = a.ordnung;
    o.jetzt = d.Uhr();
    o.dateiname = d.DokumentName;
    for (int s : seiten) o.blattNamen << d.Seiten[size_t(s)]->BlattName;
    const TStueckliste liste = ErzeugeStueckliste(ListenBauteile(SammleBauteile(d, seiten)), o);
    if (a.format == TFormat::Text) {
        Aus(liste.Zeilen().join(u'\n') + u'\n');
        return;
    }
    std::vector<QStringList> zeilen;
    // Only the first three cells of each export row are written. Their meaning depends on
    // --collect, which is why the header is chosen the same way.
    for (const TExportZeile& z : ExportZeilen(liste, {})) zeilen.push_back({z[0], z[1], z[2]});
    const QStringList kopf = a.sammeln ? QStringList{"identifier", "count", "value"}
                                       : QStringList{"identifier", "value", "comment"};
    Tabelle(a.format, kopf, zeilen);
}

void Kontaktliste(const TDokument& d, const TListenAufruf& a, const std::vector<int>& seiten) {
    const QStringList zeilen = Kontaktzeilen(d, seiten);
    if (a.format == TFormat::Text) {
        for (const QString& z : zeilen) Aus(z + u'\n');
        return;
    }
    std::vector<QStringList> tabelle;
    for (const QString& z : zeilen) {
        // Kontaktzellen must yield at least four cells for every contact line, since cells 0 to 3
        // are read without a check.
        const auto c = Kontaktzellen(z);
        tabelle.push_back({c[0], c[1], c[2], c[3]});
    }
    Tabelle(a.format, {"page", "component", "contact", "name"}, tabelle);
}

// Takes the whole document: --pages has no effect on the link list.
void Linkliste(const TDokument& d, const TListenAufruf& a) {
    const std::vector<TLinkZeile> zeilen = Linkzeilen(d);
    if (a.format == TFormat::Text) {
        // Text output joins every cell of a link row with tabs, while CSV and JSON below leave out
        // the row's third cell.
        for (const TLinkZeile& z : zeilen) Aus(QStringList(z.begin(), z.end()).join(u'\t') + u'\n');
        return;
    }
    std::vector<QStringList> tabelle;
    for (const TLinkZeile& z : zeilen) tabelle.push_back({z[0], z[1], z[3], z[4]});
    Tabelle(a.format, {"page", "link", "target_page", "target_link"}, tabelle);
}

} // namespace

int RunLists(const QStringList& args) {
    TListenAufruf a;
    const auto fehler =
        Parse(args, {"--kind", "--pages", "--collect", "--file-data", "--order", "--format"}, a);
    // Also a usage error when --kind was never given, since art is then empty.
    if (fehler || a.art.isEmpty()) {
        Err(fehler && !fehler->isEmpty() ? *fehler
                                         : QStringLiteral("usage: torvi-cli %1").arg(kListsUsage));
        return kUsage;
    }
    TDokument d;
    if (!Lesen(a.datei, d)) return kFehler;
    // Every page by default; --pages replaces the list only when it parses and stays within the
    // page count.
    std::vector<int> seiten = AlleSeiten(d);
    if (!a.seiten.isEmpty()) {
        const auto gewaehlt = Seitenliste(a.seiten, int(d.Seiten.size()));
        if (!gewaehlt) {
            Err(QStringLiteral("--pages: '%1' names no pages of %2 (the file has %3)")
                    .arg(a.seiten, a.datei)
                    .arg(d.Seiten.size()));
            return kUsage;
        }
        seiten = *gewaehlt;
    }
    // art has passed the --kind check in Parse, so the final else is the link list.
    if (a.art == "components")
        Bauteilliste(d, a, seiten);
    else if (a.art == "contacts")
        Kontaktliste(d, a, seiten);
    else
        Linkliste(d, a);
    return kOk;
}

int RunCheck(const QStringList& args) {
    TListenAufruf a;
    const auto fehler = Parse(args, {"--json"}, a);
    if (fehler) {
        Err(!fehler->isEmpty() ? *fehler : QStringLiteral("usage: torvi-cli %1").arg(kCheckUsage));
        return kUsage;
    }
    TDokument d;
    if (!Lesen(a.datei, d)) return kFehler;
    // Each finding's seite is an index from 0 into d.Seiten; it is read without a check below.
    const std::vector<TBefund> befunde = Pruefen(d);
    if (a.json) {
        QJsonArray arr;
        for (const TBefund& b : befunde)
            arr.append(QJsonObject{{"kind", BefundSchluessel(b.art)},
                                   {"page", b.seite + 1},
                                   {"page_name", d.Seiten[size_t(b.seite)]->BlattName},
                                   {"text", b.text},
                                   {"value", b.wert}});
        Aus(QString::fromUtf8(QJsonDocument(arr).toJson(QJsonDocument::Indented)));
    } else {
        for (const TBefund& b : befunde)
            Aus(QStringLiteral("%1\tpage %2 \"%3\"\t%4\n")
                    .arg(QLatin1String(BefundSchluessel(b.art)))
                    .arg(b.seite + 1)
                    .arg(d.Seiten[size_t(b.seite)]->BlattName, b.text));
    }
    // Findings change the exit code even though they were printed successfully, so scripts can
    // test for them.
    return befunde.empty() ? kOk : kBefunde;
}

} // namespace torvi::cli
