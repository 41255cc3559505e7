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
// The tool works in this page's drawing context: hit tests, snapping and transforms see its
// zoom and the Shift of the event.
template <typename Geste> void Geschuetzt(TEditor& e, Geste geste) {
    const TAnsichtScope ansicht(e);
    try {
        geste();
    } catch (const TReadError&) {
        e.TasteGedrueckt = false;
        e.Modus().Abbrechen(e);
        e.NeuMalen(true);
    }
    // A later command from a menu brings its own Shift.
    e.SetzeUmschalt(false);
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
    const TAenderung aenderung(*this);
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
    umschalt_ = e.Shift;
    const TAenderung aenderung(*this);
    // Commands that change elements wait while the left button is down.
    if (e.Taste == TMausTaste::Links) {
        DrueckPunkt = e.Seite;
        TasteGedrueckt = true;
    }
    Geschuetzt(*this, [&] { Modus().Druecken(*this, e); });
    Melden();
}

void TEditor::ZeigerBewegen(const TZeigerEreignis& e) {
    umschalt_ = e.Shift;
    const TAenderung aenderung(*this);
    Geschuetzt(*this, [&] { Modus().Bewegen(*this, e); });
    StatusMelden(e);
}

void TEditor::ZeigerLoslassen(const TZeigerEreignis& e) {
    umschalt_ = e.Shift;
    const TAenderung aenderung(*this);
    if (e.Taste == TMausTaste::Links) TasteGedrueckt = false;
    Geschuetzt(*this, [&] { Modus().Loslassen(*this, e); });
    Melden();
}

void TEditor::ZeigerDoppelklick(const TZeigerEreignis& e) {
    const TAenderung aenderung(*this);
    bool behandelt = true;
    Geschuetzt(*this, [&] { behandelt = Modus().Doppelklick(*this, e); });
    if (!behandelt) ZeigerDruecken(e);
}

void TEditor::FokusVerloren() {
    const TAenderung aenderung(*this);
    Geschuetzt(*this, [&] { Modus().FokusVerloren(*this); });
    TasteGedrueckt = false;
    Melden();
}

bool TEditor::TasteDruecken(const TTastenEreignis& e) {
    umschalt_ = e.Shift;
    bool genommen = false;
    {
        const TAenderung aenderung(*this);
        genommen = Modus().Taste(*this, e);
    }
    umschalt_ = false;
    return genommen;
}

void TEditor::MaleRueckmeldung(TSurface& s, bool textGlatt) {
    const TAnsichtScope ansicht(*this, textGlatt);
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
    if (seiteGeaendert) {
        ++revision_;
        auswahl_->IndexUngueltig();
    }
    if (offen_.tiefe > 0) {
        offen_.malen = true;
        offen_.seiteMalen = offen_.seiteMalen || seiteGeaendert;
        return;
    }
    if (OnNeuMalen) OnNeuMalen(*this, seiteGeaendert);
}

void TEditor::Melden() {
    if (offen_.tiefe > 0) {
        offen_.melden = true;
        return;
    }
    Melden();
}

TAenderung::TAenderung(TEditor& seite) : seite_(seite), ansicht_(seite) {
    ++seite_.offen_.tiefe;
}

TAenderung::~TAenderung() {
    if (--seite_.offen_.tiefe > 0) return;
    // Cleared first: what the window does on the announcement is a transaction of its own.
    const TEditor::TOffeneAenderung was = seite_.offen_;
    seite_.offen_ = {};
    // An undo step tells of a change even where nothing asked for the page to be redrawn.
    if (was.undoGenommen) {
        ++seite_.revision_;
        seite_.auswahl_->IndexUngueltig();
    }
    if (was.malen && seite_.OnNeuMalen) seite_.OnNeuMalen(seite_, was.seiteMalen);
    if (was.melden && seite_.OnGeaendert) seite_.OnGeaendert(seite_);
}

} // namespace torvi
