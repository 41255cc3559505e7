// TEditor's selection façade: each operation hands over to the page's TAuswahl.
#include "editor/Auswahl.h"
#include "editor/AuswahlFang.h"
#include "editor/Editor.h"

namespace torvi {

void TEditor::AllesDemarkieren() {
    auswahl_->AllesDemarkieren();
}

void TEditor::AllesMarkieren() {
    auswahl_->AllesMarkieren();
}

void TEditor::Markiere(TElement& e, bool an) {
    auswahl_->Markiere(e, an);
}

void TEditor::MarkiereNaechstes(bool vorwaerts) {
    auswahl_->MarkiereNaechstes(vorwaerts);
}

TElement* TEditor::FindeElement(QPoint pixel) {
    return auswahl_->FindeElement(pixel);
}

TElement* TEditor::EigenschaftsZiel(QPoint pixel) {
    return auswahl_->EigenschaftsZiel(pixel);
}

void TEditor::ZeigeGriffe() {
    auswahl_->ZeigeGriffe();
}

void TEditor::ZeigeKnoten() {
    auswahl_->ZeigeKnoten();
}

void TEditor::VersteckeGriffe() {
    auswahl_->VersteckeGriffe();
}

bool TEditor::Verschieben(TRichtung r, bool shift) {
    return auswahl_->Verschieben(r, AuswahlSchritt(*this, shift));
}

void TEditor::Loeschen() {
    auswahl_->Loeschen();
}

void TEditor::Rotieren(double grad) {
    auswahl_->Rotieren(grad);
}

void TEditor::DrehenDialog() {
    auswahl_->DrehenDialog();
}

void TEditor::SkalierenDialog() {
    auswahl_->SkalierenDialog();
}

void TEditor::SpiegelnH() {
    auswahl_->SpiegelnH();
}

void TEditor::SpiegelnV() {
    auswahl_->SpiegelnV();
}

void TEditor::NeuerKnoten() {
    auswahl_->NeuerKnoten();
}

void TEditor::KnotenEntfernen() {
    auswahl_->KnotenEntfernen();
}

void TEditor::LinieAuftrennen() {
    auswahl_->LinieAuftrennen();
}

} // namespace torvi
