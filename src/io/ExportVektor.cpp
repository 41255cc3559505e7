// PDF through QPdfWriter and SVG through QSvgGenerator, both drawn as printed.
#include "io/ExportVektor.h"

#include "io/Export.h"
#include "surface/PainterSurface.h"
#include "text/DokumentTexte.h"

#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace torvi {
namespace {

// Fine enough that pen widths and outlines keep their shape; PDF coordinates are exact anyway.
constexpr int kPdfDpi = 1200;
// One SVG user unit per page unit.
constexpr int kSvgDpi = 254;

QPageSize SeitenGroesse(const TEditor& seite) {
    return QPageSize(QSizeF(seite.BreiteMM, seite.HoeheMM), QPageSize::Millimeter, seite.BlattName,
                     QPageSize::ExactMatch);
}

void SeiteZeichnen(TEditor& seite, QPainter& painter, double dpi) {
    TPainterSurface surface(painter);
    const double skala = dpi / 254;
    DruckZeichnen(seite, surface, {0, 0}, {0, 0}, skala, skala);
}

QString NichtGeschrieben(const QString& datei) {
    return Tr3(texte::kDateiNichtGeschrieben).arg(QDir::toNativeSeparators(datei));
}

} // namespace

bool PdfExportieren(TDokument& d, const std::vector<int>& seiten, const QString& datei,
                    QString& fehler) {
    QSaveFile f(datei);
    if (seiten.empty() || !f.open(QIODevice::WriteOnly)) {
        fehler = NichtGeschrieben(datei);
        return false;
    }
    {
        QPdfWriter pdf(&f);
        pdf.setResolution(kPdfDpi);
        pdf.setCreator(QStringLiteral("Torvi"));
        pdf.setTitle(QFileInfo(d.DokumentName).completeBaseName());
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setPageSize(SeitenGroesse(*d.Seiten[size_t(seiten.front())]));
        QPainter painter;
        if (!painter.begin(&pdf)) {
            f.cancelWriting();
            fehler = NichtGeschrieben(datei);
            return false;
        }
        for (size_t i = 0; i < seiten.size(); ++i) {
            TEditor& seite = *d.Seiten[size_t(seiten[i])];
            if (i > 0) {
                pdf.setPageSize(SeitenGroesse(seite));
                pdf.newPage();
            }
            SeiteZeichnen(seite, painter, kPdfDpi);
        }
        painter.end();
    }
    if (!f.commit()) {
        fehler = NichtGeschrieben(datei);
        return false;
    }
    return true;
}

bool SvgExportieren(TEditor& seite, const QString& datei, QString& fehler) {
    QSaveFile f(datei);
    if (!f.open(QIODevice::WriteOnly)) {
        fehler = NichtGeschrieben(datei);
        return false;
    }
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&f);
        svg.setResolution(kSvgDpi);
        const QSize groesse(10 * seite.BreiteMM, 10 * seite.HoeheMM);
        svg.setSize(groesse);
        svg.setViewBox(QRect(QPoint(0, 0), groesse));
        svg.setTitle(seite.BlattName);
        QPainter painter;
        if (!painter.begin(&svg)) {
            f.cancelWriting();
            fehler = NichtGeschrieben(datei);
            return false;
        }
        painter.fillRect(QRect(QPoint(0, 0), groesse), Qt::white);
        SeiteZeichnen(seite, painter, kSvgDpi);
        painter.end();
    }
    if (!f.commit()) {
        fehler = NichtGeschrieben(datei);
        return false;
    }
    return true;
}

} // namespace torvi
