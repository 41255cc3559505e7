// TListenSteuerung: what the document gives out: the component, contact and link lists,
// renumbering and search with their windows, the picture export of the active page, and
// printing through the preview.
#pragma once

#include "app/steuerung/Rahmen.h"

#include <QObject>

namespace torvi {

class TDruckVorschau;
class TEditorView;
class TListenBefehle;

class TListenSteuerung : public QObject {
public:
    TListenSteuerung(const TSteuerungsKontext& k, TEditorView& ansicht);
    ~TListenSteuerung() override;

    TListenBefehle& Listen() { return *listen_; }
    // "&Exportieren...": the active page as BMP, GIF, JPEG, EMF and the other formats.
    void BildExport();
    // "&Drucken...": the print preview of the document's pages.
    void Drucken();
    // The folder of the last export, offered first by the next one.
    const QString& ExportOrdner() const { return exportOrdner_; }
    void SetzeExportOrdner(const QString& ordner) { exportOrdner_ = ordner; }
    // The export command's enabling.
    void Aktualisieren();

private:
    QString ExportStartOrdner() const;

    TSteuerungsKontext k_;
    TEditorView& ansicht_;
    TListenBefehle* listen_ = nullptr;   // the window's child; goes with this controller
    TDruckVorschau* vorschau_ = nullptr; // the window's child, made once and reused
    QString exportOrdner_;
};

} // namespace torvi
