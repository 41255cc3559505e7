// Library page files and the page operations of one library folder.
#include "io/Bibliothek.h"

#include "elements/Bauteil.h"
#include "elements/SharedState.h"
#include "elements/Text.h"
#include "io/Datei.h"
#include "io/DateiLesen.h"
#include "io/ProgrammOrdner.h"
#include "text/Cp1252.h"
#include "text/DokumentTexte.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace torvi {

namespace {

// Magic (11 bytes), active page and last page index: the name starts here.
constexpr qsizetype kNamenAnfang = 19;
constexpr qsizetype kKopfLaenge = kNamenAnfang + 1 + kBiboNameMax;

bool IstBibliotheksDatei(const QFileInfo& f) {
    return f.isFile() && f.suffix().compare(QLatin1String("lib"), Qt::CaseInsensitive) == 0;
}

template <typename Lesen> bool LiestSich(Lesen lesen) {
    bool ok = true;
    try {
        lesen();
    } catch (const TKennungsFehler&) {
        ok = false;
    } catch (const TReadError&) {
        ok = false;
    }
    return ok;
}

// A document or page file renamed to *.LIB has the same magic, and the plainest document's
// header even reads as a library page with an empty name: such a file is left out. A damaged
// library page stays in the list, so that loading it says what is wrong.
bool IstBibliotheksSeite(const QString& pfad) {
    QByteArray bytes;
    if (DateiLesenBegrenzt(pfad, bytes) != TLeseFehler::Keiner) return false;
    TEditor probe;
    probe.IstBibliothek = true;
    if (LiestSich([&] { LeseBibliothek(bytes, probe); })) return true;
    TFesteAntworten still;
    TDokument dokument, blatt;
    return !LiestSich([&] { LeseDokument(bytes, dokument, still); }) &&
           !LiestSich([&] { LeseBlattDatei(bytes, blatt, still); });
}

} // namespace

QString BiboOrdnerPfad(const QString& pfad) {
    QString p = pfad;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!p.isEmpty() && !p.endsWith(QLatin1Char('/'))) p += QLatin1Char('/');
    return p;
}

std::optional<QString> LeseSeitenName(const QString& datei) {
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray kopf = f.read(kKopfLaenge);
    if (kopf.size() < kKopfLaenge || kopf.mid(1, 5) != "TORVI") return std::nullopt;
    const int laenge = std::min<int>(uint8_t(kopf[kNamenAnfang]), kBiboNameMax);
    return FromCp1252(kopf.constData() + kNamenAnfang + 1, laenge);
}

std::vector<TBiboSeite> SeitenListe(const QString& ordner) {
    std::vector<TBiboSeite> seiten;
    const QDir dir(ordner);
    if (!dir.exists()) return seiten;
    const QFileInfoList dateien = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    seiten.reserve(size_t(dateien.size()));
    for (const QFileInfo& f : dateien) {
        if (!IstBibliotheksDatei(f)) continue;
        const QString pfad = f.absoluteFilePath();
        if (auto name = LeseSeitenName(pfad); name && IstBibliotheksSeite(pfad))
            seiten.push_back({*name, pfad});
    }
    QCollator c;
    c.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(seiten.begin(), seiten.end(), [&c](const TBiboSeite& a, const TBiboSeite& b) {
        const int n = c.compare(a.name, b.name);
        if (n != 0) return n < 0;
        return a.pfad < b.pfad;
    });
    return seiten;
}

QString NaechsterFreierName(const QString& ordner) {
    const QString o = BiboOrdnerPfad(ordner);
    for (int n = 1;; ++n) {
        const QString pfad = o + QStringLiteral("LIB%1.LIB").arg(n);
        if (!QFileInfo::exists(pfad)) return pfad;
    }
}

