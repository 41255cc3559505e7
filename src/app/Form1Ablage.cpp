// The main window's undo, redo and clipboard commands, their enabling, the keys swallowed
// while pasted elements are placed, and components dropped from the library onto the page.
#include "app/EditorView.h"
#include "app/Form1.h"
#include "app/SystemAblage.h"
#include "app/commands/Befehle.h"
#include "library/Bibo.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace torvi {

namespace {

struct TAblageBefehl {
    const char* name;
    void (*tun)(TEditor&);
};

const TAblageBefehl kAblageBefehle[] = {
    {"Undo", [](TEditor& s) { s.Rueckgaengig(); }},
    {"Redo", [](TEditor& s) { s.Wiederherstellen(); }},
    {"Ausschneiden1", [](TEditor& s) { s.Ausschneiden(); }},
    {"Ausschneiden2", [](TEditor& s) { s.Ausschneiden(); }},
    {"Kopieren1", [](TEditor& s) { s.Kopieren(); }},
    {"Kopieren2", [](TEditor& s) { s.Kopieren(); }},
    {"Einfuegen1", [](TEditor& s) { s.Einfuegen(); }},
    {"Einfgen1", [](TEditor& s) { s.Einfuegen(); }},
    {"Duplizieren1", [](TEditor& s) { s.Duplizieren(); }},
    {"Duplizieren2", [](TEditor& s) { s.Duplizieren(); }},
};

// Commands that need a selection.
const char* const kMitAuswahl[] = {"Ausschneiden1", "Ausschneiden2", "Kopieren1",
                                   "Kopieren2",     "Duplizieren1",  "Duplizieren2"};

TSystemAblage& SystemAblage() {
    static TSystemAblage ablage;
    return ablage;
}

} // namespace

void TForm1::AblageVerbinden() {
    for (const TAblageBefehl& b : kAblageBefehle) {
        QAction* a = befehle_->Aktion(QString::fromLatin1(b.name));
        if (!a) continue;
        VerbindeBefehl(a, [this, tun = b.tun] {
            AufAuswahl(tun);
            // Undo brings back the page-number option of its time.
            OptionenAnzeigen();
        });
    }
    if (QClipboard* c = QGuiApplication::clipboard())
        connect(c, &QClipboard::dataChanged, this, [this] { AblageBefehleAktualisieren(); });
    // Keys reach the window's filter before any control or shortcut.
    qApp->installEventFilter(this);
    ansicht_->AblegeTyp = QString::fromLatin1(kBiboMimeTyp);
}

void TForm1::AblageBlattVerbinden(TEditor& seite) {
    seite.Zwischenablage = &SystemAblage();
    seite.OnWertAbfrage = [this](const QString& wert) { return dialoge_->WertText(wert); };
}

void TForm1::AblageBibo() {
    // The panel's drag ended: the page it was dragged over keeps the component only when the
    // drop landed on it.
    bibo_->OnZiehenEnde = [this](QObject* ziel) {
        for (auto& s : dok_.Seiten)
            if (s->AblegenLaeuft())
                s->AblegenBeenden(s.get() == dok_.Aktiv() &&
                                  (ziel == ansicht_ || ziel == ansicht_->viewport()));
        ansicht_->Neu();
        BefehleAktualisieren();
    };
}

void TForm1::AblageBefehleAktualisieren() {
    const TEditor* s = dok_.Aktiv();
    const bool ausgewaehlt = s && s->Auswahlgrenzen().has_value();
    for (const char* name : kMitAuswahl)
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) a->setEnabled(ausgewaehlt);
    const std::pair<const char*, bool> rest[] = {{"Undo", s && s->KannRueckgaengig()},
                                                 {"Redo", s && s->KannWiederherstellen()},
                                                 {"Einfuegen1", SystemAblage().HatInhalt()},
                                                 {"Einfgen1", SystemAblage().HatInhalt()}};
    for (const auto& [name, an] : rest)
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) a->setEnabled(an);
}

bool TForm1::PlatzierungSchluckt(QEvent* e) {
    const auto typ = e->type();
    if (typ != QEvent::ShortcutOverride && typ != QEvent::KeyPress && typ != QEvent::Shortcut)
        return false;
    const TEditor* s = dok_.Aktiv();
    if (!s || s->AktuellesWerkzeug() != TWerkzeug::Einfuegen || !isActiveWindow()) return false;
    // Accepting the override keeps the shortcut from firing; the key itself goes nowhere.
    e->accept();
    return true;
}

} // namespace torvi
