// The component search window.
#include "lists/Suchen.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "text/DialogTexte.h"
#include "text/ListenTexte.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace torvi {

// Builds the search fields, a three-column result table (identifier, value, page) and a hidden
// line edit for editing values in place. That edit is a child of the table's viewport, so the
// viewport rectangles from visualItemRect place it directly over a cell. Both the viewport and the
// edit are filtered by eventFilter, which turns clicks and keys into opening, moving and closing
// the edit.
TF_Suchen::TF_Suchen(QWidget* parent) : QDialog(parent) {
    setObjectName("TF_Suchen");
    setWindowTitle(Tr3(texte::kSuchenTitel));
    setModal(false);
    // Makes a named line edit for the window and gives it an accessible name from the given text.
    auto feld = [&](const char* name, const TText3& text) {
        auto* e = Benannt<QLineEdit>(this, name);
        e->setAccessibleName(Tr3(text));
        return e;
    };
    bez_ = feld("E_Bez", texte::kSucheBezeichner);
    wert_ = feld("E_Wert", texte::kSucheWert);
    alle_ = Benannt<QCheckBox>(this, "CB_All");
    alle_->setText(Tr3(texte::kAlleBlaetter));
    // Its state is passed as the last argument of BauteileSuchen on every search.
    alle_->setChecked(true);
    auto* starten = Knopf(this, "B_Suchen", texte::kSucheStarten);
    auto* schliessen = Knopf(this, "B_Schliessen", texte::kListeSchliessen);
    // As the default button it also runs the search when Enter is pressed in a search field.
    starten->setDefault(true);
    connect(starten, &QPushButton::clicked, this, [this] { Suchen(); });
    connect(schliessen, &QPushButton::clicked, this, &QDialog::close);
    auto* hinweis = Benannt<QLabel>(this, "L_Hinweis");
    hinweis->setText(Tr3(texte::kDoppelklickZeigt));

    liste_ = Benannt<QTableWidget>(this, "LB_Found");
    liste_->setAccessibleName(Tr3(texte::kSuchenTitel));
    liste_->setColumnCount(3);
    liste_->setHorizontalHeaderLabels(
        {Tr3(texte::kSpalteBezeichner), Tr3(texte::kSpalteWertKurz), Tr3(texte::kSpalteBlatt)});
    liste_->setSelectionBehavior(QAbstractItemView::SelectRows);
    liste_->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_->verticalHeader()->hide();
    // The filter sees the viewport's mouse events before the table handles them.
    liste_->viewport()->installEventFilter(this);
    edit_ = Benannt<QLineEdit>(liste_->viewport(), "E_Inline");
    edit_->setAccessibleName(Tr3(texte::kSpalteWertKurz));
    edit_->hide();
    edit_->installEventFilter(this);
    // editingFinished fires on Enter and when the edit loses focus; both keep the typed text.
    connect(edit_, &QLineEdit::editingFinished, this, [this] { EditSchliessen(true); });
    // The edit belongs to its row: another row or a scrolled list closes it.
    connect(liste_, &QTableWidget::currentCellChanged, this, [this](int zeile) {
        if (zeile != editZeile_) EditSchliessen(true);
    });
    connect(liste_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { EditSchliessen(true); });
    // A double click on any cell, not only the value cell, shows that row's component.
    connect(liste_, &QTableWidget::cellDoubleClicked, this, [this](int zeile) { Zeigen(zeile); });

    status_ = Benannt<QLabel>(this, "StatusBar1");
    auto* raster = new QGridLayout;                            // owned by the outer layout
    auto* lb = new QLabel(Tr3(texte::kSucheBezeichner), this); // owned by the window
    auto* lw = new QLabel(Tr3(texte::kSucheWert), this);       // owned by the window
    lb->setBuddy(bez_);
    lw->setBuddy(wert_);
    raster->addWidget(lb, 0, 0);
    raster->addWidget(lw, 0, 1);
    raster->addWidget(bez_, 1, 0);
    raster->addWidget(wert_, 1, 1);
    raster->addWidget(alle_, 2, 0);
    auto* aussen = new QVBoxLayout(this); // owned by the window
    aussen->addLayout(raster);
    aussen->addLayout(KnopfZeile({schliessen}, {starten}));
    aussen->addWidget(hinweis);
    aussen->addWidget(liste_, 1);
    aussen->addWidget(status_);
    resize(420, 460);
    HilfeAnbieten(this, 6600);
}

// Closes the edit without keeping its text before the rows go. EditSchliessen reads the row it was
// editing, so it must run while that row still exists.
void TF_Suchen::Leeren() {
    EditSchliessen(false);
    zeilen_.clear();
    liste_->setRowCount(0);
    status_->clear();
}

// Drops any open edit, then replaces the hits. Without a document the result is empty and the
// status still reports a count of zero. For 3 hits the status reads kGefunden, then "3", then
// kGefundenBauteile.
void TF_Suchen::Suchen() {
    EditSchliessen(false);
    zeilen_ = Dokument ? BauteileSuchen(*Dokument, bez_->text(), wert_->text(), alle_->isChecked())
                       : std::vector<TSuchZeile>{};
    liste_->setRowCount(int(zeilen_.size()));
    for (size_t i = 0; i < zeilen_.size(); ++i) {
        const TSuchZeile& z = zeilen_[i];
        int c = 0;
        // Column order is identifier, value, page, matching the header set in the constructor.
        for (const QString& text : {z.bezeichner, z.wert, z.blatt})
            liste_->setItem(int(i), c++, new QTableWidgetItem(text)); // owned by the list
    }
    status_->setText(Tr3(texte::kGefunden) + QString::number(zeilen_.size()) +
                     Tr3(texte::kGefundenBauteile));
}

