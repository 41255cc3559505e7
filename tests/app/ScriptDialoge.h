// Scripted answers for the main window's questions and dialogs, and a record of what it said.
#pragma once

#include "app/FensterDialoge.h"
#include "dialogs/BlattEinrichtenDlg.h"
#include "io/Export.h"

#include <QStringList>
#include <deque>
#include <functional>

namespace torvi::test {

struct TSkript {
    std::deque<TAntwort> antworten;
    std::deque<TKopieAntwort> kopien;
    std::deque<bool> fragen;
    std::deque<QString> dateien;
    std::deque<std::optional<int>> positionen;
    std::deque<std::optional<TBlattMasse>> masse;
    std::deque<std::optional<TFensterDialoge::TAutoSaveWahl>> autoSave;
    std::deque<std::optional<TExportAuftrag>> exporte;
    // Fills in the defaults dialog as a user would; true for OK. None: cancelled.
    std::function<bool(TVorgabenDlg&)> vorgaben;
    QStringList gesagt;         // every message and question, in order
    int dateiDialoge = 0;       // open and save dialogs shown
    QStringList speicherOrdner; // the folder each save dialog started in
};

class TScriptDialoge : public TFensterDialoge {
public:
    explicit TScriptDialoge(TSkript& s) : s_(s) {}

    void Meldung(TMeldungsArt, const QString& text) override { s_.gesagt << text; }
    bool Frage(const QString& text) override {
        s_.gesagt << text;
        return Nimm(s_.fragen, false);
    }
    TAntwort JaNeinAbbrechen(const QString& text) override {
        s_.gesagt << text;
        return Nimm(s_.antworten, TAntwort::Abbrechen);
    }
    TKopieAntwort KopieAnbieten(const QString& text) override {
        s_.gesagt << text;
        return Nimm(s_.kopien, TKopieAntwort::BeideBehalten);
    }
    QString DateiZumOeffnen(const QString&, const QString&) override {
        ++s_.dateiDialoge;
        return Nimm(s_.dateien, QString());
    }
    QString DateiZumSpeichern(const QString&, const QString& ordner, const QString&) override {
        ++s_.dateiDialoge;
        s_.speicherOrdner << ordner;
        return Nimm(s_.dateien, QString());
    }
    std::optional<int> BlattPosition(int, int) override {
        return Nimm(s_.positionen, std::optional<int>());
    }
    std::optional<TBlattMasse> BlattEinrichten(const TBlattMasse&) override {
        return Nimm(s_.masse, std::optional<TBlattMasse>());
    }
    std::optional<TExportAuftrag> ExportWahl(double, double, double, double) override {
        return Nimm(s_.exporte, std::optional<TExportAuftrag>());
    }
    bool VorgabenZeigen(TVorgabenDlg& dlg) override { return s_.vorgaben && s_.vorgaben(dlg); }
    std::optional<TAutoSaveWahl> AutoSpeichernWahl(bool, int) override {
        return Nimm(s_.autoSave, std::optional<TAutoSaveWahl>());
    }

private:
    // An unscripted question is a fault of the test: it gets the cautious answer.
    template <typename T> static T Nimm(std::deque<T>& q, T sonst) {
        if (q.empty()) return sonst;
        T t = q.front();
        q.pop_front();
        return t;
    }
    TSkript& s_;
};

} // namespace torvi::test
