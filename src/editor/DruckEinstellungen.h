// How a page lies on the printer's paper: kept by each page while the document is open and
// never written to the file.
#pragma once

namespace torvi {

struct TDruckEinstellungen {
    static constexpr int kMinProzent = 10;
    static constexpr int kMaxProzent = 400;
    // The page point shown at the top-left corner of the printable area, in page units.
    double VersatzX = 0;
    double VersatzY = 0;
    // The print scale in percent, used only with free scaling (else 1:1).
    int Prozent = 100;
    // The paper orientation this page prints on; apart from the page set-up's own flag.
    bool Hochformat = false;
    bool Frei = true;

    bool operator==(const TDruckEinstellungen&) const = default;
};

} // namespace torvi
