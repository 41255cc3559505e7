// The printer the program prints on: the system's default printer, or Qt's PDF printer when
// the system knows none. The preview, its set-up and the component list share it, so a printer
// chosen once serves every later print.
#pragma once

#include <QString>

class QPrinter;

namespace torvi {

// Created on first use; lives until the application ends.
QPrinter& GemeinsamerDrucker();
// No printer is installed: jobs go to a PDF file the user names.
bool DruckerIstPdf(const QPrinter& p);
// The printer's name, or what the PDF printer is, for captions.
QString DruckerBeschriftung(const QPrinter& p);

} // namespace torvi
