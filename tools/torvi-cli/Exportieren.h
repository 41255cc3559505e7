// The export command of torvi-cli.
#pragma once

#include <QStringList>

namespace torvi::cli {

constexpr const char* kExportUsage =
    "export IN -o OUT [--format F] [--page N | --all] [--dpi D] [--mono] [--smooth]";
constexpr const char* kExportSummary =
    "a page as the editor exports it; F: bmp gif jpeg png emf pdf svg";

// Exit code: 0 written, 1 usage error (also an ending that does not fit the format, a missing
// page, the input as output), 2 the input cannot be read or the output cannot be written (no
// file is left behind then).
int Export(const QStringList& args);

} // namespace torvi::cli
