// Message boxes for the messages and questions of the file and dialog code.
#include "dialogs/MeldungsBoxen.h"

#include <QMessageBox>

namespace torvi {

namespace {
constexpr const char* kTitel = "Torvi";

// Information, and any value not listed, falls through to the information icon.
QMessageBox::Icon Symbol(TMeldungsArt art) {
    switch (art) {
    case TMeldungsArt::Fehler:
        return QMessageBox::Critical;
    case TMeldungsArt::Frage:
        return QMessageBox::Question;
    case TMeldungsArt::Warnung:
        return QMessageBox::Warning;
    case TMeldungsArt::Information:
        break;
    }
    return QMessageBox::Information;
}
} // namespace

QString TMeldungsBoxen::Zeilen(const QString& text) {
    QString s = text;
    // CRLF pairs are replaced first, because replacing lone CRs first would turn each pair into
    // two line feeds. For example, "a\r\nb\rc" becomes "a\nb\nc".
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace('\r', '\n');
    return s;
}

void TMeldungsBoxen::Meldung(TMeldungsArt art, const QString& text) {
    // Each box is modal, parented to parent_ (a null parent gives a top-level box), and blocks
    // until closed.
    QMessageBox box(Symbol(art), kTitel, Zeilen(text), QMessageBox::Ok, parent_);
    box.exec();
}

void TMeldungsBoxen::MeldungMitDetails(TMeldungsArt art, const QString& text,
                                       const QString& details) {
    QMessageBox box(Symbol(art), kTitel, Zeilen(text), QMessageBox::Ok, parent_);
    box.setDetailedText(details);
    box.exec();
}

bool TMeldungsBoxen::Frage(const QString& text) {
    QMessageBox box(QMessageBox::Question, kTitel, Zeilen(text), QMessageBox::Yes | QMessageBox::No,
                    parent_);
    // True only for Yes; No or any other way of closing the box gives false.
    return box.exec() == QMessageBox::Yes;
}

} // namespace torvi
