// TEditor's selection façade: each operation hands over to the page's TAuswahl.
#include "editor/Auswahl.h"
#include "editor/AuswahlFang.h"
#include "editor/Editor.h"

namespace torvi {

// Each method here opens a TAenderung before handing over, so the redraws and change announcements
// the selection asks for while it works are collected and fired once, when the outermost
// transaction on the page ends.
void TEditor::AllesDemarkieren() {
    const TAenderung aenderung(*this);
    auswahl_->AllesDemarkieren();
}

void TEditor::AllesMarkieren() {
    const TAenderung aenderung(*this);
    auswahl_->AllesMarkieren();
}

void TEditor::Markiere(TElement& e, bool an) {
    const TAenderung aenderung(*this);
    auswahl_->Markiere(e, an);
}

void TEditor::MarkiereNaechstes(bool vorwaerts) {
    const TAenderung aenderung(*this);
    auswahl_->MarkiereNaechstes(vorwaerts);
}

// The TAenderung also builds the page's view from this editor, so TAuswahl's pixel hit test works
// against this page's zoom.
TElement* TEditor::FindeElement(QPoint pixel) {
    const TAenderung aenderung(*this);
    return auswahl_->FindeElement(pixel);
}

TElement* TEditor::EigenschaftsZiel(QPoint pixel) {
    const TAenderung aenderung(*this);
    return auswahl_->EigenschaftsZiel(pixel);
}

void TEditor::ZeigeGriffe() {
    const TAenderung aenderung(*this);
    auswahl_->ZeigeGriffe();
}

void TEditor::ZeigeKnoten() {
    const TAenderung aenderung(*this);
    auswahl_->ZeigeKnoten();
}

void TEditor::VersteckeGriffe() {
    const TAenderung aenderung(*this);
    auswahl_->VersteckeGriffe();
}

// The step size comes from AuswahlSchritt with the Shift state, and the result is whatever
// TAuswahl reports about the move.
bool TEditor::Verschieben(TRichtung r, bool shift) {
    const TAenderung aenderung(*this);
    return auswahl_->Verschieben(r, AuswahlSchritt(*this, shift));
}

// Ausschneiden calls this right after Kopieren, inside its own transaction, so a cut is announced
// only once.
void TEditor::Loeschen() {
    const TAenderung aenderung(*this);
    auswahl_->Loeschen();
}

void TEditor::Rotieren(double grad) {
    const TAenderung aenderung(*this);
    auswahl_->Rotieren(grad);
}

void TEditor::DrehenDialog() {
    const TAenderung aenderung(*this);
    auswahl_->DrehenDialog();
}

void TEditor::SkalierenDialog() {
    const TAenderung aenderung(*this);
    auswahl_->SkalierenDialog();
}

void TEditor::SpiegelnH() {
    const TAenderung aenderung(*this);
    auswahl_->SpiegelnH();
}

void TEditor::SpiegelnV() {
    const TAenderung aenderung(*this);
    auswahl_->SpiegelnV();
}

void TEditor::NeuerKnoten() {
    const TAenderung aenderung(*this);
    auswahl_->NeuerKnoten();
}

void TEditor::KnotenEntfernen() {
    const TAenderung aenderung(*this);
    auswahl_->KnotenEntfernen();
}

void TEditor::LinieAuftrennen() {
    const TAenderung aenderung(*this);
    auswahl_->LinieAuftrennen();
}

} // namespace torvi
