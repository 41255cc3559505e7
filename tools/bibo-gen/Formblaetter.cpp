// Drawing the title-block forms: frame, column and row marks, and the title block.
#include "Formblaetter.h"

#include "editor/Dokument.h"
#include "elements/Polygon.h"
#include "elements/Polyline.h"
#include "elements/Text.h"
#include "io/Datei.h"

#include <cmath>
#include <stdexcept>

namespace torvi::bibo {

namespace {

constexpr float kMm = 10; // page units per millimetre

// The worded parts of a form, per language. The title and the drawer are document variables
// that the form brings along with a first text; date, file name and page numbers are the
// program's own placeholders.
struct TFormTexte {
    const char* titelVariable;
    const char* titelVorgabe;
    const char* zeichnerVariable;
    const char* zeichnerVorgabe;
    const char* titel;
    const char* gezeichnet;
    const char* datum;
    const char* datei;
    const char* blatt;
    const char* von;
};

const TFormTexte kTexte[] = {
    {"Titel", "Schaltplan", "Zeichner", "Name",
     "Titel:", "Gezeichnet:", "Datum:", "Datei:", "Blatt:", "von"},
    {"Title", "Schematic", "DrawnBy", "Name",
     "Title:", "Drawn by:", "Date:", "File:", "Page:", "of"},
    {"Titre", "Schéma", "Dessinateur", "Nom",
     "Titre :", "Dessiné par :", "Date :", "Fichier :", "Page :", "sur"},
};

// Page sizes in mm; the file name tells size and orientation (width x height) in any language.
struct TFormat {
    const char* datei;
    int breite, hoehe;
};
const TFormat kFormate[] = {
    {"A4-297x210.SBK", 297, 210},
    {"A4-210x297.SBK", 210, 297},
    {"A3-420x297.SBK", 420, 297},
};

constexpr float kRandLinks = 20, kRand = 10, kLeiste = 5; // mm: filing margin, margin, mark band
constexpr float kFeld = 50;                               // mm: nominal width of a column or row

class TZeichner {
public:
    explicit TZeichner(TEditor& seite) : seite_(seite) {}

