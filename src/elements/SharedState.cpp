// The program-wide element settings, and the read version and component-snap flags, which
// belong to the thread doing the read or the snap.
#include "elements/SharedState.h"

namespace torvi {

namespace {
thread_local int32_t leseVersion = kCurrentVersion;
thread_local bool imBauteilFang = false;
} // namespace

TSharedState& Shared() {
    static TSharedState state;
    return state;
}

int32_t LeseVersion() {
    return leseVersion;
}

TReadVersionScope::TReadVersionScope(int32_t version) : saved_(leseVersion) {
    leseVersion = version;
}

TReadVersionScope::~TReadVersionScope() {
    leseVersion = saved_;
}

bool ImBauteilFang() {
    return imBauteilFang;
}

TBauteilFangScope::TBauteilFangScope() : saved_(imBauteilFang) {
    imBauteilFang = true;
}

TBauteilFangScope::~TBauteilFangScope() {
    imBauteilFang = saved_;
}

} // namespace torvi
