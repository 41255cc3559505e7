// A print job on a QPrinter.
#include "print/DruckAuftrag.h"

#include "editor/Editor.h"
#include "io/Export.h"
#include "surface/PainterSurface.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace torvi {

namespace {

// Hatch lines as far apart on paper as a screen of this many dots per inch shows them.
constexpr double kMusterDpi = 96;

} // namespace

TDruckerMasse DruckerMessen(const QPrinter& p) {
    const QRect papier = p.paperRect(QPrinter::DevicePixel).toAlignedRect();
    const QRect druck = p.pageRect(QPrinter::DevicePixel).toAlignedRect();
    return TDruckerMasse::Gemessen(p.logicalDpiX(), p.logicalDpiY(), papier.size(),
                                   druck.translated(-papier.topLeft()), IstHochformat(p));
}

void SetzeHochformat(QPrinter& p, bool hochformat) {
    p.setPageOrientation(hochformat ? QPageLayout::Portrait : QPageLayout::Landscape);
}

bool IstHochformat(const QPrinter& p) {
    return p.pageLayout().orientation() == QPageLayout::Portrait;
}

QString JobTitel(const QString& dokumentName) {
    return QStringLiteral("Torvi 6.0 - [") + dokumentName + u']';
}

void SeiteAufDrucker(TEditor& seite, QPainter& painter, const TDruckerMasse& m) {
    TPainterSurface surface(painter);
    surface.SetzeMusterSkala(m.DpiX / kMusterDpi);
    // Texts go to the printer as text with their font: small spool files, sharp at any dpi.
    surface.SetzeEchteSchrift(true);
    const QPointF skala = DruckSkala(m, seite.Druck);
    DruckZeichnen(seite, surface, {0, 0}, PixelVersatz(seite.Druck, skala), skala.x(), skala.y());
}

bool SeitenDrucken(QPrinter& p, const std::vector<TEditor*>& seiten, const QString& titel) {
    if (seiten.empty()) return true;
    p.setDocName(titel);
    SetzeHochformat(p, seiten.front()->Druck.Hochformat);
    QPainter painter;
    if (!painter.begin(&p)) return false;
    for (size_t i = 0; i < seiten.size(); ++i) {
        TEditor& seite = *seiten[i];
        if (i > 0) {
            // A new layout takes effect with the next sheet.
            SetzeHochformat(p, seite.Druck.Hochformat);
            if (!p.newPage()) return false;
        }
        painter.save();
        SeiteAufDrucker(seite, painter, DruckerMessen(p));
        painter.restore();
    }
    return painter.end();
}

} // namespace torvi
