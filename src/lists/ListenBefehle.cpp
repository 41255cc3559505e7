// The list commands and the search window's link to the pages.
#include "lists/ListenBefehle.h"

#include "dialogs/FortschrittDlg.h"

#include "editor/Dokument.h"
#include "elements/Bauteil.h"
#include "elements/Gruppe.h"
#include "lists/AutoNumDlg.h"
#include "lists/SListForm.h"
#include "lists/Suchen.h"
#include "lists/VerbindungslistenDlg.h"
#include "lists/core/Neunumerierung.h"
#include "lists/core/Verbindungslisten.h"
#include "text/ListenTexte.h"

#include <QApplication>
#include <QWidget>

namespace torvi {
namespace {

// Clears the selection of every element on one page. SetSelected is called only for elements that
// are selected. Zeigen runs it on both the previous page and the target page, so that only the
// found component stays selected.
void AllesDemarkieren(TEditor& seite) {
    for (const TElementPtr& e : seite.Elemente)
        if (e->Selected) e->SetSelected(false);
}

} // namespace

// The dialogs are parented to the main window, so Qt frees them with it and the defaulted
// destructor deletes none of them. Each search window callback checks its public hook before
// calling it, so an unset hook is skipped.
TListenBefehle::TListenBefehle(QWidget* fenster, TDokument& d, TListenDateiwahl wahl)
    : QObject(fenster), fenster_(fenster), dok_(d), wahl_(std::move(wahl)) {
    // Each owned by the main window, made once and reused.
    seitenwahl_ = new TAutoNumDlg(fenster);
    ordnung_ = new TAutoNum2Dlg(fenster);
    liste_ = new TSListForm(fenster);
    liste_->Dateiwahl = wahl_;
    suche_ = new TF_Suchen(fenster);
    suche_->Dokument = &dok_;
    suche_->Rueckfragen = wahl_.rueckfragen;
    // Only the target's page and component are used; the row itself is ignored by Zeigen.
    suche_->OnZeigen = [this](const TSuchZeile& z, const TZeilenZiel& ziel) { Zeigen(z, ziel); };
    suche_->OnGeaendert = [this](int) {
        if (Neuzeichnen) Neuzeichnen();
    };
    suche_->OnAktiv = [this](bool an) {
        if (SucheAktiv) SucheAktiv(an);
    };
}

TListenBefehle::~TListenBefehle() = default;

// One tab caption per page, in page order. Index i of the list is page i, which is the numbering
// the page choice hands back.
QStringList TListenBefehle::Seitennamen() const {
    QStringList namen;
    for (int i = 0; i < int(dok_.Seiten.size()); ++i) namen << Tabbeschriftung(dok_, i);
    return namen;
}

// Nothing happens when the page choice is cancelled. Otherwise the reused list window is filled
// from the chosen pages and shown modally.
void TListenBefehle::Stueckliste() {
    const auto seiten = seitenwahl_->Auswahl(texte::kStuecklisteErstellen, StuecklistenBild,
                                             Seitennamen(), dok_.AktivesBlatt);
    if (!seiten) return;
    liste_->Zeigen(dok_, *seiten);
    liste_->exec();
}

void TListenBefehle::Kontaktliste() {
    const auto seiten = seitenwahl_->Auswahl(texte::kKontaktlisteErstellen, KontaktlistenBild,
                                             Seitennamen(), dok_.AktivesBlatt);
    if (!seiten) return;
    // Unlike the list window, the contact list dialog is made anew on the stack for each call.
    TKontaktListeDlg dlg(fenster_);
    dlg.Rueckfragen = wahl_.rueckfragen;
    dlg.Zeigen(Kontaktzeilen(dok_, *seiten));
    dlg.exec();
}

// There is no page choice here: the link list covers the whole document, and each link row is
// copied into a QStringList for the dialog.
void TListenBefehle::Linkliste() {
    TLinkListeDlg dlg(fenster_);
    dlg.Rueckfragen = wahl_.rueckfragen;
    std::vector<QStringList> zeilen;
    for (const TLinkZeile& z : Linkzeilen(dok_)) zeilen.push_back(QStringList(z.begin(), z.end()));
    dlg.Fuellen(zeilen);
    dlg.exec();
}

// The page choice is asked even when no page is active. The order dialog opens only when pages
// were chosen and an active page exists, and it is prefilled with that page's stored order and
// area size. Repainting runs on every path, including cancel.
void TListenBefehle::Neunumerieren() {
    const auto seiten = seitenwahl_->Auswahl(texte::kAutomatischeNumerierung, NumerierungsBild,
                                             Seitennamen(), dok_.AktivesBlatt);
    const TEditor* aktiv = dok_.Aktiv();
    if (seiten && aktiv) {
        ordnung_->Vorbereiten(aktiv->NumOrdnung, aktiv->NumRaster);
        if (ordnung_->exec() == QDialog::Accepted) {
            // The wait cursor and the progress window bracket the synchronous renumbering.
            // restoreOverrideCursor must pair with the set call, or the wait cursor stays.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // The progress window names the page being renumbered.
            TF_Fortschritt fortschritt(fenster_);
            fortschritt.show();
            // For each step the callback gets a title and a percentage and passes both to the
            // progress window.
            BauteileNeuNumerieren(dok_, {ordnung_->Modus(), ordnung_->Raster(), *seiten},
                                  [&](const QString& titel, int prozent) {
                                      fortschritt.SetzeTitel(titel);
                                      fortschritt.SetzePosition(prozent);
                                  });
            fortschritt.hide();
            QApplication::restoreOverrideCursor();
        }
    }
    if (Neuzeichnen) Neuzeichnen();
}

void TListenBefehle::Suchen() {
    suche_->show();
    suche_->raise();
    suche_->activateWindow();
}

// The zoom is read from the page shown before the switch, or is the standard zoom when none is
// active, so the target opens at the same scale. ziel.seite indexes the pages directly.
void TListenBefehle::Zeigen(const TSuchZeile&, const TZeilenZiel& ziel) {
    TEditor* vorher = dok_.Aktiv();
    const float zoom = vorher ? vorher->Zoom() : TEditor::kStandardZoom;
    if (vorher) AllesDemarkieren(*vorher);
    TEditor& seite = *dok_.Seiten[size_t(ziel.seite)];
    AllesDemarkieren(seite);
    // The switch goes through the main window's hook, so tabs, tools and status follow. The zoom
    // is then applied to the target page.
    if (BlattAktivieren) BlattAktivieren(ziel.seite);
    seite.SetzeZoom(zoom);
    ziel.bauteil->SetSelected(true);
    const TRechteckF r = ziel.bauteil->GetBounds();
    // Centres on the midpoint of the component's bounds. For example, x 10..30 and y 40..60 centre
    // at (20, 50).
    seite.ZentriereAuf({(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2});
    if (Neuzeichnen) Neuzeichnen();
}

} // namespace torvi
