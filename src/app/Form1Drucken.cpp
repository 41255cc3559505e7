// The print command of the main window: the preview on the shared printer, the page choice
// behind its "..." and the PDF's name when no printer is installed.
#include "app/Form1.h"

#include "app/EditorView.h"
#include "app/FensterDialoge.h"
#include "app/commands/Befehle.h"
#include "lists/AutoNumDlg.h"
#include "print/DruckVorschau.h"
#include "print/DruckerWahl.h"
#include "text/DruckTexte.h"

#include <QAction>
#include <QListWidget>

namespace torvi {

namespace {

// The page choice with the given pages selected.
std::optional<std::vector<int>> SeitenWahl(QWidget* fenster, const QIcon& bild,
                                           const QStringList& namen,
                                           const std::vector<int>& gewaehlt) {
    TAutoNumDlg dlg(fenster);
    dlg.Vorbereiten(texte::kDruckSeitenwahl, bild.pixmap(32, 32), namen, -1);
    if (auto* liste = dlg.findChild<QListWidget*>()) {
        liste->clearSelection();
        for (int i : gewaehlt)
            if (QListWidgetItem* z = liste->item(i)) z->setSelected(true);
    }
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.Gewaehlt();
}

} // namespace

void TForm1::Drucken() {
    TEditor* aktiv = dok_.Aktiv();
    if (!aktiv) return;
    aktiv->AllesDemarkieren();
    ansicht_->Neu();
    if (!vorschau_) {
        vorschau_ = new TDruckVorschau(GemeinsamerDrucker(), this); // made once, reused
        vorschau_->Fragen = dialoge_.get();
        vorschau_->PdfDateiFragen = [this] {
            return dialoge_->DateiZumSpeichern(Tr3(texte::kDruckPdfFilter), {}, {});
        };
    }
    QStringList namen;
    std::vector<TEditor*> seiten;
    for (int i = 0; i < int(dok_.Seiten.size()); ++i) {
        namen << torvi::Tabbeschriftung(dok_, i);
        seiten.push_back(dok_.Seiten[size_t(i)].get());
    }
    const QAction* knopf = befehle_->Aktion(QStringLiteral("TB_Print"));
    const QIcon bild = knopf ? knopf->icon() : QIcon();
    vorschau_->SeitenWaehlen = [this, bild, namen](const std::vector<int>& gewaehlt) {
        return SeitenWahl(vorschau_, bild, namen, gewaehlt);
    };
    vorschau_->Laden(std::move(seiten), namen, dok_.AktivesBlatt, dok_.DokumentName);
    // The preview takes the screen; the main window comes back as it was.
    const Qt::WindowStates zustand = windowState();
    hide();
    vorschau_->Zeigen();
    setWindowState(zustand);
    show();
    ansicht_->Neu();
}

} // namespace torvi
