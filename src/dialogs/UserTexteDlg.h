// TUserTexteDlg: the list of text constants the user keeps for entering texts, edited in a
// one-column grid and saved to its file by the close button only.
#pragma once

#include "editor/Rueckfragen.h"

#include <QDialog>
#include <QStringList>
#include <memory>

class QTableWidget;

namespace torvi {

class TUserTexteDlg : public QDialog {
public:
    // Messages go to rueckfragen, or to message boxes when none is given.
    explicit TUserTexteDlg(QWidget* parent = nullptr, TRueckfragen* rueckfragen = nullptr);
    ~TUserTexteDlg() override;
    void SetzeRueckfragen(TRueckfragen* rueckfragen);

    // Reads the constants from the file (none when it is missing) and shows them sorted.
    void SetzeDatei(const QString& pfad);
    const QString& Datei() const { return datei_; }
    // The rows as the grid holds them, edits included.
    QStringList Texte() const;
    void Zeigen(const QStringList& texte);

    void NeueZeile();
    void ZeileLoeschen();
    // The close button: sorts the rows and rewrites the file. False (after a message) when the
    // file could not be written; the rows stay.
    bool Speichern();
    // Shows the dialog modally; true when the close button saved the list.
    bool Bearbeiten();

private:
    QTableWidget* grid_;
    QString datei_;
    std::unique_ptr<TRueckfragen> eigene_;
    TRueckfragen* rueckfragen_ = nullptr;
};

} // namespace torvi
