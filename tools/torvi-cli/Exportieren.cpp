// "torvi-cli export": a page as BMP, GIF, JPEG, PNG or EMF exactly as the editor's export
// renders it, the document as PDF or a page as SVG.
#include "Exportieren.h"

#include "Ausgabe.h"
#include "Dateien.h"
#include "editor/Dokument.h"
#include "io/Export.h"
#include "io/ExportVektor.h"
#include "text/Sprache.h"

#include <QFileInfo>
#include <cstdio>
#include <optional>

namespace torvi::cli {
namespace {

// Exit codes: 1 for anything wrong with the command line or its choices, 2 for reading or writing
// failures.
constexpr int kOk = 0;
constexpr int kUsage = 1;
constexpr int kFehler = 2;

void Err(const QString& s) {
    std::fprintf(stderr, "torvi-cli: %s\n", qPrintable(s));
}

// Which writer a format goes to: the page-picture exporter, the PDF writer or the SVG writer.
enum class TZiel : uint8_t { Bild, Pdf, Svg };

// For PDF and SVG entries, bild is read only by the --mono check, where any value but Bmp rejects
// --mono.
struct TFormat {
    const char* name;
    // File name endings the format accepts, the first one is the usual.
    QStringList endungen;
    TZiel ziel;
    TExportFormat bild;
};

const std::vector<TFormat>& Formate() {
    static const std::vector<TFormat> formate = {
        {"bmp", {"bmp"}, TZiel::Bild, TExportFormat::Bmp},
        {"gif", {"gif"}, TZiel::Bild, TExportFormat::Gif},
        {"jpeg", {"jpg", "jpeg"}, TZiel::Bild, TExportFormat::Jpg},
        {"png", {"png"}, TZiel::Bild, TExportFormat::Png},
        {"emf", {"emf"}, TZiel::Bild, TExportFormat::Emf},
        {"pdf", {"pdf"}, TZiel::Pdf, TExportFormat::Png},
        {"svg", {"svg"}, TZiel::Svg, TExportFormat::Png},
    };
    return formate;
}

// A name matches either a format's name, ignoring case, or one of its endings after lowercasing.
// So "JPEG" finds jpeg by name and "JPG" finds it by the ending "jpg"; the first match in table
// order wins.
const TFormat* FormatNamens(const QString& name) {
    for (const TFormat& f : Formate())
        if (name.compare(QLatin1String(f.name), Qt::CaseInsensitive) == 0 ||
            f.endungen.contains(name.toLower()))
            return &f;
    return nullptr;
}

struct TExportOptionen {
    QString eingabe, ausgabe, formatName, error;
    double dpi = 150;
    int seite = 0; // from 1; 0 for the active page
    bool alle = false, sw = false, glatt = false;
};

TExportOptionen Optionen(const QStringList& args) {
    TExportOptionen o;
    QStringList positional;
    // The loop stops at the first error, so that message is the one reported.
    for (qsizetype i = 0; i < args.size() && o.error.isEmpty(); ++i) {
        const QString& a = args[i];
        // Takes the next argument as this option's value and moves i past it. At the end of the
        // list it sets the error and returns an empty text.
        auto wert = [&]() -> QString {
            if (i + 1 >= args.size()) {
                o.error = QStringLiteral("%1 needs a value").arg(a);
                return {};
            }
            return args[++i];
        };
        bool ok = true;
        if (a == "-o" || a == "--output") {
            o.ausgabe = wert();
        } else if (a == "--format") {
            o.formatName = wert();
        } else if (a == "--dpi") {
            o.dpi = wert().toDouble(&ok);
            // Written so that NaN, which every comparison lets through, fails too.
            if (o.error.isEmpty() && !(ok && o.dpi >= 10 && o.dpi <= 2400))
                o.error = QStringLiteral("--dpi must be a number from 10 to 2400");
        } else if (a == "--page") {
            o.seite = wert().toInt(&ok);
            // The isEmpty check keeps a "needs a value" error from being replaced by this message.
            if (o.error.isEmpty() && (!ok || o.seite < 1))
                o.error = QStringLiteral("--page must be a page number from 1");
        } else if (a == "--all") {
            o.alle = true;
        } else if (a == "--mono") {
            o.sw = true;
        } else if (a == "--smooth") {
            o.glatt = true;
        } else if (a.startsWith('-')) {
            o.error = QStringLiteral("unknown option %1").arg(a);
        } else {
            positional << a;
        }
    }
    // Exactly one input name and an output are required. The usage text appears only when no more
    // specific error was found first.
    if (o.error.isEmpty() && (positional.size() != 1 || o.ausgabe.isEmpty()))
        o.error = QStringLiteral("usage: torvi-cli %1").arg(kExportUsage);
    // The input is taken even when there is an error; Export reads it only when none was found.
    if (!positional.isEmpty()) o.eingabe = positional.front();
    return o;
}

// The format asked for, checked against the output's ending and the other options; the reason
// in error otherwise.
const TFormat* FormatPruefen(const TExportOptionen& o, QString& error) {
    const QString endung = QFileInfo(o.ausgabe).suffix().toLower();
    // With no --format the output's ending chooses the format. For example, "plan.JPG" gives the
    // ending "jpg", which finds jpeg.
    const TFormat* f = FormatNamens(o.formatName.isEmpty() ? endung : o.formatName);
    if (!f) {
        error = o.formatName.isEmpty()
                    ? QStringLiteral("%1: the format cannot be told from the ending; give "
                                     "--format bmp|gif|jpeg|png|emf|pdf|svg")
                          .arg(o.ausgabe)
                    : QStringLiteral("unknown format '%1' (bmp, gif, jpeg, png, emf, pdf, svg)")
                          .arg(o.formatName);
        return nullptr;
    }
    // An explicit --format must still agree with the ending. For example, "--format png -o a.jpg"
    // is rejected, naming .png as the required ending.
    if (!f->endungen.contains(endung)) {
        error = QStringLiteral("%1: export writes %2 files here; the name must end in .%3")
                    .arg(o.ausgabe, QString::fromLatin1(f->name).toUpper(), f->endungen.front());
        return nullptr;
    }
    if (o.alle && f->ziel != TZiel::Pdf) {
        error = QStringLiteral("--all is for PDF only");
        return nullptr;
    }
    if (o.alle && o.seite > 0) {
        error = QStringLiteral("--page and --all exclude each other");
        return nullptr;
    }
    if (o.sw && f->bild != TExportFormat::Bmp) {
        error = QStringLiteral("--mono is for BMP only");
        return nullptr;
    }
    return f;
}

} // namespace

// Every command-line check, including the input-as-output check, runs before the document is read.
// A usage error therefore never touches any file.
int Export(const QStringList& args) {
    const TExportOptionen o = Optionen(args);
    QString error = o.error;
    // FormatPruefen runs only when parsing succeeded, so format is non-null whenever error is
    // still empty, which the switch below relies on.
    const TFormat* format = error.isEmpty() ? FormatPruefen(o, error) : nullptr;
    if (error.isEmpty() && DieselbeDatei(o.eingabe, o.ausgabe))
        error = QStringLiteral("%1: the output would overwrite the input").arg(o.ausgabe);
    if (!error.isEmpty()) {
        Err(error);
        return kUsage;
    }
    TDokument d;
    if (!DokumentLesen(o.eingabe, d)) return kFehler;
    // Page numbers on the command line start at 1 and indices at 0. With no --page the document's
    // active page is used, which is checked against the page count as well.
    const int index = o.seite > 0 ? o.seite - 1 : d.AktivesBlatt;
    if (index < 0 || index >= int(d.Seiten.size())) {
        Err(QStringLiteral("%1: there is no page %2 (the file has %3)")
                .arg(o.eingabe)
                .arg(o.seite)
                .arg(d.Seiten.size()));
        return kUsage;
    }
    // The library's messages in the language of the command line.
    SetSprache(1);
    TExportFehler fehler = TExportFehler::Keiner;
    switch (format->ziel) {
    case TZiel::Pdf: {
        // For PDF, either every page in order or only the chosen one.
        std::vector<int> seiten;
        for (int i = 0; i < int(d.Seiten.size()); ++i)
            if (o.alle || i == index) seiten.push_back(i);
        // PDF and SVG writers report only success or failure, so any failure is treated as a write
        // failure.
        if (!PdfExportieren(d, seiten, o.ausgabe, error)) fehler = TExportFehler::Schreiben;
        break;
    }
    case TZiel::Svg:
        if (!SvgExportieren(*d.Seiten[size_t(index)], o.ausgabe, error))
            fehler = TExportFehler::Schreiben;
        break;
    case TZiel::Bild: {
        TExportAuftrag a;
        a.Format = format->bild;
        a.Dpi = o.dpi;
        a.SchwarzWeiss = o.sw;
        a.Glatt = o.glatt;
        a.Datei = o.ausgabe;
        // The picture exporter returns the kind of failure itself, with its text in error.
        fehler = BildExportieren(*d.Seiten[size_t(index)], a, error);
        break;
    }
    }
    // A picture failure names the input and the 1-based page. A write failure is reported through
    // NichtGeschrieben for the output name.
    switch (fehler) {
    case TExportFehler::Keiner:
        return kOk;
    case TExportFehler::Bild:
        Err(QStringLiteral("%1: page %2: %3").arg(o.eingabe).arg(index + 1).arg(error));
        return kFehler;
    case TExportFehler::Schreiben:
        Err(NichtGeschrieben(o.ausgabe));
        return kFehler;
    }
    // Reached only for a result value outside the listed cases.
    return kFehler;
}

} // namespace torvi::cli
