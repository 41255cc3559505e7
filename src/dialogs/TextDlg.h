// TTextDlg: text, font, height, alignment and link of a text label (or the font and layout of a
// contact's shown name). A locked label keeps its text: only its font and layout change.
#pragma once

#include "dialogs/ExTextDlg.h"
#include "editor/Dokument.h"
#include "elements/Text.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QToolButton;

namespace torvi {

class TFarbFeld;

class TTextDlg : public QDialog {
public:
    explicit TTextDlg(QWidget* parent = nullptr, TRueckfragen* rueckfragen = nullptr);
    ~TTextDlg() override;

    // Stored text, font, height, alignment, link target and target flag; a locked label
    // disables the text and the link controls.
    void Laden(const TText& t);
    // Text (unless locked) with font, alignment and height; link target and flag; then the
    // font becomes the default for labels of t's sort.
    void Speichern(TText& t) const;

    // The font with the dialog's height and colour.
    TSchrift Schrift() const;
    bool Rechts() const;

    // "Blatt n: text" for every label released as target; set by whoever knows the document.
    std::function<QStringList()> OnLinkZiele;
    TExTextQuellen Quellen;
    // The link target menu, built anew; null after the message that there is no target.
    QMenu* LinkMenue();
    void LinkZielWaehlen(const QString& eintrag);
    void LinkZielEntfernen();

private:
    void Freigaben(bool gesperrt);
    void ZeigeLinkZiel();
    QLineEdit* text_;
    QPushButton* exText_;
    QSpinBox* hoehe_;
    QCheckBox* rechts_;
    TFarbFeld* farbe_;
    QGroupBox* link_;
    QLabel* linkZiel_;
    QCheckBox* alsZiel_;
    QToolButton* zielKnopf_;
    QMenu* linkMenue_;
    TSchrift schrift_;
    QString ziel_;
    std::unique_ptr<TRueckfragen> eigene_;
    TRueckfragen* rueckfragen_;
};

// The default font a label of this sort sets: labels, contacts, component values (stored text
// is the value placeholder) or component identifiers.
TTextDefaults& StandardSchriftFuer(const TText& t);
void SetzeStandardSchrift(TTextDefaults& d, const TSchrift& s);

// "Blatt n: text" for every label directly on a page (not in groups) released as target.
QStringList LinkZiele(const TDokument& dok);

// Shows the dialog for t; on OK stores into t. True on OK.
bool TextBearbeiten(QWidget* parent, TText& t);

} // namespace torvi
