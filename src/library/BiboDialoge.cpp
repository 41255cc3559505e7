// The library's dialogs.
#include "library/BiboDialoge.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace torvi {

namespace {

constexpr TText3 kBiboDlgTitel{"Bibliotheksseite", "Library entry", "Saisie librairie"};
constexpr TText3 kInfoTitel{"Seiten-Information", "Library page information",
                            "Information rubrique librairie"};
constexpr TText3 kInfoName{"Seite:", "Page:", "Page :"};
constexpr TText3 kInfoAnzahl{"Bauteile:", "Components:", "Composants :"};
constexpr TText3 kInfoDatei{"Datei:", "File:", "Fichier :"};
constexpr TText3 kInfoOrdner{"Verzeichnis:", "Folder:", "Répertoire :"};
constexpr TText3 kOk{"OK", "OK", "OK"};
constexpr TText3 kAbbrechen{"Abbrechen", "Cancel", "Annuler"};

constexpr TText3 kVerzTitel{"Bibliotheks-Verzeichnisse", "Library directories",
                            "Répertoires librairie"};
constexpr TText3 kNeu{"&Neu", "&New", "&Nouveau"};
constexpr TText3 kNeuName{"Neu", "New", "Nouveau"};
constexpr TText3 kLoeschen{"&Löschen", "&Delete", "&Effacer"};
constexpr TText3 kAuswaehlen{"&Auswählen", "&Select", "&Sélectionner"};
constexpr TText3 kSchliessen{"&Schliessen", "&Close", "&Fermer"};
constexpr TText3 kVerwalten{"&Verwalten...", "&Manage...", "&Administration..."};
// %1 is replaced by QString::arg with the name of the entry about to be removed, in Loeschen.
constexpr TText3 kEintragLoeschen{"Eintrag \"%1\" wirklich entfernen?", "Delete entry \"%1\" ?",
                                  "Effacer saisie \"%1\" ?"};
constexpr TText3 kOrdnerWahl{"Wählen Sie einen Ordner mit Bibliotheks-Dateien (*.lib):",
                             "Select a folder with libraries (*.lib):",
                             "Sélectionner un répertoire avec des librariries (*.lib):"};
constexpr TText3 kName{"Name", "Name", "Nom"};
constexpr TText3 kVerzeichnis{"Verzeichnis", "Folder", "Répertoire"};

constexpr TText3 kVerwTitel{"Bibliotheken verwalten", "Manage libraries",
                            "Administration librairies"};
// Indexed by the half of the manage dialog, 0 for the left and 1 for the right, like cb_, pfad_
// and lb_.
constexpr TText3 kHaelfte[2] = {{"Bibliothek 1", "Library 1", "Librairie 1"},
                                {"Bibliothek 2", "Library 2", "Librairie 2"}};
constexpr TText3 kDateiLoeschenKnopf{"Löschen", "Delete", "Effacer"};
constexpr TText3 kKopieren{"Kopieren", "Copy", "Copier"};
constexpr TText3 kVerschieben{"Verschieben", "Move", "Déplacer"};
constexpr TText3 kSpalteSeite{"Seite", "Page", "Page"};
constexpr TText3 kSpalteDatei{"Datei", "File", "Fichier"};

// A label whose text also names the control for assistive technology.
QLabel* Beschriftet(QWidget* parent, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setAccessibleName(text);
    return l;
}

// Forwards to BiboOrdnerPfad; Durchsuchen and Verwalten apply it to every non-empty folder of the
// list.
QString MitSchraegstrich(QString p) {
    return BiboOrdnerPfad(p);
}

} // namespace

// ---- TBiboDlg ---------------------------------------------------------------------------

TBiboDlg::TBiboDlg(QWidget* parent, const QString& name) : QDialog(parent) {
    setObjectName(QStringLiteral("BiboDlg"));
    setWindowTitle(Tr3(kBiboDlgTitel));
    name_ = Benannt<QLineEdit>(this, "E_Name");
    name_->setMaxLength(kBiboNameMax);
    // The stored name is cut to kBiboNameMax before it is shown. selectAll lets the first
    // keystroke replace the whole name instead of appending to it.
    name_->setText(name.left(kBiboNameMax));
    name_->selectAll();
    name_->setAccessibleName(Tr3(kBiboDlgTitel));
    auto* ok = Knopf(this, "B_OK", kOk);
    auto* ab = Knopf(this, "B_Abbrechen", kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ab, &QPushButton::clicked, this, &QDialog::reject);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(name_);
    spalte->addLayout(KnopfZeile({ok, ab}));
    // The width is fixed at 300 pixels and the height follows the layout's size hint, so the
    // one-line dialog does not grow taller than needed.
    resize(300, sizeHint().height());
}

