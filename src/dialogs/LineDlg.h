// TLineDlg: width, colours, pattern, line ends and arrow size of polylines and Bezier curves,
// and of the defaults for new lines. The line-end and pattern menus and the button glyphs are
// drawn by the line element itself, so they show exactly what the page will.
#pragma once

#include "elements/Element.h"

#include <QDialog>
#include <QPixmap>

class QCheckBox;
class QComboBox;
class QMenu;
class QSpinBox;
class QToolButton;

namespace torvi {

class TFarbFeld;

// What the dialog edits, apart from the element.
struct TLinienWerte {
    int32_t breite = 2;
    TFarbe farbe = 0;
    TFarbe farbe2 = Rgb(255, 0, 0);
    bool zweifarbig = false;
    uint8_t muster = 0;
    uint8_t start = 0;
    uint8_t ende = 0;
    int32_t pfeilGroesse = 1;
    friend bool operator==(const TLinienWerte&, const TLinienWerte&) = default;
};

// A line through the middle of a picture of the given size, drawn by a polyline: the start
// end and the end end, the pattern and the colours of w, from x = rand to width - rand.
QPixmap LinienBild(QSize groesse, const TLinienWerte& w, int rand, int32_t strich);

class TLineDlg : public QDialog {
public:
    explicit TLineDlg(QWidget* parent = nullptr);
    ~TLineDlg() override;

    // Width, colour and pattern of any element; for polylines also the two colours, the ends
    // and the arrow size; Bezier curves the same without pattern (and the pattern button and
    // the two-colour controls hidden).
    void Laden(const TElement& e);
    // Width, colour and pattern into any element; the rest only into polylines and curves.
    void Speichern(TElement& e) const;
    void Standardwerte();
    TLinienWerte Werte() const;
    void SetzeWerte(const TLinienWerte& w);

    // The line-end menu as opened from the start (false) or the end (true) button, its
    // pictures drawn for that side; and what choosing its item with tag `code` does.
    QMenu* EndenMenue(bool ende);
    void EndeWaehlen(bool ende, uint8_t code);
    QMenu* MusterMenue();

protected:
    void done(int r) override;

private:
    void Glyphen();
    void MenueFuellen(QMenu* m, int anzahl, const std::function<QPixmap(int, QSize)>& bild);
    QSpinBox* breite_;
    TFarbFeld* farbe_;
    TFarbFeld* farbe2_;
    QCheckBox* zweifarbig_;
    QComboBox* pfeil_;
    QToolButton* startKnopf_;
    QToolButton* endeKnopf_;
    QToolButton* musterKnopf_;
    QMenu* endenMenue_;
    QMenu* musterMenue_;
    uint8_t start_ = 0, ende_ = 0, muster_ = 0;
    bool endeMenue_ = false;
};

} // namespace torvi
