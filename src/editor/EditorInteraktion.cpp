// TEditor's interaction façade: tool modes and pointer dispatch and the selection of whole
// layers. The work itself lives in the tool families and their helpers.
#include "editor/Auswahl.h"
#include "editor/Editor.h"
#include "editor/werkzeuge/Werkzeuge.h"
#include "stream/ByteReader.h"

namespace torvi {

namespace {

// Gestures copy elements through their records. Should a record not read back (the writers
// are made so that none fails), the gesture ends where it is instead of taking the editor
// down with it.
template <typename Geste> void Geschuetzt(TEditor& e, Geste geste) {
    try {
        geste();
    } catch (const TReadError&) {
        e.TasteGedrueckt = false;
        e.Modus().Abbrechen(e);
        e.NeuMalen(true);
    }
}

} // namespace

TWerkzeug TEditor::AktuellesWerkzeug() const {
    return Werkzeug < kWerkzeugAnzahl ? TWerkzeug(Werkzeug) : TWerkzeug::Standard;
}

TWerkzeugModus& TEditor::Modus() {
    auto& m = modi_[size_t(AktuellesWerkzeug())];
    if (!m) m = ErzeugeWerkzeugModus(AktuellesWerkzeug());
    return *m;
}

void TEditor::SetzeWerkzeug(TWerkzeug w) {
    // Placing is entered by pasting only; a page that takes over another page's tool while
    // that one places stays with the standard tool.
    if (w == TWerkzeug::Einfuegen) w = TWerkzeug::Standard;
    if (w == AktuellesWerkzeug() && modi_[size_t(w)]) return;
    if (modi_[size_t(AktuellesWerkzeug())]) Modus().Abbrechen(*this);
    Werkzeug = uint8_t(w);
    // Made now, so that the view can show the tool's cursor before the first event.
    Modus();
    Rueckmeldung.Fadenkreuz.Aktiv =
        w == TWerkzeug::Polyline || w == TWerkzeug::Loetpunkt || w == TWerkzeug::Bezier;
    if (w != TWerkzeug::Standard) AllesDemarkieren();
    NeuMalen(false);
}

void TEditor::ZeigerDruecken(const TZeigerEreignis& e) {
    // Commands that change elements wait while the left button is down.
    if (e.Taste == TMausTaste::Links) {
        DrueckPunkt = e.Seite;
        TasteGedrueckt = true;
    }
    Geschuetzt(*this, [&] { Modus().Druecken(*this, e); });
    if (OnGeaendert) OnGeaendert(*this);
}

void TEditor::ZeigerBewegen(const TZeigerEreignis& e) {
    Geschuetzt(*this, [&] { Modus().Bewegen(*this, e); });
    StatusMelden(e);
}

void TEditor::ZeigerLoslassen(const TZeigerEreignis& e) {
    if (e.Taste == TMausTaste::Links) TasteGedrueckt = false;
    Geschuetzt(*this, [&] { Modus().Loslassen(*this, e); });
    if (OnGeaendert) OnGeaendert(*this);
}

void TEditor::ZeigerDoppelklick(const TZeigerEreignis& e) {
    bool behandelt = true;
    Geschuetzt(*this, [&] { behandelt = Modus().Doppelklick(*this, e); });
    if (!behandelt) ZeigerDruecken(e);
}

void TEditor::FokusVerloren() {
    Geschuetzt(*this, [&] { Modus().FokusVerloren(*this); });
    TasteGedrueckt = false;
    if (OnGeaendert) OnGeaendert(*this);
}

bool TEditor::TasteDruecken(const TTastenEreignis& e) {
    return Modus().Taste(*this, e);
}

void TEditor::MaleRueckmeldung(TSurface& s) {
    const TAnsichtScope ansicht(*this);
    Abbildung(s);
    torvi::MaleRueckmeldung(Rueckmeldung, *this, s);
    Abbildung(s);
    Modus().MaleRueckmeldung(*this, s);
}

TCursorArt TEditor::Cursor() const {
    const auto& m = modi_[size_t(AktuellesWerkzeug())];
    return m ? m->Cursor(*this) : TCursorArt::Pfeil;
}

void TEditor::NeuMalen(bool seiteGeaendert) {
    if (seiteGeaendert) auswahl_->IndexUngueltig();
    if (OnNeuMalen) OnNeuMalen(*this, seiteGeaendert);
}

} // namespace torvi
