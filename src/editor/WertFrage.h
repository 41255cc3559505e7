// The question for one number within a range (rotation angle, scale percentage): the main
// window answers with the value dialog, tests with scripted values. No answer means cancel.
#pragma once

#include <QString>
#include <functional>
#include <optional>

namespace torvi {

struct TWertFrage {
    QString Titel;
    double Min = 0;
    double Max = 0;
    double Vorgabe = 0;
};

using TWertEingabe = std::function<std::optional<double>(const TWertFrage&)>;

} // namespace torvi
