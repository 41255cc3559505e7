// torvi-cli: Torvi without a window, for documents, pictures and checks from the shell.
#include "Ausgabe.h"
#include "Dateien.h"
#include "Demo.h"
#include "Exportieren.h"
#include "Listen.h"
#include "Rendern.h"

#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace torvi::cli {
namespace {

// Exit codes shared by the commands run from this file: 1 usage error, 2 failure.
constexpr int kExitOk = 0;
constexpr int kExitUsage = 1;
constexpr int kExitFailed = 2;

void Err(const QString& s) {
    std::fprintf(stderr, "torvi-cli: %s\n", qPrintable(s));
}

// run receives the arguments after the command name.
struct TCommand {
    const char* name;
    const char* usage;
    const char* summary;
    std::function<int(const QStringList&)> run;
};

// Reads "-o FILE" and "--dpi D" style options; the rest stays positional.
struct TOptions : TDateiOptionen {
    QString error;
};

// "--size" chooses the resolution itself: both together would contradict each other.
void PruefeGroesse(TOptions& o, bool dpiGegeben) {
    if (o.error.isEmpty() && o.groesse > 0 && dpiGegeben)
        o.error = QStringLiteral("--size and --dpi exclude each other");
}

TOptions ParseOptions(const QStringList& args) {
    TOptions o;
    bool dpiGegeben = false;
    // Unlike the export parser, this loop goes on after an error. The other value options check
    // error before setting theirs.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&]() -> QString {
            if (i + 1 >= args.size()) {
                o.error = QStringLiteral("%1 needs a value").arg(a);
                return {};
            }
            return args[++i];
        };
        if (a == "-o" || a == "--output") {
            o.output = value();
        } else if (a == "--dpi") {
            bool ok = false;
            o.dpi = value().toDouble(&ok);
            // Set even when the value is invalid, so an invalid --dpi next to --size still counts
            // as given.
            dpiGegeben = true;
            // Written so that NaN, which every comparison lets through, fails too.
            if (o.error.isEmpty() && !(ok && o.dpi >= 10 && o.dpi <= 2400))
                o.error = QStringLiteral("--dpi must be a number from 10 to 2400 (and the picture "
                                         "at most %1 pixels)")
                              .arg(kMaxBildpunkte);
        } else if (a == "--size") {
            bool ok = false;
            o.groesse = value().toInt(&ok);
            if (o.error.isEmpty() && (!ok || o.groesse < 1 || o.groesse > kMaxVorschau))
                o.error = QStringLiteral("--size must be a number of pixels from 1 to %1")
                              .arg(kMaxVorschau);
        } else if (a == "--page") {
            bool ok = false;
            o.page = value().toInt(&ok);
            if (o.error.isEmpty() && (!ok || o.page < 1))
                o.error = QStringLiteral("--page must be a page number from 1");
        } else if (a == "--json") {
            o.json = true;
        } else if (a == "--smooth") {
            o.glatt = true;
        } else if (a.startsWith('-')) {
            o.error = QStringLiteral("unknown option %1").arg(a);
        } else {
            o.positional << a;
        }
    }
    PruefeGroesse(o, dpiGegeben);
    return o;
}

constexpr const char* kDemoUsage = "demo -o FILE.png|FILE.trv [--dpi D]";

int RunDemo(const QStringList& args) {
    const TOptions o = ParseOptions(args);
    // demo takes no input name and needs -o.
    if (!o.error.isEmpty() || o.output.isEmpty() || !o.positional.isEmpty()) {
        Err(o.error.isEmpty() ? QStringLiteral("usage: torvi-cli %1").arg(kDemoUsage) : o.error);
        return kExitUsage;
    }
    // The output's ending chooses between writing a document and writing a PNG picture; any other
    // ending is a usage error.
    const bool document = HatEndung(o.output, "trv");
    if (!document && !HatEndung(o.output, "png")) {
        Err(QStringLiteral("%1: demo writes a document (.trv) or a picture (.png)").arg(o.output));
        return kExitUsage;
    }
    QString error;
    if (!(document ? WriteDemoDocument(o.output, error) : WriteDemo(o.output, o.dpi, error))) {
        Err(error);
        return kExitFailed;
    }
    // On success the written file's name is printed on stdout.
    std::printf("%s\n", qPrintable(o.output));
    return kExitOk;
}

// Runs a file command after checking its arguments: `files` positional names, the output
// option when needed, and only the options it knows.
int RunFileCommand(const QStringList& args, const char* usage, int files, bool needsOutput,
                   int (*run)(const TDateiOptionen&)) {
    const TOptions o = ParseOptions(args);
    if (!o.error.isEmpty() || o.positional.size() != files || needsOutput == o.output.isEmpty()) {
        Err(o.error.isEmpty() ? QStringLiteral("usage: torvi-cli %1").arg(usage) : o.error);
        return kExitUsage;
    }
    return run(o);
}

