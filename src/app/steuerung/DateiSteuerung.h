// TDateiSteuerung: the document's files and their safety nets: new, open, save, save as, the
// save-changes question, the autosave backup, the recovery copies of unsaved work (and their
// offer after a crash), and the recent-file items of the "&Datei" menu.
#pragma once

#include "app/steuerung/Rahmen.h"

#include <QList>
#include <QObject>
#include <memory>

class QTimer;

namespace torvi {

class TAutoSpeichern;
class TEditorView;
class TWiederherstellung;
struct TKopie;

class TDateiSteuerung : public QObject {
public:
    TDateiSteuerung(const TSteuerungsKontext& k, TEditorView& ansicht);
    // A controller that goes without a close (tests, a crash of the caller) leaves no copy
    // behind when there was nothing unsaved; unsaved work keeps its copy for the next start.
    ~TDateiSteuerung() override;

    // Each returns whether it went through.
    void Neu();
    bool Oeffnen();
    bool OeffneDatei(const QString& datei);
    bool Speichern();
    bool SpeichernUnter();
    // The save-changes question: true when the caller may go on (and the document may go).
    bool Aenderungsfrage();

    // "Autospeichern...": the backup's switch and interval.
    void AutoSpeichernBefehl();
    // The backup's timer as the settings want it.
    void AutoSaveTimerSetzen();
    // One tick of the backup and of the recovery copy; each waits while a command or gesture
    // is under way (Beschaeftigt) and catches up after it.
    void AutoSaveTick();
    void KopieTick();
    bool Beschaeftigt() const;
    // The work is saved or given up: its recovery copy goes.
    void KopieVerwerfen();
    // At start: offers the recovery copies a crashed session left; true when one was opened.
    bool KopienAnbieten();

    // Recent files.
    void MruHinzufuegen(const QString& name);
    void MruOeffnen(const QString& name);
    void MruBereinigen();
    void MruMenue();

private:
    bool KopieOeffnen(const TKopie& k, const QString& name);
    // Puts a document read into `neu` in place of the open one.
    void Uebernehmen(TDokument& neu);

    TSteuerungsKontext k_;
    TEditorView& ansicht_;
    std::unique_ptr<TWiederherstellung> kopien_;
    std::unique_ptr<TAutoSpeichern> autoSpeichern_;
    QTimer* autoSaveTimer_ = nullptr; // the window's children, so that they are found by name
    QTimer* kopieTimer_ = nullptr;
    QTimer* nachholTimer_ = nullptr;
    bool sicherungNachholen_ = false;
    bool kopieNachholen_ = false;
    QList<QAction*> mruAktionen_;
};

} // namespace torvi
