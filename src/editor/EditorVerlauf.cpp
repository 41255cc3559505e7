// TEditor's undo façade: snapshots of the page taken and put back, and whether the page still
// holds what was saved. The lists themselves are TUndoVerlauf's.
#include "editor/Auswahl.h"
#include "editor/Editor.h"
#include "editor/werkzeuge/WerkzeugModus.h"
#include "stream/ByteReader.h"
#include "stream/ByteWriter.h"

namespace torvi {

TSeitenStand TEditor::SeitenStand() const {
    const TAnsichtScope ansicht(*this);
    TSeitenStand s;
    const TBildAblageScope bilder(s.Ablage);
    TByteWriter w;
    // Pages change little from one step to the next.
    w.Reserve(Verlauf.GroesseHinweis() + Verlauf.GroesseHinweis() / 8 + 64);
    SchreibeElemente(w);
    SchreibeMagnetlinien(w, MagnetlinienH, MagnetlinienV);
    s.Daten = w.Take();
    return s;
}

void TEditor::StandLesen(const TSeitenStand& s) {
    const TAenderung aenderung(*this);
    auswahl_->ElementeErsetzt();
    Rueckmeldung.Gummi = nullptr;
    Elemente.clear();
    MagnetlinienH.clear();
    MagnetlinienV.clear();
    const TBildAblageScope bilder(const_cast<TBildAblage&>(s.Ablage));
    TByteReader r(s.Daten);
    LeseElemente(r);
    LeseMagnetlinien(r, MagnetlinienH, MagnetlinienV);
}

void TEditor::UndoVorab() {
    const TAenderung aenderung(*this);
    Verlauf.Vorab = SeitenStand();
}

void TEditor::UndoMerken() {
    const TAenderung aenderung(*this);
    std::optional<TSeitenStand> vorab = Verlauf.VorabNehmen();
    // One step per transaction: the first snapshot already holds the page as it was.
    if (offen_.undoGenommen) return;
    offen_.undoGenommen = true;
    const bool nummer = SeitennummerAbfragen && SeitennummerAbfragen();
    Verlauf.Merken({nummer, vorab ? std::move(*vorab) : SeitenStand()});
    Melden();
}

namespace {

// Undo and redo wait while the page is in the middle of a gesture: its tool holds pointers
// into the elements that are about to be replaced.
bool Beschaeftigt(const TEditor& e) {
    return e.TasteGedrueckt || e.MehrpunktZeichnen || e.AktuellesWerkzeug() == TWerkzeug::Einfuegen;
}

} // namespace

bool TEditor::KannRueckgaengig() const {
    const TAnsichtScope ansicht(*this);
    return !Verlauf.Undo.empty() && !Beschaeftigt(*this);
}

bool TEditor::KannWiederherstellen() const {
    const TAnsichtScope ansicht(*this);
    return !Verlauf.Redo.empty() && !Beschaeftigt(*this);
}

void TEditor::Rueckgaengig() {
    const TAenderung aenderung(*this);
    if (!KannRueckgaengig()) return;
    const bool nummer = SeitennummerAbfragen && SeitennummerAbfragen();
    std::optional<TSchnappschuss> s = Verlauf.Zurueck({nummer, SeitenStand()});
    if (!s) return;
    if (SeitennummerSetzen) SeitennummerSetzen(s->Seitennummer);
    StandLesen(s->Stand);
    NeuMalen();
    Melden();
}

void TEditor::Wiederherstellen() {
    const TAenderung aenderung(*this);
    if (!KannWiederherstellen()) return;
    const bool nummer = SeitennummerAbfragen && SeitennummerAbfragen();
    std::optional<TSchnappschuss> s = Verlauf.Vor({nummer, SeitenStand()});
    if (!s) return;
    if (SeitennummerSetzen) SeitennummerSetzen(s->Seitennummer);
    StandLesen(s->Stand);
    NeuMalen();
    Melden();
}

void TEditor::GespeichertMerken() {
    const TAenderung aenderung(*this);
    Verlauf.GespeichertMerken(SeitenStand());
}

bool TEditor::InhaltGeaendert() const {
    const TAnsichtScope ansicht(*this);
    return Verlauf.Geaendert(SeitenStand());
}

void TEditor::LoescheHistorie() {
    const TAenderung aenderung(*this);
    Verlauf.Loeschen();
}

} // namespace torvi
