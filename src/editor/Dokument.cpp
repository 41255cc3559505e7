// The document: pages, options and placeholder resolution.
#include "editor/Dokument.h"

#include "elements/Durchlauf.h"

#include "editor/TextZugriff.h"
#include "elements/Bauteil.h"
#include "elements/Gruppe.h"
#include "elements/Text.h"
#include "text/HauptfensterTexte.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <algorithm>

namespace torvi {

namespace {

bool IsTextKind(const TElement& e) {
    return e.Kind == ElementKind::Text || e.Kind == ElementKind::Kontakt;
}

// A component's identifier text carries the page number when the option asks for it.
bool IstBauteiltext(const TElement& e) {
    // The static_cast holds only because both Text and Kontakt elements are TText. Every other
    // kind answers false before the cast.
    return IsTextKind(e) && static_cast<const TText&>(e).Bauteiltext;
}

// Labels and contacts answer the document's placeholder resolution.
void RegistriereTextArten() {
    // The function-local static runs the registration once, on the first Verbinden of any
    // document. Later calls do nothing.
    static const bool done = [] {
        const TTextZugriff z{[](const TElement& e) { return static_cast<const TText&>(e).Text; },
                             [](TElement& e, const QString& shown) {
                                 // Only the shown text changes. The stored Text, which keeps the
                                 // placeholders, stays, so the text can be resolved again later.
                                 auto& t = static_cast<TText&>(e);
                                 t.Anzeigetext = shown;
                                 t.UmrisseVeraltet = true;
                             },
                             &IstBauteiltext};
        RegistriereTextZugriff(ElementKind::Text, z);
        RegistriereTextZugriff(ElementKind::Kontakt, z);
        return true;
    }();
    (void)done;
}

// The mode is one global for the whole program and is not per document.
TTextVariablenModus g_modus = TTextVariablenModus::Normal;
constexpr qsizetype kMaxAnzeigetext = 255;
} // namespace

TTextVariablenModus TextVariablenModus() {
    return g_modus;
}
void SetTextVariablenModus(TTextVariablenModus m) {
    g_modus = m;
}

TEditor* TDokument::Aktiv() const {
    // Gives null both for -1 (no pages) and for any index past the end.
    return AktivesBlatt >= 0 && AktivesBlatt < int(Seiten.size()) ? Seiten[AktivesBlatt].get()
                                                                  : nullptr;
}

void TDokument::Verbinden(TEditor& seite) {
    RegistriereTextArten();
    // The pages call back into this document through the captured this pointer. Uebernehmen
    // therefore has to connect the pages again.
    seite.OnTextAufloesen = [this](TEditor& s, TElement& e) { TextAufloesen(&s, e); };
    seite.OnTextErsetzen = [this](TEditor& s, const TElement& e, const QString& text) {
        return TextAufloesen(text, &s, IstBauteiltext(e));
    };
    // Undo brings back the option with the identifiers it was shown with.
    seite.SeitennummerAbfragen = [this] { return PageNoBauteile; };
    seite.SeitennummerSetzen = [this](bool an) {
        // An unchanged value returns early, so no pass over every text runs.
        if (an == PageNoBauteile) return;
        PageNoBauteile = an;
        TexteErneuern();
    };
}

TEditor& TDokument::NeuesBlatt(const QString& name) {
    auto seite = std::make_unique<TEditor>();
    seite->BlattName = name.left(30);
    // This is read before the new page becomes the active one, so it copies the tool of the page
    // that was active.
    if (const TEditor* vorher = Aktiv()) seite->Werkzeug = vorher->Werkzeug;
    Verbinden(*seite);
    Seiten.push_back(std::move(seite));
    // Appending moves no other page, so one new entry keeps the map right.
    index_[Seiten.back().get()] = int(Seiten.size()) - 1;
    AktivesBlatt = int(Seiten.size()) - 1;
    return *Seiten.back();
}

void TDokument::BlattEntfernen(int index) {
    if (index < 0 || index >= int(Seiten.size())) return;
    Seiten.erase(Seiten.begin() + index);
    // Erasing shifts the later pages down, so the whole map is cleared. SeitenIndex rebuilds it
    // when the sizes differ.
    index_.clear();
    // With 3 pages and page 2 active, deleting page 0 leaves page 1 active. Deleting page 2 while
    // it is active leaves index 2, which the next line clamps to 1. Deleting the only page leaves
    // -1.
    if (index < AktivesBlatt) --AktivesBlatt;
    if (AktivesBlatt >= int(Seiten.size())) AktivesBlatt = int(Seiten.size()) - 1;
}

void TDokument::IndexErneuern() const {
    index_.clear();
    for (size_t i = 0; i < Seiten.size(); ++i) index_[Seiten[i].get()] = int(i);
}

int TDokument::SeitenIndex(const TEditor& seite) const {
    auto gueltig = [&](int i) {
        return i >= 0 && i < int(Seiten.size()) && Seiten[i].get() == &seite;
    };
    auto it = index_.find(&seite);
    // A cached index counts only if Seiten still holds this editor there. After BlattVerschieben
    // the entries are stale and fail this check.
    if (it != index_.end() && gueltig(it->second)) return it->second;
    // The map is rebuilt only for a stale entry or a size mismatch. An editor that is not found in
    // a full map gives -1 without a rebuild.
    if (it != index_.end() || index_.size() != Seiten.size()) {
        IndexErneuern();
        it = index_.find(&seite);
        if (it != index_.end() && gueltig(it->second)) return it->second;
    }
    return -1;
}

void TDokument::Uebernehmen(TDokument& von) {
    Seiten = std::move(von.Seiten);
    von.Seiten.clear();
    // Each page's callbacks still point at `von`, so they are bound to this document again.
    for (auto& s : Seiten) Verbinden(*s);
    IndexErneuern();
    von.index_.clear();
    AktivesBlatt = von.AktivesBlatt;
    von.AktivesBlatt = -1;
    DokumentName = von.DokumentName;
    DokumentGeaendert = von.DokumentGeaendert;
    PageNoBauteile = von.PageNoBauteile;
    BlaetterNumerieren = von.BlaetterNumerieren;
    Variablen = std::move(von.Variablen);
    von.Variablen.Leeren();
    DokumentOrdner = von.DokumentOrdner;
    FormblattOrdner = von.FormblattOrdner;
    // The read is over, so <PAGECOUNT> counts Seiten again.
    LadeLetzterIndex = -1;
}

QString TDokument::TextAufloesen(const QString& text, const TEditor* seite,
                                 bool bauteiltext) const {
    QString s = text;
    // Only texts with both '<' and '>' go through replacement, unless the page-number prefix
    // applies to them.
    const bool platzhalter = s.contains('<') && s.contains('>');
    if (platzhalter || (PageNoBauteile && bauteiltext)) {
        int p = seite ? SeitenIndex(*seite) : -1;
        // Null or a foreign editor gives -1. Only Immer falls back to the active page.
        if (p < 0 && TextVariablenModus() == TTextVariablenModus::Immer && Aktiv())
            p = AktivesBlatt;
        if (p >= 0 && TextVariablenModus() != TTextVariablenModus::Nie)
            s = Aufloesen(s, p, bauteiltext);
    }
    // Every result, resolved or not, is cut to 255 characters.
    return s.left(kMaxAnzeigetext);
}

QString TDokument::Aufloesen(QString s, int p, bool bauteiltext) const {
    // Matching ignores case. Once no '<' is left, the remaining replacements are skipped.
    auto ersetze = [&s](const char* platzhalter, const QString& wert) {
        if (s.contains('<')) s.replace(QLatin1String(platzhalter), wert, Qt::CaseInsensitive);
    };
    // The clock and locale are asked only when a time or date placeholder is present.
    if (s.contains(QLatin1String("<TIME>"), Qt::CaseInsensitive) ||
        s.contains(QLatin1String("<DATE>"), Qt::CaseInsensitive)) {
        const TZeitTexte zeit = ZeitTexte();
        ersetze("<TIME>", zeit.zeit);
        ersetze("<DATE>", zeit.datum);
    }
    const QFileInfo datei(DokumentName);
    // An unnamed document gives empty strings for both file placeholders.
    ersetze("<FILENAME>", DokumentName.isEmpty() ? QString() : datei.fileName().toLower());
    ersetze("<FILEPATH>", DokumentName.isEmpty()
                              ? QString()
                              : QDir::toNativeSeparators(datei.path()) + QDir::separator());
    ersetze("<VERSION>", QStringLiteral("Torvi 6.0"));
    // The user variables are replaced before the page placeholders, so a variable whose value
    // holds <PAGENO> still gets the page number.
    s = Variablen.Ersetzen(s);
    // While a file is being read, Seiten holds only the pages read so far. A LadeLetzterIndex of 4
    // gives 5.
    const int anzahl = LadeLetzterIndex >= 0 ? LadeLetzterIndex + 1 : int(Seiten.size());
    ersetze("<PAGECOUNT>", QString::number(anzahl));
    // p counts from zero, so the shown number counts from one.
    ersetze("<PAGENO>", QString::number(p + 1));
    ersetze("<PAGENAME>", SymbolBlattName ? *SymbolBlattName : Seiten[p]->BlattName);
    // The page number goes straight before the identifier, so "R5" on the second page becomes
    // "2R5".
    if (PageNoBauteile && bauteiltext) s.prepend(QString::number(p + 1));
    return s;
}

TDokument::TZeitTexte TDokument::ZeitTexte() const {
    // Inside a pass, every text reuses the first time taken.
    if (zeitImDurchgang_) return *zeitImDurchgang_;
    // Asking the clock re-reads the time zone, and the system locale is built anew each time.
    const QDateTime jetzt = Uhr();
    const QLocale locale = QLocale::system();
    TZeitTexte zeit{locale.toString(jetzt.time(), QLocale::LongFormat),
                    locale.toString(jetzt.date(), QLocale::ShortFormat)};
    // Outside any pass nothing is cached, and each call asks the clock again.
    if (durchgaenge_ > 0) zeitImDurchgang_ = zeit;
    return zeit;
}

TDokument::TDurchgang::TDurchgang(const TDokument& d) : d_(d) {
    ++d_.durchgaenge_;
}

TDokument::TDurchgang::~TDurchgang() {
    // Only the outermost pass ending drops the cached time.
    if (--d_.durchgaenge_ == 0) d_.zeitImDurchgang_.reset();
}

void TDokument::TextAufloesen(TEditor* seite, TElement& e) const {
    const TTextZugriff* z = TextZugriffFuer(e);
    if (!z) return;
    // A kind may be registered without IstBauteiltext. It then counts as no component text.
    const bool bauteil = z->IstBauteiltext && z->IstBauteiltext(e);
    z->SetAnzeigetext(e, TextAufloesen(z->Text(e), seite, bauteil));
}

void TDokument::TexteErneuern() const {
    // The whole refresh is one pass, so all pages show the same time.
    const TDurchgang durchgang(*this);
    for (const auto& s : Seiten)
        FuerAlleElemente(s->Elemente, TTiefe::Bauteile,
                         [&](TElement& e) { TextAufloesen(s.get(), e); });
}

// ---- pages and forms ----------------------------------------------------------------------

namespace {
bool GueltigesBlatt(const TDokument& d, int i) {
    return i >= 0 && i < int(d.Seiten.size());
}
} // namespace

void BlattVerschieben(TDokument& d, int von, int nach) {
    if (!GueltigesBlatt(d, von) || !GueltigesBlatt(d, nach)) return;
    auto& s = d.Seiten;
    // On [A,B,C,D], moving 1 to 3 gives [A,C,D,B]. Moving 3 to 1 gives [A,D,B,C].
    if (von < nach)
        std::rotate(s.begin() + von, s.begin() + von + 1, s.begin() + nach + 1);
    else
        std::rotate(s.begin() + nach, s.begin() + von, s.begin() + von + 1);
    d.AktivesBlatt = nach;
    // With equal indices the page still becomes active, but the document is not marked changed.
    if (von != nach) d.DokumentGeaendert = true;
}

QString Tabbeschriftung(const TDokument& d, int i) {
    if (!GueltigesBlatt(d, i)) return {};
    const QString& name = d.Seiten[size_t(i)]->BlattName;
    return d.BlaetterNumerieren ? QStringLiteral("%1: %2").arg(i + 1).arg(name) : name;
}

bool BlattLoeschen(TDokument& d, int index, TRueckfragen& rueckfragen) {
    if (!GueltigesBlatt(d, index)) return false;
    // A document always keeps at least one page.
    if (d.Seiten.size() < 2) {
        rueckfragen.Meldung(TMeldungsArt::Information, Tr3(texte::kLetztesBlattLoeschen));
        return false;
    }
    const QString frage = Tr3(texte::kBlattLoeschenFrage).arg(d.Seiten[size_t(index)]->BlattName);
    if (!rueckfragen.Frage(frage)) return false;
    d.BlattEntfernen(index);
    d.DokumentGeaendert = true;
    return true;
}

TBlattMasse BlattMasse(const TEditor& seite) {
    return {seite.Papierformat, seite.BreiteMM, seite.HoeheMM, seite.Hochformat, seite.BlattName};
}

void BlattEinrichten(TDokument& d, TEditor& seite, const TBlattMasse& m) {
    seite.Papierformat = m.Papierformat;
    seite.BreiteMM = m.BreiteMM;
    seite.HoeheMM = m.HoeheMM;
    seite.Hochformat = m.Hochformat;
    seite.SetzeZoom(seite.Zoom());
    seite.BlattName = m.BlattName.left(kMaxBlattName);
    seite.AllesDemarkieren();
    d.DokumentGeaendert = true;
}

bool HatFormblatt(const TEditor& seite) {
    return std::any_of(seite.Elemente.begin(), seite.Elemente.end(),
                       [](const TElementPtr& e) { return e->FormLayer; });
}

TElementList FormblattHerausnehmen(TEditor& seite) {
    TElementList form, rest;
    for (TElementPtr& e : seite.Elemente) {
        // Locked form elements stay on the page and are deselected with the rest.
        if (e->FormLayer && !e->Locked) {
            form.push_back(std::move(e));
        } else {
            e->SetSelected(false);
            rest.push_back(std::move(e));
        }
    }
    seite.Elemente = std::move(rest);
    return form;
}

void FormblattEntfernen(TEditor& seite) {
    // The returned list is discarded, and its owning pointers free the elements.
    FormblattHerausnehmen(seite);
}

bool IstGeaendert(const TDokument& d) {
    return d.DokumentGeaendert ||
           std::any_of(d.Seiten.begin(), d.Seiten.end(),
                       [](const std::unique_ptr<TEditor>& s) { return s->InhaltGeaendert(); });
}

void NeuesDokument(TDokument& d) {
    while (!d.Seiten.empty()) d.BlattEntfernen(int(d.Seiten.size()) - 1);
    d.NeuesBlatt(Tr3(texte::kBlatt1)).Werkzeug = 0;
    d.DokumentName.clear();
    d.DokumentGeaendert = false;
    d.Variablen.Leeren();
    d.LadeLetzterIndex = -1;
}

bool Beschaeftigt(const TDokument& d) {
    const TEditor* s = d.Aktiv();
    // A document without pages is never busy.
    return s && (s->TasteGedrueckt || s->MehrpunktZeichnen ||
                 s->AktuellesWerkzeug() == TWerkzeug::Einfuegen);
}

QString AenderungsfrageText(const QString& dokumentName) {
    if (dokumentName.isEmpty()) return Tr3(texte::kAenderungenSpeichern);
    return Tr3(texte::kAenderungenInSpeichern).arg(QFileInfo(dokumentName).fileName());
}

} // namespace torvi