    void Linie(float x1, float y1, float x2, float y2, int32_t breite = 3) {
        auto l = std::make_unique<TPolyline>();
        l->Punkte = {{x1 * kMm, y1 * kMm}, {x2 * kMm, y2 * kMm}};
        l->PenWidth = breite;
        Dazu(std::move(l));
    }
    void Rahmen(float x1, float y1, float x2, float y2, int32_t breite) {
        auto r = std::make_unique<TPolygon>();
        r->Punkte = {
            {x1 * kMm, y1 * kMm}, {x2 * kMm, y1 * kMm}, {x2 * kMm, y2 * kMm}, {x1 * kMm, y2 * kMm}};
        r->PenWidth = breite;
        r->NoFill = true;
        Dazu(std::move(r));
    }
    // A text starting at x, centred on y; `mitte` centres it on x as well.
    void Text(const QString& text, float x, float y, float hoehe, bool mitte = false) {
        auto t = std::make_unique<TText>();
        TText& ref = *t;
        Dazu(std::move(t));
        ref.SetTextAndFont(text, ref.Schrift, false, int32_t(std::lround(hoehe * kMm)));
        ref.PlaceAt({0, 0});
        const TRechteckF b = ref.GetBounds();
        const float dx = mitte ? x * kMm - (b.x1 + b.x2) / 2 : x * kMm - b.x1;
        ref.MoveBy({dx, y * kMm - (b.y1 + b.y2) / 2});
    }

private:
    void Dazu(std::unique_ptr<TElement> e) {
        e->Connect(seite_.Hooks());
        e->SetFormLayer(true);
        seite_.Elemente.push_back(std::move(e));
    }
    TEditor& seite_;
};

// Column numbers along the top and bottom band, row letters along the left and right band,
// with ticks between the fields.
void Marken(TZeichner& z, float x1, float y1, float x2, float y2) {
    const int spalten = std::max(1, int(std::lround((x2 - x1 - 2 * kLeiste) / kFeld)));
    const int zeilen = std::max(1, int(std::lround((y2 - y1 - 2 * kLeiste) / kFeld)));
    const float ix1 = x1 + kLeiste, iy1 = y1 + kLeiste, ix2 = x2 - kLeiste, iy2 = y2 - kLeiste;
    const float sb = (ix2 - ix1) / float(spalten), zh = (iy2 - iy1) / float(zeilen);
    for (int i = 0; i < spalten; ++i) {
        const float x = ix1 + sb * float(i);
        if (i > 0) {
            z.Linie(x, y1, x, iy1);
            z.Linie(x, iy2, x, y2);
        }
        const QString n = QString::number(i + 1);
        z.Text(n, x + sb / 2, y1 + kLeiste / 2, 2.5f, true);
        z.Text(n, x + sb / 2, y2 - kLeiste / 2, 2.5f, true);
    }
    for (int i = 0; i < zeilen; ++i) {
        const float y = iy1 + zh * float(i);
        if (i > 0) {
            z.Linie(x1, y, ix1, y);
            z.Linie(ix2, y, x2, y);
        }
        const QString b = QString(QChar('A' + i));
        z.Text(b, x1 + kLeiste / 2, y + zh / 2, 2.5f, true);
        z.Text(b, x2 - kLeiste / 2, y + zh / 2, 2.5f, true);
    }
    z.Rahmen(ix1, iy1, ix2, iy2, 5);
}

// The title block in the bottom right corner of the inner frame (x2, y2): three rows of
// caption and value, the second and third split in two.
void Schriftfeld(TZeichner& z, const TFormTexte& t, float x2, float y2) {
    constexpr float kBreite = 120, kZeile = 8, kWert1 = 22, kMitte = 72, kWert2 = 88;
    const float x1 = x2 - kBreite, y1 = y2 - 3 * kZeile;
    z.Rahmen(x1, y1, x2, y2, 5);
    for (int i = 1; i < 3; ++i) z.Linie(x1, y1 + kZeile * float(i), x2, y1 + kZeile * float(i));
    z.Linie(x1 + kMitte, y1 + kZeile, x1 + kMitte, y2);
    auto zeile = [&](int i) { return y1 + kZeile * (float(i) + 0.5f); };
    auto u = [](const char* s) { return QString::fromUtf8(s); };
    auto variable = [&](const char* name) { return u("<%1>").arg(u(name)); };
    z.Text(u(t.titel), x1 + 1.5f, zeile(0), 2.5f);
    z.Text(variable(t.titelVariable), x1 + kWert1, zeile(0), 4);
    z.Text(u(t.gezeichnet), x1 + 1.5f, zeile(1), 2.5f);
    z.Text(variable(t.zeichnerVariable), x1 + kWert1, zeile(1), 3);
    z.Text(u(t.datum), x1 + kMitte + 1.5f, zeile(1), 2.5f);
    z.Text(u("<DATE>"), x1 + kWert2, zeile(1), 3);
    z.Text(u(t.datei), x1 + 1.5f, zeile(2), 2.5f);
    z.Text(u("<FILENAME>"), x1 + kWert1, zeile(2), 3);
    z.Text(u(t.blatt), x1 + kMitte + 1.5f, zeile(2), 2.5f);
    z.Text(u("<PAGENO> %1 <PAGECOUNT>").arg(u(t.von)), x1 + kWert2, zeile(2), 3);
}

void Schreiben(const TFormat& f, const TFormTexte& t, const QString& datei) {
    TDokument d;
    TEditor& seite = d.NeuesBlatt(QString::fromUtf8(f.datei).section('.', 0, 0));
    seite.BreiteMM = f.breite;
    seite.HoeheMM = f.hoehe;
    seite.Hochformat = f.hoehe > f.breite;
    d.Variablen.Setzen(QString::fromUtf8(t.titelVariable), QString::fromUtf8(t.titelVorgabe));
    d.Variablen.Setzen(QString::fromUtf8(t.zeichnerVariable), QString::fromUtf8(t.zeichnerVorgabe));
    TZeichner z(seite);
    const float x1 = kRandLinks, y1 = kRand;
    const float x2 = float(f.breite) - kRand, y2 = float(f.hoehe) - kRand;
    z.Rahmen(x1, y1, x2, y2, 3);
    Marken(z, x1, y1, x2, y2);
    Schriftfeld(z, t, x2 - kLeiste, y2 - kLeiste);
    TFesteAntworten antworten;
    if (!DateiSpeichern(d, datei, TDateiArt::Formblatt, antworten))
        throw std::runtime_error(antworten.letzteMeldung.toStdString());
}

} // namespace

void FormblaetterSchreiben(const QString& ordner, int sprache) {
    const TFormTexte& t = kTexte[sprache];
    for (const TFormat& f : kFormate) Schreiben(f, t, ordner + QString::fromLatin1(f.datei));
}

} // namespace torvi::bibo