QString TBiboDlg::Name() const {
    // Cut to the same limit as the edit, so the caller never gets more than kBiboNameMax
    // characters.
    return name_->text().left(kBiboNameMax);
}

// ---- TBInfoDlg --------------------------------------------------------------------------

TBInfoDlg::TBInfoDlg(QWidget* parent, const TBiboInfo& info) : QDialog(parent) {
    setObjectName(QStringLiteral("BInfoDlg"));
    setWindowTitle(Tr3(kInfoTitel));
    auto* form = new QFormLayout;
    // Caption and value pairs in display order. The component count is turned into text here so
    // that all four rows can be built by the same loop.
    const std::pair<const TText3*, QString> zeilen[] = {
        {&kInfoName, info.name},
        {&kInfoAnzahl, QString::number(info.bauteile)},
        {&kInfoDatei, info.datei},
        {&kInfoOrdner, info.ordner},
    };
    for (const auto& [titel, wert] : zeilen) {
        auto* w = Beschriftet(this, wert);
        // Values can be selected with the mouse, so the file name and folder path can be copied
        // out of the dialog.
        w->setTextInteractionFlags(Qt::TextSelectableByMouse);
        form->addRow(Beschriftet(this, Tr3(*titel)), w);
    }
    auto* ok = Knopf(this, "B_OK", kOk);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(form);
    spalte->addLayout(KnopfZeile({ok}));
}

// ---- TBiboVerzeichnisDlg ----------------------------------------------------------------

TBiboVerzeichnisDlg::TBiboVerzeichnisDlg(QWidget* parent, TBiboOrdnerListe& liste, int aktuell,
                                         TRueckfragen& rueckfragen)
    : QDialog(parent), liste_(liste), rueckfragen_(rueckfragen) {
    setObjectName(QStringLiteral("BiboVerzeichnisDlg"));
    setWindowTitle(Tr3(kVerzTitel));
    lb_ = Benannt<QListWidget>(this, "LB1");
    lb_->setAccessibleName(Tr3(kVerzTitel));
    name_ = Benannt<QLineEdit>(this, "E_Name");
    name_->setMaxLength(kBiboNameMax);
    name_->setAccessibleName(Tr3(kName));
    verzeichnis_ = Benannt<QLineEdit>(this, "E_Verzeichnis");
    verzeichnis_->setAccessibleName(Tr3(kVerzeichnis));
    // The browse button shows only three dots, so its accessible name and tooltip carry the folder
    // prompt.
    suchen_ = new QPushButton(QStringLiteral("..."), this);
    suchen_->setObjectName(QStringLiteral("B_Suchen"));
    suchen_->setAccessibleName(Tr3(kOrdnerWahl));
    suchen_->setToolTip(Tr3(kOrdnerWahl));
    auto* neu = Knopf(this, "B_Neu", kNeu);
    auto* weg = Knopf(this, "B_Delete", kLoeschen);
    auto* waehlen = Knopf(this, "B_Select", kAuswaehlen);
    auto* zu = Knopf(this, "B_Close", kSchliessen);
    auto* verwalten = Knopf(this, "B_Verwalten", kVerwalten);

    auto* form = new QFormLayout;
    form->addRow(Beschriftet(this, Tr3(kName)), name_);
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(verzeichnis_, 1);
    zeile->addWidget(suchen_);
    form->addRow(Beschriftet(this, Tr3(kVerzeichnis)), zeile);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(lb_, 1);
    spalte->addLayout(form);
    spalte->addLayout(KnopfZeile({waehlen, zu}, {neu, weg, verwalten}));
    resize(420, 320);

    // Default folder browser, starting at `start`. Callers may replace it before Neu or
    // Durchsuchen runs. An empty string means cancelled, and Durchsuchen then leaves the entry
    // unchanged.
    OnOrdnerWaehlen = [this](const QString& start) {
        return QFileDialog::getExistingDirectory(this, Tr3(kOrdnerWahl), start);
    };
    // Default manage step: a modal TBiboVerwaltenDlg over the current list. It only reads the
    // list, so nothing comes back from it.
    OnVerwalten = [this](const TBiboOrdnerListe& l) {
        TBiboVerwaltenDlg dlg(this, l, rueckfragen_);
        dlg.exec();
    };
    // Each change of the current row loads that entry into the edits. While ListeFuellen rebuilds
    // the list, fuellen_ keeps Zeigen from running on the intermediate rows.
    connect(lb_, &QListWidget::currentRowChanged, this, [this](int i) { Zeigen(i); });
    connect(lb_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    // textEdited fires only on typing, not on the setText calls in Zeigen, so showing an entry
    // never writes back into the list. The name is cut to kBiboNameMax and mirrored into the
    // visible row.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int i = lb_->currentRow();
        if (i < 0 || i >= int(liste_.size())) return;
        liste_[size_t(i)].name = t.left(kBiboNameMax);
        lb_->item(i)->setText(liste_[size_t(i)].name);
    });
    // The folder is written into the entry as typed. It is normalised only later, by Durchsuchen
    // or Verwalten.
    connect(verzeichnis_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int i = lb_->currentRow();
        if (i >= 0 && i < int(liste_.size())) liste_[size_t(i)].ordner = t;
    });
    connect(neu, &QPushButton::clicked, this, [this] { Neu(); });
    connect(weg, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(suchen_, &QPushButton::clicked, this, [this] { Durchsuchen(); });
    connect(waehlen, &QPushButton::clicked, this, &QDialog::accept);
    connect(zu, &QPushButton::clicked, this, &QDialog::reject);
    connect(verwalten, &QPushButton::clicked, this, [this] { Verwalten(); });
    // Selects `aktuell` when it names an entry; otherwise nothing is selected.
    ListeFuellen(aktuell);
    HilfeAnbieten(this, 6900);
}

