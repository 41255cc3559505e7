// "torvi-cli info --json" on the demo document: every kind shows each of its stored fields with
// the right JSON type, and the values agree with the document read here.
#include "ElementJson.h"

#include "editor/Dokument.h"
#include "elements/Bauteil.h"
#include "elements/Gruppe.h"
#include "elements/Linie.h"
#include "elements/Text.h"
#include "io/Datei.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace torvi::cli {
namespace {

// Each value is a JSON shape that a stored field must have; Pruefe tests a value against one of
// them.
enum class TArt {
    Bool,
    Ganz,
    Farbe,
    Zahl,
    Text,
    Punkt,
    Punkte,
    Elemente,
    Element,
    Schrift,
    Bild,
    Texte
};

using TFelder = std::map<QString, TArt>;

// These are the fields every kind carries. The static map is built on the first call and shared
// after that.
const TFelder& Gemeinsam() {
    static const TFelder f = {
        {"Kind", TArt::Ganz},       {"NoLine", TArt::Bool},    {"NoFill", TArt::Bool},
        {"PenWidth", TArt::Ganz},   {"PenColor", TArt::Farbe}, {"LineStyle", TArt::Ganz},
        {"FillColor", TArt::Farbe}, {"FillStyle", TArt::Ganz}, {"FormLayer", TArt::Bool},
    };
    return f;
}

TFelder Mit(TFelder eigene) {
    // std::map::insert does not overwrite keys that are already present, so if a kind has its own
    // field with a common name, its own TArt wins.
    eigene.insert(Gemeinsam().begin(), Gemeinsam().end());
    return eigene;
}

// Polyline and Bezier both use these line fields.
const TFelder kLinienfelder = {{"Punkte", TArt::Punkte}, {"Zweifarbig", TArt::Bool},
                               {"Farbe2", TArt::Farbe},  {"StartEnde", TArt::Ganz},
                               {"EndEnde", TArt::Ganz},  {"PfeilGroesse", TArt::Ganz}};
// Text and Kontakt both use these text fields.
const TFelder kTextfelder = {{"Kasten", TArt::Punkte},    {"Text", TArt::Text},
                             {"Schrift", TArt::Schrift},  {"Rechtsbuendig", TArt::Bool},
                             {"IstLinkZiel", TArt::Bool}, {"LinkZiel", TArt::Text},
                             {"Anzeigetext", TArt::Text}};

// The entries of `a` win over `b` on duplicate keys, for the same reason as in Mit.
TFelder Und(TFelder a, const TFelder& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Kind code -> every key its JSON object has.
const std::map<ElementKind, TFelder>& Erwartet() {
    // A kind's JSON object must have exactly this key set, with every value of the given shape.
    // For example, Kontakt gets the text fields plus KontaktName plus the common fields.
    static const std::map<ElementKind, TFelder> t = {
        {ElementKind::Linie, Mit({{"P1", TArt::Punkt}, {"P2", TArt::Punkt}})},
        {ElementKind::Kreis, Mit({{"Punkte", TArt::Punkte},
                                  {"Mitte", TArt::Punkt},
                                  {"Bogenanfang", TArt::Punkt},
                                  {"Bogenende", TArt::Punkt},
                                  {"Startwinkel", TArt::Zahl},
                                  {"Endwinkel", TArt::Zahl}})},
        {ElementKind::Rechteck, Mit({{"Ecken", TArt::Punkte}, {"Rundungspunkt", TArt::Punkt}})},
        {ElementKind::Text, Mit(kTextfelder)},
        {ElementKind::Polyline, Mit(kLinienfelder)},
        {ElementKind::Polygon, Mit({{"Punkte", TArt::Punkte}})},
        {ElementKind::Gruppe, Mit({{"Mitglieder", TArt::Elemente}})},
        {ElementKind::Bauteil, Mit({{"Symbol", TArt::Elemente},
                                    {"BezeichnerText", TArt::Element},
                                    {"WertText", TArt::Element},
                                    {"AutoNum", TArt::Bool},
                                    {"Nachfragen", TArt::Bool},
                                    {"WertSichtbar", TArt::Bool},
                                    {"BezSichtbar", TArt::Bool},
                                    {"Beschreibung", TArt::Text},
                                    {"Bezeichner", TArt::Text},
                                    {"Nummer", TArt::Ganz},
                                    {"UrsprungOffset", TArt::Punkt},
                                    {"Raster", TArt::Ganz},
                                    {"InStueckliste", TArt::Bool},
                                    {"SLText", TArt::Text}})},
        {ElementKind::Loetpunkt, Mit({{"Mittelpunkt", TArt::Punkt}})},
        {ElementKind::PixelBitmap,
         Mit({{"Ecken", TArt::Punkte}, {"IstJpeg", TArt::Bool}, {"Bild", TArt::Bild}})},
        {ElementKind::TextRect, Mit({{"Rahmen", TArt::Punkte},
                                     {"Ausrichtung", TArt::Ganz},
                                     {"Schrift", TArt::Schrift},
                                     {"Zeilen", TArt::Texte}})},
        {ElementKind::Kontakt, Mit(Und(kTextfelder, {{"KontaktName", TArt::Text}}))},
        {ElementKind::Bezier, Mit(kLinienfelder)},
    };
    return t;
}

// The key that holds the points the element's transforms move.
const std::map<ElementKind, QString> kPunkteSchluessel = {
    {ElementKind::Linie, ""},
    {ElementKind::Kreis, "Punkte"},
    {ElementKind::Rechteck, "Ecken"},
    {ElementKind::Text, "Kasten"},
    {ElementKind::Polyline, "Punkte"},
    {ElementKind::Polygon, "Punkte"},
    {ElementKind::Loetpunkt, "Mittelpunkt"},
    {ElementKind::PixelBitmap, "Ecken"},
    {ElementKind::TextRect, "Rahmen"},
    {ElementKind::Kontakt, "Kasten"},
    {ElementKind::Bezier, "Punkte"},
};

bool IstGanz(const QJsonValue& v) {
    // JSON numbers arrive as doubles, so a value counts as an integer only when it equals its own
    // integer conversion. 3.0 passes and 2.5 fails.
    return v.isDouble() && v.toDouble() == double(v.toInteger());
}

bool IstPunkt(const QJsonValue& v) {
    // toArray on a value that is not an array gives an empty array. The size check then
    // short-circuits before a[0] or a[1] is read.
    const QJsonArray a = v.toArray();
    return v.isArray() && a.size() == 2 && a[0].isDouble() && a[1].isDouble();
}

// Why the value does not have the kind, or empty.
std::string Pruefe(const QJsonValue& v, TArt art) {
    // The check is false for anything that is not an array, but true for an empty array; callers
    // that need at least one element test that separately.
    auto alle = [&](auto ok) {
        if (!v.isArray()) return false;
        for (const QJsonValue& x : v.toArray())
            if (!ok(x)) return false;
        return true;
    };
    bool ok = false;
    switch (art) {
    case TArt::Bool:
        ok = v.isBool();
        break;
    case TArt::Ganz:
        ok = IstGanz(v);
        break;
    case TArt::Farbe:
        // Colours must lie in the unsigned 32-bit range 0 to 4294967295. A colour 0xFF000000
        // therefore has to appear as 4278190080, not as a negative number.
        ok = IstGanz(v) && v.toInteger() >= 0 && v.toInteger() <= 0xFFFFFFFFll;
        break;
    case TArt::Zahl:
        ok = v.isDouble();
        break;
    case TArt::Text:
        ok = v.isString();
        break;
    case TArt::Punkt:
        ok = IstPunkt(v);
        break;
    case TArt::Punkte:
        // An element without any points is rejected even though `alle` accepts an empty array.
        ok = alle(IstPunkt) && !v.toArray().isEmpty();
        break;
    case TArt::Elemente:
        ok = alle([](const QJsonValue& x) { return x.isObject(); });
        break;
    case TArt::Element:
        ok = v.isObject() && v.toObject().contains("Kind");
        break;
    case TArt::Schrift: {
        const QJsonObject s = v.toObject();
        // The font must have exactly these four keys and no extras.
        ok = s["Name"].isString() && IstGanz(s["Style"]) && IstGanz(s["Color"]) &&
             IstGanz(s["Height"]) && s.size() == 4;
        break;
    }
    case TArt::Bild: {
        const QJsonObject b = v.toObject();
        // The image must have exactly five integer keys and a positive width.
        ok = b.size() == 5 && IstGanz(b["width"]) && IstGanz(b["height"]) &&
             IstGanz(b["bitsPerPixel"]) && IstGanz(b["pixelsPerMeterX"]) &&
             IstGanz(b["pixelsPerMeterY"]) && b["width"].toInt() > 0;
        break;
    }
    case TArt::Texte:
        ok = alle([](const QJsonValue& x) { return x.isString(); });
        break;
    }
    // The value is wrapped in an array because QJsonDocument serialises only arrays and objects,
    // which lets the message also show a plain number or string.
    return ok ? "" : "wrong type: " + QJsonDocument(QJsonArray{v}).toJson().toStdString();
}

void PruefeSchluessel(const QJsonObject& o) {
    const auto kind = ElementKind(o["Kind"].toInt());
    // std::map::at throws for a kind code missing from the table, so an unknown kind fails the
    // test with an exception.
    const TFelder& felder = Erwartet().at(kind);
    const QStringList schluessel = o.keys();
    const std::set<QString> ist(schluessel.begin(), schluessel.end());
    std::set<QString> soll;
    for (const auto& [k, art] : felder) {
        soll.insert(k);
        // ASSERT only returns from this function, so the remaining keys of this object go
        // unchecked after the first missing one.
        ASSERT_TRUE(o.contains(k)) << "kind " << int(kind) << " lacks " << qPrintable(k);
        EXPECT_EQ(Pruefe(o[k], art), "") << "kind " << int(kind) << " key " << qPrintable(k);
    }
    // Comparing the whole key sets also catches keys the JSON has beyond those expected.
    EXPECT_EQ(ist, soll) << "kind " << int(kind);
}

QJsonArray PunkteJson(std::span<const TPunkt> punkte) {
    QJsonArray a;
    for (TPunkt p : punkte) a.append(PunktJson(p));
    return a;
}

// Walks the JSON elements beside the elements read here, checking the first of each kind.
class TVergleich {
public:
    // `gesehen` holds the kinds already checked in full. Later elements of the same kind are only
    // matched by Kind and recursed into.
    std::set<ElementKind> gesehen;

    void Liste(const QJsonArray& json, const TElementList& modell) {
        // JSON elements and elements read in-process are paired by index, so the counts and the
        // order must agree.
        ASSERT_EQ(json.size(), qsizetype(modell.size()));
        for (qsizetype i = 0; i < json.size(); ++i) Element(json[i].toObject(), *modell[size_t(i)]);
    }

    void Element(const QJsonObject& o, const TElement& e) {
        ASSERT_EQ(o["Kind"].toInt(), int(e.Kind));
        // insert().second is true only the first time a kind is met.
        if (gesehen.insert(e.Kind).second) {
            SCOPED_TRACE("kind " + std::to_string(int(e.Kind)));
            PruefeSchluessel(o);
            EXPECT_EQ(o["PenColor"].toInteger(), qint64(e.PenColor));
            EXPECT_EQ(o["FillColor"].toInteger(), qint64(e.FillColor));
            EXPECT_EQ(o["FormLayer"].toBool(), e.FormLayer);
            // Kinds without an entry, such as Gruppe and Bauteil, and Linie with its empty entry,
            // skip the point comparison.
            const QString& k = kPunkteSchluessel.count(e.Kind) ? kPunkteSchluessel.at(e.Kind) : "";
            if (e.Kind == ElementKind::Loetpunkt) {
                // The solder point stores one point rather than a list, so it is wrapped in an
                // array to compare it with Points().
                EXPECT_EQ(QJsonArray{o[k]}, PunkteJson(e.Points()));
            } else if (!k.isEmpty()) {
                EXPECT_EQ(o[k].toArray(), PunkteJson(e.Points()));
            }
            // The cast matches any element whose type derives from TText, so its text and font are
            // compared as well.
            if (const auto* t = dynamic_cast<const TText*>(&e)) {
                EXPECT_EQ(o["Text"].toString(), t->Text);
                EXPECT_EQ(o["Schrift"]["Color"].toInteger(), qint64(t->Schrift.Color));
                EXPECT_EQ(o["Schrift"]["Height"].toInt(), t->Schrift.Height);
            }
        }
        // The recursion runs for every group and component, not only the first of its kind, so
        // nested kinds are reached.
        if (const auto* g = dynamic_cast<const TGruppe*>(&e))
            Liste(o["Mitglieder"].toArray(), g->Mitglieder);
        if (const auto* b = dynamic_cast<const TBauteil*>(&e)) {
            Liste(o["Symbol"].toArray(), b->Symbol->Mitglieder);
            // The identifier text is walked like any other element, while WertText is only
            // shape-checked by PruefeSchluessel.
            Element(o["BezeichnerText"].toObject(), *b->BezeichnerText);
            EXPECT_EQ(o["Bezeichner"].toString(), b->Bezeichner);
            EXPECT_EQ(o["Nummer"].toInt(), b->Nummer);
        }
    }
};

// TStill drops every message and answers no to every question, so the document can be read without
// a user.
class TStill : public TRueckfragen {
public:
    void Meldung(TMeldungsArt, const QString&) override {}
    bool Frage(const QString&) override { return false; }
};

// Failures here are expectations rather than assertions, so the standard output is returned even
// after a failure and the caller's parsing reports what follows.
QByteArray Cli(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(TORVI_CLI), args);
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

TEST(CliJson, EveryKindOfTheDemoDocumentShowsItsStoredFields) {
    QTemporaryDir dir;
    const QString datei = dir.filePath("demo.trv");
    Cli({"demo", "-o", datei});
    QJsonParseError fehler;
    const QJsonDocument json = QJsonDocument::fromJson(Cli({"info", "--json", datei}), &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << qPrintable(fehler.errorString());
    const QJsonObject top = json.object();
    for (const char* k : {"format", "version", "variables", "PageNoBauteile", "BlaetterNumerieren",
                          "active", "pages"})
        EXPECT_TRUE(top.contains(k)) << k;
    EXPECT_EQ(top["format"].toString(), "document");
    // The demo document must report format version 63.
    EXPECT_EQ(top["version"].toInt(), 63);

    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TDokument d;
    TStill still;
    // The same file is read in-process as the reference that the JSON is compared against; the
    // return value is not checked.
    LeseDokument(f.readAll(), d, still);
    ASSERT_EQ(top["pages"].toArray().size(), 1);
    const QJsonObject seite = top["pages"][0].toObject();
    for (const char* k :
         {"BlattName", "BreiteMM", "HoeheMM", "Papierformat", "Hochformat", "Raster", "ScrollPosH",
          "ScrollPosV", "Zoom", "Ursprung", "MagnetlinienH", "MagnetlinienV", "elements"})
        EXPECT_TRUE(seite.contains(k)) << k;
    TVergleich v;
    v.Liste(seite["elements"].toArray(), d.Seiten[0]->Elemente);
    // Every kind a file can hold after reading (straight lines become polylines).
    for (const auto& [kind, felder] : Erwartet()) {
        if (kind == ElementKind::Linie) continue;
        // Apart from Linie, every kind in the table must have been met somewhere in the demo,
        // nested ones included.
        EXPECT_TRUE(v.gesehen.count(kind)) << int(kind);
    }
}

TEST(CliJson, StraightLinesOfOldRecordsShowBothPoints) {
    // A TLinie is built directly because reading a file turns straight lines into polylines, so
    // ElementJson is called on it without the CLI.
    TLinie l;
    l.P = {TPunkt{1.5f, 2}, TPunkt{30, -4}};
    const QJsonObject o = ElementJson(l);
    PruefeSchluessel(o);
    // Both coordinates show as plain JSON numbers, 1.5 included.
    EXPECT_EQ(o["P1"], (QJsonArray{1.5, 2}));
    EXPECT_EQ(o["P2"], (QJsonArray{30, -4}));
}

} // namespace
} // namespace torvi::cli
