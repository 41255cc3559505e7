// The standard tool (0): selecting and changing. A press decides, in this order, what the
// gesture is (a handle, a magnet line, a Ctrl segment drag, a component label dragged on its
// own, a move of the selection, or a frame selection); moves update the feedback, which is
// painted from copies over the page's picture; only the release changes the page, with one
// undo step. A gesture that is cancelled (Escape, a lost grab) leaves the page as it was.
#pragma once

#include "editor/werkzeuge/WerkzeugModus.h"
#include "elements/Element.h"

#include <QPoint>
#include <memory>
#include <optional>
#include <vector>

namespace torvi {

struct TZugZustand;

class TStandardWerkzeug : public TWerkzeugModus {
public:
    TStandardWerkzeug();
    ~TStandardWerkzeug() override;

    void Druecken(TEditor& e, const TZeigerEreignis& z) override;
    void Bewegen(TEditor& e, const TZeigerEreignis& z) override;
    void Loslassen(TEditor& e, const TZeigerEreignis& z) override;
    bool Doppelklick(TEditor& e, const TZeigerEreignis& z) override;
    bool Taste(TEditor& e, const TTastenEreignis& t) override;
    void Abbrechen(TEditor& e) override;
    void MaleRueckmeldung(TEditor& e, TSurface& s) override;
    TCursorArt Cursor(const TEditor& e) const override;

    // What the status bar shows while a handle is dragged: the two measurement lines.
    bool Messung(const TEditor& e, const TZeigerEreignis& z, QString& zeile1,
                 QString& zeile2) const override;
    std::pair<QString, QString> Messung() const;
    // The points where the move lands on a connection point, for the markers.
    const std::vector<TPunkt>& Marken() const;
    // A gesture is running.
    bool Aktiv() const;

private:
    void LinksDruecken(TEditor& e, const TZeigerEreignis& z);
    void RechtsDruecken(TEditor& e, const TZeigerEreignis& z);
    void Schweben(TEditor& e, const TZeigerEreignis& z);
    std::unique_ptr<TZugZustand> zug_;
    TCursorArt cursor_ = TCursorArt::Pfeil;
    bool nachDoppelklick_ = false;
};

} // namespace torvi