void TBiboVerzeichnisDlg::ListeFuellen(int auswahl) {
    // clear and addItem emit currentRowChanged with passing rows; the flag makes Zeigen ignore
    // those signals.
    fuellen_ = true;
    lb_->clear();
    for (const auto& e : liste_) lb_->addItem(e.name);
    fuellen_ = false;
    // An index out of range becomes -1, so nothing is selected. Example: aktuell 5 with 3 entries
    // gives -1, and Zeigen then empties and disables the fields.
    lb_->setCurrentRow(auswahl >= 0 && auswahl < int(liste_.size()) ? auswahl : -1);
    // Called directly because setCurrentRow emits no signal when the row does not change, for
    // example -1 before and after the refill.
    Zeigen(lb_->currentRow());
}

void TBiboVerzeichnisDlg::Zeigen(int index) {
    if (fuellen_) return;
    // da is true when index names an entry. Otherwise the name, the folder and the browse button
    // are emptied where they hold text, and disabled.
    const bool da = index >= 0 && index < int(liste_.size());
    name_->setText(da ? liste_[size_t(index)].name : QString());
    verzeichnis_->setText(da ? liste_[size_t(index)].ordner : QString());
    for (QWidget* w : {static_cast<QWidget*>(name_), static_cast<QWidget*>(verzeichnis_),
                       static_cast<QWidget*>(suchen_)})
        w->setEnabled(da);
}

int TBiboVerzeichnisDlg::Auswahl() const {
    return lb_->currentRow();
}

void TBiboVerzeichnisDlg::Neu() {
    // The new entry gets the default name and an empty folder, is appended and selected, and the
    // folder browser opens at once. Cancelling the browser leaves the folder empty.
    liste_.push_back({Tr3(kNeuName), QString()});
    ListeFuellen(int(liste_.size()) - 1);
    Durchsuchen();
}

void TBiboVerzeichnisDlg::Loeschen() {
    const int i = lb_->currentRow();
    if (i < 0 || i >= int(liste_.size())) return;
    // The question names the entry; a no keeps the list as it is.
    if (!rueckfragen_.Frage(Tr3(kEintragLoeschen).arg(liste_[size_t(i)].name))) return;
    liste_.erase(liste_.begin() + i);
    // Selects the entry that now sits at the same position, or the new last one. Example: deleting
    // index 2 of 3 selects 1, and deleting the only entry gives -1.
    ListeFuellen(std::min(i, int(liste_.size()) - 1));
}

