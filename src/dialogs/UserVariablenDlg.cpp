// The user variables dialog: filling the grid, its buttons, the duplicate check and the close.
#include "dialogs/UserVariablenDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "dialogs/MeldungsBoxen.h"
#include "text/DialogTexte.h"
#include "text/DokumentTexte.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torvi {

namespace {
// The column widths are in pixels; they also set the grid's minimum width below.
constexpr int kNameBreite = 99;
constexpr int kTextBreite = 206;

// Resets a flag when the scope ends, also on an early return.
struct TIntern {
    // Keeping the earlier value lets guards nest: an inner guard restores true, so the flag drops
    // only when the outermost guard ends.
    explicit TIntern(bool& f) : flag(f), vorher(f) { flag = true; }
    ~TIntern() { flag = vorher; }
    bool& flag;
    bool vorher;
};
} // namespace

TUserVariablenDlg::TUserVariablenDlg(QWidget* parent, TRueckfragen* rueckfragen) : QDialog(parent) {
    setObjectName("TUserVariablenDlg");
    setWindowTitle(Tr3(texte::kUserVariablenTitel));
    SetzeRueckfragen(rueckfragen);

    grid_ = Benannt<QTableWidget>(this, "SG_UserVar");
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels(
        {Tr3(texte::kVariablenKopfName), Tr3(texte::kVariablenKopfText)});
    grid_->verticalHeader()->hide();
    grid_->setColumnWidth(0, kNameBreite);
    grid_->setColumnWidth(1, kTextBreite);
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The minimum width adds the frame on both sides and 20 pixels of slack to the two columns.
    grid_->setMinimumWidth(kNameBreite + kTextBreite + 2 * grid_->frameWidth() + 20);
    // The grid always keeps at least one row, here and in Laden and ZeileLoeschen.
    grid_->setRowCount(1);

    auto* neu = Knopf(this, "B_Add", texte::kNeueZeile);
    auto* loeschen = Knopf(this, "B_Delete", texte::kZeileLoeschen);
    auto* ok = Knopf(this, "OKBtn", texte::kSchliessen);
    ok->setDefault(true);
    connect(neu, &QPushButton::clicked, this, [this] { NeueZeile(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { ZeileLoeschen(); });
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    // Each change of the current cell trims names and checks for duplicates, unless intern_ says
    // the change is internal.
    connect(grid_, &QTableWidget::currentCellChanged, this, [this] { ZelleGewaehlt(); });

    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(grid_, 1);
    aussen->addLayout(KnopfZeile({ok}, {neu, loeschen}));
    HilfeAnbieten(this, 6750);
}

TUserVariablenDlg::~TUserVariablenDlg() = default;

void TUserVariablenDlg::SetzeRueckfragen(TRueckfragen* rueckfragen) {
    if (!rueckfragen) {
        if (!eigene_) eigene_ = std::make_unique<TMeldungsBoxen>(this);
        rueckfragen = eigene_.get();
    }
    rueckfragen_ = rueckfragen;
}

QString TUserVariablenDlg::Zelle(int zeile, int spalte) const {
    const QTableWidgetItem* item = grid_->item(zeile, spalte);
    return item ? item->text() : QString();
}

void TUserVariablenDlg::SetzeZelle(int zeile, int spalte, const QString& text) {
    if (QTableWidgetItem* item = grid_->item(zeile, spalte))
        item->setText(text);
    else
        grid_->setItem(zeile, spalte, new QTableWidgetItem(text)); // owned by the grid
}

void TUserVariablenDlg::Laden(const TUserVariablen& v) {
    // setCurrentCell and the row changes below emit currentCellChanged; the guard stops
    // ZelleGewaehlt from checking a half-filled grid.
    TIntern intern(intern_);
    grid_->clearContents();
    const auto& zeilen = v.Zeilen();
    // An empty list still gets one blank row.
    grid_->setRowCount(std::max<int>(1, int(zeilen.size())));
    for (int i = 0; i < int(zeilen.size()); ++i) {
        SetzeZelle(i, 0, zeilen[i].Name);
        SetzeZelle(i, 1, zeilen[i].Text);
    }
    grid_->setCurrentCell(0, 0);
}

void TUserVariablenDlg::NeueZeile() {
    TIntern intern(intern_);
    grid_->insertRow(grid_->rowCount());
    grid_->setCurrentCell(grid_->rowCount() - 1, 0);
}

void TUserVariablenDlg::ZeileLoeschen() {
    TIntern intern(intern_);
    const int zeile = grid_->currentRow();
    if (zeile < 0) return;
    // The only row left is blanked instead of removed, so the grid never has zero rows.
    if (grid_->rowCount() > 1) {
        grid_->removeRow(zeile);
        grid_->setCurrentCell(std::min(zeile, grid_->rowCount() - 1), 0);
    } else {
        SetzeZelle(0, 0, {});
        SetzeZelle(0, 1, {});
    }
}

void TUserVariablenDlg::NamenTrimmen() {
    for (int i = 0; i < grid_->rowCount(); ++i) {
        const QString name = Zelle(i, 0);
        // Only names that actually change are written back.
        if (name.trimmed() != name) SetzeZelle(i, 0, name.trimmed());
    }
}

// The comparison ignores case, empty names are skipped, and one message goes out for each matching
// pair: three equal names give three messages, for rows 0 and 1, 0 and 2, and 1 and 2.
bool TUserVariablenDlg::DoppelteMelden() {
    bool doppelt = false;
    for (int i = 0; i < grid_->rowCount(); ++i) {
        const QString name = Zelle(i, 0);
        if (name.isEmpty()) continue;
        for (int j = i + 1; j < grid_->rowCount(); ++j) {
            if (name.compare(Zelle(j, 0), Qt::CaseInsensitive) != 0) continue;
            rueckfragen_->Meldung(TMeldungsArt::Information,
                                  Tr3(texte::kVariableDoppelt).arg(name));
            doppelt = true;
        }
    }
    return doppelt;
}

void TUserVariablenDlg::ZelleGewaehlt() {
    // Cell changes caused by the dialog itself are ignored; the guard below also covers the edits
    // made while trimming.
    if (intern_) return;
    TIntern intern(intern_);
    NamenTrimmen();
    DoppelteMelden();
}

bool TUserVariablenDlg::Uebernehmen(TUserVariablen& v) {
    {
        TIntern intern(intern_);
        NamenTrimmen();
        if (DoppelteMelden()) return false;
    }
    TUserVariablen neu;
    // Every row goes to Setzen in grid order, blank rows included.
    for (int i = 0; i < grid_->rowCount(); ++i) neu.Setzen(Zelle(i, 0), Zelle(i, 1));
    v = std::move(neu);
    // The grid is reloaded from v, so it shows the list as v now holds it.
    Laden(v);
    return true;
}

bool TUserVariablenDlg::Bearbeiten(TUserVariablen& v) {
    const std::vector<TUserVariable> vorher = v.Zeilen();
    Laden(v);
    // ziel_ is set only while the dialog runs, so done knows where to store the rows.
    ziel_ = &v;
    exec();
    ziel_ = nullptr;
    // The result is true when the rows differ from those before, not simply when the dialog was
    // closed.
    return v.Zeilen() != vorher;
}

void TUserVariablenDlg::done(int r) {
    // With duplicate names, the close is refused and the dialog stays open, whether it was closed
    // by the button or by Escape; outside Bearbeiten, ziel_ is null and the dialog closes at once.
    if (ziel_ && !Uebernehmen(*ziel_)) return;
    QDialog::done(r);
}

} // namespace torvi
