// The main window's selection commands: delete, select all, rotate, scale, mirror, the node
// and page context menus, the keys that reach the selection (Tab, arrows, F5 to F8) and
// following a link to its target.
#include "app/EditorView.h"
#include "app/Form1.h"
#include "app/commands/Befehle.h"
#include "editor/Auswahl.h"
#include "elements/Durchlauf.h"
#include "elements/Text.h"
#include "text/AuswahlTexte.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QUrl>

namespace torvi {

namespace {

// Commands enabled while something is selected.
const char* const kMitAuswahl[] = {"Rotieren3",           "Rotieren1",
                                   "Rotieren2",           "Skalieren1",
                                   "Skalieren2",          "Horizontalspiegeln1",
                                   "Horizontalspiegeln2", "Vertikalspiegeln1",
                                   "Vertikalspiegeln2",   "ZoommarkierteElemente1"};

bool IstWebLink(const TText& t) {
    const QString klein = t.Anzeigetext.toLower();
    return klein.startsWith(QLatin1String("www.")) || klein.startsWith(QLatin1String("http"));
}

// The first selected text of the page (groups entered, components not) that links somewhere.
TText* LinkQuelle(TEditor& seite) {
    // The lambda returns at once once quelle is set, so the first match in FuerAlleElemente's
    // order wins and later texts are ignored.
    TText* quelle = nullptr;
    FuerAlleElemente(seite.Elemente, TTiefe::Gruppen, [&](TElement& e) {
        if (quelle || e.Kind != ElementKind::Text || !e.Selected) return;
        auto& t = static_cast<TText&>(e);
        // A text qualifies either by looking like a web link or by naming a link target.
        if (IstWebLink(t) || !t.LinkZiel.isEmpty()) quelle = &t;
    });
    return quelle;
}

// Links among the selection, counted as the link command's enabling asks.
int Links(TEditor& seite) {
    // A first pass counts the selected top-level texts. A text that has a target and also looks
    // like a web link adds 2, so it alone leaves the count above 1.
    int n = 0;
    for (const TElementPtr& e : seite.Elemente)
        if (e->Selected && e->Kind == ElementKind::Text) {
            const auto& t = static_cast<const TText&>(*e);
            n += !t.LinkZiel.isEmpty();
            n += IstWebLink(t);
        }
    // Only when no top-level text counts does a second pass go through groups. There each selected
    // text adds at most 1. For example, one selected group holding one linked text gives 1.
    if (n > 0) return n;
    FuerAlleElemente(seite.Elemente, TTiefe::Gruppen, [&](TElement& e) {
        if (!e.Selected || e.Kind != ElementKind::Text) return;
        const auto& t = static_cast<const TText&>(e);
        n += !t.LinkZiel.isEmpty() || IstWebLink(t);
    });
    return n;
}

} // namespace

// Does nothing without an active page or while pasted elements are being placed. In that state the
// keys and menu commands routed here have no effect.
void TForm1::AufAuswahl(const std::function<void(TEditor&)>& tun) {
    TEditor* s = dok_.Aktiv();
    if (!s || s->AktuellesWerkzeug() == TWerkzeug::Einfuegen) return;
    // Turning and mirroring with Shift held leave texts and pictures upright.
    s->SetzeUmschalt(QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier);
    tun(*s);
    s->SetzeUmschalt(false);
    // After the command, the page is repainted, the command enabling is renewed and the title is
    // refreshed, whatever the command changed.
    ansicht_->Neu();
    BefehleAktualisieren();
    Fenstertitel();
}

void TForm1::AuswahlVerbinden() {
    if (QMenu* plan = befehle_->BauePopup(QStringLiteral("Plan_Popup"), this))
        connect(plan, &QMenu::aboutToHide, this, [this] { planErstesAus_ = false; });
    befehle_->BauePopup(QStringLiteral("Knoten_Popup"), this);
    // The page menu's F8 is a key of the window: a shortcut of a closed popup menu never fires.
    if (QAction* a = befehle_->Aktion(QStringLiteral("LinkFolgen1"))) addAction(a);
    // Keys the window takes before the page or any other control: Tab would move the focus,
    // the arrows would scroll.
    struct TTaste {
        QKeySequence folge;
        std::function<void(TEditor&)> tun;
    };
    // Shift+Tab is registered both as Shift+Backtab and as plain Backtab, so selecting the
    // previous element works however the key arrives.
    const TTaste tasten[] = {
        {QKeySequence(Qt::Key_Tab), [](TEditor& s) { s.MarkiereNaechstes(true); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Backtab), [](TEditor& s) { s.MarkiereNaechstes(false); }},
        {QKeySequence(Qt::Key_Backtab), [](TEditor& s) { s.MarkiereNaechstes(false); }},
        {QKeySequence(Qt::Key_Right), [](TEditor& s) { s.Verschieben(torvi::TRichtung::Rechts); }},
        {QKeySequence(Qt::Key_Left), [](TEditor& s) { s.Verschieben(torvi::TRichtung::Links); }},
        {QKeySequence(Qt::Key_Down), [](TEditor& s) { s.Verschieben(torvi::TRichtung::Unten); }},
        {QKeySequence(Qt::Key_Up), [](TEditor& s) { s.Verschieben(torvi::TRichtung::Oben); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Right),
         [](TEditor& s) { s.Verschieben(torvi::TRichtung::Rechts, true); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Left),
         [](TEditor& s) { s.Verschieben(torvi::TRichtung::Links, true); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Down),
         [](TEditor& s) { s.Verschieben(torvi::TRichtung::Unten, true); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_Up),
         [](TEditor& s) { s.Verschieben(torvi::TRichtung::Oben, true); }},
        // The properties of the element under the pointer.
        {QKeySequence(Qt::ALT | Qt::Key_Return),
         [this](TEditor&) { EigenschaftenBei(ansicht_->ZeigerPixel()); }},
        {QKeySequence(Qt::ALT | Qt::Key_Enter),
         [this](TEditor&) { EigenschaftenBei(ansicht_->ZeigerPixel()); }},
    };
    // Each key gets a hidden action on the window with window-wide context, so it fires whichever
    // child has focus. It runs through AufAuswahl and so shares its guard and repaint.
    for (const TTaste& t : tasten) {
        auto* a = new QAction(this); // owned by the window
        a->setShortcut(t.folge);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, this, [this, tun = t.tun] { AufAuswahl(tun); });
    }
}

