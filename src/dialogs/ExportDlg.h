// TExportDlg: the export's choices (format, colour, resolution, the elements or the whole page,
// one page or all pages of a PDF) with the resulting picture size and memory need, and the
// question before a large bitmap.
#pragma once

#include "editor/Rueckfragen.h"
#include "io/Export.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QSlider;

namespace torvi {

class TExportDlg : public QDialog {
public:
    // Memory need in kB above which OK asks before a BMP is made.
    static constexpr int64_t kGrosseBitmapKB = 25000;

    // Questions go to `rueckfragen`.
    explicit TExportDlg(TRueckfragen& rueckfragen, QWidget* parent = nullptr);

    // The drawing's size with its border, in millimetres, and the whole page's (0: as the
    // drawing), set before the dialog opens.
    void SetzeGroesse(double breiteMM, double hoeheMM, double blattBreiteMM = 0,
                      double blattHoeheMM = 0);

    TExportFormat Format() const;
    bool SchwarzWeiss() const;
    bool GanzesBlatt() const;
    int Dpi() const;
    int PixelBreite() const { return pixelB_; }
    int PixelHoehe() const { return pixelH_; }
    int64_t SpeicherKB() const { return speicherKB_; }
    // Format, dpi and black and white for BildExportieren (the file name left empty).
    TExportAuftrag Auftrag() const;

    // With BMP and more than kGrosseBitmapKB, OK asks first; no keeps the dialog open.
    void accept() override;

private:
    void Freigeben();
    void Berechnen();

    TRueckfragen& rueckfragen_;
    double breiteMM_ = 8, hoeheMM_ = 8;
    double blattBreiteMM_ = 8, blattHoeheMM_ = 8;
    int pixelB_ = 0, pixelH_ = 0;
    int64_t speicherKB_ = 0;
    QRadioButton* gif_;
    QRadioButton* bmp_;
    QRadioButton* emf_;
    QRadioButton* jpg_;
    QRadioButton* png_;
    QRadioButton* pdf_;
    QRadioButton* svg_;
    QCheckBox* alleBlaetter_;
    QGroupBox* bereich_;
    QRadioButton* elemente_;
    QRadioButton* blatt_;
    QGroupBox* farbGruppe_;
    QRadioButton* farbe_;
    QRadioButton* sw_;
    QGroupBox* aufloesung_;
    QSlider* trackBar_;
    QLabel* original_;
    QLabel* dpi_;
    QLabel* pixel_;
    QLabel* speicherTitel_;
    QLabel* speicher_;
};

} // namespace torvi
