// The title-block forms installed with the library: each loads into a page of a document as
// its form, in each language, and its texts show the document's title, drawer, date, file
// name and page number of page count; the frame fits the paper its name gives.
#include "dialogs/SkriptRueckfragen.h"
#include "editor/Dokument.h"
#include "elements/Text.h"
#include "io/Blattbefehle.h"
#include "io/ProgrammOrdner.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace torvi {
namespace {

const QString kVorgaben = QStringLiteral(TORVI_VORGABEN);

struct TSprachFall {
    int sprache;
    const char* titel; // the title variable's first text
    const char* zeichner;
    const char* blatt;        // page 2 of 3
    const char* beschriftung; // one of the captions
};
const TSprachFall kSprachen[] = {
    {0, "Schaltplan", "Name", "2 von 3", "Gezeichnet:"},
    {1, "Schematic", "Name", "2 of 3", "Drawn by:"},
    {2, "Schéma", "Nom", "2 sur 3", "Dessiné par :"},
};

QString FormOrdner(int sprache) {
    const QString s = SprachOrdner(sprache);
    return s.isEmpty() ? kVorgaben : kVorgaben + '/' + s;
}

TEST(Formblaetter, LadenUndZeigenDieVariablenAufgeloest) {
    for (const TSprachFall& f : kSprachen) {
        SCOPED_TRACE(f.sprache);
        const QStringList formen = QDir(FormOrdner(f.sprache)).entryList({"*.SBK"}, QDir::Files);
        EXPECT_EQ(formen, (QStringList{"A3-420x297.SBK", "A4-210x297.SBK", "A4-297x210.SBK"}));
        for (const QString& name : formen) {
            SCOPED_TRACE(qPrintable(name));
            const QRegularExpressionMatch groesse =
                QRegularExpression(QStringLiteral("(\\d+)x(\\d+)")).match(name);
            ASSERT_TRUE(groesse.hasMatch());
            const float breite = groesse.captured(1).toFloat() * 10;
            const float hoehe = groesse.captured(2).toFloat() * 10;
            TDokument d;
            d.DokumentName = QStringLiteral("/daten/netzteil.trv");
            d.Uhr = [] { return QDateTime(QDate(2026, 3, 14), QTime(9, 30)); };
            for (const char* s : {"eins", "zwei", "drei"}) d.NeuesBlatt(QString::fromLatin1(s));
            d.AktivesBlatt = 1;
            TSkriptRueckfragen fragen;
            ASSERT_TRUE(FormblattLaden(d, FormOrdner(f.sprache) + '/' + name, fragen));
            EXPECT_TRUE(fragen.meldungen.empty());
            EXPECT_TRUE(fragen.fragen.empty());
            const TElementList& elemente = d.Seiten[1]->Elemente;
            ASSERT_GE(elemente.size(), 20u);
            QStringList gezeigt;
            for (const auto& e : elemente) {
                EXPECT_TRUE(e->FormLayer);
                const TRechteckF b = e->GetBounds();
                EXPECT_GE(b.x1, 0);
                EXPECT_GE(b.y1, 0);
                EXPECT_LE(b.x2, breite);
                EXPECT_LE(b.y2, hoehe);
                if (e->Kind == ElementKind::Text)
                    gezeigt << static_cast<const TText&>(*e).Anzeigetext;
            }
            // The form brings its variables along, and every placeholder is resolved.
            ASSERT_EQ(d.Variablen.Zeilen().size(), 2u);
            EXPECT_TRUE(gezeigt.filter(QStringLiteral("<")).isEmpty())
                << qPrintable(gezeigt.join('|'));
            const QString datum =
                QLocale::system().toString(QDate(2026, 3, 14), QLocale::ShortFormat);
            for (const QString& erwartet :
                 {QString::fromUtf8(f.titel), QString::fromUtf8(f.zeichner),
                  QString::fromUtf8(f.blatt), QString::fromUtf8(f.beschriftung),
                  QStringLiteral("netzteil.trv"), datum, QStringLiteral("1"), QStringLiteral("A")})
                EXPECT_TRUE(gezeigt.contains(erwartet)) << qPrintable(erwartet);
            // The other pages stay without a form.
            EXPECT_TRUE(d.Seiten[0]->Elemente.empty());
        }
    }
}

} // namespace
} // namespace torvi