// Rows outside the hit list, or a missing document, give a default TZeilenZiel with no message.
// The "no longer exists" message appears only when ZeilenZiel finds no component and Rueckfragen
// is set.
TZeilenZiel TF_Suchen::Gueltig(int zeile) {
    if (zeile < 0 || zeile >= int(zeilen_.size()) || !Dokument) return {};
    const TZeilenZiel ziel = ZeilenZiel(*Dokument, zeilen_[size_t(zeile)]);
    if (!ziel.bauteil && Rueckfragen)
        Rueckfragen->Meldung(TMeldungsArt::Information, Tr3(texte::kBauteilNichtVorhanden));
    return ziel;
}

// Returns false when the row has no component. OnZeigen is optional; the result is still true
// without it.
bool TF_Suchen::Zeigen(int zeile) {
    const TZeilenZiel ziel = Gueltig(zeile);
    if (!ziel.bauteil) return false;
    if (OnZeigen) OnZeigen(zeilen_[size_t(zeile)], ziel);
    return true;
}

// The cell shows the new text even when the component check or WertAendern fails. Only a
// successful change updates the stored hit and reports the page through OnGeaendert. Dokument is
// dereferenced only after Gueltig returned a component, and that requires a document.
bool TF_Suchen::WertSetzen(int zeile, const QString& wert) {
    if (zeile < 0 || zeile >= int(zeilen_.size())) return false;
    if (QTableWidgetItem* item = liste_->item(zeile, 1)) item->setText(wert);
    const TZeilenZiel ziel = Gueltig(zeile);
    if (!ziel.bauteil || !WertAendern(*Dokument, zeilen_[size_t(zeile)], wert)) return false;
    zeilen_[size_t(zeile)].wert = wert;
    if (OnGeaendert) OnGeaendert(ziel.seite);
    return true;
}

// Places the edit over the row's value cell (column 1), filled and fully selected. Its width is
// the cell's minus 3, but at least 20: an 80-wide cell gives 77, a 15-wide cell gives 20.
void TF_Suchen::EditOeffnen(int zeile) {
    QTableWidgetItem* item = liste_->item(zeile, 1);
    if (!item) return;
    editZeile_ = zeile;
    const QRect r = liste_->visualItemRect(item);
    edit_->setGeometry(r.left(), r.top(), std::max(20, r.width() - 3), r.height());
    edit_->setText(item->text());
    edit_->show();
    edit_->setFocus();
    edit_->selectAll();
}

// Does nothing when no edit is open. Text equal to the cell's is not written back, so closing
// without a change never calls WertSetzen.
void TF_Suchen::EditSchliessen(bool uebernehmen) {
    if (editZeile_ < 0) return;
    const int zeile = editZeile_;
    editZeile_ = -1; // first, so that the focus change of hiding does not come back here
    edit_->hide();
    const QTableWidgetItem* item = liste_->item(zeile, 1);
    if (uebernehmen && item && item->text() != edit_->text()) WertSetzen(zeile, edit_->text());
}

bool TF_Suchen::eventFilter(QObject* o, QEvent* e) {
    if (o == edit_ && e->type() == QEvent::KeyPress) {
        const int taste = static_cast<QKeyEvent*>(e)->key();
        if (taste == Qt::Key_Escape) {
            EditSchliessen(false);
            return true;
        }
        // Up and Down move the edit one row, keeping the text typed so far. On the first or last
        // row the key is swallowed and the edit stays open.
        if (taste == Qt::Key_Up || taste == Qt::Key_Down) {
            const int ziel = editZeile_ + (taste == Qt::Key_Up ? -1 : 1);
            if (ziel < 0 || ziel >= liste_->rowCount()) return true;
            EditSchliessen(true);
            liste_->setCurrentCell(ziel, 1);
            EditOeffnen(ziel);
            return true;
        }
    }
    // The row is read before closing, because closing sets editZeile_ to -1.
    if (o == edit_ && e->type() == QEvent::MouseButtonDblClick) {
        const int zeile = editZeile_;
        EditSchliessen(true);
        Zeigen(zeile);
        return true;
    }
    // A double click still ends in a release, so the flag keeps that release from opening the
    // edit. Only a release on the value cell of the current row opens it; any other release closes
    // an open edit and keeps its text.
    if (o == liste_->viewport()) {
        if (e->type() == QEvent::MouseButtonDblClick) doppelklick_ = true;
        if (e->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(e);
            const QModelIndex i = liste_->indexAt(m->position().toPoint());
            const bool oeffnen =
                !doppelklick_ && i.isValid() && i.column() == 1 && i.row() == liste_->currentRow();
            doppelklick_ = false;
            if (oeffnen)
                EditOeffnen(i.row());
            else
                EditSchliessen(true);
        }
    }
    // Every event is passed on, including those handled above.
    return QDialog::eventFilter(o, e);
}

// Activation changes go to OnAktiv in both directions, then the dialog handles the event as usual.
bool TF_Suchen::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate && OnAktiv) OnAktiv(true);
    if (e->type() == QEvent::WindowDeactivate && OnAktiv) OnAktiv(false);
    return QDialog::event(e);
}

// Each showing starts empty: the hits of an earlier search are dropped.
void TF_Suchen::showEvent(QShowEvent* e) {
    Leeren();
    QDialog::showEvent(e);
}

// An open edit keeps its text on close, and the window reports itself inactive.
void TF_Suchen::closeEvent(QCloseEvent* e) {
    EditSchliessen(true);
    if (OnAktiv) OnAktiv(false);
    QDialog::closeEvent(e);
}

} // namespace torvi