void TForm1::AuswahlBlattVerbinden(TEditor& seite) {
    // The identifier and value labels name what the pointer is over.
    seite.OnHinweis = [this](TEditor& s, const QString& erster, TFarbe farbe,
                             const QString& zweiter) {
        // Hints from pages other than the active one are dropped, so a background page cannot
        // overwrite the labels.
        if (&s != dok_.Aktiv()) return;
        // The colour is packed with red in the low byte, then green, then blue. For example,
        // 0x00FF00 gives (0, 255, 0).
        const QColor c(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
        for (auto [label, text] : {std::pair{lBezeichner_, erster}, std::pair{lWert_, zweiter}}) {
            // Both labels take the same colour; a label that does not exist is skipped.
            if (!label) continue;
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, c);
            label->setPalette(p);
            label->setText(text);
        }
    };
    // Value questions go through dialoge_, so the dialog set given to the constructor answers
    // them.
    seite.OnWertEingabe = [this](const TWertFrage& f) { return dialoge_->WertEingabe(f); };
    // A double click edits the element under the pointer in its dialog.
    seite.OnEigenschaften = [this](TEditor&, QPoint pixel) { EigenschaftenBei(pixel); };
    seite.OnKnotenMenue = [this](TEditor&, QPoint) {
        // Commands are renewed before the menu opens, so its node items reflect the point just
        // clicked. The menu appears at the cursor, and the passed point is unused.
        BefehleAktualisieren();
        if (QMenu* m = befehle_->Menue(QStringLiteral("Knoten_Popup"))) m->popup(QCursor::pos());
    };
    seite.OnPlanMenue = [this](TEditor&, QPoint pixel, bool erstesAn) {
        QMenu* m = befehle_->Menue(QStringLiteral("Plan_Popup"));
        if (!m) return;
        // The flag is set before BefehleAktualisieren, so that refresh already keeps the first
        // item off.
        planErstesAus_ = !erstesAn;
        // The click position is stored for the menu's commands to use after the menu has closed.
        planPixel_ = pixel;
        BefehleAktualisieren();
        m->popup(QCursor::pos());
    };
}

