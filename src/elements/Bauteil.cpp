// TBauteil: drawing, hits and transforms of a component through its symbol and texts, its
// record, and the origin of a selection holding a component.
#include "elements/Bauteil.h"

#include <algorithm>

namespace torvi {
namespace {

// A component is made of a symbol group, an identifier text and a value text, owned as parts that
// Parts lists in a fixed order. Drawing, hit regions and bounds include a text only when its
// visibility flag is set, while HitTest asks all three parts. Transforms go through
// TransformKeepingOrigin, which measures the origin again against the symbol's reference point
// once the parts have moved. Save and Load handle the parts and fields in one fixed sequence, and
// Load converts the offsets of older data. GroupOrigin derives a group's origin from its first
// component.
TPunkt Minus(TPunkt a, TPunkt b) {
    return {a.x - b.x, a.y - b.y};
}

TPunkt Plus(TPunkt a, TPunkt b) {
    return {a.x + b.x, a.y + b.y};
}

// Rounds each coordinate with RoundEven. Only the conversion of older data in Load uses it.
TPunkt Rounded(TPunkt p) {
    return {float(RoundEven(p.x)), float(RoundEven(p.y))};
}

// Only b is normalised; a must already be. For a=(0,0,10,10) and b=(15,5,12,20), n is (12,5,15,20)
// and the union is (0,0,15,20).
TRechteckI UniteScreen(const TRechteckI& a, const TRechteckI& b) {
    const TRechteckI n = NormRect(b);
    return {std::min(a.x1, n.x1), std::min(a.y1, n.y1), std::max(a.x2, n.x2), std::max(a.y2, n.y2)};
}

} // namespace

TBauteil::TBauteil()
    : TElement(ElementKind::Bauteil), Symbol(std::make_unique<TGruppe>()),
      BezeichnerText(std::make_unique<TText>()), WertText(std::make_unique<TText>()) {
    // Both texts start empty; the identifier's shown text is set directly, since the
    // identifier keeps a shown text once it has one.
    for (TText* t : {BezeichnerText.get(), WertText.get()}) {
        t->Text.clear();
        t->Anzeigetext.clear();
        t->PlaceAt({0, 0});
        t->UmrisseVeraltet = true;
    }
    BezeichnerText->Bauteiltext = true;
    // Runs the numbering once, so that with AutoNum the identifier text matches Nummer.
    SetNummer(0);
}

std::array<TElement*, 3> TBauteil::Parts() const {
    return {Symbol.get(), BezeichnerText.get(), WertText.get()};
}

void TBauteil::SetNummer(int32_t n) {
    Nummer = n;
    // Without AutoNum only Nummer changes; the identifier text is left as it is.
    if (!AutoNum) return;
    TText& t = *BezeichnerText;
    // Bezeichner "R" with n=12 gives "R12". The font, alignment and height stay as they were.
    t.SetTextAndFont(Bezeichner + QString::number(n), t.Schrift, t.Rechtsbuendig, t.Schrift.Height);
}

TPunkt TBauteil::Ursprung() const {
    // The origin is stored relative to the symbol's reference point, so moving the parts moves the
    // origin with them.
    return Plus(GetRefPoint(), UrsprungOffset);
}

void TBauteil::Connect(const TElementHooks& hooks) {
    TElement::Connect(hooks);
    // The hooks reach each part as well as the component.
    for (TElement* part : Parts()) part->Connect(hooks);
}

bool TBauteil::HitTest(TSurface& s, int x, int y) {
    // Hidden texts still count: a click on a hidden identifier picks the component.
    for (TElement* part : Parts())
        if (part->HitTest(s, x, y)) return true;
    return false;
}

TRegion TBauteil::HitRegion(TSurface& s, bool wide) {
    // Unlike HitTest, only the texts that are shown add to the region.
    TRegion r = Symbol->HitRegion(s, wide);
    if (BezSichtbar) r.Unite(BezeichnerText->HitRegion(s, wide));
    if (WertSichtbar) r.Unite(WertText->HitRegion(s, wide));
    return r;
}

void TBauteil::Draw(TSurface& s) {
    // An invisible component draws nothing. Otherwise the symbol is always drawn and the texts
    // only when shown.
    if (!Visible) return;
    Symbol->Draw(s);
    if (BezSichtbar) BezeichnerText->Draw(s);
    if (WertSichtbar) WertText->Draw(s);
}

void TBauteil::MoveBy(TPunkt d) {
    // UrsprungOffset stays unchanged, because it is relative to the moved symbol.
    for (TElement* part : Parts()) part->MoveBy(d);
}

TRechteckF TBauteil::GetBounds() const {
    // any records whether r holds a rectangle yet, so an empty symbol does not pull the bounds
    // towards the default rectangle. With nothing shown, the default TRechteckF is returned.
    bool any = !Symbol->IsEmpty();
    TRechteckF r = any ? NormRectF(Symbol->GetBounds()) : TRechteckF{};
    const std::array<std::pair<bool, const TText*>, 2> texts = {
        std::pair{BezSichtbar, BezeichnerText.get()}, std::pair{WertSichtbar, WertText.get()}};
    for (const auto& [shown, text] : texts) {
        if (!shown) continue;
        const TRechteckF b = NormRectF(text->GetBounds());
        r = any ? UniteRects(r, b) : b;
        any = true;
    }
    return r;
}

TRechteckI TBauteil::GetScreenRect(const TSurface& s) const {
    bool any = !Symbol->IsEmpty();
    // Built the same way as GetBounds, but in screen pixels.
    TRechteckI r = any ? NormRect(Symbol->GetScreenRect(s)) : TRechteckI{};
    const std::array<std::pair<bool, const TText*>, 2> texts = {
        std::pair{BezSichtbar, BezeichnerText.get()}, std::pair{WertSichtbar, WertText.get()}};
    for (const auto& [shown, text] : texts) {
        if (!shown) continue;
        const TRechteckI b = NormRect(text->GetScreenRect(s));
        r = any ? UniteScreen(r, b) : b;
        any = true;
    }
    return r;
}

void TBauteil::TransformKeepingOrigin(const std::function<void(TElement&)>& apply,
                                      const std::function<TPunkt(TPunkt)>& pointMap) {
    // The origin is taken before the parts change. Afterwards the offset is measured again: for
    // origin (10,0), a mirror about x=0 maps it to (-10,0), and with the new reference at (-4,0)
    // the offset becomes (-6,0).
    const TPunkt origin = Ursprung();
    for (TElement* part : Parts()) apply(*part);
    UrsprungOffset = Minus(pointMap(origin), GetRefPoint());
}

void TBauteil::ScaleAbout(TPunkt c, double fx, double fy) {
    TransformKeepingOrigin([&](TElement& e) { e.ScaleAbout(c, fx, fy); },
                           [&](TPunkt p) { return ScalePoint(p, c, fx, fy); });
}

void TBauteil::ShearAbout(TPunkt c, double sx, double sy) {
    TransformKeepingOrigin([&](TElement& e) { e.ShearAbout(c, sx, sy); },
                           [&](TPunkt p) { return ShearPoint(p, c, sx, sy); });
}

// The angle is in radians, as for every element; RotatePoint takes degrees.
void TBauteil::RotateAbout(TPunkt c, double angle) {
    TransformKeepingOrigin([&](TElement& e) { e.RotateAbout(c, angle); },
                           [&](TPunkt p) { return RotatePoint(p, c, angle * 180 / kPi); });
}

void TBauteil::MirrorH(TPunkt axis) {
    TransformKeepingOrigin([&](TElement& e) { e.MirrorH(axis); },
                           [&](TPunkt p) { return MirrorX(p, axis.x); });
}

void TBauteil::MirrorV(TPunkt axis) {
    TransformKeepingOrigin([&](TElement& e) { e.MirrorV(axis); },
                           [&](TPunkt p) { return MirrorY(p, axis.y); });
}

void TBauteil::SetSelected(bool on) {
    Selected = on;
    for (TElement* part : Parts()) part->SetSelected(on);
}

void TBauteil::SetFormLayer(bool on) {
    FormLayer = on;
    for (TElement* part : Parts()) part->SetFormLayer(on);
}

void TBauteil::SetColor(TFarbe c) {
    for (TElement* part : Parts()) part->SetColor(c);
}

TPunkt TBauteil::GetRefPoint() const {
    return Symbol->GetRefPoint();
}

bool TBauteil::SnapToPoint(TPunkt& p) {
    // Lines inside a component snap only at their ends.
    TBauteilFangScope scope;
    return Symbol->SnapToPoint(p);
}

void TBauteil::AddConnectionPoints(std::vector<TPunkt*>& points) {
    // first marks where this component's points begin, so only those are filtered and earlier
    // entries stay untouched.
    const size_t first = points.size();
    Symbol->AddConnectionPoints(points);
    // Points the component itself would not snap to (inner line points) are not offered.
    const auto kept = std::remove_if(points.begin() + std::ptrdiff_t(first), points.end(),
                                     [this](const TPunkt* p) {
                                         // A copy is probed because SnapToPoint may move the point
                                         // it is given.
                                         TPunkt probe = *p;
                                         return !SnapToPoint(probe);
                                     });
    points.erase(kept, points.end());
}

void TBauteil::Save(TByteWriter& w) const {
    // This order must match Load field by field.
    Symbol->Save(w);
    BezeichnerText->Save(w);
    WertText->Save(w);
    w.Bool(AutoNum);
    w.Bool(Nachfragen);
    w.Bool(WertSichtbar);
    w.Bool(BezSichtbar);
    w.LongString(Beschreibung, kMaxBauteilString);
    w.LongString(Bezeichner, kMaxBauteilString);
    w.Int32(Nummer);
    w.Punkt(UrsprungOffset);
    w.Int32(Raster);
    w.Bool(InStueckliste);
    w.LongString(SLText, kMaxBauteilString);
}

void TBauteil::Load(TByteReader& r) {
    // The version comes from LeseVersion, not from the stream.
    const int32_t version = LeseVersion();
    Symbol->Load(r);
    BezeichnerText->Load(r);
    WertText->Load(r);
    AutoNum = r.Bool();
    Nachfragen = r.Bool();
    WertSichtbar = r.Bool();
    BezSichtbar = r.Bool();
    Beschreibung = r.LongString(kMaxBauteilString);
    Bezeichner = r.LongString(kMaxBauteilString);
    Nummer = r.Int32();
    UrsprungOffset = r.Punkt();
    Raster = r.Int32();
    InStueckliste = r.Bool();
    // Data before version 50 carries no SLText.
    SLText = version >= 50 ? r.LongString(kMaxBauteilString) : QString();
    if (version <= 59) {
        // Older data measured the offset from the reference of all members, contacts included.
        const TPunkt shift = Rounded(Minus(GetRefPoint(), GroupRef(*Symbol, true)));
        UrsprungOffset = Minus(Rounded(UrsprungOffset), shift);
    }
    // With AutoNum, this derives the identifier text again from the loaded number.
    SetNummer(Nummer);
    // The form-layer flag loaded with the identifier is passed on to the component and all its
    // parts.
    SetFormLayer(BezeichnerText->FormLayer);
}

TPunkt GroupOrigin(const TGruppe& group) {
    // Only the first component member counts; a group without one yields (0,0).
    for (const auto& m : group.Mitglieder) {
        if (m->Kind != ElementKind::Bauteil) continue;
        const auto& b = static_cast<const TBauteil&>(*m);
        // The group's reference measured from the component's origin: GroupRef (20,20), reference
        // (5,5) and offset (1,2) give origin (6,7) and a result of (14,13).
        return Minus(Minus(GroupRef(group), b.GetRefPoint()), b.UrsprungOffset);
    }
    return {0, 0};
}

} // namespace torvi
