// A print job on a QPrinter: measuring the printer, the job's title, the orientation question,
// and pages printed in one job, each on a sheet of its own orientation at its own placement.
#pragma once

#include "print/DruckLayout.h"

#include <QString>
#include <vector>

class QPainter;
class QPrinter;

namespace torvi {

class TEditor;

// Resolution, paper and printable area of the printer as it is set up now.
TDruckerMasse DruckerMessen(const QPrinter& p);
void SetzeHochformat(QPrinter& p, bool hochformat);
bool IstHochformat(const QPrinter& p);

// "Torvi 6.0 - [" + file name + "]".
QString JobTitel(const QString& dokumentName);

// Draws the page as printed (no selection, handles or figures) on an active printer painter
// whose origin is the printable area's corner, at the page's own scale and offset.
void SeiteAufDrucker(TEditor& seite, QPainter& painter, const TDruckerMasse& m);

// One job with a sheet per page, in the given order; before each sheet the printer turns to the
// page's own orientation. False when the printer cannot start the job.
bool SeitenDrucken(QPrinter& p, const std::vector<TEditor*>& seiten, const QString& titel);

} // namespace torvi
