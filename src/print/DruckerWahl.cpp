// The printer the program prints on.
#include "print/DruckerWahl.h"

#include "text/DruckTexte.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace torvi {

namespace {

// The one shared printer, in a function-local static so it is created only when first asked for.
std::unique_ptr<QPrinter>& Halter() {
    static std::unique_ptr<QPrinter> drucker;
    return drucker;
}

// The printer's engine needs the application: it goes with it, not after it.
void Freigeben() {
    Halter().reset();
}

} // namespace

QPrinter& GemeinsamerDrucker() {
    std::unique_ptr<QPrinter>& d = Halter();
    if (!d) {
        // The first call creates the printer: the default printer when one exists, and PDF output
        // only when the system lists no printer at all.
        d = std::make_unique<QPrinter>(QPrinter::HighResolution);
        const QPrinterInfo standard = QPrinterInfo::defaultPrinter();
        if (!standard.isNull())
            d->setPrinterName(standard.printerName());
        else if (QPrinterInfo::availablePrinters().isEmpty())
            d->setOutputFormat(QPrinter::PdfFormat);
        // A new shared printer starts in landscape.
        d->setPageOrientation(QPageLayout::Landscape);
        // Freigeben runs when the application object is destroyed, so the printer is released
        // before the application is gone.
        qAddPostRoutine(Freigeben);
    }
    return *d;
}

bool DruckerIstPdf(const QPrinter& p) {
    return p.outputFormat() == QPrinter::PdfFormat;
}

QString DruckerBeschriftung(const QPrinter& p) {
    return DruckerIstPdf(p) ? Tr3(texte::kDruckPdfDrucker) : p.printerName();
}

} // namespace torvi
