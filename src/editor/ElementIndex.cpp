// A uniform grid over the page; elements off the page fall into the border cells.
#include "editor/ElementIndex.h"

#include <algorithm>
#include <cmath>

namespace torvi {

namespace {
constexpr int kZellenJeSeite = 64;
// An element covering more cells than this is tested for every query.
constexpr int kGrossAb = 256;
} // namespace

// Maps a coordinate to a cell index clamped to 0..anzahl-1. Zero, negative and NaN values go to
// cell 0, and anything past the end goes to the last cell. For example, groesse 10 and v 25 give
// cell 2.
int TElementIndex::Zelle(float v, float groesse, int anzahl) const {
    if (!(v > 0)) return 0;
    const double i = std::floor(double(v) / double(groesse));
    return i >= anzahl - 1 ? anzahl - 1 : int(i);
}

void TElementIndex::Baue(const std::vector<TRechteckF>& rechtecke, float breite, float hoehe) {
    rechtecke_ = rechtecke;
    gross_.clear();
    nx_ = ny_ = kZellenJeSeite;
    // The cell size is the page size over 64, with the size held to at least 1 so that a page of
    // zero size still divides.
    zx_ = std::max(breite, 1.f) / float(nx_);
    zy_ = std::max(hoehe, 1.f) / float(ny_);
    zellen_.assign(size_t(nx_ * ny_), {});
    marke_.assign(rechtecke_.size(), 0);
    runde_ = 0;
    for (uint32_t i = 0; i < rechtecke_.size(); ++i) {
        const TRechteckF& r = rechtecke_[i];
        const int x1 = Zelle(r.x1, zx_, nx_), x2 = Zelle(r.x2, zx_, nx_);
        const int y1 = Zelle(r.y1, zy_, ny_), y2 = Zelle(r.y2, zy_, ny_);
        // An element spanning more than 256 cells goes to gross_ instead of into each of its
        // cells, and every query then tests it.
        if ((x2 - x1 + 1) * (y2 - y1 + 1) > kGrossAb) {
            gross_.push_back(i);
            continue;
        }
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) zellen_[size_t(y * nx_ + x)].push_back(i);
    }
}

void TElementIndex::Kandidaten(const TRechteckF& r, std::vector<uint32_t>& out) const {
    out.clear();
    if (rechtecke_.empty()) return;
    // marke_ stamps each element with the current round, so an element found in several cells is
    // tested only once. When the counter wraps to 0, all stamps are cleared first.
    if (++runde_ == 0) {
        std::fill(marke_.begin(), marke_.end(), 0);
        runde_ = 1;
    }
    auto nimm = [&](uint32_t i) {
        if (marke_[i] == runde_) return;
        marke_[i] = runde_;
        const TRechteckF& q = rechtecke_[i];
        if (q.x2 >= r.x1 && q.x1 <= r.x2 && q.y2 >= r.y1 && q.y1 <= r.y2) out.push_back(i);
    };
    const int x1 = Zelle(r.x1, zx_, nx_), x2 = Zelle(r.x2, zx_, nx_);
    const int y1 = Zelle(r.y1, zy_, ny_), y2 = Zelle(r.y2, zy_, ny_);
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            for (uint32_t i : zellen_[size_t(y * nx_ + x)]) nimm(i);
    for (uint32_t i : gross_) nimm(i);
    // Sorting returns the candidates in list order, whatever order the cells yielded them in.
    std::sort(out.begin(), out.end());
}

} // namespace torvi
