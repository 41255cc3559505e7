// torvi-cli lists and check: the component, contact and link lists of a document as text, CSV
// or JSON, and the document checks with their exit code.
#pragma once

#include <QStringList>

namespace torvi::cli {

inline constexpr const char* kListsUsage =
    "lists IN --kind components|contacts|links [--pages 1,3-4] [--collect]\n"
    "        [--order alpha|quantity] [--file-data] [--format text|csv|json]";
inline constexpr const char* kCheckUsage = "check IN [--json]";

// Exit codes: 0 done, 1 usage error, 2 the file cannot be read; check: 3 when it found any.
int RunLists(const QStringList& args);
int RunCheck(const QStringList& args);

} // namespace torvi::cli
