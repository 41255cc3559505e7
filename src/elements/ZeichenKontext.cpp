// The active drawing context, one per thread, changed only by scopes.
#include "elements/ZeichenKontext.h"

namespace torvi {

namespace {
const TZeichenKontext kOhneKontext{};
thread_local const TZeichenKontext* aktiv = &kOhneKontext;

TZeichenKontext MitAbbildung(const TViewTransform& v) {
    TZeichenKontext k = Kontext();
    k.ViewTransform = v;
    return k;
}
} // namespace

const TZeichenKontext& Kontext() {
    return *aktiv;
}

TKontextScope::TKontextScope(const TZeichenKontext& k) : kontext_(k), vorher_(aktiv) {
    aktiv = &kontext_;
}

TKontextScope::~TKontextScope() {
    aktiv = vorher_;
}

TAbbildungScope::TAbbildungScope(const TViewTransform& v) : TKontextScope(MitAbbildung(v)) {}

} // namespace torvi
