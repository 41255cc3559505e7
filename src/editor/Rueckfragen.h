// How the document and file layer talks to the user: messages and yes/no questions. The main
// window answers with message boxes, tests and the command-line tool with scripted answers.
#pragma once

#include <QString>

namespace torvi {

enum class TMeldungsArt { Information, Warnung, Fehler, Frage };

class TRueckfragen {
public:
    virtual ~TRueckfragen() = default;
    virtual void Meldung(TMeldungsArt art, const QString& text) = 0;
    // A message whose technical detail (a damaged file's fault and offset) is not for the
    // message itself: a window shows it behind a details button. Without one it is dropped.
    virtual void MeldungMitDetails(TMeldungsArt art, const QString& text, const QString& details) {
        (void)details;
        Meldung(art, text);
    }
    // A yes/no question; true for yes.
    virtual bool Frage(const QString& text) = 0;
};

// Work without a user (the command-line tool, benchmarks, fuzzing): every question gets the
// same answer and only the last message is kept, for a caller that wants to report it.
class TFesteAntworten : public TRueckfragen {
public:
    explicit TFesteAntworten(bool ja = false) : ja_(ja) {}
    void Meldung(TMeldungsArt, const QString& text) override { letzteMeldung = text; }
    bool Frage(const QString&) override { return ja_; }

    QString letzteMeldung;

private:
    bool ja_;
};

} // namespace torvi
