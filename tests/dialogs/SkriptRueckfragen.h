// Scripted answers for the dialogs' messages and questions: records what was shown.
#pragma once

#include "editor/Rueckfragen.h"

#include <QStringList>
#include <deque>
#include <vector>

namespace torvi {

class TSkriptRueckfragen : public TRueckfragen {
public:
    struct TMeldung {
        TMeldungsArt art;
        QString text;
    };
    std::vector<TMeldung> meldungen;
    QStringList fragen;
    std::deque<bool> antworten;

    void Meldung(TMeldungsArt art, const QString& text) override {
        meldungen.push_back({art, text});
    }
    bool Frage(const QString& text) override {
        fragen << text;
        const bool ja = !antworten.empty() && antworten.front();
        if (!antworten.empty()) antworten.pop_front();
        return ja;
    }
};

} // namespace torvi
