// A spatial index of element hit rectangles, so that finding the element under the pointer or
// inside a frame looks at the few elements near it instead of the whole page.
#pragma once

#include "geom/Geometry.h"

#include <cstdint>
#include <vector>

namespace torvi {

class TElementIndex {
public:
    // Takes the rectangles (page units, normalised) of elements 0..n-1 over a page of the size.
    void Baue(const std::vector<TRechteckF>& rechtecke, float breite, float hoehe);
    bool Leer() const { return rechtecke_.empty(); }
    // Indices of the elements whose rectangle may meet r, ascending and without repeats.
    void Kandidaten(const TRechteckF& r, std::vector<uint32_t>& out) const;
    const TRechteckF& Rechteck(uint32_t i) const { return rechtecke_[i]; }

private:
    int Zelle(float v, float groesse, int anzahl) const;
    std::vector<TRechteckF> rechtecke_;
    // Elements whose rectangle covers many cells are kept apart and always tested.
    std::vector<uint32_t> gross_;
    std::vector<std::vector<uint32_t>> zellen_;
    int nx_ = 0, ny_ = 0;
    float zx_ = 1, zy_ = 1;
    mutable std::vector<uint32_t> marke_;
    mutable uint32_t runde_ = 0;
};

} // namespace torvi
