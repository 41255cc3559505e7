// The real dialogs behind TFensterDialoge: message boxes, file dialogs and the page dialogs.
#include "app/FensterDialoge.h"

#include "dialogs/AutoSaveDlg.h"
#include "dialogs/BlattEinfuegenDlg.h"
#include "dialogs/BlattEinrichtenDlg.h"
#include "dialogs/ExportDlg.h"
#include "dialogs/MeldungsBoxen.h"
#include "dialogs/VorgabenDlg.h"
#include "dialogs/WertDlg.h"
#include "dialogs/WertEingabeDlg.h"

#include "text/HauptfensterTexte.h"
#include "text/Sprache.h"

#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace torvi {

namespace {

// TStandardDialoge answers every question with a modal Qt dialog parented to the window; plain
// messages and yes/no questions go through TMeldungsBoxen, which is built for the same window.
class TStandardDialoge : public TFensterDialoge {
public:
    explicit TStandardDialoge(QWidget* fenster) : fenster_(fenster), meldungen_(fenster) {}

    void Meldung(TMeldungsArt art, const QString& text) override { meldungen_.Meldung(art, text); }
    void MeldungMitDetails(TMeldungsArt art, const QString& text, const QString& details) override {
        meldungen_.MeldungMitDetails(art, text, details);
    }
    bool Frage(const QString& text) override { return meldungen_.Frage(text); }

    // Any answer other than Yes or No, including Escape or closing the box, counts as Abbrechen.
    TAntwort JaNeinAbbrechen(const QString& text) override {
        const auto a =
            QMessageBox::question(fenster_, QStringLiteral("Torvi"), text,
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        return a == QMessageBox::Yes  ? TAntwort::Ja
               : a == QMessageBox::No ? TAntwort::Nein
                                      : TAntwort::Abbrechen;
    }

    // The answer is chosen by which button object was clicked: any outcome other than Verwerfen or
    // Wiederherstellen, even no clicked button at all, gives BeideBehalten.
    TKopieAntwort KopieAnbieten(const QString& text) override {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Torvi"),
                        TMeldungsBoxen::Zeilen(text), QMessageBox::NoButton, fenster_);
        QPushButton* zurueck =
            box.addButton(Tr3(texte::kWiederherstellen), QMessageBox::AcceptRole);
        QPushButton* beide = box.addButton(Tr3(texte::kBeideBehalten), QMessageBox::ActionRole);
        QPushButton* weg = box.addButton(Tr3(texte::kVerwerfen), QMessageBox::DestructiveRole);
        // Enter restores the copy, while Escape keeps both.
        box.setDefaultButton(zurueck);
        box.setEscapeButton(beide); // closing the box loses nothing
        box.exec();
        if (box.clickedButton() == weg) return TKopieAntwort::Verwerfen;
        if (box.clickedButton() == zurueck) return TKopieAntwort::Wiederherstellen;
        (void)beide;
        return TKopieAntwort::BeideBehalten;
    }

    // An empty title leaves Qt's default caption; the result is empty when the user cancels.
    QString DateiZumOeffnen(const QString& filter, const QString& ordner) override {
        return QFileDialog::getOpenFileName(fenster_, {}, ordner, filter);
    }

    QString DateiZumSpeichern(const QString& filter, const QString& ordner,
                              const QString& vorschlag) override {
        QFileDialog dlg(fenster_, {}, ordner, filter);
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // The extension of the filter, so "plan" becomes "plan.trv".
        const int stern = filter.indexOf(QStringLiteral("*."));
        // For "Torvi (*.trv)" the "*." is found at 7, mid(9) gives "trv)" and the section before
        // ')' gives "trv". A filter without "*." sets no default suffix.
        if (stern >= 0) dlg.setDefaultSuffix(filter.mid(stern + 2).section(')', 0, 0));
        if (!vorschlag.isEmpty()) dlg.selectFile(vorschlag);
        // Both a cancel and an accept with no selected file return an empty name.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
        return dlg.selectedFiles().first();
    }

    TExportDatei DateiZumExportieren(const QStringList& filter, int gewaehlt,
                                     const QString& ordner) override {
        // The entries are joined with ";;", the separator Qt uses for several name filters.
        QFileDialog dlg(fenster_, {}, ordner, filter.join(QStringLiteral(";;")));
        dlg.setAcceptMode(QFileDialog::AcceptSave);
        dlg.setFileMode(QFileDialog::AnyFile);
        // An index outside the list leaves Qt's first filter selected.
        if (gewaehlt >= 0 && gewaehlt < filter.size()) dlg.selectNameFilter(filter[gewaehlt]);
        // The ending is the caller's: it follows the chosen filter unless the name gives one.
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return {};
        // The index is found by the filter's text, so equal entries give the first one's index,
        // and a text not in the list gives -1.
        return {dlg.selectedFiles().first(), int(filter.indexOf(dlg.selectedNameFilter()))};
    }

