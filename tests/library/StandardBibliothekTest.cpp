// The standard library built with the program: every page loads, every component can be
// placed and numbered and has a pin on its grid, every pin carries a contact with its usual
// marking, the library exists in three languages alike but for its words, and no two
// components share a cell in the panel. With TORVI_BIBO_BILDER set to a folder, each page is
// grabbed from the panel there.
#include "library/Bibo.h"

#include "dialogs/SkriptRueckfragen.h"
#include "elements/Bauteil.h"
#include "elements/Kontakt.h"
#include "elements/Polyline.h"
#include "io/Datei.h"
#include "io/ProgrammOrdner.h"

#include <QDir>
#include <QScrollArea>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace torvi {
namespace {

const QString kOrdner = QStringLiteral(TORVI_BIBO_VORGABE);
const QString kVorgaben = QStringLiteral(TORVI_VORGABEN);

// The library in each language: German at the top of the defaults, the others in their
// language folder.
QString BiboOrdner(int sprache) {
    return VorgabeEintrag(kVorgaben, QStringLiteral("BIBO"), sprache);
}

// Every page of a library folder in the order of its file names, which are the same in every
// language.
struct TGeladen {
    std::vector<QString> seiten;
    std::vector<std::unique_ptr<TEditor>> editoren;
    std::vector<const TElementList*> bauteile;
};

TGeladen AlleLaden(const QString& ordner) {
    TGeladen g;
    std::vector<TBiboSeite> liste = SeitenListe(ordner);
    std::sort(liste.begin(), liste.end(),
              [](const TBiboSeite& a, const TBiboSeite& b) { return a.pfad < b.pfad; });
    TSkriptRueckfragen fragen;
    for (const TBiboSeite& s : liste) {
        auto seite = std::make_unique<TEditor>();
        seite->IstBibliothek = true;
        if (!DateiLaden(*seite, s.pfad, fragen)) break;
        g.seiten.push_back(seite->BlattName);
        g.bauteile.push_back(&seite->Elemente);
        g.editoren.push_back(std::move(seite));
    }
    return g;
}

// How far the box of a label lies from a lead: 0 when they touch.
double Abstand(const TRechteckF& box, TPunkt a, TPunkt b) {
    double best = 1e9;
    for (int i = 0; i <= 20; ++i) {
        const double x = a.x + (b.x - a.x) * i / 20.0, y = a.y + (b.y - a.y) * i / 20.0;
        const double dx = std::max({box.x1 - x, 0.0, x - box.x2});
        const double dy = std::max({box.y1 - y, 0.0, y - box.y2});
        best = std::min(best, std::hypot(dx, dy));
    }
    return best;
}

std::vector<const TKontakt*> Kontakte(const TBauteil& b) {
    std::vector<const TKontakt*> k;
    for (TElement* e : CollectContacts(b.Symbol->Mitglieder))
        k.push_back(static_cast<const TKontakt*>(e));
    return k;
}

QStringList Namen(const TBauteil& b) {
    QStringList n;
    for (const TKontakt* k : Kontakte(b)) n << k->KontaktName;
    n.sort();
    return n;
}

bool AufRaster(TPunkt p, int raster) {
    auto auf = [raster](float v) {
        const double r = std::fmod(std::fabs(double(v)), double(raster));
        return r < 0.01 || raster - r < 0.01;
    };
    return auf(p.x) && auf(p.y);
}

TEST(StandardBibliothek, JedeSeiteLaedtUndJedesBauteilIstVollstaendig) {
    const auto seiten = SeitenListe(kOrdner);
    ASSERT_GE(seiten.size(), 10u) << qPrintable(kOrdner);
    TSkriptRueckfragen fragen;
    TBibliothek bibo(fragen);
    bibo.OrdnerSetzen(kOrdner);
    size_t alle = 0;
    for (int i = 0; i < int(seiten.size()); ++i) {
        SCOPED_TRACE(qPrintable(seiten[size_t(i)].name));
        ASSERT_TRUE(bibo.Laden(i));
        EXPECT_GE(bibo.Seite().Elemente.size(), 5u);
        for (const auto& e : bibo.Seite().Elemente) {
            ASSERT_EQ(e->Kind, ElementKind::Bauteil);
            auto& b = static_cast<TBauteil&>(*e);
            SCOPED_TRACE(qPrintable(b.Beschreibung));
            EXPECT_FALSE(b.Bezeichner.isEmpty());
            EXPECT_TRUE(b.AutoNum);
            EXPECT_EQ(b.Nummer, 0);
            EXPECT_EQ(b.BezeichnerText->Anzeigetext, b.Bezeichner + QStringLiteral("0"));
            EXPECT_FALSE(b.WertText->Text.isEmpty());
            EXPECT_FALSE(b.Beschreibung.isEmpty());
            std::vector<TPunkt*> punkte;
            b.AddConnectionPoints(punkte);
            const bool einer = std::any_of(punkte.begin(), punkte.end(),
                                           [&b](TPunkt* p) { return AufRaster(*p, b.Raster); });
            EXPECT_TRUE(einer) << punkte.size() << " connection points, none on the grid";
            EXPECT_TRUE(b.Raster == 10 || b.Raster == 25);
        }
        alle += bibo.Seite().Elemente.size();
    }
    EXPECT_GE(alle, 150u);
    EXPECT_TRUE(fragen.meldungen.empty());
}

// A pin is the outer end of a lead: every open line of a library symbol is one (the symbols'
// other strokes are outlines). Each lead needs a contact of its own right beside it, so that
// the contact list has a row for every pin and the drawing shows its marking.
TEST(StandardBibliothek, JederPinTraegtEinenKontakt) {
    const TGeladen g = AlleLaden(kOrdner);
    ASSERT_FALSE(g.seiten.empty());
    constexpr double kNah = 10; // 1 mm
    for (size_t s = 0; s < g.seiten.size(); ++s) {
        for (const auto& e : *g.bauteile[s]) {
            const auto& b = static_cast<const TBauteil&>(*e);
            SCOPED_TRACE(qPrintable(g.seiten[s] + " / " + b.Beschreibung));
            const std::vector<const TKontakt*> kontakte = Kontakte(b);
            std::vector<const TPolyline*> leitungen;
            for (const auto& m : b.Symbol->Mitglieder)
                if (m->Kind == ElementKind::Polyline)
                    leitungen.push_back(static_cast<const TPolyline*>(m.get()));
            ASSERT_FALSE(leitungen.empty());
            EXPECT_EQ(kontakte.size(), leitungen.size());
            std::set<const TKontakt*> vergeben;
            for (const TPolyline* l : leitungen) {
                ASSERT_EQ(l->Punkte.size(), 2u);
                const TKontakt* naechster = nullptr;
                double abstand = 1e9;
                for (const TKontakt* k : kontakte) {
                    const double a = Abstand(k->GetBounds(), l->Punkte[0], l->Punkte[1]);
                    if (a < abstand) abstand = a, naechster = k;
                }
                ASSERT_NE(naechster, nullptr);
                EXPECT_LE(abstand, kNah) << "lead from " << l->Punkte[0].x << ", " << l->Punkte[0].y
                                         << " has no contact beside it";
                EXPECT_TRUE(vergeben.insert(naechster).second)
                    << qPrintable(naechster->KontaktName) << " is beside two leads";
            }
            QStringList namen = Namen(b);
            EXPECT_FALSE(namen.contains(QString())) << "a contact without a name";
            EXPECT_EQ(namen.removeDuplicates(), 0) << "two contacts of the same name";
            for (const TKontakt* k : kontakte) EXPECT_EQ(k->Text, k->KontaktName);
        }
    }
}

// The usual terminal markings of the kinds of part.
TEST(StandardBibliothek, KontakteTragenDieUeblichenBezeichnungen) {
    const TGeladen g = AlleLaden(kOrdner);
    const std::pair<const char*, QStringList> faelle[] = {
        {"Widerstand", {"1", "2"}},
        {"Kondensator", {"1", "2"}},
        {"Spule", {"1", "2"}},
        {"Elektrolytkondensator", {"+", "-"}},
        {"Gleichspannungsquelle", {"+", "-"}},
        {"Relaisspule", {"A1", "A2"}},
        {"Relaiskontakt Schliesser", {"13", "14"}},
        {"Schütz Hauptkontakte 3-polig", {"1", "2", "3", "4", "5", "6"}},
        {"Motorschutz thermisch", {"1", "2", "3", "4", "5", "6"}},
        {"Motor Drehstrom", {"PE", "U", "V", "W"}},
        {"Glühlampe", {"X1", "X2"}},
        {"Sicherung", {"1", "2"}},
        {"Schutzkontaktsteckdose", {"L", "N", "PE"}},
        {"Ausschalter", {"1", "L"}},
        {"Masse", {"GND"}},
        {"Schutzerde", {"PE"}},
    };
    for (const auto& [beschreibung, erwartet] : faelle) {
        SCOPED_TRACE(beschreibung);
        const TBauteil* gefunden = nullptr;
        for (const TElementList* seite : g.bauteile)
            for (const auto& e : *seite)
                if (static_cast<const TBauteil&>(*e).Beschreibung ==
                    QString::fromUtf8(beschreibung))
                    gefunden = static_cast<const TBauteil*>(e.get());
        ASSERT_NE(gefunden, nullptr);
        EXPECT_EQ(Namen(*gefunden), erwartet);
    }
}

// English and French have the same pages and components as German, with the same pins and
// markings; every page name is in the language, and the captions that the component list
// takes as descriptions are too.
TEST(StandardBibliothek, DreiSprachenGleichBisAufDieWorte) {
    const TGeladen de = AlleLaden(BiboOrdner(0));
    ASSERT_FALSE(de.seiten.empty());
    const std::tuple<const char*, const char*, const char*> worte[] = {
        {"Relaisspule", "Relay coil", "Bobine de relais"},
        {"Motor Drehstrom", "Motor three-phase", "Moteur triphasé"},
        {"Widerstand", "Resistor", "Résistance"},
        {"Schutzkontaktsteckdose", "Socket outlet with earth", "Prise de courant avec terre"},
        {"UND", "AND", "ET"},
    };
    for (int sprache : {1, 2}) {
        SCOPED_TRACE(sprache);
        ASSERT_NE(BiboOrdner(sprache), BiboOrdner(0));
        const TGeladen g = AlleLaden(BiboOrdner(sprache));
        ASSERT_EQ(g.seiten.size(), de.seiten.size());
        std::map<QString, QString> auf;
        for (size_t s = 0; s < g.seiten.size(); ++s) {
            EXPECT_NE(g.seiten[s], de.seiten[s]);
            EXPECT_LE(g.seiten[s].size(), 30);
            ASSERT_EQ(g.bauteile[s]->size(), de.bauteile[s]->size()) << qPrintable(g.seiten[s]);
            for (size_t i = 0; i < g.bauteile[s]->size(); ++i) {
                const auto& b = static_cast<const TBauteil&>(*(*g.bauteile[s])[i]);
                const auto& d = static_cast<const TBauteil&>(*(*de.bauteile[s])[i]);
                SCOPED_TRACE(qPrintable(d.Beschreibung));
                EXPECT_FALSE(b.Beschreibung.isEmpty());
                EXPECT_EQ(b.SLText, b.Beschreibung);
                EXPECT_EQ(b.Bezeichner, d.Bezeichner);
                EXPECT_EQ(Namen(b), Namen(d));
                EXPECT_EQ(b.GetBounds().x1, d.GetBounds().x1);
                auf[d.Beschreibung] = b.Beschreibung;
            }
        }
        for (const auto& w : worte) {
            const QString deutsch = QString::fromUtf8(std::get<0>(w));
            EXPECT_EQ(auf[deutsch],
                      QString::fromUtf8(sprache == 1 ? std::get<1>(w) : std::get<2>(w)))
                << qPrintable(deutsch);
        }
    }
}

TEST(StandardBibliothek, KeineUeberlappungImPanel) {
    TSkriptRueckfragen fragen;
    TBibliothek bibo(fragen);
    bibo.OrdnerSetzen(kOrdner);
    QByteArray transfer;
    QScrollArea box;
    box.resize(190, 500);
    TBibo panel(bibo, transfer, &box);
    const QString bilder = qEnvironmentVariable("TORVI_BIBO_BILDER");
    for (int i = 0; i < int(bibo.Seiten().size()); ++i) {
        SCOPED_TRACE(qPrintable(bibo.Seiten()[size_t(i)].name));
        ASSERT_TRUE(bibo.Laden(i));
        for (const auto& [spalten, hint] :
             {std::pair{1, false}, {2, false}, {2, true}, {4, true}}) {
            SCOPED_TRACE(testing::Message() << spalten << " columns, hint " << hint);
            panel.SetzeSpalten(spalten);
            panel.SetzeHintModus(hint);
            panel.SeiteGeladen();
            const TBiboRaster& r = panel.Raster();
            for (size_t k = 0; k < r.zellen.size(); ++k) {
                const TBiboZelle& z = r.zellen[k];
                const TRechteckF g = bibo.Seite().Elemente[k]->GetBounds();
                const double s = z.massstab;
                const double x1 = (g.x1 + z.verschiebung.x) * s, x2 = (g.x2 + z.verschiebung.x) * s;
                const double y1 = (g.y1 + z.verschiebung.y) * s, y2 = (g.y2 + z.verschiebung.y) * s;
                EXPECT_GE(x1, z.spalte * r.zelle - 1.0) << k;
                EXPECT_LE(x2, (z.spalte + 1) * r.zelle + 1.0) << k;
                EXPECT_GE(y1, z.oben - 1.0) << k;
                EXPECT_LE(y2, z.unten + 1.0) << k;
            }
        }
        if (!bilder.isEmpty()) {
            panel.SetzeSpalten(2);
            panel.SetzeHintModus(false);
            panel.SeiteGeladen();
            QDir().mkpath(bilder);
            panel.grab().save(bilder + QStringLiteral("/%1.png").arg(i + 1, 2, 10, QChar('0')));
        }
    }
}

} // namespace
} // namespace torvi
