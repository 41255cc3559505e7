// RTF writing and a bounded reader of its plain text.
#include "lists/core/Rtf.h"

#include "text/Cp1252.h"

#include <QSet>
#include <algorithm>
#include <cctype>

namespace torvi {
namespace {

void Zeichen(QByteArray& out, QChar c) {
    const char16_t u = c.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
        out += '\\';
        out += char(u);
    } else if (u == u'\t') {
        out += "\\tab ";
    } else if (u >= 0x20 && u < 0x80) {
        out += char(u);
    } else if (u >= 0x80) {
        // The signed 16-bit code RTF wants, then '?' for readers without Unicode.
        out += "\\u" + QByteArray::number(int(int16_t(u))) + '?';
    } else {
        // Other control characters (a text read from a foreign file may hold them) as hex
        // escapes: written plain, a reader drops line breaks and may trip over the rest.
        out += "\\'" + QByteArray::number(int(u), 16).rightJustified(2, '0');
    }
}

// Destinations whose text is not part of the document's body.
bool IstFremdziel(const QByteArray& wort) {
    // Built once on first use and shared by every later call.
    static const QSet<QByteArray> ziele = {
        "fonttbl",   "colortbl",     "stylesheet", "info",
        "pict",      "header",       "footer",     "headerl",
        "headerr",   "headerf",      "footerl",    "footerr",
        "footerf",   "object",       "listtable",  "listoverridetable",
        "rsidtbl",   "generator",    "themedata",  "colorschememapping",
        "datastore", "latentstyles", "xmlnstbl",   "fldinst",
        "pgdsctbl",  "revtbl",       "filetbl"};
    return ziele.contains(wort);
}

// Reads the bytes in a single pass. The state of the current group (skipping, fallback count) is
// pushed on "{" and restored on "}". Code-page bytes collect in roh_ and are converted before each
// Unicode character and at each paragraph end, so the text keeps its order. The reader refers to
// the byte array and must not outlive it.
class TLeser {
public:
    explicit TLeser(const QByteArray& b) : b_(b) {}

    // Input not starting with "{\rtf" is refused before any parsing. Reading stops at the first
    // error, and unclosed groups are an error too. The final Absatz keeps text that has no closing
    // \par.
    TRtfGelesen Lesen() {
        TRtfGelesen g;
        if (!b_.startsWith("{\\rtf")) return {{}, QStringLiteral("not a rich text file")};
        while (pos_ < b_.size() && fehler_.isEmpty()) Schritt();
        if (fehler_.isEmpty() && tiefe_ != 0) fehler_ = QStringLiteral("the file ends early");
        if (!fehler_.isEmpty()) return {{}, fehler_};
        Absatz();
        // Trailing empty paragraphs are the file's end, not lines of the list.
        while (!zeilen_.isEmpty() && zeilen_.last().isEmpty()) zeilen_.removeLast();
        g.zeilen = zeilen_;
        return g;
    }

private:
    struct TZustand {
        bool ueberspringen = false;
        int uc = 1;
    };

    // Nesting beyond kMaxRtfTiefe stops the read. Bare CR and LF are only line breaks in the file,
    // so they are not text.
    void Schritt() {
        const char c = b_[pos_++];
        if (c == '{') {
            if (++tiefe_ > kMaxRtfTiefe) {
                fehler_ = QStringLiteral("groups nested deeper than %1").arg(kMaxRtfTiefe);
                return;
            }
            stapel_.push_back(z_);
        } else if (c == '}') {
            if (--tiefe_ < 0 || stapel_.empty()) {
                fehler_ = QStringLiteral("a group closes that was never opened");
                return;
            }
            z_ = stapel_.back();
            stapel_.pop_back();
        } else if (c == '\\') {
            Steuerwort();
        } else if (c != '\r' && c != '\n' && !z_.ueberspringen) {
            roh_ += c;
        }
    }