void TBiboVerzeichnisDlg::Durchsuchen() {
    const int i = lb_->currentRow();
    // Needs a selected entry and a browser callback; without either, nothing happens.
    if (i < 0 || i >= int(liste_.size()) || !OnOrdnerWaehlen) return;
    // The browser starts at the folder currently shown in the edit, which may hold unsaved typing.
    const QString ordner = OnOrdnerWaehlen(verzeichnis_->text());
    if (ordner.isEmpty()) return;
    liste_[size_t(i)].ordner = ordner;
    // Every non-empty folder of the list is normalised, not only the chosen one.
    for (auto& e : liste_)
        if (!e.ordner.isEmpty()) e.ordner = MitSchraegstrich(e.ordner);
    // Shows the normalised folder of the current entry in the edits.
    Zeigen(i);
}

void TBiboVerzeichnisDlg::Verwalten() {
    // Normalised before the manage dialog reads the list, so both of its halves see the same
    // folder form that Durchsuchen produces.
    for (auto& e : liste_)
        if (!e.ordner.isEmpty()) e.ordner = MitSchraegstrich(e.ordner);
    Zeigen(lb_->currentRow());
    if (OnVerwalten) OnVerwalten(liste_);
}

// ---- TBiboVerwaltenDlg ------------------------------------------------------------------

TBiboVerwaltenDlg::TBiboVerwaltenDlg(QWidget* parent, const TBiboOrdnerListe& liste,
                                     TRueckfragen& rueckfragen)
    : QDialog(parent), liste_(liste), rueckfragen_(rueckfragen) {
    setObjectName(QStringLiteral("BiboVerwaltenDlg"));
    setWindowTitle(Tr3(kVerwTitel));
    auto* zeile = new QHBoxLayout;
    static const char* const kCb[2] = {"CB_Bibo1", "CB_Bibo2"};
    static const char* const kLb[2] = {"LB_Bibo1", "LB_Bibo2"};
    static const char* const kWeg[2] = {"B_Loeschen1", "B_Loeschen2"};
    QVBoxLayout* haelften[2];
    for (int s = 0; s < 2; ++s) {
        cb_[s] = Benannt<QComboBox>(this, kCb[s]);
        cb_[s]->setAccessibleName(Tr3(kHaelfte[s]));
        // Both combos list every entry by name in list order, so a combo index is also an index
        // into liste_. Ordner relies on this.
        for (const auto& e : liste_) cb_[s]->addItem(e.name);
        pfad_[s] = new QLabel(this);
        pfad_[s]->setMinimumWidth(60);
        lb_[s] = Benannt<QTreeWidget>(this, kLb[s]);
        lb_[s]->setAccessibleName(Tr3(kHaelfte[s]));
        lb_[s]->setColumnCount(2);
        lb_[s]->setHeaderLabels({Tr3(kSpalteSeite), Tr3(kSpalteDatei)});
        lb_[s]->setRootIsDecorated(false);
        // Extended selection lets Kopieren and Loeschen act on several files at once.
        lb_[s]->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // Rows are sorted by page name. The path is kept in each row's data, so it stays with its
        // row when the order changes.
        lb_[s]->setSortingEnabled(true);
        lb_[s]->sortByColumn(0, Qt::AscendingOrder);
        auto* weg = Knopf(this, kWeg[s], kDateiLoeschenKnopf);
        connect(weg, &QPushButton::clicked, this, [this, s] { Loeschen(s); });
        // Choosing another folder in a half refills only that half.
        connect(cb_[s], &QComboBox::currentIndexChanged, this, [this, s] { Fuellen(s); });
        haelften[s] = new QVBoxLayout;
        haelften[s]->addWidget(Beschriftet(this, Tr3(kHaelfte[s])));
        haelften[s]->addWidget(cb_[s]);
        haelften[s]->addWidget(pfad_[s]);
        haelften[s]->addWidget(lb_[s], 1);
        haelften[s]->addWidget(weg);
    }
    auto* mitte = new QVBoxLayout;
    mitte->addStretch();
    // Four buttons: copy and move from half 0 to half 1, and back. The arrow points toward the
    // target half and is placed on that side of the text.
    const struct {
        const char* name;
        const char* pfeil;
        const TText3* text;
        int von;
        bool verschieben;
    } knoepfe[] = {{"B_Kopieren12", " >", &kKopieren, 0, false},
                   {"B_Verschieben12", " >", &kVerschieben, 0, true},
                   {"B_Kopieren21", "< ", &kKopieren, 1, false},
                   {"B_Verschieben21", "< ", &kVerschieben, 1, true}};
    for (const auto& k : knoepfe) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(k.name));
        const QString text = k.von == 0 ? Tr3(*k.text) + QString::fromLatin1(k.pfeil)
                                        : QString::fromLatin1(k.pfeil) + Tr3(*k.text);
        b->setText(text);
        b->setAccessibleName(text);
        // Copied out of the loop element so that the lambda captures plain values.
        const int von = k.von;
        const bool verschieben = k.verschieben;
        connect(b, &QPushButton::clicked, this,
                [this, von, verschieben] { Kopieren(von, verschieben); });
        mitte->addWidget(b);
    }
    mitte->addStretch();
    zeile->addLayout(haelften[0], 1);
    zeile->addLayout(mitte);
    zeile->addLayout(haelften[1], 1);
    auto* zu = Knopf(this, "B_Close", kSchliessen);
    connect(zu, &QPushButton::clicked, this, &QDialog::accept);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(zeile, 1);
    spalte->addLayout(KnopfZeile({zu}));
    resize(640, 400);
    for (int s = 0; s < 2; ++s) {
        // Both halves start on the first folder, or on none when the list is empty. Fuellen is
        // called directly because the combo is already at 0 after addItem, so setCurrentIndex(0)
        // emits nothing.
        cb_[s]->setCurrentIndex(liste_.empty() ? -1 : 0);
        Fuellen(s);
    }
    HilfeAnbieten(this, 5200);
}

