// The component list: groups by prefix, their order, the lines of each group (one per
// component or one per value with its count), the wrapping of long identifier runs, and the
// rows of its export, built from the components themselves.
#pragma once

#include "lists/core/Bauteilsammlung.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <vector>

namespace torvi {

enum class TGruppenOrdnung : uint8_t { Alphabetisch, Haeufigkeit };

struct TStuecklistenOptionen {
    bool werteSammeln = false;
    bool dateidaten = false;
    TGruppenOrdnung ordnung = TGruppenOrdnung::Alphabetisch;
    // For the file-data lines only.
    QDateTime jetzt;
    QString dateiname;
    QStringList blattNamen;
};

enum class TZeilenArt : uint8_t {
    Titel,   // the list's title
    Kopf,    // the file-data block, its empty first line included
    Trenner, // the single space before each group
    Eintrag, // a group's line (or the continuation of a wrapped one)
};

struct TListenZeile {
    TZeilenArt art = TZeilenArt::Eintrag;
    QString text;
};

// One row of the export: identifier, count, value when values are collected; identifier,
// value, comment otherwise.
using TExportZeile = std::array<QString, 3>;

struct TStueckliste {
    bool werteSammeln = false;
    std::vector<TListenZeile> zeilen;
    // The export rows of each emitted group, in the order of the group's lines (wrapped lines
    // are one row).
    std::vector<std::vector<TExportZeile>> gruppen;

    QStringList Zeilen() const;
};

// Groups of the listed components in order of first appearance: prefix and the indices of
// its members in collected order.
struct TBauteilGruppe {
    QString praefix;
    std::vector<size_t> glieder;
};
std::vector<TBauteilGruppe> Gruppentabelle(const std::vector<TListenBauteil>& bauteile);
// The groups to emit, as indices into the table: alphabetical (natural order of the prefixes,
// all of them), or by falling count (equal counts in table order, the empty prefix left out).
std::vector<size_t> Gruppenfolge(const std::vector<TBauteilGruppe>& tabelle, TGruppenOrdnung o);

TStueckliste ErzeugeStueckliste(const std::vector<TListenBauteil>& bauteile,
                                const TStuecklistenOptionen& o);

// Breaks a collected line whose first "=" stands beyond the 16th character after the last
// comma among its first 15 characters; the rest goes on as a line of its own (and may break
// again). Lines without "=" or without such a comma stay whole.
QStringList Umbrechen(const QString& zeile);

// Stable natural sort of texts (ties keep their order).
void NatuerlichSortieren(QStringList& texte);

} // namespace torvi
