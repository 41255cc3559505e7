// What drawing an element needs besides the element: the page-to-pixel mapping, the output
// target, text smoothing and the gesture's modifiers. Each editor, export and print job keeps
// its own and makes it the active one for the span of a paint, hit test or transform, so two
// windows in one process never draw with each other's mapping.
#pragma once

#include "geom/Geometry.h"

namespace torvi {

struct TZeichenKontext {
    TViewTransform ViewTransform;
    // Output targets: printing and the preview or bitmap output change how texts and
    // pictures draw.
    bool Printing = false;
    bool PreviewOrBitmapOutput = false;
    bool TextAntiAliasing = false;
    // Held modifier while transforming: texts and pictures keep their upright reading.
    bool ShiftHeld = false;
    // Set while the library panel and the component editor measure: curves take their bounds
    // from their points, not from their hit area at the view.
    bool BoundsFromPoints = false;
};

// The active context of this thread; without one, an identity mapping with no flags.
const TZeichenKontext& Kontext();

// Makes a context the active one until the scope ends, then restores the one before. The
// scope holds its own copy, so the caller may change or drop the original meanwhile.
class TKontextScope {
public:
    explicit TKontextScope(const TZeichenKontext& k);
    ~TKontextScope();
    TKontextScope(const TKontextScope&) = delete;
    TKontextScope& operator=(const TKontextScope&) = delete;

    // The held context, to adjust within the scope (a print job sets the mapping per page).
    TZeichenKontext& Werte() { return kontext_; }

private:
    TZeichenKontext kontext_;
    const TZeichenKontext* vorher_;
};

// The active context with its mapping replaced: the common case of painting at a scale.
class TAbbildungScope : public TKontextScope {
public:
    explicit TAbbildungScope(const TViewTransform& v);
};

} // namespace torvi
