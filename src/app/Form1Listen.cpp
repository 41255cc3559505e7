// The main window's list commands: component, contact and link list, renumbering and search,
// connected to their menu items and tool bar buttons.
#include "app/Form1.h"

#include "app/EditorView.h"
#include "app/commands/Befehle.h"
#include "app/commands/Symbole.h"
#include "lists/ListenBefehle.h"

#include <QAction>
#include <QKeySequence>

namespace torvi {

void TForm1::ListenVerbinden() {
    TListenDateiwahl wahl;
    wahl.oeffnen = [this](const QString& filter) {
        return dialoge_->DateiZumOeffnen(filter, dok_.DokumentOrdner);
    };
    wahl.speichern = [this](const QString& filter, const QString&) {
        return dialoge_->DateiZumSpeichern(filter, dok_.DokumentOrdner, {});
    };
    wahl.rueckfragen = dialoge_.get();
    listen_ = new TListenBefehle(this, dok_, wahl); // owned by the window
    listen_->StuecklistenBild = Symbol("SLIST").pixmap(32);
    listen_->NumerierungsBild = Symbol("NEUNUM").pixmap(32);
    listen_->KontaktlistenBild = Symbol("KONTAKTLISTE").pixmap(32);
    listen_->BlattAktivieren = [this](int seite) { BlattAktivieren(seite); };
    listen_->Neuzeichnen = [this] {
        AnsichtAktualisieren();
        BefehleAktualisieren();
    };
    // While the search window is active the Delete key edits its fields.
    listen_->SucheAktiv = [this](bool an) {
        if (QAction* a = befehle_->Aktion(QStringLiteral("Loeschen1")))
            a->setShortcut(an ? QKeySequence() : QKeySequence(Qt::Key_Delete));
    };
    const std::pair<const char*, void (TListenBefehle::*)()> befehle[] = {
        {"Stcklisteerstellen1", &TListenBefehle::Stueckliste},
        {"Kontaktlisteerstellen1", &TListenBefehle::Kontaktliste},
        {"Linklisteerstellen1", &TListenBefehle::Linkliste},
        {"Bauteilenumerieren1", &TListenBefehle::Neunumerieren},
        {"Bauteilesuchen1", &TListenBefehle::Suchen},
    };
    for (const auto& [name, befehl] : befehle) {
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name)))
            VerbindeBefehl(a, [this, b = befehl] { (listen_->*b)(); });
    }
}

} // namespace torvi
