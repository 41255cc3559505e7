// PDF through QPdfWriter and SVG through QSvgGenerator, both drawn as printed.
#include "io/ExportVektor.h"

#include "io/Export.h"
#include "io/PdfGliederung.h"
#include "lists/core/Verbindungslisten.h"
#include "surface/PainterSurface.h"
#include "text/DokumentTexte.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace torvi {
namespace {

// Fine enough that pen widths and outlines keep their shape; PDF coordinates are exact anyway.
constexpr int kPdfDpi = 1200;
// PDF points per page unit (0.1 mm).
constexpr double kPunkteJeEinheit = 72.0 / 254.0;
// One SVG user unit per page unit.
constexpr int kSvgDpi = 254;

QPageSize SeitenGroesse(const TEditor& seite) {
    return QPageSize(QSizeF(seite.BreiteMM, seite.HoeheMM), QPageSize::Millimeter, seite.BlattName,
                     QPageSize::ExactMatch);
}

// PDF hatch lines as far apart as a screen of this many dots per inch shows them. (The SVG
// generator clips nothing, so there hatches stay Qt's patterns, which viewers show as a tint.)
constexpr double kMusterDpi = 96;

void SeiteZeichnen(TEditor& seite, QPainter& painter, double dpi, double musterSkala = 1,
                   bool echteSchrift = false) {
    TPainterSurface surface(painter);
    surface.SetzeMusterSkala(musterSkala);
    surface.SetzeEchteSchrift(echteSchrift);
    const double skala = dpi / 254;
    DruckZeichnen(seite, surface, {0, 0}, {0, 0}, skala, skala);
}

QString NichtGeschrieben(const QString& datei) {
    return Tr3(texte::kDateiNichtGeschrieben).arg(QDir::toNativeSeparators(datei));
}

QRectF InPunkten(const TRechteckF& r) {
    return QRectF(QPointF(r.x1, r.y1) * kPunkteJeEinheit, QPointF(r.x2, r.y2) * kPunkteJeEinheit);
}

// An outline entry for every exported page, and every link text whose target lies on another
// exported page as a link to the target's place.
TPdfGliederung Gliederung(const TDokument& d, const std::vector<int>& seiten) {
    TPdfGliederung g;
    std::vector<int> pdfSeite(d.Seiten.size(), -1);
    for (size_t i = 0; i < seiten.size(); ++i) {
        pdfSeite[size_t(seiten[i])] = int(i);
        const QString name = Tabbeschriftung(d, seiten[i]);
        g.seitenNamen << (name.isEmpty() ? QString::number(seiten[i] + 1) : name);
    }
    for (const TLink& l : Links(d)) {
        if (!l.ziel || l.zielSeite == l.seite) continue;
        const int von = pdfSeite[size_t(l.seite)], nach = pdfSeite[size_t(l.zielSeite)];
        if (von < 0 || nach < 0) continue;
        g.verweise.push_back(
            {von, InPunkten(l.text->GetBounds()), nach, InPunkten(l.ziel->GetBounds()).topLeft()});
    }
    return g;
}

// Every page drawn into PDF bytes; empty when the writer cannot start.
QByteArray PdfSeiten(TDokument& d, const std::vector<int>& seiten) {
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    pdf.setResolution(kPdfDpi);
    pdf.setCreator(QStringLiteral("Torvi"));
    pdf.setTitle(QFileInfo(d.DokumentName).completeBaseName());
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setPageSize(SeitenGroesse(*d.Seiten[size_t(seiten.front())]));
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    for (size_t i = 0; i < seiten.size(); ++i) {
        TEditor& seite = *d.Seiten[size_t(seiten[i])];
        if (i > 0) {
            pdf.setPageSize(SeitenGroesse(seite));
            pdf.newPage();
        }
        SeiteZeichnen(seite, painter, kPdfDpi, kPdfDpi / kMusterDpi, true);
    }
    painter.end();
    return bytes;
}

} // namespace

bool PdfExportieren(TDokument& d, const std::vector<int>& seiten, const QString& datei,
                    QString& fehler) {
    const QByteArray pdf = seiten.empty() ? QByteArray() : PdfSeiten(d, seiten);
    const QByteArray gegliedert = pdf.isEmpty() ? pdf : PdfGliedern(pdf, Gliederung(d, seiten));
    if (gegliedert.isEmpty() || !DateiAtomarSchreiben(datei, gegliedert)) {
        fehler = NichtGeschrieben(datei);
        return false;
    }
    return true;
}

bool SvgExportieren(TEditor& seite, const QString& datei, QString& fehler) {
    // The generator does not report failed writes: the picture is made in memory and written
    // like every other export, so that a full disk fails and keeps the old file.
    QByteArray bytes;
    {
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&puffer);
        svg.setResolution(kSvgDpi);
        const QSize groesse(10 * seite.BreiteMM, 10 * seite.HoeheMM);
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(seite.BlattName);
        QPainter painter;
        if (!painter.begin(&svg)) {
            fehler = NichtGeschrieben(datei);
            return false;
        }
        painter.fillRect(QRect(QPoint(0, 0), groesse), Qt::white);
        SeiteZeichnen(seite, painter, kSvgDpi);
        painter.end();
    }
    if (bytes.isEmpty() || !DateiAtomarSchreiben(datei, bytes)) {
        fehler = NichtGeschrieben(datei);
        return false;
    }
    return true;
}

TExportFehler DokumentExportieren(TDokument& d, int seite, const TExportAuftrag& a,
                                  QString& fehler) {
    if (seite < 0 || seite >= int(d.Seiten.size())) {
        fehler = NichtGeschrieben(a.Datei);
        return TExportFehler::Bild;
    }
    TEditor& blatt = *d.Seiten[size_t(seite)];
    switch (a.Format) {
    case TExportFormat::Pdf: {
        std::vector<int> seiten;
        for (int i = 0; i < int(d.Seiten.size()); ++i)
            if (a.AlleBlaetter || i == seite) seiten.push_back(i);
        return PdfExportieren(d, seiten, a.Datei, fehler) ? TExportFehler::Keiner
                                                          : TExportFehler::Schreiben;
    }
    case TExportFormat::Svg:
        return SvgExportieren(blatt, a.Datei, fehler) ? TExportFehler::Keiner
                                                      : TExportFehler::Schreiben;
    default:
        return BildExportieren(blatt, a, fehler);
    }
}

} // namespace torvi
