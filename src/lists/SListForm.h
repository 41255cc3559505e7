// TSListForm: the component list window: options that regenerate the list, the rich text
// view, print (also to PDF), copy, save and open as RTF, and the export.
#pragma once

#include "lists/ListenDateiwahl.h"
#include "lists/core/ListenExport.h"
#include "lists/core/Rtf.h"
#include "lists/core/Stueckliste.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTextDocument;
class QTextEdit;

namespace torvi {

class TSListExportDlg;

class TSListForm : public QDialog {
public:
    explicit TSListForm(QWidget* parent = nullptr);
    ~TSListForm() override;

    TListenDateiwahl Dateiwahl;

    // The components and page names the list is made of; generates the text.
    void Zeigen(const TDokument& d, const std::vector<int>& seiten);
    // Regenerates the text from the components with the current options.
    void Erzeugen();

    TStuecklistenOptionen Optionen() const;
    // The paragraphs shown (generated, or read from a file).
    const std::vector<TRtfAbsatz>& Absaetze() const { return absaetze_; }
    QTextEdit& Textfeld() const { return *text_; }
    TSListExportDlg& Export() const { return *export_; }
    // The export's rows: from the components while the text is generated, read back from the
    // text after a file was opened.
    std::vector<TExportZeile> ExportZeilen(const TExportOptionen& o) const;

    void Drucken();
    // Prints to a PDF file (also what Drucken does without a printer).
    bool DruckenPdf(const QString& datei);
    void Kopieren();
    bool Oeffnen(const QString& datei);
    bool Speichern(const QString& datei);

private:
    void TextSetzen();
    QCheckBox* werte_;
    QCheckBox* dateidaten_;
    QRadioButton* anzahl_;
    QRadioButton* alphabet_;
    QSpinBox* oben_;
    QSpinBox* links_;
    QTextEdit* text_;
    QLabel* status_;
    TSListExportDlg* export_;

    const TDokument* dok_ = nullptr;
    std::vector<int> seiten_;
    std::vector<TListenBauteil> bauteile_;
    TStueckliste liste_;
    std::vector<TRtfAbsatz> absaetze_;
    bool ausDatei_ = false;
};

// The paragraphs of a generated list: title, indented groups with their tab stop.
std::vector<TRtfAbsatz> ListenAbsaetze(const TStueckliste& l);
// The document as the window shows and prints it.
std::unique_ptr<QTextDocument> ListenDokument(const std::vector<TRtfAbsatz>& absaetze);

} // namespace torvi
