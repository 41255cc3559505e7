// The delimited-text export of the component list: the preview rows (from the components of a
// generated list, or read back from the text of an opened file) and the quoted file text.
#pragma once

#include "lists/core/Stueckliste.h"

#include <QByteArray>
#include <QStringList>

namespace torvi {

struct TExportOptionen {
    bool feldnamen = false;  // the column names as first row
    bool leerzeilen = false; // an empty row between groups
};

// The column names in the current language.
TExportZeile Spaltennamen(bool werteSammeln);

// The rows from a generated list: groups in their order, wrapped lines joined.
std::vector<TExportZeile> ExportZeilen(const TStueckliste& liste, const TExportOptionen& o);

// The rows read back from list text (an opened file): reading starts after the single-space
// line that opens the first group; wrapped identifier runs are joined again; a comment is
// taken only from a value ending in ")" after its last " (".
std::vector<TExportZeile> ExportZeilenAusText(const QStringList& zeilen, bool werteSammeln,
                                              const TExportOptionen& o);

// One field as delimited text needs it: quoted (inner quotes doubled) when it holds the
// separator, a quote, a line break or a TAB.
QString Feld(const QString& wert, QChar trenner);
// Rows as lines ending in CR LF, fields joined by the separator and quoted where needed.
QString Zeilentext(const std::vector<QStringList>& zeilen, QChar trenner);
QString Zeilentext(const std::vector<TExportZeile>& zeilen, QChar trenner);

} // namespace torvi