QString TBiboVerwaltenDlg::Ordner(int seite) const {
    // The folder of the half's chosen entry, passed through BiboOrdnerPfad. It is empty when no
    // entry is chosen, and Kopieren then does nothing.
    const int i = cb_[seite]->currentIndex();
    return i >= 0 && i < int(liste_.size()) ? BiboOrdnerPfad(liste_[size_t(i)].ordner) : QString();
}

void TBiboVerwaltenDlg::Fuellen(int seite) {
    const QString ordner = Ordner(seite);
    // Lower case is used only for the label and its tooltip; the directory listing uses ordner
    // unchanged.
    const QString klein = ordner.toLower();
    pfad_[seite]->setToolTip(klein);
    pfad_[seite]->setAccessibleName(klein);
    // Shortened in the middle to 280 pixels; the full path stays in the tooltip.
    pfad_[seite]->setText(pfad_[seite]->fontMetrics().elidedText(klein, Qt::ElideMiddle, 280));
    lb_[seite]->clear();
    // Every library file, whether its name can be read or not, so that it can be removed.
    const QFileInfoList dateien = QDir(ordner).entryInfoList(QDir::Files);
    for (const QFileInfo& f : dateien) {
        // The suffix is compared without case, so both lib and LIB files are listed; other files
        // are skipped.
        if (f.suffix().compare(QLatin1String("lib"), Qt::CaseInsensitive) != 0) continue;
        auto* z = new QTreeWidgetItem(lb_[seite]);
        // An unreadable page name leaves the first column empty; the file name in the second
        // column still identifies the row.
        z->setText(0, LeseSeitenName(f.absoluteFilePath()).value_or(QString()));
        z->setText(1, f.fileName());
        // The absolute path is kept in the row's data for Kopieren and Loeschen.
        z->setData(0, Qt::UserRole, f.absoluteFilePath());
    }
}

void TBiboVerwaltenDlg::Kopieren(int von, bool verschieben) {
    // The target is the other half: 1 - von maps 0 to 1 and 1 to 0. With no folder chosen there,
    // nothing is copied.
    const QString ziel = Ordner(1 - von);
    if (ziel.isEmpty()) return;
    // Creates the target folder, with any missing parents, before copying into it.
    QDir().mkpath(ziel);
    for (QTreeWidgetItem* z : lb_[von]->selectedItems())
        BiboDateiKopieren(z->data(0, Qt::UserRole).toString(), ziel, verschieben);
    // Both halves are refilled: a move changes the source, a copy changes the target, and both
    // halves may show the same folder.
    Fuellen(0);
    Fuellen(1);
}

void TBiboVerwaltenDlg::Loeschen(int seite) {
    // Asks once for each selected file, naming its path; only the files answered with yes are
    // removed.
    for (QTreeWidgetItem* z : lb_[seite]->selectedItems()) {
        const QString pfad = z->data(0, Qt::UserRole).toString();
        if (rueckfragen_.Frage(Tr3(texte::kBiboDateiLoeschen).arg(pfad))) QFile::remove(pfad);
    }
    // Both halves are refilled, since the other half may show the same folder.
    Fuellen(0);
    Fuellen(1);
}

} // namespace torvi