    // A backslash followed by a non-letter is a control symbol. The number after a word may take
    // at most 11 characters including a leading minus, so it always fits in a long long. A lone
    // "-" fails to parse and counts as no number. One space after the word is its delimiter and is
    // consumed.
    void Steuerwort() {
        if (pos_ >= b_.size()) return;
        const char c = b_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            Symbol(c);
            return;
        }
        const qsizetype anfang = pos_;
        while (pos_ < b_.size() && std::isalpha(static_cast<unsigned char>(b_[pos_]))) ++pos_;
        const QByteArray wort = b_.mid(anfang, pos_ - anfang);
        bool hatZahl = false;
        long long zahl = 0;
        const qsizetype zahlAnfang = pos_;
        if (pos_ < b_.size() && b_[pos_] == '-') ++pos_;
        while (pos_ < b_.size() && std::isdigit(static_cast<unsigned char>(b_[pos_])) &&
               pos_ - zahlAnfang < 11)
            ++pos_;
        if (pos_ > zahlAnfang) zahl = b_.mid(zahlAnfang, pos_ - zahlAnfang).toLongLong(&hatZahl);
        if (pos_ < b_.size() && b_[pos_] == ' ') ++pos_;
        Wort(wort, hatZahl ? zahl : 0, hatZahl);
    }

    // \* skips the rest of the group. \'hh adds one code-page byte. Escaped braces and backslash
    // are literal, \~ becomes a space, and a backslash before a line break ends a paragraph.
    void Symbol(char c) {
        if (c == '*') {
            z_.ueberspringen = true;
        } else if (c == '\'') {
            // A \' with fewer than two bytes left adds nothing.
            if (pos_ + 2 > b_.size()) return;
            bool ok = false;
            const int wert = b_.mid(pos_, 2).toInt(&ok, 16);
            pos_ += 2;
            if (ok && !z_.ueberspringen) roh_ += char(wert);
        } else if (!z_.ueberspringen && (c == '\\' || c == '{' || c == '}')) {
            roh_ += c;
        } else if (!z_.ueberspringen && c == '~') {
            roh_ += ' ';
        } else if (c == '\n' || c == '\r') {
            if (!z_.ueberspringen) Absatz();
        }
    }

    void Wort(const QByteArray& wort, long long zahl, bool hatZahl) {
        if (IstFremdziel(wort)) {
            z_.ueberspringen = true;
        } else if (z_.ueberspringen) {
            return;
        } else if (wort == "par" || wort == "line") {
            Absatz();
        } else if (wort == "tab") {
            roh_ += '\t';
        } else if (wort == "uc" && hatZahl) {
            z_.uc = int(std::clamp<long long>(zahl, 0, 10));
        } else if (wort == "u" && hatZahl) {
            Uebertragen();
            text_ += QChar(char16_t(uint16_t(int16_t(zahl))));
            UeberspringeErsatz();
        }
    }

    // The fallback characters after a \u character are not text of their own.
    void UeberspringeErsatz() {
        for (int i = 0; i < z_.uc && pos_ < b_.size(); ++i) {
            if (b_[pos_] == '\\' && pos_ + 1 < b_.size() && b_[pos_ + 1] == '\'')
                pos_ += 4;
            else if (b_[pos_] == '{' || b_[pos_] == '}' || b_[pos_] == '\\')
                break;
            else
                ++pos_;
        }
    }

    // Converts the pending bytes through FromCp1252 and appends them to the current line.
    void Uebertragen() {
        text_ += FromCp1252(roh_);
        roh_.clear();
    }

    void Absatz() {
        Uebertragen();
        zeilen_ << text_;
        text_.clear();
    }

    const QByteArray& b_;
    qsizetype pos_ = 0;
    int tiefe_ = 0;
    TZustand z_;
    std::vector<TZustand> stapel_;
    QByteArray roh_; // code-page bytes not yet converted
    QString text_;
    QStringList zeilen_;
    QString fehler_;
};

} // namespace

QByteArray RtfSchreiben(const std::vector<TRtfAbsatz>& absaetze) {
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}"
                     "\\viewkind4\\f0\\fs16\n";
    for (const TRtfAbsatz& a : absaetze) {
        out += "\\pard";
        if (a.einzug > 0) out += "\\li" + QByteArray::number(a.einzug);
        if (a.tabstopp > 0) out += "\\tx" + QByteArray::number(a.tabstopp);
        out += a.titel ? "\\fs28\\b\\i\\ul " : "\\fs16\\b0\\i0\\ulnone ";
        for (QChar c : a.text) Zeichen(out, c);
        out += "\\par\n";
    }
    out += "}\n";
    return out;
}

// The limit in whole megabytes, using integer division.
QString RtfZuGross() {
    return QStringLiteral("larger than %1 MB").arg(kMaxRtfGroesse / (1024 * 1024));
}

TRtfGelesen RtfLesen(const QByteArray& bytes) {
    // The size limit is checked before any byte is parsed.
    if (bytes.size() > kMaxRtfGroesse) return {{}, RtfZuGross()};
    return TLeser(bytes).Lesen();
}

} // namespace torvi