int NurBauteileBehalten(TEditor& seite) {
    auto& e = seite.Elemente;
    const auto weg = std::remove_if(
        e.begin(), e.end(), [](const TElementPtr& p) { return p->Kind != ElementKind::Bauteil; });
    const int entfernt = int(e.end() - weg);
    e.erase(weg, e.end());
    for (auto& p : e) static_cast<TBauteil&>(*p).SetNummer(0);
    return entfernt;
}

TBibliothek::TBibliothek(TRueckfragen& rueckfragen) : rueckfragen_(rueckfragen) {
    seite_.IstBibliothek = true;
    // Library components show their identifier as stored (prefix and number 0), never with
    // the page number a schematic page may put in front.
    seite_.OnTextAufloesen = [](TEditor&, TElement& e) {
        if (e.Kind != ElementKind::Text) return;
        auto& t = static_cast<TText&>(e);
        if (t.Bauteiltext) t.Anzeigetext = t.Text;
    };
}

bool TBibliothek::OrdnerVorhanden() const {
    return !ordner_.isEmpty() && QFileInfo(ordner_).isDir();
}

bool TBibliothek::OrdnerSetzen(const QString& ordner, bool melden, const QString& anzeige) {
    ordner_ = BiboOrdnerPfad(ordner);
    ListeNeuAufbauen();
    const bool da = OrdnerVorhanden();
    if (!da && melden)
        rueckfragen_.Meldung(
            TMeldungsArt::Information,
            Tr3(texte::kBiboOrdnerFehlt).arg(anzeige.isEmpty() ? ordner : anzeige));
    return da;
}

void TBibliothek::ListeNeuAufbauen() {
    seite_.Elemente.clear();
    geladen_ = false;
    aktiv_ = -1;
    seiten_ = SeitenListe(ordner_);
}

bool TBibliothek::Laden(int index) {
    seite_.Elemente.clear();
    geladen_ = false;
    if (index < 0 || index >= int(seiten_.size())) {
        aktiv_ = -1;
        return false;
    }
    aktiv_ = index;
    if (!DateiLaden(seite_, seiten_[size_t(index)].pfad, rueckfragen_)) {
        // Whatever was read before the fault goes: a page that did not load whole is never
        // written over its file.
        seite_.Elemente.clear();
        return false;
    }
    NurBauteileBehalten(seite_);
    seite_.ScrollPosV = 0;
    geladen_ = true;
    return true;
}

bool TBibliothek::Speichern() {
    if (!geladen_ || aktiv_ < 0 || aktiv_ >= int(seiten_.size())) return false;
    return DateiSpeichern(seite_, seiten_[size_t(aktiv_)].pfad, rueckfragen_, schreiber_);
}

int TBibliothek::ErsterMitNamen(const QString& name) const {
    for (size_t i = 0; i < seiten_.size(); ++i)
        if (seiten_[i].name == name) return int(i);
    return -1;
}

bool TBibliothek::NeueSeite(const QString& name) {
    if (ordner_.isEmpty()) return false;
    // The user's own folder may not be there before the first page is saved into it.
    QDir().mkpath(ordner_);
    const QString pfad = NaechsterFreierName(ordner_);
    const QString kurz = name.left(kBiboNameMax);
    seite_.Elemente.clear();
    seite_.BlattName = kurz;
    if (!DateiSpeichern(seite_, pfad, rueckfragen_, schreiber_)) {
        // The page shown before is gone from the panel; show it again.
        const int vorher = aktiv_;
        Laden(vorher);
        return false;
    }
    ListeNeuAufbauen();
    return Laden(ErsterMitNamen(kurz));
}

bool TBibliothek::Umbenennen(const QString& name) {
    if (!geladen_) return false;
    const QString kurz = name.left(kBiboNameMax);
    const QString alt = seite_.BlattName;
    seite_.BlattName = kurz;
    if (!Speichern()) {
        seite_.BlattName = alt;
        return false;
    }
    ListeNeuAufbauen();
    return Laden(ErsterMitNamen(kurz));
}

