// The export dialog of the component list.
#include "lists/SListExportDlg.h"

#include "dialogs/DialogBausteine.h"
#include "text/Cp1252.h"
#include "text/DokumentTexte.h"
#include "text/ListenTexte.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torvi {

// Semicolon is checked at start, so a fresh dialog exports with semicolons. Both radio buttons sit
// in one group box, which makes them exclusive.
TSListExportDlg::TSListExportDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("TSListExportDlg");
    setWindowTitle(Tr3(texte::kListeExportTitel));
    auto* trenner = Benannt<QGroupBox>(this, "GroupBox1");
    trenner->setTitle(Tr3(texte::kFeldTrennzeichen));
    semikolon_ = Benannt<QRadioButton>(trenner, "RB_Semikolon");
    semikolon_->setText(Tr3(texte::kSemikolon));
    tab_ = Benannt<QRadioButton>(trenner, "RB_Tab");
    tab_->setText(Tr3(texte::kTabulator));
    semikolon_->setChecked(true);
    auto* t = new QVBoxLayout(trenner); // owned by the group
    t->addWidget(semikolon_);
    t->addWidget(tab_);

    auto* optionen = Benannt<QGroupBox>(this, "GroupBox2");
    optionen->setTitle(Tr3(texte::kListeOptionen));
    feldnamen_ = Benannt<QCheckBox>(optionen, "CB_Feldnamen");
    feldnamen_->setText(Tr3(texte::kFeldnamen));
    leerzeilen_ = Benannt<QCheckBox>(optionen, "CB_Leerzeilen");
    leerzeilen_->setText(Tr3(texte::kLeerzeilen));
    auto* o = new QVBoxLayout(optionen); // owned by the group
    o->addWidget(feldnamen_);
    o->addWidget(leerzeilen_);

    auto* vorschau = Benannt<QGroupBox>(this, "GroupBox3");
    vorschau->setTitle(Tr3(texte::kListeVorschau));
    grid_ = Benannt<QTableWidget>(vorschau, "StringGrid1");
    // Three columns, one for each of the three fields the preview reads from every export row.
    // Editing is off.
    grid_->setColumnCount(3);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setAccessibleName(Tr3(texte::kListeVorschau));
    grid_->horizontalHeader()->setStretchLastSection(true);
    auto* v = new QVBoxLayout(vorschau); // owned by the group
    v->addWidget(grid_);

    // Any click on a separator or option rebuilds the preview, so the grid follows the field names
    // and empty lines settings.
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{semikolon_, tab_, feldnamen_, leerzeilen_})
        connect(b, &QAbstractButton::clicked, this, [this] { VorschauErneuern(); });

    auto* sichern = Knopf(this, "B_Speichern", texte::kSichern);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kListeAbbrechen);
    // The dialog closes only when the file was written. On cancel or failure it stays open.
    connect(sichern, &QPushButton::clicked, this, [this] {
        if (Speichern()) accept();
    });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* links = new QVBoxLayout; // owned by the row
    links->addWidget(trenner);
    links->addWidget(optionen);
    links->addStretch(1);
    auto* zeile = new QHBoxLayout; // owned by the outer layout
    zeile->addLayout(links);
    zeile->addWidget(vorschau, 1);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addLayout(zeile);
    aussen->addLayout(KnopfZeile({sichern, abbrechen}));
    resize(640, 400);
}

// Tab only when its button is checked; otherwise semicolon.
QChar TSListExportDlg::Trenner() const {
    return tab_->isChecked() ? QChar(u'\t') : QChar(u';');
}

TExportOptionen TSListExportDlg::Optionen() const {
    return {feldnamen_->isChecked(), leerzeilen_->isChecked()};
}

void TSListExportDlg::VorschauErneuern() {
    // The headers are the first three entries of the column row. Without a Spalten callback they
    // come from a default row.
    const TExportZeile spalten = Spalten ? Spalten() : TExportZeile{};
    grid_->setHorizontalHeaderLabels({spalten[0], spalten[1], spalten[2]});
    const std::vector<TExportZeile> zeilen =
        Zeilen ? Zeilen(Optionen()) : std::vector<TExportZeile>{};
    // The grid always shows one data row, empty when there is nothing to export.
    grid_->setRowCount(std::max(1, int(zeilen.size())));
    // clearContents drops the old items but keeps the headers and the row count set above. With no
    // rows, the single row stays empty.
    grid_->clearContents();
    for (size_t i = 0; i < zeilen.size(); ++i)
        for (int c = 0; c < 3; ++c)
            // owned by the grid
            grid_->setItem(int(i), c, new QTableWidgetItem(zeilen[i][size_t(c)]));
}

// The text is built from freshly fetched rows, not from the grid, so it reflects the current
// options. The separator takes effect only here, not in the preview.
QByteArray TSListExportDlg::Dateitext() const {
    return ToCp1252(
        Zeilentext(Zeilen ? Zeilen(Optionen()) : std::vector<TExportZeile>{}, Trenner()));
}

// Returns false without a message when no save chooser is set or the choice is cancelled. Only a
// failed write is reported.
bool TSListExportDlg::Speichern() {
    if (!Dateiwahl.speichern) return false;
    const QString datei = Dateiwahl.speichern(Tr3(texte::kTextdateienFilter), "txt");
    if (datei.isEmpty()) return false;
    QSaveFile f(datei);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves an existing file as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(Dateitext()) < 0 || !f.commit()) {
        if (Dateiwahl.rueckfragen)
            Dateiwahl.rueckfragen->Meldung(TMeldungsArt::Fehler,
                                           Tr3(texte::kDateiNichtGeschrieben).arg(datei));
        return false;
    }
    return true;
}

// Rebuilt before showing, so the preview matches list changes made while the dialog was hidden.
void TSListExportDlg::showEvent(QShowEvent* e) {
    VorschauErneuern();
    QDialog::showEvent(e);
}

} // namespace torvi
