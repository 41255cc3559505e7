// Finding the manual's pages, their titles and text, and the generated shortcut table.
#include "help/Handbuch.h"

#include "app/commands/BefehlTabellen.h"
#include "text/HilfeTexte.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTextDocument>

namespace torvi {

namespace {

// A function-local static holding the chosen folder, shared by HandbuchOrdner, which fills it on
// success, and SetzeHandbuchOrdner, which overwrites it; empty means not chosen yet.
QString& GewaehlterOrdner() {
    static QString ordner;
    return ordner;
}

// A folder counts only if it holds the English contents page; an empty candidate is rejected
// before any disk access.
bool HatInhalt(const QString& ordner) {
    return !ordner.isEmpty() && QFileInfo::exists(ordner + QStringLiteral("/en/index.html"));
}

// An unopenable file, including the empty path ThemaDatei returns for a missing topic, gives an
// empty string, so callers find no title and no marker.
QString Lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The caption of a triple in `sprache`; German where the triple keeps it or the language is
// unknown.
QString TextIn(const TText3& t, int sprache) {
    // Language 1 picks English and 2 French, anything else German; a null English or French
    // caption also falls back to German. Example: sprache 2 with t.fr null gives t.de.
    const char* text = sprache == 1 ? t.en : sprache == 2 ? t.fr : t.de;
    return QString::fromUtf8(text ? text : t.de);
}

// Example: "&Datei" becomes "Datei", and "A && B" becomes "A & B", because the doubled ampersand
// is parked as \x01 while the single ones are removed.
QString OhneKuerzel(QString text) {
    // "&&" is a literal ampersand in a caption; a single one marks the mnemonic.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove('&');
    text.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return text;
}

// Appends one row per menu item that has keys, keeping table and item order.
void Zeilen(std::span<const TMenueTafel> tafeln, int sprache, QString& html) {
    for (const TMenueTafel& t : tafeln) {
        // A table with no German caption is a popup and is labelled with the context-menu caption
        // instead.
        const bool popup = !t.Text.de || !*t.Text.de;
        const QString menue =
            OhneKuerzel(TextIn(popup ? texte::kTastenKontextmenue : t.Text, sprache))
                .toHtmlEscaped();
        for (const TMenuePunkt& p : t.Punkte) {
            if (!p.Tasten || !*p.Tasten) continue;
            // The key string is parsed in portable form and shown in the platform's native
            // notation.
            const QString tasten =
                QKeySequence(QString::fromLatin1(p.Tasten)).toString(QKeySequence::NativeText);
            // All three cells are HTML-escaped, so an ampersand or angle bracket in a caption
            // cannot break the table's markup.
            html += QStringLiteral("<tr><td>%1</td><td>%2</td><td><kbd>%3</kbd></td></tr>\n")
                        .arg(menue, OhneKuerzel(TextIn(p.Text, sprache)).toHtmlEscaped(),
                             tasten.toHtmlEscaped());
        }
    }
}

} // namespace

// Returns the cached folder at once; otherwise it tries each candidate in order and caches only a
// success, so a failed search runs again on the next call.
QString HandbuchOrdner() {
    QString& ordner = GewaehlterOrdner();
    if (!ordner.isEmpty()) return ordner;
    // applicationDirPath needs an application object; without one, both executable-relative
    // candidates stay empty and HatInhalt skips them.
    const QString exe =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    const QString kandidaten[] = {
        qEnvironmentVariable("TORVI_HANDBUCH"),
        exe.isEmpty() ? QString() : exe + QStringLiteral("/manual"),
        exe.isEmpty() ? QString() : exe + QStringLiteral("/../share/doc/torvi/manual"),
        QStringLiteral(TORVI_HANDBUCH_BAU),
    };
    for (const QString& k : kandidaten)
        if (HatInhalt(k)) return ordner = QDir::cleanPath(k);
    return {};
}

void SetzeHandbuchOrdner(const QString& ordner) {
    // An empty value resets the choice, because HandbuchOrdner treats an empty cache as unset.
    GewaehlterOrdner() = ordner;
}

QString Sprachordner(int sprache) {
    switch (sprache) {
    case 1:
        return QStringLiteral("en");
    case 2:
        return QStringLiteral("fr");
    default:
        return QStringLiteral("de");
    }
}

QString ThemaDatei(const QString& thema, int sprache) {
    const QString ordner = HandbuchOrdner();
    if (ordner.isEmpty()) return {};
    for (const QString& s : {Sprachordner(sprache), QStringLiteral("en")}) {
        const QString pfad = QStringLiteral("%1/%2/%3.html").arg(ordner, s, thema);
        if (QFileInfo::exists(pfad)) return pfad;
    }
    return {};
}

QUrl ThemaUrl(const QString& thema, int sprache, const QString& anker) {
    const QString datei = ThemaDatei(thema, sprache);
    if (datei.isEmpty()) return {};
    QUrl url = QUrl::fromLocalFile(datei);
    // The fragment is set only when given, so the address gets no trailing "#".
    if (!anker.isEmpty()) url.setFragment(anker);
    return url;
}

QString ThemaVonUrl(const QUrl& url) {
    // path() excludes the fragment and completeBaseName drops only the last suffix:
    // ".../en/library.html#folders" gives "library".
    return QFileInfo(url.path()).completeBaseName();
}

QString ThemaTitel(const QString& thema, int sprache) {
    // "[^<]*" stops at the first tag, so a title containing markup does not match and the topic
    // name is returned.
    static const QRegularExpression titel(QStringLiteral("<title>([^<]*)</title>"));
    const auto m = titel.match(Lesen(ThemaDatei(thema, sprache)));
    if (!m.hasMatch()) return thema;
    QTextDocument d; // resolves the entities
    d.setHtml(m.captured(1));
    return d.toPlainText().trimmed();
}

QString ThemaText(const QString& thema, int sprache) {
    QTextDocument d;
    // Goes through ThemaHtml, so the keyboard page's generated shortcut table is searchable too.
    d.setHtml(ThemaHtml(ThemaDatei(thema, sprache), sprache));
    return d.toPlainText();
}

QString ThemaHtml(const QString& datei, int sprache) {
    QString html = Lesen(datei);
    const QString marke = QStringLiteral("<!--TASTEN-->");
    // The table is built only when the marker is present, and it replaces every occurrence.
    if (html.contains(marke)) html.replace(marke, TastenTabelleHtml(sprache));
    return html;
}

QString TastenTabelleHtml(int sprache) {
    // The header row is written in the chosen language, main-menu rows come before popup rows, and
    // the closing tag is appended last.
    QString html =
        QStringLiteral("<table class=\"tasten\">\n<tr><th>%1</th><th>%2</th><th>%3</th></tr>\n")
            .arg(TextIn(texte::kTastenMenue, sprache), TextIn(texte::kTastenBefehl, sprache),
                 TextIn(texte::kTastenTaste, sprache));
    Zeilen(Hauptmenue(), sprache, html);
    Zeilen(Popups(), sprache, html);
    return html + QStringLiteral("</table>\n");
}

} // namespace torvi
