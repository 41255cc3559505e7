// The print preview's arithmetic without widgets: the paper drawn in the preview, the preview
// and print scales, centring, fitting, and the page-selection field.
//
// Device pixels are the printer's; preview pixels are the preview's paper area. Page units are
// 0.1 mm. A scale is in pixels per page unit.
#pragma once

#include "editor/DruckEinstellungen.h"
#include "geom/Geometry.h"

#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace torvi {

// What the printer reports: resolutions in dots per inch, the paper and its printable area in
// device pixels, and where the printable area starts on the paper.
struct TDruckerMasse {
    double DpiX = 600;
    double DpiY = 600;
    int PapierBreite = 0;
    int PapierHoehe = 0;
    int DruckBreite = 0;
    int DruckHoehe = 0;
    int OffsetLinks = 1;
    int OffsetOben = 1;
    bool Hochformat = true;

    // Offsets of 0 count as 1 so that the preview always shows the printable area's frame.
    static TDruckerMasse Gemessen(double dpiX, double dpiY, QSize papier, QRect druckbereich,
                                  bool hochformat);
    // Printable width over height in real length.
    double Seitenverhaeltnis() const;
    double DruckBreiteMM() const { return DruckBreite / DpiX * 25.4; }
    double DruckHoeheMM() const { return DruckHoehe / DpiY * 25.4; }
};

// The paper shape, its shadow and the printable area in preview pixels.
struct TPapierLayout {
    QRect Papier;
    QRect Schatten;
    QRect Druckbereich;
};

// The paper as large as the area allows less 15 pixels each side, with the printable area's
// proportions, centred; the printable area inset by the printer's margins (at least a pixel).
TPapierLayout PapierLayout(const TDruckerMasse& m, QSize flaeche);

// Preview pixels per page unit, x and y; scaled by the percentage with free scaling.
QPointF VorschauSkala(const TPapierLayout& l, const TDruckerMasse& m, const TDruckEinstellungen& e);
// Device pixels per page unit: true size, or scaled by the percentage with free scaling.
QPointF DruckSkala(const TDruckerMasse& m, const TDruckEinstellungen& e);
// The pixel offset that puts the page point (VersatzX, VersatzY) at the printable corner.
QPointF PixelVersatz(const TDruckEinstellungen& e, QPointF skala);

// Centres the content on the paper (not on the printable area). Nothing without content or
// with a scale of 0.
void Zentrieren(TDruckEinstellungen& e, const TRechteckF& inhalt, const TPapierLayout& l,
                QPointF skala);
// Switches to free scale at 98 % of the largest scale that fits the content in the printable
// area (10 to 400 %) and centres it in the printable area. Nothing without content.
void Anpassen(TDruckEinstellungen& e, const TRechteckF& inhalt, const TDruckerMasse& m,
              const TPapierLayout& l);
// A drag by (dx, dy) preview pixels moves the page point under the corner the other way.
void Verschieben(TDruckEinstellungen& e, QPointF skala, QPointF pixel);

// Page i (from 1) is chosen when "," + text + "," holds "," + i + ",": blanks count.
bool SeiteInAuswahl(const QString& text, int seite);
// The chosen pages (from 0) of a document of n pages.
std::vector<int> AuswahlSeiten(const QString& text, int n);
// Pages (from 0) written as the field shows them: ascending numbers from 1, joined by ",".
QString AuswahlText(std::vector<int> seiten);

} // namespace torvi
