// The text constants dialog: reading, sorting, editing and saving the list.
#include "dialogs/UserTexteDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "dialogs/MeldungsBoxen.h"
#include "io/Textkonstanten.h"
#include "text/DialogTexte.h"
#include "text/DokumentTexte.h"

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torvi {

TUserTexteDlg::TUserTexteDlg(QWidget* parent, TRueckfragen* rueckfragen) : QDialog(parent) {
    setObjectName("TUserTexteDlg");
    setWindowTitle(Tr3(texte::kUserTexteTitel));
    // This is called before any message can be needed, so rueckfragen_ is set from the start.
    SetzeRueckfragen(rueckfragen);

    grid_ = Benannt<QTableWidget>(this, "StringGrid1");
    grid_->setColumnCount(1);
    grid_->horizontalHeader()->hide();
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setMinimumSize(320, 240);

    auto* neu = Knopf(this, "B_Add", texte::kNeueZeile);
    auto* loeschen = Knopf(this, "B_Delete", texte::kZeileLoeschen);
    auto* ok = Knopf(this, "OKBtn", texte::kSchliessen);
    ok->setDefault(true);
    connect(neu, &QPushButton::clicked, this, [this] { NeueZeile(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { ZeileLoeschen(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        // The dialog closes only after a successful save; on a write failure it stays open with
        // its rows.
        if (Speichern()) accept();
    });

    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(grid_, 1);
    aussen->addLayout(KnopfZeile({ok}, {neu, loeschen}));
    HilfeAnbieten(this, 6740);
}

TUserTexteDlg::~TUserTexteDlg() = default;

void TUserTexteDlg::SetzeRueckfragen(TRueckfragen* rueckfragen) {
    if (!rueckfragen) {
        // eigene_ is created at most once: later calls with null reuse it, and a later non-null
        // target leaves it alive but unused.
        if (!eigene_) eigene_ = std::make_unique<TMeldungsBoxen>(this);
        rueckfragen = eigene_.get();
    }
    rueckfragen_ = rueckfragen;
}

void TUserTexteDlg::SetzeDatei(const QString& pfad) {
    datei_ = pfad;
    // datei_ is kept for Speichern, which writes back to the same path.
    Zeigen(SortiereTextkonstanten(LeseTextkonstanten(pfad)));
}

QStringList TUserTexteDlg::Texte() const {
    QStringList texte;
    for (int i = 0; i < grid_->rowCount(); ++i) {
        const QTableWidgetItem* item = grid_->item(i, 0);
        // New rows have no item until the user types in them, so they count as empty strings, and
        // blank rows are saved too.
        texte << (item ? item->text() : QString());
    }
    return texte;
}

void TUserTexteDlg::Zeigen(const QStringList& texte) {
    // clearContents deletes the old items, and setRowCount then sets the row count to the new
    // list, which may be zero.
    grid_->clearContents();
    grid_->setRowCount(int(texte.size()));
    for (int i = 0; i < int(texte.size()); ++i)
        grid_->setItem(i, 0, new QTableWidgetItem(texte[i])); // owned by the grid
    if (!texte.isEmpty()) grid_->setCurrentCell(0, 0);
}

void TUserTexteDlg::NeueZeile() {
    grid_->insertRow(grid_->rowCount());
    // The new row is added at the end and selected; it has no item yet.
    grid_->setCurrentCell(grid_->rowCount() - 1, 0);
}

void TUserTexteDlg::ZeileLoeschen() {
    const int zeile = grid_->currentRow();
    if (zeile < 0) return;
    grid_->removeRow(zeile);
    // The next row takes the selection; when the last row is deleted, the new last row is
    // selected. With 3 rows, deleting row 2 selects min(2, 1) = 1.
    if (grid_->rowCount() > 0) grid_->setCurrentCell(std::min(zeile, grid_->rowCount() - 1), 0);
}

bool TUserTexteDlg::Speichern() {
    const QStringList sortiert = SortiereTextkonstanten(Texte());
    // The grid shows the sorted list before the write, so it stays sorted even when writing fails.
    Zeigen(sortiert);
    if (SchreibeTextkonstanten(datei_, sortiert)) return true;
    rueckfragen_->Meldung(TMeldungsArt::Fehler,
                          Tr3(texte::kDateiNichtGeschrieben).arg(QDir::toNativeSeparators(datei_)));
    return false;
}

bool TUserTexteDlg::Bearbeiten() {
    // Escape or closing the window rejects the dialog and writes nothing, so only the close button
    // can return true.
    return exec() == QDialog::Accepted;
}

} // namespace torvi