void TForm1::AuswahlBefehleAktualisieren() {
    TEditor* s = dok_.Aktiv();
    const bool ausgewaehlt = s && s->Auswahlgrenzen().has_value();
    // Selected magnet lines enable only the delete commands, not the rotate, scale or mirror ones.
    bool linien = false;
    if (s) {
        for (const auto& m : s->MagnetlinienV) linien = linien || m.Selected;
        for (const auto& m : s->MagnetlinienH) linien = linien || m.Selected;
    }
    for (const char* name : kMitAuswahl)
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name))) a->setEnabled(ausgewaehlt);
    for (const char* name : {"Loeschen1", "Lschen1"})
        if (QAction* a = befehle_->Aktion(QString::fromLatin1(name)))
            a->setEnabled(ausgewaehlt || linien);
    // Select all needs at least one element on the page, selected or not.
    if (QAction* a = befehle_->Aktion(QStringLiteral("Allesmarkieren1")))
        a->setEnabled(s && !s->Elemente.empty());
    // The node menu's items follow the point it was opened on.
    const TAuswahl* a = s ? &s->Auswahl() : nullptr;
    // Without a node element, all three node items are off. The remove and split items
    // additionally ask the selection whether that node allows it.
    const bool knoten = a && a->KnotenElement;
    const std::pair<const char*, bool> knotenPunkte[] = {
        {"NeuerKnoten1", knoten},
        {"Knotenentfernen1", knoten && a->KnotenEntfernbar()},
        {"Trennen1", knoten && a->LinieTrennbar()}};
    for (const auto& [name, an] : knotenPunkte)
        if (QAction* x = befehle_->Aktion(QString::fromLatin1(name))) x->setEnabled(an);
    if (QAction* a = befehle_->Aktion(QStringLiteral("LinkFolgen1")))
        a->setEnabled(s && Links(*s) == 1);
}

void TForm1::LinkFolgen() {
    TEditor* s = dok_.Aktiv();
    if (!s || s->AktuellesWerkzeug() == TWerkzeug::Einfuegen) return;
    TText* quelle = LinkQuelle(*s);
    if (!quelle) return;
    if (IstWebLink(*quelle)) {
        QString adresse = quelle->Anzeigetext;
        if (adresse.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            adresse.prepend(QStringLiteral("http://"));
        QDesktopServices::openUrl(QUrl(adresse));
        return;
    }
    const QString ziel = quelle->LinkZiel;
    // Pages are searched from the first one, the current page included. The first page holding a
    // link-target text whose text equals the target is used.
    for (size_t i = 0; i < dok_.Seiten.size(); ++i) {
        TText* gefunden = nullptr;
        FuerAlleElemente(dok_.Seiten[i]->Elemente, TTiefe::Gruppen, [&](TElement& e) {
            if (gefunden || e.Kind != ElementKind::Text) return;
            auto& t = static_cast<TText&>(e);
            if (t.IstLinkZiel && t.Text == ziel) gefunden = &t;
        });
        if (!gefunden) continue;
        // The zoom is read before switching pages, so the target page takes the source page's
        // zoom, limited to its own bounds.
        const double zoom = s->Zoom();
        // The selection is cleared on the source page before it is left.
        s->AllesDemarkieren();
        BlattAktivieren(int(i));
        TEditor& z = *dok_.Seiten[i];
        z.SetzeZoom(z.BegrenzterZoom(zoom));
        gefunden->SetSelected(true);
        z.ZeigeGriffe();
        z.ZeigeKnoten();
        const TRechteckF r = gefunden->GetBounds();
        // The view is centred on the middle of the target's bounds. For example, x from 10 to 30
        // centres at x = 20.
        z.ZentriereAuf({(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2});
        AnsichtAktualisieren();
        BefehleAktualisieren();
        return;
    }
    // No page holds the target, so only a message is shown and the active page stays as it was.
    dialoge_->Meldung(TMeldungsArt::Information, Tr3(texte::kLinkNichtGefunden));
}

} // namespace torvi
