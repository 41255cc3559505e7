// The component properties dialog: its controls, the contacts area, and the round trip of a
// component's values.
#include "dialogs/BauteilDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "dialogs/MeldungsBoxen.h"
#include "elements/Bauteil.h"
#include "stream/ByteReader.h"
#include "stream/ByteWriter.h"
#include "text/BauteilTexte.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"
#include "text/ListenTexte.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <iterator>

namespace torvi {

namespace {

// The width last chosen with "Kontakte"; it holds for the rest of the run.
bool breitGewaehlt = false;

// The glyphs of "Kontakte": an arrow pointing where the dialog goes on a click (wide: back).
QIcon AufZuGlyphe(bool breit) {
    // Draws a 12×12 transparent pixmap with one dark blue filled triangle. It points right while
    // narrow, where a click widens the dialog, and left while wide.
    QPixmap bild(12, 12);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    const QPolygonF nachRechts{{3, 1}, {10, 6}, {3, 11}};
    const QPolygonF nachLinks{{9, 1}, {2, 6}, {9, 11}};
    p.drawPolygon(breit ? nachLinks : nachRechts);
    return QIcon(bild);
}

QCheckBox* Schalter(QWidget* parent, const char* name, const TText3& text) {
    auto* c = Benannt<QCheckBox>(parent, name);
    c->setText(Tr3(text));
    return c;
}

// An edit with "..." beside it, named for screen readers by its group.
QPushButton* MitExText(QGridLayout* g, int zeile, QLineEdit* feld, QWidget* parent,
                       const char* knopfName) {
    // The "..." button is not auto-default, so Enter in the edit still reaches OK, the default
    // button. Its width is capped at its caption's width plus 24 px. The edit spans columns 0–1
    // and the button takes column 2.
    auto* ex = Knopf(parent, knopfName, texte::kPunkte);
    ex->setAccessibleName(Tr3(texte::kExTextTitel));
    ex->setAutoDefault(false);
    ex->setMaximumWidth(ex->fontMetrics().horizontalAdvance(ex->text()) + 24);
    g->addWidget(feld, zeile, 0, 1, 2);
    g->addWidget(ex, zeile, 2);
    return ex;
}

// A caption above its edit; the caption (without its colon) names the edit.
void Beschriftet(QVBoxLayout* l, QWidget* parent, QLineEdit* feld, const TText3& text) {
    auto* label = new QLabel(Tr3(text), parent); // owned by parent
    label->setBuddy(feld);
    // The visible caption keeps its colon; the screen-reader name drops it.
    feld->setAccessibleName(Tr3(text).remove(':'));
    l->addWidget(label);
    l->addWidget(feld);
}

} // namespace

// Without a caller-supplied TRueckfragen, the dialog owns a TMeldungsBoxen in eigene_.
// rueckfragen_ is therefore non-null after construction, and KontakteKopieren and ExText rely on
// that.
TBauteilDlg::TBauteilDlg(QWidget* parent, TRueckfragen* rueckfragen) : QDialog(parent) {
    setObjectName("BauteilDlg");
    setWindowTitle(Tr3(texte::kBauteilTitel));
    if (!rueckfragen) {
        eigene_ = std::make_unique<TMeldungsBoxen>(this);
        rueckfragen = eigene_.get();
    }
    rueckfragen_ = rueckfragen;

    auto* bezGruppe = new QGroupBox(Tr3(texte::kBauteilBezeichner), this);
    bezeichner_ = Benannt<QLineEdit>(bezGruppe, "E_Bezeichner");
    bezeichner_->setMaxLength(kMaxBezeichnerEingabe);
    bezeichner_->setAccessibleName(Tr3(texte::kBauteilBezeichner));
    bezSichtbar_ = Schalter(bezGruppe, "RB_BezSichtbar", texte::kBezSichtbar);
    autoNum_ = Schalter(bezGruppe, "RB_AutoNum", texte::kAutoNumerieren);
    auto* bg = new QGridLayout(bezGruppe);
    auto* bezEx = MitExText(bg, 0, bezeichner_, bezGruppe, "B_BezExText");
    bg->addWidget(bezSichtbar_, 1, 0);
    bg->addWidget(autoNum_, 1, 1, 1, 2);

    auto* wertGruppe = new QGroupBox(Tr3(texte::kBauteilWert), this);
    wert_ = Benannt<QLineEdit>(wertGruppe, "E_Wert");
    wert_->setMaxLength(kMaxTextLength);
    wert_->setMinimumWidth(220);
    wert_->setAccessibleName(Tr3(texte::kBauteilWert));
    wertSichtbar_ = Schalter(wertGruppe, "RB_WertSichtbar", texte::kWertSichtbar);
    nachfragen_ = Schalter(wertGruppe, "RB_Nachfragen", texte::kWertNachfragen);
    auto* wg = new QGridLayout(wertGruppe);
    auto* wertEx = MitExText(wg, 0, wert_, wertGruppe, "B_WertExText");
    wg->addWidget(wertSichtbar_, 1, 0);
    wg->addWidget(nachfragen_, 1, 1, 1, 2);
    // Each "..." button opens the extended text dialog on its own edit, which that dialog changes
    // in place.
    connect(bezEx, &QPushButton::clicked, this, [this] { ExText(*bezeichner_); });
    connect(wertEx, &QPushButton::clicked, this, [this] { ExText(*wert_); });

    beschreibung_ = Benannt<QLineEdit>(this, "E_Beschreibung");
    beschreibung_->setMaxLength(kMaxBauteilString);
    slText_ = Benannt<QLineEdit>(this, "E_SLText");
    slText_->setMaxLength(kMaxBauteilString);
    slist_ = Schalter(this, "CB_Slist", texte::kInStueckliste);
    auto* felder = new QVBoxLayout; // owned by the outer layout
    felder->addWidget(bezGruppe);
    felder->addWidget(wertGruppe);
    Beschriftet(felder, this, beschreibung_, texte::kBiboUnterschrift);
    Beschriftet(felder, this, slText_, texte::kStuecklistenZusatz);
    felder->addWidget(slist_);
    felder->addStretch(1);

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    editor_ = Knopf(this, "B_Editor", texte::kSymbolEditorKnopf);
    editor_->setAutoDefault(false);
    // The editor button stays off until Laden sees a handler; showEvent checks again before
    // showing.
    editor_->setEnabled(false);
    connect(editor_, &QPushButton::clicked, this, [this] { SymbolEditorOeffnen(); });
    kontakte_ = Knopf(this, "B_Kontakte", texte::kKontakteKnopf);
    kontakte_->setAutoDefault(false);
    // Besides toggling the width, the click records the choice in the file-level breitGewaehlt.
    // Later Fuellen calls in this run reopen wide when the component has contacts.
    connect(kontakte_, &QPushButton::clicked, this, [this] {
        SetzeBreit(!breit_);
        breitGewaehlt = breit_;
    });
    auto* knoepfe = new QVBoxLayout; // owned by the outer layout
    knoepfe->setObjectName(QStringLiteral("Knopfzeile"));
    for (QPushButton* k : {ok, abbrechen}) knoepfe->addWidget(k);
    knoepfe->addSpacing(12);
    for (QPushButton* k : {editor_, kontakte_}) knoepfe->addWidget(k);
    knoepfe->addStretch(1);

    kontaktBereich_ = Benannt<QWidget>(this, "P_Kontakte");
    grid_ = Benannt<QTableWidget>(kontaktBereich_, "SG_Kontakte");
    grid_->setAccessibleName(Tr3(texte::kKontakteKnopf));
    grid_->setColumnCount(2);
    grid_->setHorizontalHeaderLabels({Tr3(texte::kSpalteKontakt), Tr3(texte::kText)});
    grid_->verticalHeader()->hide();
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setMinimumWidth(220);
    auto* zelle = Knopf(kontaktBereich_, "B_Edit", texte::kZelleBearbeiten);
    auto* ablage = Knopf(kontaktBereich_, "B_Zwischenablage", texte::kKontakteZwischenablage);
    for (QPushButton* k : {zelle, ablage}) k->setAutoDefault(false);
    connect(zelle, &QPushButton::clicked, this, [this] { ZelleBearbeiten(); });
    connect(ablage, &QPushButton::clicked, this, [this] { KontakteKopieren(); });
    auto* kb = new QGridLayout(kontaktBereich_);
    kb->setContentsMargins(0, 0, 0, 0);
    // The grid spans three rows, and the stretch on row 2 keeps the two buttons at the top beside
    // it.
    kb->addWidget(grid_, 0, 0, 3, 1);
    kb->addWidget(zelle, 0, 1);
    kb->addWidget(ablage, 1, 1);
    kb->setRowStretch(2, 1);

    auto* aussen = new QHBoxLayout(this); // owned by the dialog
    // The dialog is as wide as what it shows: narrow ends after the buttons, wide after the
    // contacts area.
    aussen->setSizeConstraint(QLayout::SetFixedSize);
    aussen->addLayout(felder);
    aussen->addLayout(knoepfe);
    aussen->addWidget(kontaktBereich_);
    HilfeAnbieten(this, 4200);
    // Down each column of the form, then the buttons, then the contacts area.
    QWidget* const folge[] = {bezeichner_,   bezEx,       bezSichtbar_,  autoNum_, wert_,  wertEx,
                              wertSichtbar_, nachfragen_, beschreibung_, slText_,  slist_, ok,
                              abbrechen,     editor_,     kontakte_,     grid_,    zelle,  ablage};
    // Chains the array pairwise: each widget's tab successor is the next entry.
    for (size_t i = 1; i < std::size(folge); ++i) setTabOrder(folge[i - 1], folge[i]);
    // Starts narrow with an empty grid. KontakteZeigen then disables the grid and the Kontakte
    // button until contacts arrive.
    SetzeBreit(false);
    KontakteZeigen({});
    wert_->setFocus();
}

TBauteilDlg::~TBauteilDlg() = default;

// Only hides or shows the contacts area. Because of the fixed-size constraint, the dialog's width
// follows at once.
void TBauteilDlg::SetzeBreit(bool breit) {
    breit_ = breit;
    kontaktBereich_->setVisible(breit);
    kontakte_->setIcon(AufZuGlyphe(breit));
    // Wide: the glyph left of the caption; narrow: right of it.
    kontakte_->setLayoutDirection(breit ? Qt::LeftToRight : Qt::RightToLeft);
}

// clearContents keeps the row count, so setRowCount does the resizing. The name column is
// read-only and only the text column is edited. Example: three rows fill rows 0..2 and put the
// cursor on (0, 1). No rows disables the grid and the Kontakte button.
void TBauteilDlg::KontakteZeigen(const std::vector<TKontaktZeile>& zeilen) {
    grid_->clearContents();
    grid_->setRowCount(int(zeilen.size()));
    for (size_t i = 0; i < zeilen.size(); ++i) {
        auto* name = new QTableWidgetItem(zeilen[i].Name); // owned by the grid
        // The names belong to the symbol: only the texts are edited here.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        grid_->setItem(int(i), 0, name);
        grid_->setItem(int(i), 1, new QTableWidgetItem(zeilen[i].Text)); // owned by the grid
    }
    const bool da = !zeilen.empty();
    grid_->setEnabled(da);
    kontakte_->setEnabled(da);
    if (da) grid_->setCurrentCell(0, 1);
}

void TBauteilDlg::Fuellen(const TBauteilWerte& w) {
    bezeichner_->setText(w.Bezeichner);
    bezSichtbar_->setChecked(w.BezSichtbar);
    autoNum_->setChecked(w.AutoNum);
    wert_->setText(w.Wert);
    wertSichtbar_->setChecked(w.WertSichtbar);
    nachfragen_->setChecked(w.Nachfragen);
    beschreibung_->setText(w.Beschreibung);
    slText_->setText(w.SLText);
    slist_->setChecked(w.InStueckliste);
    KontakteZeigen(w.Kontakte);
    // Wide only when there are contacts and the last choice in this run was wide. Otherwise it is
    // narrow, which also hides an empty area.
    SetzeBreit(!w.Kontakte.empty() && breitGewaehlt);
}

TBauteilWerte TBauteilDlg::Werte() const {
    TBauteilWerte w;
    w.Bezeichner = bezeichner_->text();
    w.BezSichtbar = bezSichtbar_->isChecked();
    w.AutoNum = autoNum_->isChecked();
    w.Wert = wert_->text();
    w.WertSichtbar = wertSichtbar_->isChecked();
    w.Nachfragen = nachfragen_->isChecked();
    w.Beschreibung = beschreibung_->text();
    w.SLText = slText_->text();
    w.InStueckliste = slist_->isChecked();
    // Rows come back in grid order. A missing item reads as an empty string, so the vector always
    // has one entry per row.
    for (int i = 0; i < grid_->rowCount(); ++i) {
        const QTableWidgetItem* name = grid_->item(i, 0);
        const QTableWidgetItem* text = grid_->item(i, 1);
        w.Kontakte.push_back({name ? name->text() : QString(), text ? text->text() : QString()});
    }
    return w;
}

// Keeps a pointer to b for the symbol editor, so b must outlive the dialog's use. The flag is
// cleared so Speichern writes again for this component.
void TBauteilDlg::Laden(TBauteil& b) {
    bauteil_ = &b;
    symbolBearbeitet_ = false;
    Fuellen(BauteilWerteLesen(b));
    editor_->setEnabled(bool(OnSymbolEditor));
}

// After an accepted symbol editor the fields are already in b, so writing them again is skipped.
void TBauteilDlg::Speichern(TBauteil& b) const {
    if (!symbolBearbeitet_) BauteilWerteSpeichern(b, Werte());
}

void TBauteilDlg::showEvent(QShowEvent* e) {
    // Re-evaluated here because OnSymbolEditor may be assigned after Laden. The button needs both
    // a loaded component and a handler.
    editor_->setEnabled(bauteil_ && OnSymbolEditor);
    wert_->setFocus();
    QDialog::showEvent(e);
}

void TBauteilDlg::ExText(QLineEdit& feld) {
    // Hands the edit to a TExTextDlg with this dialog's message handler and text sources. The
    // result is whatever that dialog leaves in feld.
    TExTextDlg dlg(this, rueckfragen_);
    dlg.SetzeQuellen(Quellen);
    dlg.Bearbeiten(feld);
}

// Built from Werte(), so it includes grid edits not yet stored. Example: rows ("1","A") and
// ("2","") give "1\tA\r\n2\t\r\n".
QString TBauteilDlg::Kontakttabelle() const {
    QString text;
    for (const TKontaktZeile& z : Werte().Kontakte)
        text += z.Name + QLatin1Char('\t') + z.Text + QStringLiteral("\r\n");
    return text;
}

void TBauteilDlg::KontakteKopieren() {
    QApplication::clipboard()->setText(Kontakttabelle());
    rueckfragen_->Meldung(TMeldungsArt::Information, Tr3(texte::kKontakteKopiert));
}

// Does nothing without a current row or a text item in it. Otherwise a temporary edit with the
// same length limit and fully selected text carries the cell through ExText, and the cell takes
// the edit's text afterwards.
void TBauteilDlg::ZelleBearbeiten() {
    const int zeile = grid_->currentRow();
    if (zeile < 0 || !grid_->item(zeile, 1)) return;
    QLineEdit feld;
    feld.setMaxLength(kMaxTextLength);
    feld.setText(grid_->item(zeile, 1)->text());
    feld.selectAll();
    ExText(feld);
    grid_->item(zeile, 1)->setText(feld.text());
}

// Saves the component's full record before storing the fields, because the editor works on the
// component with the fields applied. On acceptance the dialog closes as accepted with
// symbolBearbeitet_ set, so Speichern adds nothing more.
void TBauteilDlg::SymbolEditorOeffnen() {
    if (!bauteil_ || !OnSymbolEditor) return;
    TByteWriter w;
    bauteil_->Save(w);
    const QByteArray vorher = w.Take();
    BauteilWerteSpeichern(*bauteil_, Werte());
    if (OnSymbolEditor(*bauteil_)) {
        symbolBearbeitet_ = true;
        accept();
        return;
    }
    // Nothing of a cancelled edit stays, the fields stored for the editor neither: the
    // component is read back from its record as it was.
    const TReadVersionScope version(kCurrentVersion);
    TByteReader r(vorher);
    bauteil_->Load(r);
    // Passes the component's own Selected flag back through SetSelected after the reload.
    bauteil_->SetSelected(bauteil_->Selected);
    reject();
}

} // namespace torvi
