// The contact and link list windows.
#include "lists/VerbindungslistenDlg.h"

#include "dialogs/DialogBausteine.h"
#include "lists/core/Verbindungslisten.h"
#include "text/ListenTexte.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torvi {

// One column per entry of spalten, with movable, resizable headers and no editing. meldung_ keeps
// a reference to kopiertMeldung, so the text passed in must outlive the dialog; both subclasses
// pass texte constants.
TListenGridDlg::TListenGridDlg(QWidget* parent, const char* name, const TText3& titel,
                               std::vector<TText3> spalten, const TText3& kopiertMeldung)
    : QDialog(parent), meldung_(kopiertMeldung) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(Tr3(titel));
    grid_ = Benannt<QTableWidget>(this, "SG1");
    grid_->setAccessibleName(Tr3(titel));
    grid_->setColumnCount(int(spalten.size()));
    QStringList kopf;
    for (const TText3& s : spalten) kopf << Tr3(s);
    grid_->setHorizontalHeaderLabels(kopf);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->horizontalHeader()->setSectionsMovable(true);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    grid_->verticalHeader()->hide();
    grid_->setStyleSheet(QStringLiteral("QTableWidget { background-color: rgb(254, 255, 240); }"));
    auto* kopieren = Knopf(this, "B_Zwischenablage", texte::kZwischenablage);
    auto* schliessen = Knopf(this, "B_Schliessen", texte::kListeSchliessen);
    connect(kopieren, &QPushButton::clicked, this, [this] { Kopieren(); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(grid_);
    aussen->addLayout(KnopfZeile({schliessen}, {kopieren}));
    resize(640, 400);
}

// Keeps a copy of the rows for the clipboard text. An empty list still shows one empty row. Each
// row is cut or padded to the column count: value(c) gives an empty cell where a row is short, and
// cells beyond the last column are not shown.
void TListenGridDlg::Fuellen(const std::vector<QStringList>& zeilen) {
    zeilen_ = zeilen;
    grid_->clearContents();
    grid_->setRowCount(std::max(1, int(zeilen.size())));
    for (size_t i = 0; i < zeilen.size(); ++i)
        for (int c = 0; c < grid_->columnCount(); ++c)
            // owned by the grid
            grid_->setItem(int(i), c, new QTableWidgetItem(zeilen[i].value(c)));
    grid_->resizeColumnsToContents();
}

// Built from the stored rows, so moved or resized grid columns do not change the copied text.
QString TListenGridDlg::Zwischenablagetext() const {
    return TabText(zeilen_);
}

// The confirmation appears only when Rueckfragen is set; the copy happens either way.
void TListenGridDlg::Kopieren() {
    QApplication::clipboard()->setText(Zwischenablagetext());
    if (Rueckfragen) Rueckfragen->Meldung(TMeldungsArt::Information, Tr3(meldung_));
}

TKontaktListeDlg::TKontaktListeDlg(QWidget* parent)
    : TListenGridDlg(
          parent, "TKontaktListeDlg", texte::kKontaktlisteTitel,
          {texte::kSpalteBlatt, texte::kSpalteBauteil, texte::kSpalteKontakt, texte::kSpalteName},
          texte::kKontakteKopiert) {}

// Each line becomes one row of the first four cells that Kontaktzellen returns.
void TKontaktListeDlg::Zeigen(const QStringList& zeilen) {
    std::vector<QStringList> zellen;
    for (const QString& z : zeilen) {
        const auto c = Kontaktzellen(z);
        zellen.push_back({c[0], c[1], c[2], c[3]});
    }
    Fuellen(zellen);
}

// Five columns: page and link text on both sides of a middle column whose three header texts are
// all "->".
TLinkListeDlg::TLinkListeDlg(QWidget* parent)
    : TListenGridDlg(parent, "TLinkListeDlg", texte::kLinklisteTitel,
                     {texte::kSpalteBlatt,
                      texte::kSpalteLinktext,
                      {"->", "->", "->"},
                      texte::kSpalteBlatt,
                      texte::kSpalteLinktext},
                     texte::kLinksKopiert) {}

} // namespace torvi
