// Renumbering in one pass over the components sorted by the area they are numbered in, instead
// of testing every component against every area.
#include "editor/Numerierung.h"

#include "elements/Bauteil.h"
#include "elements/Durchlauf.h"
#include "elements/Gruppe.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <optional>

namespace torvi {
namespace {

// The first of the areas [i*a, (i+1)*a], i = 0..n, holding v (borders included); none when v
// lies outside all of them.
std::optional<int64_t> ErstesFeld(double v, int64_t a, int64_t n) {
    if (!(v >= 0) || v > double((n + 1) * a)) return std::nullopt;
    const auto i0 = int64_t(std::floor(v / double(a)));
    for (int64_t i = std::max<int64_t>(i0 - 1, 0); i <= std::min(i0 + 1, n); ++i)
        if (double(i * a) <= v && v <= double((i + 1) * a)) return i;
    return std::nullopt;
}

struct TPlatz {
    int64_t feld; // visiting order of the area
    size_t index; // element order among the page's components
    TBauteil* bauteil;
};

// Where each numbered component is visited; components off the page are left out.
std::vector<TPlatz> Plaetze(const TEditor& seite, const std::vector<TBauteil*>& bauteile,
                            int64_t& aeussere, int64_t& innere) {
    const int64_t a = seite.NumRaster > 0 ? seite.NumRaster : 100;
    const int64_t w = int64_t(seite.BreiteMM) * 10, h = int64_t(seite.HoeheMM) * 10;
    const int64_t nI = RoundEven(double(w) / double(a)), nJ = RoundEven(double(h) / double(a));
    const uint8_t modus = seite.NumOrdnung;
    aeussere = modus == 0 ? 1 : modus == 1 ? nI + 1 : nJ + 1;
    innere = modus == 0 ? 1 : modus == 1 ? nJ + 1 : nI + 1;
    std::vector<TPlatz> plaetze;
    for (size_t k = 0; k < bauteile.size(); ++k) {
        TBauteil* b = bauteile[k];
        if (!b->AutoNum) continue;
        const TRechteckF r = b->GetBounds();
        const double x = (double(r.x1) + double(r.x2)) / 2, y = (double(r.y1) + double(r.y2)) / 2;
        if (modus != 1 && modus != 2) {
            if (x >= 0 && x <= double(w) && y >= 0 && y <= double(h)) plaetze.push_back({0, k, b});
            continue;
        }
        const auto i = ErstesFeld(x, a, nI), j = ErstesFeld(y, a, nJ);
        if (!i || !j) continue;
        const int64_t feld = modus == 1 ? *i * (nJ + 1) + *j : *j * (nI + 1) + *i;
        plaetze.push_back({feld, k, b});
    }
    std::sort(plaetze.begin(), plaetze.end(), [](const TPlatz& p, const TPlatz& q) {
        return p.feld != q.feld ? p.feld < q.feld : p.index < q.index;
    });
    return plaetze;
}

void Nummeriere(TBauteil& b, TAutoNumListe& zaehler, const QSet<QString>& manuell) {
    int32_t n = zaehler.Naechste(b.Bezeichner);
    for (;;) {
        b.SetNummer(n);
        const bool belegt = b.BezeichnerText && manuell.contains(b.BezeichnerText->Text);
        if (n == INT32_MAX) break;
        ++n;
        if (!belegt) break;
    }
    zaehler.Setze(b.Bezeichner, n);
}

} // namespace

int32_t TAutoNumListe::Naechste(const QString& praefix) const {
    const auto it = index_.constFind(praefix);
    return it == index_.constEnd() ? 1 : eintraege_[*it].Naechste;
}

void TAutoNumListe::Setze(const QString& praefix, int32_t naechste) {
    const auto it = index_.constFind(praefix);
    if (it != index_.constEnd()) {
        eintraege_[*it].Naechste = naechste;
        return;
    }
    index_.insert(praefix, eintraege_.size());
    eintraege_.push_back({praefix, naechste});
}

int32_t HoechsteNummer(const TEditor& seite, const QString& praefix) {
    int32_t hoechste = 0;
    // The largest number is never taken: the next one after it would not fit.
    auto kandidat = [&](int32_t n) {
        if (n > hoechste && n < INT32_MAX) hoechste = n;
    };
    FuerAlleBauteile(seite.Elemente, [&](const TBauteil& b) {
        if (b.AutoNum) {
            if (b.Bezeichner == praefix) kandidat(b.Nummer);
            return;
        }
        qsizetype n = b.Bezeichner.size();
        while (n > 0 && b.Bezeichner[n - 1].isDigit() && b.Bezeichner[n - 1].unicode() < 128) --n;
        if (b.Bezeichner.left(n) != praefix || n == b.Bezeichner.size()) return;
        bool ok = false;
        const int32_t nummer = b.Bezeichner.mid(n).toInt(&ok);
        // A run of digits beyond the int range is no number a renumbering could give.
        if (ok && nummer > 0) kandidat(nummer);
    });
    return hoechste;
}

void UndoSchnappschuss(TEditor& seite) {
    // The page's own undo step, so that every step has the same layout (magnet lines too).
    seite.UndoMerken();
}

void Neunumerieren(TEditor& seite, TAutoNumListe& zaehler,
                   const std::function<void(int)>& fortschritt) {
    UndoSchnappschuss(seite);
    std::vector<TBauteil*> bauteile;
    FuerAlleBauteile(seite.Elemente, [&](TBauteil& b) { bauteile.push_back(&b); });
    QSet<QString> manuell;
    for (const TBauteil* b : bauteile)
        if (!b->AutoNum) manuell.insert(b->Bezeichner);
    int64_t aeussere = 1, innere = 1;
    const std::vector<TPlatz> plaetze = Plaetze(seite, bauteile, aeussere, innere);
    size_t k = 0;
    for (int64_t o = 0; o < aeussere; ++o) {
        const int64_t ende = (o + 1) * innere;
        for (; k < plaetze.size() && plaetze[k].feld < ende; ++k)
            Nummeriere(*plaetze[k].bauteil, zaehler, manuell);
        if (fortschritt) fortschritt(int((o + 1) * 100 / aeussere));
    }
}

} // namespace torvi
