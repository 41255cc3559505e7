// Reading and writing the settings file key by key through one table of keys.
#include "io/Einstellungen.h"

#include "elements/LineEnd.h"

#include <QFileInfo>

namespace torvi {

namespace {

constexpr const char* kGeneral = "General";
constexpr const char* kMru = "MRU";
constexpr const char* kBibo = "BIBO";
constexpr const char* kDefault = "Default";
// The upper bound for colour keys: 24 bits, so a value with the colour dialog's higher marker bits
// keeps the default.
constexpr int kFarbeMax = 0xFFFFFF;
// A wide range for numbers with no natural limit, such as window positions, kept well inside int.
constexpr int kGross = 1 << 30;

// One key: how it is read into the state and written from it.
struct TSchluessel {
    const char* sektion;
    const char* name;
    // Each reader overwrites its field only when the file holds a usable value; otherwise the
    // default set before reading stays.
    std::function<void(const TIniDatei&, TEinstellungen&)> lesen;
    std::function<void(TIniDatei&, const TEinstellungen&)> schreiben;
};

// A number within [min, max]; anything else (letters, out of range) keeps the default.
template <typename Zugriff>
TSchluessel Zahl(const char* sektion, const char* name, Zugriff feld, int min, int max) {
    return {sektion, name,
            [=](const TIniDatei& ini, TEinstellungen& e) {
                auto& f = feld(e);
                // The current field value is the fallback, so a missing key returns the default,
                // which passes the range check and is stored back unchanged.
                const int v = ini.LeseInt(sektion, name, int(f));
                // Out of range keeps the default, e.g. WindowW=50 against [100, 100000]; the cast
                // lets one template serve int, enum and other numeric fields.
                if (v >= min && v <= max) f = static_cast<std::remove_reference_t<decltype(f)>>(v);
            },
            [=](TIniDatei& ini, const TEinstellungen& e) {
                // Written as the field holds it, without the range check, so a value set in the
                // program reaches the file even when reading would refuse it.
                ini.SchreibeInt(sektion, name, int(feld(e)));
            }};
}

template <typename Zugriff>
TSchluessel Schalter(const char* sektion, const char* name, Zugriff feld) {
    return {
        sektion, name,
        [=](const TIniDatei& ini, TEinstellungen& e) {
            auto& f = feld(e);
            // LeseBool falls back on the current value, so a missing key keeps the default.
            f = ini.LeseBool(sektion, name, f);
        },
        [=](TIniDatei& ini, const TEinstellungen& e) { ini.SchreibeBool(sektion, name, feld(e)); }};
}

// A text of at most `max` characters; an empty one keeps the default.
template <typename Zugriff>
TSchluessel Text(const char* sektion, const char* name, Zugriff feld, int max = 4096) {
    return {
        sektion, name,
        [=](const TIniDatei& ini, TEinstellungen& e) {
            const QString v = ini.Lesen(sektion, name).left(max);
            // Cut to `max` characters first; a blank or whitespace-only text keeps the default,
            // while a kept text is stored untrimmed.
            if (!v.trimmed().isEmpty()) feld(e) = v;
        },
        [=](TIniDatei& ini, const TEinstellungen& e) { ini.Schreiben(sektion, name, feld(e)); }};
}

// A generic lambda that returns a reference to one member, so the same accessor yields a mutable
// reference for reading and a const one for writing.
#define TORVI_FELD(ausdruck)                                                                       \
    [](auto& e) -> auto& {                                                                         \
        return e.ausdruck;                                                                         \
    }

// "General" in the order the program writes it at close; the folders apart.
const std::vector<TSchluessel>& Allgemein() {
    // Built once on first call; the table order is the order keys are read and written.
    static const std::vector<TSchluessel> t = {
        Zahl(kGeneral, "WindowX", TORVI_FELD(WindowX), -kGross, kGross),
        Zahl(kGeneral, "WindowY", TORVI_FELD(WindowY), -kGross, kGross),
        Zahl(kGeneral, "WindowW", TORVI_FELD(WindowW), 100, 100000),
        Zahl(kGeneral, "WindowH", TORVI_FELD(WindowH), 100, 100000),
        Schalter(kGeneral, "WindowMax", TORVI_FELD(WindowMax)),
        Schalter(kGeneral, "Lineale", TORVI_FELD(Lineale)),
        Schalter(kGeneral, "Kontrast", TORVI_FELD(Kontrast)),
        Schalter(kGeneral, "Autospeichern", TORVI_FELD(Autospeichern)),
        Zahl(kGeneral, "AutospeichernMin", TORVI_FELD(AutospeichernMin), -kGross, kGross),
        Zahl(kGeneral, "WinkelFang", TORVI_FELD(WinkelFang), -3600, 3600),
        Zahl(kGeneral, "DrehWinkelFang", TORVI_FELD(DrehWinkelFang), -3600, 3600),
        Schalter(kGeneral, "RasterFang", TORVI_FELD(RasterFang)),
        Schalter(kGeneral, "Gummiband", TORVI_FELD(Gummiband)),
        Schalter(kGeneral, "AnschlussFang", TORVI_FELD(AnschlussFang)),
        Schalter(kGeneral, "TextAntiAliasing", TORVI_FELD(TextAntiAliasing)),
        Text(kGeneral, "Bitmap_Verz", TORVI_FELD(Bitmap_Verz)),
        Schalter(kGeneral, "VerzMerken", TORVI_FELD(VerzMerken)),
        Schalter(kGeneral, "FontMerken", TORVI_FELD(FontMerken)),
    };
    return t;
}

// Kept apart from Allgemein because EinstellungenSchreiben writes these keys only when VerzMerken
// is set.
const std::vector<TSchluessel>& Ordner() {
    static const std::vector<TSchluessel> t = {
        Text(kGeneral, "TRV_Verz", TORVI_FELD(TRV_Verz)),
        Text(kGeneral, "Export_Verz", TORVI_FELD(Export_Verz)),
        Text(kGeneral, "Formblatt_Verz", TORVI_FELD(Formblatt_Verz)),
    };
    return t;
}

const std::vector<TSchluessel>& BiboWerte() {
    static const std::vector<TSchluessel> t = {
        Zahl(kBibo, "BIBOEINTRAGAKTIV", TORVI_FELD(BiboEintragAktiv), -kGross, kGross),
        Zahl(kBibo, "BIBOAKTIV", TORVI_FELD(BiboAktiv), -1, kGross),
        Zahl(kBibo, "BiboSpalten", TORVI_FELD(BiboSpalten), 1, 10),
        Schalter(kBibo, "BiboHint", TORVI_FELD(BiboHint)),
        Zahl(kBibo, "BiboW", TORVI_FELD(BiboW), 20, 10000),
    };
    return t;
}

const std::vector<TSchluessel>& Vorgaben() {
    static const std::vector<TSchluessel> t = {
        Zahl(kDefault, "LD_C1", TORVI_FELD(Linie.color), 0, kFarbeMax),
        Zahl(kDefault, "LD_C2", TORVI_FELD(Linie.color2), 0, kFarbeMax),
        Zahl(kDefault, "LD_Breite", TORVI_FELD(Linie.width), 1, 10000),
        Zahl(kDefault, "LD_Stil", TORVI_FELD(Linie.pattern), 0, 6),
        Schalter(kDefault, "LD_Zweifarbig", TORVI_FELD(Linie.twoColour)),
        Zahl(kDefault, "LD_StartStyle", TORVI_FELD(Linie.startEnd), 0, kLineEndStyleCount - 1),
        Zahl(kDefault, "LD_EndStyle", TORVI_FELD(Linie.endEnd), 0, kLineEndStyleCount - 1),
        Zahl(kDefault, "LD_PfeilGroesse", TORVI_FELD(Linie.arrowSize), 0, 2),
        Zahl(kDefault, "FD_LC", TORVI_FELD(Flaeche.lineColor), 0, kFarbeMax),
        Zahl(kDefault, "FD_FC", TORVI_FELD(Flaeche.fillColor), 0, kFarbeMax),
        Zahl(kDefault, "FD_Breite", TORVI_FELD(Flaeche.width), 1, 10000),
        Zahl(kDefault, "FD_Stil", TORVI_FELD(Flaeche.fillStyle), 0, 7),
        Schalter(kDefault, "FD_NoLine", TORVI_FELD(Flaeche.noLine)),
        Schalter(kDefault, "FD_NoFill", TORVI_FELD(Flaeche.noFill)),
    };
    return t;
}

// Indexed by TSchriftArt, so this order must follow that enum; SchriftSektion relies on it.
constexpr const char* kSchriftSektionen[kSchriftArten] = {"Text-Default", "TextRect-Default",
                                                          "TextKontakt-Default", "TextWert-Default",
                                                          "TextBez-Default"};

const std::vector<TSchluessel>& Schriften() {
    // Five keys per font kind, all in that kind's own section.
    static const std::vector<TSchluessel> t = [] {
        std::vector<TSchluessel> s;
        for (int i = 0; i < kSchriftArten; ++i) {
            const char* sek = kSchriftSektionen[i];
            // `i` is captured by value so each key keeps its own font slot after the loop ends.
            const auto schrift = [i](auto& e) -> auto& {
                return e.Schriften[size_t(i)];
            };
            s.push_back(Text(
                sek, "Name", [schrift](auto& e) -> auto& { return schrift(e).name; }, 255));
            s.push_back(Zahl(
                sek, "Height", [schrift](auto& e) -> auto& { return schrift(e).height; }, 1, 5000));
            s.push_back(Schalter(
                sek, "Bold", [schrift](auto& e) -> auto& { return schrift(e).bold; }));
            s.push_back(Schalter(
                sek, "Italic", [schrift](auto& e) -> auto& { return schrift(e).italic; }));
            s.push_back(Zahl(
                sek, "Color", [schrift](auto& e) -> auto& { return schrift(e).color; }, 0,
                kFarbeMax));
        }
        return s;
    }();
    return t;
}

#undef TORVI_FELD

void Lesen(const std::vector<TSchluessel>& tafel, const TIniDatei& ini, TEinstellungen& e) {
    for (const TSchluessel& s : tafel) s.lesen(ini, e);
}

void Schreiben(const std::vector<TSchluessel>& tafel, TIniDatei& ini, const TEinstellungen& e) {
    for (const TSchluessel& s : tafel) s.schreiben(ini, e);
}

// Pairs are read from index 0 up and stop at the first index missing either key, so a gap ends the
// list and later pairs are ignored.
void BiboOrdnerLesen(const TIniDatei& ini, TEinstellungen& e, const QString& programmOrdner) {
    for (int n = 0;; ++n) {
        const QString name = QStringLiteral("BIBONAME%1").arg(n);
        const QString pfad = QStringLiteral("BIBOPATH%1").arg(n);
        if (!ini.HatSchluessel(kBibo, name) || !ini.HatSchluessel(kBibo, pfad)) break;
        e.BiboOrdner.push_back({ini.Lesen(kBibo, name).left(30), ini.Lesen(kBibo, pfad)});
    }
    // A file without any pair gets two default folders under the program folder.
    if (e.BiboOrdner.empty())
        e.BiboOrdner = {{QStringLiteral("Standard"), programmOrdner + QStringLiteral("BIBO/")},
                        {QStringLiteral("User"), programmOrdner + QStringLiteral("BIBO/USER/")}};
    // Runs after BiboWerte was read, so the active entry is clamped to the final list; e.g. 5 with
    // two folders becomes 0.
    if (e.BiboEintragAktiv < 0 || e.BiboEintragAktiv >= int(e.BiboOrdner.size()))
        e.BiboEintragAktiv = 0;
}

} // namespace

void TMruListe::Hinzufuegen(const QString& name) {
    // Empty or whitespace-only names are never added.
    if (name.trimmed().isEmpty()) return;
    // Removes every case-insensitive duplicate; `i--` rechecks the index the next name moved into.
    for (qsizetype i = 0; i < namen_.size(); ++i)
        if (namen_[i].compare(name, Qt::CaseInsensitive) == 0) namen_.removeAt(i--);
    // The newest name goes first, and the list is cut back to kMax from the end.
    namen_.prepend(name);
    while (namen_.size() > kMax) namen_.removeLast();
}

void TMruListe::Bereinigen(const std::function<bool(const QString&)>& gibtEs) {
    // Drops each name for which `gibtEs` returns false; the order of the rest is kept.
    namen_.removeIf([&](const QString& n) { return !gibtEs(n); });
}

QString MruBeschriftung(const QString& name, int max) {
    if (name.size() <= max) return name;
    const QString datei = QFileInfo(name).fileName();
    const QString punkte = QStringLiteral("...");
    // When even the file name does not fit, "..." and the last max-3 characters of the name
    // remain.
    if (datei.size() + punkte.size() >= max) return punkte + datei.right(max - punkte.size());
    // The start of the path (its root) and the file name, the folders between shortened.
    const qsizetype vorne = max - punkte.size() - datei.size() - 1;
    return name.left(vorne) + punkte + QLatin1Char('/') + datei;
}

TLineDefaults TEinstellungen::StandardLinie() {
    TLineDefaults l;
    // The only field changed from its default-constructed value; 1 lies within the 0..2 range
    // LD_PfeilGroesse accepts.
    l.arrowSize = 1; // "Mittel"
    return l;
}

std::array<TTextDefaults, kSchriftArten> TEinstellungen::StandardSchriften() {
    std::array<TTextDefaults, kSchriftArten> s;
    // One height per font kind, in the order of kSchriftSektionen.
    const int hoehen[kSchriftArten] = {40, 40, 18, 24, 24};
    for (int i = 0; i < kSchriftArten; ++i) s[size_t(i)].height = hoehen[i];
    return s;
}

const char* SchriftSektion(TSchriftArt a) {
    return kSchriftSektionen[int(a)];
}

TEinstellungen EinstellungenLesen(const TIniDatei& ini, const QString& programmOrdner) {
    TEinstellungen e;
    // All four folders start at the program folder, so a missing or blank key leaves them there.
    for (QString* ordner : {&e.TRV_Verz, &e.Bitmap_Verz, &e.Export_Verz, &e.Formblatt_Verz})
        *ordner = programmOrdner;
    Lesen(Allgemein(), ini, e);
    Lesen(Ordner(), ini, e);
    // Read from the highest index down: each Hinzufuegen puts its name first, so MRU0 ends first
    // and a duplicate keeps the position of its lowest index.
    for (int n = TMruListe::kMax - 1; n >= 0; --n) {
        const QString schluessel = QStringLiteral("MRU%1").arg(n);
        if (ini.HatSchluessel(kMru, schluessel)) e.MRU.Hinzufuegen(ini.Lesen(kMru, schluessel));
    }
    Lesen(BiboWerte(), ini, e);
    // Must follow BiboWerte, whose BIBOEINTRAGAKTIV is clamped against the folder list built here.
    BiboOrdnerLesen(ini, e, programmOrdner);
    Lesen(Vorgaben(), ini, e);
    Lesen(Schriften(), ini, e);
    return e;
}

void OrdnerSchreiben(TIniDatei& ini, const TEinstellungen& e) {
    Schreiben(Ordner(), ini, e);
}

void SchriftenSchreiben(TIniDatei& ini, const TEinstellungen& e) {
    Schreiben(Schriften(), ini, e);
}

void EinstellungenSchreiben(TIniDatei& ini, const TEinstellungen& e) {
    Schreiben(Allgemein(), ini, e);
    // Without VerzMerken the folder keys are not touched, so the ini keeps whatever values it
    // already holds.
    if (e.VerzMerken) OrdnerSchreiben(ini, e);
    // Cleared before writing so that entries past a shorter new list do not remain from an older,
    // longer one.
    ini.SektionLoeschen(kMru);
    for (qsizetype i = 0; i < e.MRU.Namen().size(); ++i)
        ini.Schreiben(kMru, QStringLiteral("MRU%1").arg(i), e.MRU.Namen()[i]);
    // This clears the whole section, BiboWerte keys included, so those must be written after the
    // folder pairs, as they are below.
    ini.SektionLoeschen(kBibo);
    for (size_t i = 0; i < e.BiboOrdner.size(); ++i) {
        ini.Schreiben(kBibo, QStringLiteral("BIBONAME%1").arg(i), e.BiboOrdner[i].name);
        ini.Schreiben(kBibo, QStringLiteral("BIBOPATH%1").arg(i), e.BiboOrdner[i].ordner);
    }
    Schreiben(BiboWerte(), ini, e);
    Schreiben(Vorgaben(), ini, e);
    // Fonts are written only with FontMerken; otherwise their sections stay as the ini holds them.
    if (e.FontMerken) SchriftenSchreiben(ini, e);
}

int AutospeichernIntervall(const TEinstellungen& e) {
    // 0 means autosave is off; it is off when the switch is off or the stored value is below
    // 60000, including the negative values the reader accepts.
    return e.Autospeichern && e.AutospeichernMin >= 60000 ? e.AutospeichernMin : 0;
}

} // namespace torvi