constexpr const char* kInfoUsage = "info FILE [--json]";
constexpr const char* kResaveUsage = "resave IN OUT";
constexpr const char* kRenderUsage =
    "render IN [--page N] [--dpi D | --size N] [--smooth] -o OUT.png";

// Declared ahead because RunHelp lists the commands, while the table itself holds RunHelp.
const std::vector<TCommand>& Commands();

int RunHelp(const QStringList&) {
    std::printf("usage: torvi-cli COMMAND [ARGS]\n\ncommands:\n");
    // The usage on its own line, the summary indented below it: long usages never run into it.
    for (const TCommand& c : Commands()) std::printf("  %s\n      %s\n", c.usage, c.summary);
    // kMaxBildpunkte is cast to long long to match %lld on every platform.
    std::printf("\noptions:\n"
                "  --dpi D    resolution from 10 to 2400 dots per inch (default 150); a picture\n"
                "             may have at most %lld pixels (A0 at 300 dpi fits)\n"
                "  --page N   page number from 1 (default: the active page)\n"
                "  --size N   render: the longer side N pixels (1 to %d), smoothed, for\n"
                "             thumbnails; instead of --dpi\n"
                "  --all      export: every page into one PDF\n"
                "  --mono     export: a black-and-white BMP\n"
                "  --smooth   export and render: anti-aliased lines and texts, for screens\n"
                "\nexit status: 0 done, 1 usage error, 2 a file cannot be read, is damaged or\n"
                "cannot be written\n",
                static_cast<long long>(kMaxBildpunkte), kMaxVorschau);
    return kExitOk;
}

// Built once on first use. The lambdas fix each file command's usage line, number of positional
// names and whether -o is required.
const std::vector<TCommand>& Commands() {
    static const std::vector<TCommand> commands = {
        {"demo", kDemoUsage, "a sheet of what Torvi's elements can draw, as picture or document",
         &RunDemo},
        {"info", kInfoUsage, "show what a document, page, form or library file holds",
         [](const QStringList& a) { return RunFileCommand(a, kInfoUsage, 1, false, &Info); }},
        {"resave", kResaveUsage, "write a file again at the current version",
         [](const QStringList& a) { return RunFileCommand(a, kResaveUsage, 2, false, &Resave); }},
        {"render", kRenderUsage, "draw a page as a PNG picture (default: the active page)",
         [](const QStringList& a) { return RunFileCommand(a, kRenderUsage, 1, true, &Render); }},
        {"export", kExportUsage, kExportSummary, &Export},
        {"lists", kListsUsage, "component, contact or link list as text, CSV or JSON", &RunLists},
        {"check", kCheckUsage, "duplicate or missing identifiers, links without target (exit 3)",
         &RunCheck},
        {"help", "help", "list the commands", &RunHelp},
    };
    return commands;
}

} // namespace
} // namespace torvi::cli

namespace torvi::cli {
namespace {

// A command-line tool prints only what it was asked for: Qt's own warnings (a missing
// XDG_RUNTIME_DIR under cron, font fallbacks) stay quiet unless TORVI_DEBUG is set.
void QtMeldung(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Critical and fatal messages always reach stderr; all others only when TORVI_DEBUG is set and
    // not empty.
    const bool laut = type == QtCriticalMsg || type == QtFatalMsg;
    if (laut || !qEnvironmentVariableIsEmpty("TORVI_DEBUG"))
        std::fprintf(stderr, "torvi-cli: %s\n", qPrintable(text));
}

} // namespace
} // namespace torvi::cli

int main(int argc, char** argv) {
    using namespace torvi::cli;
    // Installed before the application object exists, so messages from its start-up are filtered
    // too.
    qInstallMessageHandler(&QtMeldung);
    // Without a display the offscreen platform lets QGuiApplication start; a platform chosen by
    // the caller is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The first argument is the program itself.
    QStringList args = app.arguments().mid(1);
    // With no command the help is printed, and the exit code is still a usage error.
    if (args.isEmpty()) {
        RunHelp({});
        return kExitUsage;
    }
    // The first remaining argument names the command; the rest goes to it.
    const QString name = args.takeFirst();
    int code = kExitUsage;
    if (name == "--help" || name == "-h") {
        code = RunHelp({});
    } else if (name == "--version") {
        std::printf("torvi-cli %s\n", TORVI_VERSION);
        code = kExitOk;
    } else if (const auto c = std::find_if(Commands().begin(), Commands().end(),
                                           [&](const TCommand& c) { return name == c.name; });
               c != Commands().end()) {
        code = c->run(args);
    } else {
        Err(QStringLiteral("unknown command '%1' (see torvi-cli --help)").arg(name));
    }
    // A list redirected into a file on a full disk must not end as success with nothing in it.
    if (!AusgabeAbschliessen() && code != kExitUsage) code = kExitFailed;
    return code;
}
