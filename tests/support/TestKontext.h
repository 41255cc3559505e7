// A drawing context the element tests set as they need (mapping, output flags, Shift), made
// the active one at its first use and for the rest of the test program.
#pragma once

#include "elements/ZeichenKontext.h"

namespace torvi {

inline TZeichenKontext& TestKontext() {
    static TKontextScope scope{TZeichenKontext{}};
    return scope.Werte();
}

} // namespace torvi