    std::optional<int> BlattPosition(int seitenAnzahl, int aktiverIndex) override {
        // Created once, so that the choice stays from one use to the next.
        if (!position_) position_ = new TBlattEinfuegenDlg(fenster_);
        // A deleted dialog turns the QPointer null, so the dialog is simply created again.
        return position_->BlattPosition(seitenAnzahl, aktiverIndex);
    }

    std::optional<TBlattMasse> BlattEinrichten(const TBlattMasse& jetzt) override {
        // A new dialog each time, preset with the current measures, so nothing carries over from
        // earlier uses.
        TBlattEinrichten_Dlg dlg(jetzt, fenster_);
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return dlg.Masse();
    }

    std::optional<TExportAuftrag> ExportWahl(double breiteMM, double hoeheMM, double blattBreiteMM,
                                             double blattHoeheMM) override {
        // Kept like the page position dialog: format, colour and resolution stay as chosen.
        if (!export_) export_ = new TExportDlg(meldungen_, fenster_);
        // The sizes are set before every exec, because the kept dialog still holds those of its
        // last use.
        export_->SetzeGroesse(breiteMM, hoeheMM, blattBreiteMM, blattHoeheMM);
        if (export_->exec() != QDialog::Accepted) return std::nullopt;
        return export_->Auftrag();
    }

    std::optional<TAutoSaveWahl> AutoSpeichernWahl(bool an, int intervallMs) override {
        TAutoSaveDlg dlg(fenster_);
        dlg.Fuellen(an, intervallMs);
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return TAutoSaveWahl{dlg.An(), dlg.IntervallMs()};
    }

    // The caller builds and fills the dialog; only whether it was accepted is reported back.
    bool VorgabenZeigen(TVorgabenDlg& dlg) override { return dlg.exec() == QDialog::Accepted; }

    std::optional<double> WertEingabe(const TWertFrage& f) override {
        TWertEingabeDlg dlg(fenster_);
        // The preset is written in the C locale with up to 10 significant digits, so 12.5 is shown
        // as "12.5" whatever the user's locale.
        return dlg.Frage(f.Titel, f.Min, f.Max, QLocale::c().toString(f.Vorgabe, 'g', 10));
    }

    std::optional<QString> WertText(const QString& wert) override {
        TWertDlg dlg(fenster_);
        return dlg.Frage(wert);
    }

private:
    // Not owned; every dialog here is created with it as its parent.
    QWidget* fenster_;
    TMeldungsBoxen meldungen_;
    // Owned by the window as their Qt child.
    QPointer<TBlattEinfuegenDlg> position_;
    // QPointer becomes null once the window deletes the dialog, which lets BlattPosition and
    // ExportWahl create it anew.
    QPointer<TExportDlg> export_;
};

} // namespace

// Without its own export dialog, the plain save dialog is shown with the chosen filter alone; an
// index outside the list answers at once as if cancelled, and a valid index is returned unchanged.
TFensterDialoge::TExportDatei TFensterDialoge::DateiZumExportieren(const QStringList& filter,
                                                                   int gewaehlt,
                                                                   const QString& ordner) {
    if (gewaehlt < 0 || gewaehlt >= filter.size()) return {};
    return {DateiZumSpeichern(filter[gewaehlt], ordner, {}), gewaehlt};
}

// These defaults let implementations without dialogs give the cancel answer without asking.
std::optional<TExportAuftrag> TFensterDialoge::ExportWahl(double, double, double, double) {
    return std::nullopt;
}

std::optional<TFensterDialoge::TAutoSaveWahl> TFensterDialoge::AutoSpeichernWahl(bool, int) {
    return std::nullopt;
}

bool TFensterDialoge::VorgabenZeigen(TVorgabenDlg&) {
    // False stands for Cancel, so the defaults dialog's settings are not taken over.
    return false;
}

std::optional<double> TFensterDialoge::WertEingabe(const TWertFrage&) {
    return std::nullopt;
}

std::optional<QString> TFensterDialoge::WertText(const QString&) {
    return std::nullopt;
}

// The window pointer is kept as a plain pointer and used as the parent of every dialog shown.
std::unique_ptr<TFensterDialoge> StandardDialoge(QWidget* fenster) {
    return std::make_unique<TStandardDialoge>(fenster);
}

} // namespace torvi
