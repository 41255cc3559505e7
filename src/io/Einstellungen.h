// The program's settings ("TORVI60.INI"): every key with its default, read once at start and
// written once at close, and the recent-file list. Values that do not convert or lie outside
// what the program can use take their defaults, so a damaged file never stops the start.
#pragma once

#include "elements/SharedState.h"
#include "io/Ini.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace torvi {

// The five default fonts, in the order of their settings sections.
enum class TSchriftArt { Text, TextRect, Kontakt, Wert, Bezeichner };
inline constexpr int kSchriftArten = 5;

// The recent files: at most four names, newest first. Names keep their case (on this system
// another case names another file); only duplicates are found without regard to case.
class TMruListe {
public:
    static constexpr int kMax = 4;
    // Empty names and names of blanks only are ignored; an equal name moves to the top.
    void Hinzufuegen(const QString& name);
    // Drops every entry whose file is gone (as the "&Datei" menu opens).
    void Bereinigen(const std::function<bool(const QString&)>& gibtEs);
    const QStringList& Namen() const { return namen_; }
    void Leeren() { namen_.clear(); }

private:
    QStringList namen_;
};

// What a menu item shows for a recent file: at most `max` characters, the file name kept whole
// where it fits, the folders in front shortened with "...".
QString MruBeschriftung(const QString& name, int max = 30);

struct TEinstellungen {
    // Section "General".
    bool WindowMax = true;
    int WindowX = 10, WindowY = 10, WindowW = 600, WindowH = 400;
    bool Lineale = true;
    bool Kontrast = false;
    bool Autospeichern = false;
    int AutospeichernMin = 300000; // milliseconds, despite the name
    bool VerzMerken = true;
    bool FontMerken = true;
    QString TRV_Verz, Bitmap_Verz, Export_Verz, Formblatt_Verz;
    int WinkelFang = 450;     // 0.1 degree, 0 or less: off
    int DrehWinkelFang = 150; // 0.1 degree, 0 or less: off
    bool RasterFang = true;
    bool Gummiband = true;
    bool AnschlussFang = true;
    bool TextAntiAliasing = true;

    TMruListe MRU;

    // Section "BIBO".
    struct TBiboOrdner {
        QString name; // at most 30 characters
        QString ordner;
    };
    int BiboW = 190;
    std::vector<TBiboOrdner> BiboOrdner;
    int BiboEintragAktiv = 0;
    int BiboAktiv = 0; // -1: no library page
    int BiboSpalten = 2;
    bool BiboHint = false;

    // Section "Default" and the five font sections.
    TLineDefaults Linie = StandardLinie();
    TShapeDefaults Flaeche;
    std::array<TTextDefaults, kSchriftArten> Schriften = StandardSchriften();

    TTextDefaults& Schrift(TSchriftArt a) { return Schriften[size_t(a)]; }
    const TTextDefaults& Schrift(TSchriftArt a) const { return Schriften[size_t(a)]; }

    static TLineDefaults StandardLinie();
    static std::array<TTextDefaults, kSchriftArten> StandardSchriften();
};

// Reads every key; `programmOrdner` (ending in '/') is the default of the four folders and the
// base of the two library folders made when the file names none.
TEinstellungen EinstellungenLesen(const TIniDatei& ini, const QString& programmOrdner);
// Writes the state as the program does at close: "General", the folders only when they are
// remembered, "MRU" and "BIBO" anew, "Default", the fonts only when they are remembered.
// Keys and sections the program does not know stay.
void EinstellungenSchreiben(TIniDatei& ini, const TEinstellungen& e);
void OrdnerSchreiben(TIniDatei& ini, const TEinstellungen& e);
void SchriftenSchreiben(TIniDatei& ini, const TEinstellungen& e);

// The section name of a default font.
const char* SchriftSektion(TSchriftArt a);

// The autosave interval a timer may use: values below a minute switch autosave off (0 here),
// which a timer firing without pause would otherwise mean.
int AutospeichernIntervall(const TEinstellungen& e);

} // namespace torvi
