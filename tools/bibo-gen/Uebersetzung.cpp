// The standard library's page names, captions and worded values in English and French.
#include "Symbol.h"

#include <optional>
#include <set>
#include <span>

namespace torvi::bibo {

namespace {

// One row of a lookup table: the German text is the key, with its English and French forms beside
// it. All three are UTF-8 literals and are converted with QString::fromUtf8 whenever they are
// compared or returned.
struct TEintrag {
    // Matched whole and exactly, case and accents included, against page names, descriptions or
    // values.
    const char* de;
    // Returned when sprache is 1.
    const char* en;
    // Returned for any sprache other than 1 that reaches the search, since Suchen picks English
    // only for 1.
    const char* fr;
};

// Page names (at most 30 characters) first, then the captions page by page.
const TEintrag kTexte[] = {
    // Pages.
    {"Widerstände", "Resistors", "Résistances"},
    {"Kondensatoren", "Capacitors", "Condensateurs"},
    {"Spulen und Transformatoren", "Inductors and transformers", "Bobines et transformateurs"},
    {"Dioden", "Diodes", "Diodes"},
    {"Transistoren", "Transistors", "Transistors"},
    {"Integrierte Schaltungen", "Integrated circuits", "Circuits intégrés"},
    {"Logik IEC", "Logic IEC", "Logique CEI"},
    {"Logik ANSI", "Logic ANSI", "Logique ANSI"},
    {"Schalter und Taster", "Switches and push-buttons", "Interrupteurs et boutons"},
    {"Relais und Schütze", "Relays and contactors", "Relais et contacteurs"},
    {"Steckverbinder und Klemmen", "Connectors and terminals", "Connecteurs et bornes"},
    {"Quellen und Versorgung", "Sources and supply", "Sources et alimentation"},
    {"Anzeigen, Maschinen, Sonstiges", "Indicators, machines, misc.", "Voyants, machines, divers"},
    {"Installation", "Building installation", "Installation électrique"},
    // Resistors.
    {"Widerstand", "Resistor", "Résistance"},
    {"Widerstand senkrecht", "Resistor vertical", "Résistance verticale"},
    {"Widerstand einstellbar", "Resistor adjustable", "Résistance réglable"},
    {"Potentiometer", "Potentiometer", "Potentiomètre"},
    {"Trimmpotentiometer", "Trimmer potentiometer", "Potentiomètre ajustable"},
    {"Heissleiter NTC", "Thermistor NTC", "Thermistance CTN"},
    {"Kaltleiter PTC", "Thermistor PTC", "Thermistance CTP"},
    {"Varistor VDR", "Varistor VDR", "Varistance VDR"},
    {"Fotowiderstand LDR", "Photoresistor LDR", "Photorésistance LDR"},
    {"Messwiderstand Shunt", "Shunt resistor", "Résistance shunt"},
    {"Heizwiderstand", "Heating resistor", "Résistance chauffante"},
    {"Widerstandsnetzwerk 4-fach", "Resistor network of 4", "Réseau de 4 résistances"},
    // Capacitors.
    {"Kondensator", "Capacitor", "Condensateur"},
    {"Kondensator senkrecht", "Capacitor vertical", "Condensateur vertical"},
    {"Elektrolytkondensator", "Electrolytic capacitor", "Condensateur électrolytique"},
    {"Elko senkrecht", "Electrolytic capacitor vertical", "Condensateur électrolytique vertical"},
    {"Drehkondensator", "Variable capacitor", "Condensateur variable"},
    {"Trimmkondensator", "Trimmer capacitor", "Condensateur ajustable"},
    {"Elko bipolar", "Electrolytic capacitor bipolar", "Condensateur électrolytique bipolaire"},
    {"Durchfuehrungskondensator", "Feed-through capacitor", "Condensateur de traversée"},
    {"Doppelschichtkondensator", "Supercapacitor", "Supercondensateur"},
    // Inductors and transformers.
    {"Spule", "Inductor", "Bobine"},
    {"Spule senkrecht", "Inductor vertical", "Bobine verticale"},
    {"Spule mit Kern", "Inductor with core", "Bobine à noyau"},
    {"Spule mit Ferritkern", "Inductor with ferrite core", "Bobine à noyau de ferrite"},
    {"Spule einstellbar", "Inductor adjustable", "Bobine réglable"},
    {"Ferritperle", "Ferrite bead", "Perle de ferrite"},
    {"Drossel IEC", "Choke IEC", "Self CEI"},
    {"Transformator", "Transformer", "Transformateur"},
    {"Transformator mit Kern", "Transformer with core", "Transformateur à noyau"},
    {"Transformator Mittelanzapfung", "Transformer centre tap", "Transformateur à point milieu"},
    {"Stromwandler", "Current transformer", "Transformateur de courant"},
    {"Übertrager", "Signal transformer", "Transformateur de signal"},
    // Diodes and thyristors.
    {"Diode", "Diode", "Diode"},
    {"Gleichrichterdiode senkrecht", "Rectifier diode vertical", "Diode de redressement verticale"},
    {"Z-Diode", "Zener diode", "Diode Zener"},
    {"Schottky-Diode", "Schottky diode", "Diode Schottky"},
    {"Leuchtdiode LED", "Light-emitting diode LED", "Diode électroluminescente LED"},
    {"LED senkrecht", "LED vertical", "LED verticale"},
    {"Fotodiode", "Photodiode", "Photodiode"},
    {"Kapazitätsdiode", "Varactor diode", "Diode varicap"},
    {"Suppressordiode bidirektional", "TVS diode bidirectional",
     "Diode de suppression bidirectionnelle"},
    {"Diac", "Diac", "Diac"},
    {"Thyristor", "Thyristor", "Thyristor"},
    {"Triac", "Triac", "Triac"},
    {"Brückengleichrichter", "Bridge rectifier", "Pont redresseur"},
    // Transistors.
    {"Transistor NPN", "Transistor NPN", "Transistor NPN"},
    {"Transistor PNP", "Transistor PNP", "Transistor PNP"},
    {"Darlington NPN", "Darlington NPN", "Darlington NPN"},
    {"MOSFET N-Kanal", "MOSFET N-channel", "MOSFET canal N"},
    {"MOSFET P-Kanal", "MOSFET P-channel", "MOSFET canal P"},
    {"MOSFET N Verarmung", "MOSFET N depletion", "MOSFET N à appauvrissement"},
    {"JFET N-Kanal", "JFET N-channel", "JFET canal N"},
    {"JFET P-Kanal", "JFET P-channel", "JFET canal P"},
    {"IGBT", "IGBT", "IGBT"},
    {"Fototransistor", "Phototransistor", "Phototransistor"},
    {"Optokoppler", "Optocoupler", "Optocoupleur"},
    // Integrated circuits.
    {"Operationsverstärker", "Operational amplifier", "Amplificateur opérationnel"},
    {"Komparator", "Comparator", "Comparateur"},
    {"Timer 555", "Timer 555", "Temporisateur 555"},
    {"Spannungsregler 7805", "Voltage regulator 7805", "Régulateur de tension 7805"},
    {"Spannungsregler 7905", "Voltage regulator 7905", "Régulateur de tension 7905"},
    {"Spannungsregler einstellbar", "Voltage regulator adjustable",
     "Régulateur de tension réglable"},
    {"IC 8-polig", "IC 8 pins", "CI 8 broches"},
    {"IC 14-polig", "IC 14 pins", "CI 14 broches"},
    {"IC 16-polig", "IC 16 pins", "CI 16 broches"},
    {"Mikrocontroller 8-polig", "Microcontroller 8 pins", "Microcontrôleur 8 broches"},
    {"Pegelwandler RS232", "Level shifter RS232", "Convertisseur de niveau RS232"},
    // Logic gates: the IEC page names them in German, the ANSI page in English.
    {"UND", "AND", "ET"},
    {"NAND", "NAND", "NON-ET"},
    {"ODER", "OR", "OU"},
    {"NOR", "NOR", "NON-OU"},
    {"XOR", "XOR", "OU exclusif"},
    {"XNOR", "XNOR", "NON-OU exclusif"},
    {"NICHT", "NOT", "NON"},
    {"Treiber", "Buffer", "Tampon"},
    {"Schmitt-Trigger-Inverter", "Schmitt trigger inverter", "Inverseur à trigger de Schmitt"},
    {"D-Flipflop", "D flip-flop", "Bascule D"},
    {"AND", "AND", "ET"},
    {"OR", "OR", "OU"},
    {"NOT", "NOT", "NON"},
    {"Buffer", "Buffer", "Tampon"},
    // Switches.
    {"Schalter Schliesser", "Switch normally open", "Interrupteur à fermeture"},
    {"Schalter Öffner", "Switch normally closed", "Interrupteur à ouverture"},
    {"Umschalter", "Change-over switch", "Inverseur"},
    {"Taster Schliesser", "Push-button normally open", "Bouton-poussoir à fermeture"},
    {"Taster Öffner", "Push-button normally closed", "Bouton-poussoir à ouverture"},
    {"Schalter 2-polig", "Switch 2-pole", "Interrupteur bipolaire"},
    {"Reedkontakt", "Reed contact", "Contact reed"},
    {"Positionsschalter", "Position switch", "Interrupteur de position"},
    {"Not-Aus", "Emergency stop", "Arrêt d'urgence"},
    {"Temperaturschalter", "Thermal switch", "Thermostat"},
    {"Schlüsselschalter", "Key switch", "Interrupteur à clé"},
    {"Drehschalter 3 Stellungen", "Rotary switch 3 positions", "Commutateur rotatif 3 positions"},
    // Relays and contactors.
    {"Relaisspule", "Relay coil", "Bobine de relais"},
    {"Spule abfallverzögert", "Coil off-delay", "Bobine temporisée à la retombée"},
    {"Spule anzugsverzögert", "Coil on-delay", "Bobine temporisée au travail"},
    {"Stromstossrelais", "Impulse relay", "Télérupteur"},
    {"Relaiskontakt Schliesser", "Relay contact normally open", "Contact de relais à fermeture"},
    {"Relaiskontakt Öffner", "Relay contact normally closed", "Contact de relais à ouverture"},
    {"Relaiskontakt Wechsler", "Relay contact change-over", "Contact de relais inverseur"},
    {"Schütz Hauptkontakte 3-polig", "Contactor main contacts 3-pole",
     "Contacteur pôles principaux tripolaire"},
    {"Motorschutz thermisch", "Thermal overload relay", "Relais thermique"},
    {"Halbleiterrelais", "Solid-state relay", "Relais statique"},
    // Connectors and terminals.
    {"Klemme", "Terminal", "Borne"},
    {"Trennklemme", "Disconnect terminal", "Borne sectionnable"},
    {"Stiftleiste 1x2", "Pin header 1x2", "Barrette mâle 1x2"},
    {"Stiftleiste 1x3", "Pin header 1x3", "Barrette mâle 1x3"},
    {"Stiftleiste 1x4", "Pin header 1x4", "Barrette mâle 1x4"},
    {"Stiftleiste 1x6", "Pin header 1x6", "Barrette mâle 1x6"},
    {"Buchsenleiste 1x4", "Socket header 1x4", "Barrette femelle 1x4"},
    {"Stecker", "Plug", "Fiche"},
    {"Buchse", "Socket", "Douille"},
    {"Steckverbindung", "Plug and socket", "Connexion enfichable"},
    {"Steckbrücke 2-polig", "Jumper 2 pins", "Cavalier 2 broches"},
    {"Steckbrücke 3-polig", "Jumper 3 pins", "Cavalier 3 broches"},
    {"Koaxialbuchse", "Coaxial socket", "Prise coaxiale"},
    {"Messpunkt", "Test point", "Point de mesure"},
    // Sources and supply.
    {"Gleichspannungsquelle", "DC voltage source", "Source de tension continue"},
    {"Wechselspannungsquelle", "AC voltage source", "Source de tension alternative"},
    {"Stromquelle", "Current source", "Source de courant"},
    {"Batterie Zelle", "Battery cell", "Élément de pile"},
    {"Batterie", "Battery", "Batterie"},
    {"Solarzelle", "Solar cell", "Cellule solaire"},
    {"Masse", "Ground", "Masse"},
    {"Masse Signal", "Signal ground", "Masse de signal"},
    {"Gehäusemasse", "Chassis ground", "Masse châssis"},
    {"Schutzerde", "Protective earth", "Terre de protection"},
    {"Versorgung Balken", "Supply bar", "Alimentation barre"},
    {"Versorgung Pfeil", "Supply arrow", "Alimentation flèche"},
    {"Versorgung negativ", "Supply negative", "Alimentation négative"},
    // Indicators, machines and others.
    {"Meldeleuchte", "Indicator lamp", "Voyant lumineux"},
    {"Glühlampe", "Incandescent lamp", "Lampe à incandescence"},
    {"Sicherung", "Fuse", "Fusible"},
    {"Leitungsschutzschalter", "Circuit breaker", "Disjoncteur"},
    {"Motor Gleichstrom", "Motor DC", "Moteur à courant continu"},
    {"Motor Drehstrom", "Motor three-phase", "Moteur triphasé"},
    {"Generator", "Generator", "Générateur"},
    {"Voltmeter", "Voltmeter", "Voltmètre"},
    {"Amperemeter", "Ammeter", "Ampèremètre"},
    {"Wattmeter", "Wattmeter", "Wattmètre"},
    {"Ohmmeter", "Ohmmeter", "Ohmmètre"},
    {"Lautsprecher", "Loudspeaker", "Haut-parleur"},
    {"Mikrofon", "Microphone", "Microphone"},
    {"Summer", "Buzzer", "Vibreur"},
    {"Quarz", "Crystal", "Quartz"},
    {"Antenne", "Antenna", "Antenne"},
    {"Klingel", "Bell", "Sonnerie"},
    {"Magnetventil", "Solenoid valve", "Électrovanne"},
    // Building installation.
    {"Steckdose", "Socket outlet", "Prise de courant"},
    {"Schutzkontaktsteckdose", "Socket outlet with earth", "Prise de courant avec terre"},
    {"Steckdose 2-fach", "Socket outlet double", "Prise de courant double"},
    {"Ausschalter", "One-way switch", "Interrupteur simple"},
    {"Wechselschalter", "Two-way switch", "Interrupteur va-et-vient"},
    {"Serienschalter", "Double switch", "Interrupteur double"},
    {"Taster Installation", "Push-button installation", "Bouton-poussoir installation"},
    {"Leuchte", "Luminaire", "Luminaire"},
    {"Leuchtstofflampe", "Fluorescent lamp", "Tube fluorescent"},
    {"Abzweigdose", "Junction box", "Boîte de dérivation"},
    {"Verteilung", "Distribution board", "Tableau de distribution"},
    {"Ventilator", "Fan", "Ventilateur"},
    {"Zähler kWh", "Energy meter kWh", "Compteur kWh"},
};

// The German texts that Uebersetzen could not find, shared by every call during the run. std::set
// keeps each text once and in QString order, so asking many times for the same missing caption
// records it once.
std::set<QString>& Fehlend() {
    // A function-local static is created on the first call, so it is ready whether Uebersetzen or
    // FehlendeUebersetzungen runs first.
    static std::set<QString> fehlend;
    return fehlend;
}

// Values that are words rather than part numbers.
const TEintrag kWerte[] = {
    {"rot", "red", "rouge"},
    {"grün", "green", "vert"},
    {"1,5V", "1.5V", "1,5V"},
};

// Linear search through the table in order: each German key is converted from UTF-8 and compared
// exactly with deutsch, and the first matching row wins, so a key listed twice only ever yields
// its first row's translation. Without a match it returns nullopt and leaves any recording of the
// miss to the caller.
std::optional<QString> Suchen(std::span<const TEintrag> tabelle, const QString& deutsch,
                              int sprache) {
    // Whole-string comparison keeps close rows apart: "Spule" and "Spule senkrecht" are separate
    // rows, and the shorter never matches the longer.
    for (const TEintrag& e : tabelle)
        if (deutsch == QString::fromUtf8(e.de))
            return QString::fromUtf8(sprache == 1 ? e.en : e.fr);
    // Also the result for an empty table or an empty German text that no row carries.
    return std::nullopt;
}

} // namespace

// Looks captions and page names up in kTexte. For language 0 the German text comes back unchanged
// and nothing is recorded. Otherwise a hit gives the English or French form; a miss is added to
// the missing set and the German text is returned as it is, so the caller still gets a usable
// string while the miss stays available through FehlendeUebersetzungen.
QString Uebersetzen(const QString& deutsch, int sprache) {
    // German needs no lookup, so German texts absent from the table are never recorded as missing.
    if (sprache == 0) return deutsch;
    const std::optional<QString> t = Suchen(kTexte, deutsch, sprache);
    // Recorded before the fallback is returned; a repeat of the same text changes nothing, since
    // the set holds each text once.
    if (!t) Fehlend().insert(deutsch);
    // E.g. "Kondensator" in language 1 gives "Capacitor"; a German text with no row comes back
    // unchanged in any language.
    return t.value_or(deutsch);
}

// Copies the missing set into a list in its sorted order; it is empty when every text asked for
// was found or only German was asked for, and it reflects all Uebersetzen calls made before it.
QStringList FehlendeUebersetzungen() {
    return QStringList(Fehlend().begin(), Fehlend().end());
}

// Searches only kWerte, and a miss is not recorded: part numbers and quantities are absent from
// that table and pass through unchanged.
QString WertUebersetzen(const QString& wert, int sprache) {
    // As in Uebersetzen, language 0 returns the value as given.
    if (sprache == 0) return wert;
    // E.g. "grün" becomes "green" in English and "vert" in French, while "1,5V" becomes "1.5V" in
    // English only, because its French form keeps the comma.
    return Suchen(kWerte, wert, sprache).value_or(wert);
}

} // namespace torvi::bibo
