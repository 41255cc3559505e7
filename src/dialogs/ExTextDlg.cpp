// The extended text edit: the three insert menus, the two define buttons and inserting.
#include "dialogs/ExTextDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/HilfeKontext.h"
#include "dialogs/MeldungsBoxen.h"
#include "dialogs/UserTexteDlg.h"
#include "dialogs/UserVariablenDlg.h"
#include "editor/UserVariablen.h"
#include "io/Textkonstanten.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace torvi {

// When no rueckfragen is given, the dialog makes its own message boxes and keeps them in eigene_,
// so rueckfragen_ is never null afterwards and Menue and both define dialogs use it without a
// check.
TExTextDlg::TExTextDlg(QWidget* parent, TRueckfragen* rueckfragen) : QDialog(parent) {
    setObjectName("ExTextDlg");
    setWindowTitle(Tr3(texte::kExTextTitel));
    if (!rueckfragen) {
        eigene_ = std::make_unique<TMeldungsBoxen>(this);
        rueckfragen = eigene_.get();
    }
    rueckfragen_ = rueckfragen;
    // All three drop-down buttons share this one menu. Menue clears and refills it on each
    // opening, and the triggered handler inserts the action's data, which holds the item
    // unescaped.
    menue_ = new QMenu(this); // owned by the dialog
    menue_->setObjectName("POP_Einfuegen");
    connect(menue_, &QMenu::triggered, this,
            [this](QAction* a) { Einfuegen(a->data().toString()); });

    auto* gruppe = new QGroupBox(Tr3(texte::kText), this);
    edit_ = Benannt<QLineEdit>(gruppe, "Edit1");
    edit_->setAccessibleName(Tr3(texte::kText));
    edit_->setMinimumWidth(360);
    (new QVBoxLayout(gruppe))->addWidget(edit_);

    auto* g = new QGridLayout;
    const TText3* titel[] = {&texte::kFesteVariable, &texte::kAnwenderVariable,
                             &texte::kTextkonstante};
    const char* namen[] = {"B_FesteVariable", "B_AnwenderVariable", "B_Textkonstante"};
    // art is the grid row and the argument to Menue: 0 fixed variables, 1 user variables, 2 text
    // constants. The two define buttons sit in rows 1 and 2, beside the menu they feed.
    for (int art = 0; art < 3; ++art) {
        auto* k = Benannt<QToolButton>(this, namen[art]);
        k->setText(Tr3(*titel[art]));
        k->setToolButtonStyle(Qt::ToolButtonTextOnly);
        k->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(k, &QToolButton::clicked, this, [this, k, art] {
            // Menue returns null after telling the user there is nothing to insert. Otherwise the
            // menu opens below the button's lower left corner, and a chosen item reaches Einfuegen
            // through the triggered connection.
            if (QMenu* m = Menue(art)) m->exec(k->mapToGlobal(QPoint(0, k->height())));
        });
        g->addWidget(k, art, 0);
    }
    auto* defVar = Knopf(this, "B_DefVariablen", texte::kDefinieren);
    auto* defKonst = Knopf(this, "B_DefKonstanten", texte::kDefinieren);
    defVar->setAccessibleName(Tr3(texte::kAnwenderVariable));
    defKonst->setAccessibleName(Tr3(texte::kTextkonstante));
    g->addWidget(defVar, 1, 1);
    g->addWidget(defKonst, 2, 1);
    connect(defVar, &QPushButton::clicked, this, [this] {
        // Without a variable list from SetzeQuellen the button does nothing. AnwenderVariablen
        // reads the list anew on each menu opening, so changes made here show up the next time
        // that menu opens.
        if (!quellen_.variablen) return;
        TUserVariablenDlg dlg(this);
        dlg.SetzeRueckfragen(rueckfragen_);
        dlg.Bearbeiten(*quellen_.variablen);
    });
    connect(defKonst, &QPushButton::clicked, this, [this] {
        TUserTexteDlg dlg(this, rueckfragen_);
        // Textkonstanten reads this file each time the constants menu opens, so the menu offers
        // whatever the file holds then.
        dlg.SetzeDatei(quellen_.konstantenDatei);
        dlg.Bearbeiten();
    });

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(gruppe);
    aussen->addLayout(g);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    HilfeAnbieten(this, 6730);
}

TExTextDlg::~TExTextDlg() = default;

// The list does not depend on the sources, so it is static. Items are inserted exactly as written,
// angle brackets included.
QStringList TExTextDlg::FesteVariablen() {
    return {"<TIME>",     "<DATE>",     "<PAGENO>",   "<PAGECOUNT>",
            "<PAGENAME>", "<FILENAME>", "<FILEPATH>", "<VERSION>"};
}

QStringList TExTextDlg::AnwenderVariablen() const {
    QStringList l;
    if (quellen_.variablen)
        for (const TUserVariable& v : quellen_.variablen->Zeilen())
            if (!v.Name.trimmed().isEmpty()) l << '<' + v.Name + '>';
    return l;
}

QStringList TExTextDlg::Textkonstanten() const {
    QStringList l;
    // With no file set the list is empty, and Menue shows the no-constants message without reading
    // anything.
    if (quellen_.konstantenDatei.isEmpty()) return l;
    for (const QString& t : LeseTextkonstanten(quellen_.konstantenDatei))
        if (!t.trimmed().isEmpty()) l << t;
    return l;
}

QMenu* TExTextDlg::Menue(int art) {
    // Any art other than 0 or 1 is treated as text constants.
    const QStringList eintraege = art == 0   ? FesteVariablen()
                                  : art == 1 ? AnwenderVariablen()
                                             : Textkonstanten();
    if (eintraege.isEmpty()) {
        // The fixed list is never empty, so only art 1 gets the no-variables text; every other art
        // gets the no-constants text.
        rueckfragen_->Meldung(TMeldungsArt::Information,
                              Tr3(art == 1 ? texte::kKeineVariablen : texte::kKeineKonstanten));
        return nullptr;
    }
    menue_->clear();
    for (const QString& e : eintraege) {
        // Menus treat "&" as the mnemonic mark; the item must show the text as it is.
        QAction* a = menue_->addAction(QString(e).replace('&', QStringLiteral("&&")));
        // The data keeps the original text. For example, "R&D" is shown through "R&&D" but
        // inserted as "R&D".
        a->setData(e);
    }
    return menue_;
}

void TExTextDlg::Einfuegen(const QString& eintrag) {
    // insert replaces the selection and leaves the caret after the item. The focus comes back to
    // the edit because the menu had taken it.
    edit_->insert(eintrag);
    edit_->setFocus();
}

bool TExTextDlg::Bearbeiten(QLineEdit& quelle) {
    // The edit takes quelle's length limit before the text, so neither the copy nor later
    // insertions can grow beyond what quelle would accept.
    edit_->setMaxLength(quelle.maxLength());
    edit_->setText(quelle.text());
    // Restoring the selection means a first insert replaces what the user had selected in quelle;
    // without one, it goes at quelle's caret.
    if (quelle.hasSelectedText())
        edit_->setSelection(quelle.selectionStart(), quelle.selectionLength());
    else
        edit_->setCursorPosition(quelle.cursorPosition());
    // On Cancel quelle is left as it was. On OK only the text goes back, not the selection or the
    // caret.
    if (exec() != QDialog::Accepted) return false;
    quelle.setText(edit_->text());
    return true;
}

} // namespace torvi
