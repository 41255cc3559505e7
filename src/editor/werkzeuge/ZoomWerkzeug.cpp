// The zoom tool.
#include "editor/werkzeuge/ZoomWerkzeug.h"

#include <algorithm>

namespace torvi {

// Zooms from presses and releases. The left press records the start and shows a zero-size frame,
// which each move stretches to the pointer. A left release zooms to the frame when it spans more
// than kMindestPixel pixels both ways; otherwise it zooms in one step about the pointer. A right
// release zooms out one step.
void TZoomWerkzeug::Druecken(TEditor& e, const TZeigerEreignis& z) {
    if (z.Taste != TMausTaste::Links) return;
    start_ = z.Seite;
    aktiv_ = true;
    e.Rueckmeldung.Rahmen = TRechteckF{start_.x, start_.y, start_.x, start_.y};
    e.NeuMalen(false);
}

void TZoomWerkzeug::Bewegen(TEditor& e, const TZeigerEreignis& z) {
    if (!aktiv_) return;
    e.Rueckmeldung.Rahmen = TRechteckF{start_.x, start_.y, z.Seite.x, z.Seite.y};
    e.NeuMalen(false);
}

void TZoomWerkzeug::Loslassen(TEditor& e, const TZeigerEreignis& z) {
    if (z.Taste == TMausTaste::Rechts) {
        // At kMinZoom the view stays unchanged but is still repainted.
        if (e.Zoom() > float(TEditor::kMinZoom)) {
            e.SetzeZoom(std::max(e.Zoom() / TEditor::kZoomFaktor, TEditor::kMinZoom));
            e.ZentriereAuf(z.Seite);
        }
        e.NeuMalen();
        return;
    }
    if (z.Taste != TMausTaste::Links || !aktiv_) return;
    aktiv_ = false;
    e.Rueckmeldung.Rahmen.reset();
    const TRechteckF r = NormRectF({start_.x, start_.y, z.Seite.x, z.Seite.y});
    // The size is compared in pixels, so a frame of the same page size counts as a click at low
    // zoom and as a frame at high zoom.
    const QPoint a = e.PixelAusSeite({r.x1, r.y1}), b = e.PixelAusSeite({r.x2, r.y2});
    if (b.x() - a.x() > kMindestPixel && b.y() - a.y() > kMindestPixel) {
        e.ZoomRechteck(r);
    } else if (e.MaxZoom() > e.Zoom()) {
        // The zoom-in step is clamped to MaxZoom.
        e.SetzeZoom(std::min(e.Zoom() * TEditor::kZoomFaktor, double(e.MaxZoom())));
        e.ZentriereAuf(z.Seite);
    }
    e.NeuMalen();
}

void TZoomWerkzeug::Abbrechen(TEditor& e) {
    aktiv_ = false;
    e.Rueckmeldung.Rahmen.reset();
}

} // namespace torvi
