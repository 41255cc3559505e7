// Messages and yes/no questions as modal message boxes with the caption "Torvi".
#pragma once

#include "editor/Rueckfragen.h"

class QWidget;

namespace torvi {

class TMeldungsBoxen : public TRueckfragen {
public:
    explicit TMeldungsBoxen(QWidget* parent = nullptr) : parent_(parent) {}
    void Meldung(TMeldungsArt art, const QString& text) override;
    void MeldungMitDetails(TMeldungsArt art, const QString& text, const QString& details) override;
    bool Frage(const QString& text) override;

    // The stored texts break lines with a carriage return alone; the box wants line feeds.
    static QString Zeilen(const QString& text);

private:
    QWidget* parent_;
};

} // namespace torvi