bool TBibliothek::Loeschen() {
    if (aktiv_ < 0 || aktiv_ >= int(seiten_.size())) return false;
    if (seiten_.size() <= 1) {
        rueckfragen_.Meldung(TMeldungsArt::Information, Tr3(texte::kBiboLetzteSeite));
        return false;
    }
    const TBiboSeite s = seiten_[size_t(aktiv_)];
    if (!rueckfragen_.Frage(Tr3(texte::kBiboSeiteLoeschen).arg(s.name))) return false;
    if (!QFile::remove(s.pfad)) {
        rueckfragen_.Meldung(TMeldungsArt::Information,
                             Tr3(texte::kDateiNichtGeschrieben).arg(s.pfad));
        return false;
    }
    const int index = aktiv_;
    seiten_.erase(seiten_.begin() + index);
    return Laden(std::max(0, index - 1));
}

std::optional<TBiboInfo> TBibliothek::Info() const {
    if (aktiv_ < 0 || aktiv_ >= int(seiten_.size())) return std::nullopt;
    const QFileInfo f(seiten_[size_t(aktiv_)].pfad);
    return TBiboInfo{seite_.BlattName, int(seite_.Elemente.size()), f.fileName().toLower(),
                     BiboOrdnerPfad(f.absolutePath()).toLower()};
}

QString BiboDateiKopieren(const QString& datei, const QString& zielOrdner, bool verschieben) {
    const QString ordner = BiboOrdnerPfad(zielOrdner);
    if (ordner.isEmpty() || !QFileInfo(datei).isFile()) return {};
    QString ziel = ordner + QFileInfo(datei).fileName();
    if (QFileInfo::exists(ziel)) ziel = NaechsterFreierName(ordner);
    // QFile::copy never replaces an existing file.
    if (!QFile::copy(datei, ziel)) return {};
    if (verschieben) QFile::remove(datei);
    return ziel;
}

QString StandardBibliothekVorgabe(int sprache) {
    const QString vorgaben = VorgabenOrdner();
    if (vorgaben.isEmpty()) return {};
    return BiboOrdnerPfad(VorgabeEintrag(vorgaben, QStringLiteral("BIBO"), sprache));
}

int StandardBibliothekEinrichten(const QString& ordner, const QString& vorgabe) {
    if (ordner.isEmpty() || vorgabe.isEmpty() || !QFileInfo(vorgabe).isDir()) return 0;
    // A library the user already has (even one they emptied of the standard pages on
    // purpose) is left alone: only a folder without any page is seeded.
    if (!SeitenListe(ordner).empty()) return 0;
    return OrdnerErgaenzen(vorgabe, ordner, TVorgabeTeil::Alles);
}

int FormblaetterEinrichten(const QString& programmOrdner, const QString& vorgaben, int sprache) {
    const QStringList muster{QStringLiteral("*.SBK")};
    const QDir::Filters nurDateien = QDir::Files | QDir::Hidden;
    auto formen = [&](const QString& ordner) {
        QDir d(ordner);
        d.setNameFilters(muster); // without regard to case, as the files came from such a system
        return d.entryList(nurDateien, QDir::Name);
    };
    if (programmOrdner.isEmpty() || vorgaben.isEmpty() || !formen(programmOrdner).isEmpty())
        return 0;
    QString quelle = BiboOrdnerPfad(vorgaben);
    const QString sprachOrdner = SprachOrdner(sprache);
    if (!sprachOrdner.isEmpty() && !formen(quelle + sprachOrdner).isEmpty())
        quelle += sprachOrdner + '/';
    int kopiert = 0;
    for (const QString& name : formen(quelle)) {
        const QString nach = BiboOrdnerPfad(programmOrdner) + name;
        if (!QFile::copy(quelle + name, nach)) continue;
        QFile::setPermissions(nach,
                              QFile::permissions(nach) | QFile::ReadOwner | QFile::WriteOwner);
        ++kopiert;
    }
    return kopiert;
}

} // namespace torvi
