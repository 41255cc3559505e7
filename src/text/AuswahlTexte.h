// Titles and status texts of selecting, moving and transforming, in the three languages.
#pragma once

#include "text/Sprache.h"

namespace torvi::texte {

inline constexpr TText3 kDrehenUm{"Drehen um ... °", "Rotate ... °", "Rotation ... °"};
inline constexpr TText3 kSkalierenUm{"Skalieren um ... %", "Scale ... %", "Echelle ... %"};
inline constexpr TText3 kLinkNichtGefunden{"Link nicht gefunden.", "Link not found.",
                                           "Lien non trouvé."};
inline constexpr TText3 kDrehenStatus{"Drehen:", "Rotate:", "Rotation:"};

} // namespace torvi::texte
