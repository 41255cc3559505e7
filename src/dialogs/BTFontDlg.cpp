// The component lettering dialog: two font groups, the preview sketch and the scope.
#include "dialogs/BTFontDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/FarbFeld.h"
#include "dialogs/HilfeKontext.h"
#include "elements/Bauteil.h"
#include "geom/Geometry.h"
#include "surface/TextOutlines.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace torvi {

namespace {

// Builds a QFont from a TSchrift. The pixel size is the absolute value of pixelHoehe and at least
// 1, so the negative heights from VorschauHoehe work, and 0 still gives a valid size. Bold and
// italic come from the kFontBold and kFontItalic bits of Style.
QFont Qfont(const TSchrift& s, int pixelHoehe) {
    QFont f(s.Name);
    f.setPixelSize(std::max(1, std::abs(pixelHoehe)));
    f.setBold(s.Style & kFontBold);
    f.setItalic(s.Style & kFontItalic);
    return f;
}

// A resistor with its identifier above and its value beside it, in the chosen fonts.
class TSkizze : public QWidget {
public:
    // Keeps references to the dialog's two fonts and height spin boxes, not copies, so every paint
    // shows their current state. It must not outlive the dialog that owns them.
    TSkizze(QWidget* parent, const TSchrift& bez, const TSchrift& wert, const QSpinBox& bh,
            const QSpinBox& wh)
        : QWidget(parent), bez_(bez), wert_(wert), bh_(bh), wh_(wh) {
        setObjectName("PB_Vorschau");
        setMinimumSize(200, 120);
    }

protected:
    // Reads the fonts and heights again on every paint. Callers therefore only need update() after
    // changing bez_, wert_ or a spin box.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The body is 24×50 px around the centre. Example: in a 200×120 widget it spans x 88..111
        // and y 50..99. The two lines drawn next are its leads, 20 px upward and down to the
        // bottom edge.
        const QRect koerper(width() / 2 - 12, height() / 2 - 10, 24, 50);
        p.setPen(QPen(Qt::black, 2));
        p.drawRect(koerper);
        p.drawLine(koerper.center().x(), koerper.top() - 20, koerper.center().x(), koerper.top());
        p.drawLine(koerper.center().x(), koerper.bottom(), koerper.center().x(), height());
        const int hb = TBTFontDlg::VorschauHoehe(bh_.value());
        const int hw = TBTFontDlg::VorschauHoehe(wh_.value());
        p.setFont(Qfont(bez_, hb));
        p.setPen(ToQColor(bez_.Color));
        // Baseline of "R1" traced for the default 24: hb = -31, so |hb| = 31 and RoundEven(34.1) =
        // 34. The baseline is then top - 34 - 4 + 31, which is 7 px above the body.
        p.drawText(QPoint(koerper.right() + 6,
                          koerper.top() - RoundEven(1.1 * std::abs(hb)) - 4 + std::abs(hb)),
                   QStringLiteral("R1"));
        p.setFont(Qfont(wert_, hw));
        p.setPen(ToQColor(wert_.Color));
        // The value's baseline lies half the text height, using integer division, below the body's
        // centre line. With |hw| = 31 that is 15 px, so "4k7" sits roughly centred beside the
        // body.
        p.drawText(QPoint(koerper.right() + 6, koerper.center().y() + std::abs(hw) / 2),
                   QStringLiteral("4k7"));
    }

private:
    const TSchrift& bez_;
    const TSchrift& wert_;
    const QSpinBox& bh_;
    const QSpinBox& wh_;
};

} // namespace

// Converts a height in tenths of a millimetre into a negative pixel height for the preview.
// Example: 24 gives -RoundEven(24 / 10 / 3 × 39) = -RoundEven(31.2) = -31. Qfont and TSkizze use
// the absolute value.
int TBTFontDlg::VorschauHoehe(int32_t hoehe) {
    return -RoundEven(hoehe / 10.0 / 3.0 * 39.0);
}

TBTFontDlg::TBTFontDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("BTFontDlg");
    setWindowTitle(Tr3(texte::kBTFontTitel));
    // bez_ and wert_ start from the shared identifier and value defaults. Their addresses are
    // captured by the lambdas below and by TSkizze, so they are later assigned to, never replaced
    // by other objects.
    bez_ = SchriftFromDefaults(Shared().IdentifierTextDefaults);
    wert_ = SchriftFromDefaults(Shared().ValueTextDefaults);

    // Builds one font group. It hands its new spin box and colour field back through the reference
    // parameters and binds the font button and colour field to the given member font.
    const auto gruppe = [this](const TText3& titel, const char* spin, const char* knopf,
                               const char* farbName, QSpinBox*& feld, TFarbFeld*& farbe,
                               TSchrift& schrift) {
        auto* g = new QGroupBox(Tr3(titel), this);
        feld = Benannt<QSpinBox>(g, spin);
        // Heights are in tenths of a millimetre, from 1 to 10000, with 24 as the start. setValue
        // runs before the valueChanged connection, so it does not reach the still-null vorschau_.
        feld->setRange(1, 10000);
        feld->setValue(24);
        feld->setAccessibleName(Tr3(titel) + ' ' + Tr3(texte::kHoeheDP2).remove(':'));
        auto* k = Knopf(g, knopf, texte::kSchriftartKurz);
        // The preview is repainted only when the font chooser's result is true. The font itself is
        // changed in place in bez_ or wert_.
        connect(k, &QPushButton::clicked, this, [this, &schrift] {
            if (SchriftWahl()(schrift, this)) vorschau_->update();
        });
        // The font dialog has no colour; the panel beside it chooses it.
        farbe = new TFarbFeld(g, farbName);
        farbe->setToolTip(Tr3(titel) + ' ' + Tr3(texte::kSchriftfarbe));
        farbe->setAccessibleName(farbe->toolTip());
        farbe->SetzeFarbe(schrift.Color);
        // A colour change goes straight into the member font, so Bezeichner and Wert return it
        // without further copying.
        farbe->OnGeaendert = [this, farbe, &schrift] {
            schrift.Color = farbe->Farbe();
            vorschau_->update();
        };
        connect(feld, &QSpinBox::valueChanged, this, [this] { vorschau_->update(); });
        auto* l = new QGridLayout(g);
        auto* label = new QLabel(Tr3(texte::kHoeheDP2), g);
        label->setBuddy(feld);
        l->addWidget(label, 0, 0);
        l->addWidget(feld, 0, 1);
        l->addWidget(new QLabel(Tr3(texte::kEinheitZehntelMM), g), 0, 2);
        l->addWidget(k, 1, 0, 1, 2);
        l->addWidget(farbe, 1, 2);
        return g;
    };
    // vorschau_ stays null until the preview exists. The slots that use it only run on user input
    // or in Vorbelegen, both after construction.
    vorschau_ = nullptr;
    auto* bez = gruppe(texte::kBezeichnerGruppe, "SE_Bez_mmHoehe", "B_Bez", "P_BezFarbe", bezHoehe_,
                       bezFarbe_, bez_);
    auto* wert = gruppe(texte::kWertGruppe, "SE_Wert_mmHoehe", "B_Wert", "P_WertFarbe", wertHoehe_,
                        wertFarbe_, wert_);

    auto* vorschauGruppe = new QGroupBox(Tr3(texte::kVorschauBT), this);
    // The preview needs both height spin boxes, so it can only be made after both groups.
    vorschau_ = new TSkizze(vorschauGruppe, bez_, wert_, *bezHoehe_, *wertHoehe_);
    (new QVBoxLayout(vorschauGruppe))->addWidget(vorschau_);

    auto* bereich = new QGroupBox(Tr3(texte::kAnwendenAuf), this);
    alles_ = Benannt<QRadioButton>(bereich, "RB_Alles");
    alles_->setText(Tr3(texte::kGesamtesProjekt));
    seite_ = Benannt<QRadioButton>(bereich, "RB_Seite");
    seite_->setText(Tr3(texte::kAktuelleSeite));
    markierte_ = Benannt<QRadioButton>(bereich, "RB_Markierte");
    markierte_->setText(Tr3(texte::kMarkierteBauteile));
    // Without a choice by the user, the lettering applies to the selected components.
    markierte_->setChecked(true);
    auto* bl = new QVBoxLayout(bereich);
    for (QRadioButton* r : {alles_, seite_, markierte_}) bl->addWidget(r);

    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    auto* links = new QVBoxLayout;
    links->addWidget(bez);
    links->addWidget(wert);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(vorschauGruppe, 1);
    rechts->addWidget(bereich);
    auto* oben = new QHBoxLayout;
    oben->addLayout(links);
    oben->addLayout(rechts, 1);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addLayout(oben);
    aussen->addLayout(KnopfZeile({ok, abbrechen}));
    HilfeAnbieten(this, 4510);
}

// Only texts the component has are taken over. A missing identifier or value text leaves that
// group as it was, so several calls keep the last present one. Heights pass through
// ClampTextHeight before reaching the 1..10000 spin box.
void TBTFontDlg::Vorbelegen(const TBauteil& b) {
    if (b.BezeichnerText) {
        bez_ = b.BezeichnerText->Schrift;
        bezHoehe_->setValue(ClampTextHeight(bez_.Height));
        bezFarbe_->SetzeFarbe(bez_.Color);
    }
    if (b.WertText) {
        wert_ = b.WertText->Schrift;
        wertHoehe_->setValue(ClampTextHeight(wert_.Height));
        wertFarbe_->SetzeFarbe(wert_.Color);
    }
    vorschau_->update();
}

// The height lives only in the spin box; bez_.Height is not kept in step. This getter therefore
// overrides it with the spin box's value, and Wert does the same for the value font.
TSchrift TBTFontDlg::Bezeichner() const {
    TSchrift s = bez_;
    s.Height = bezHoehe_->value();
    return s;
}

TSchrift TBTFontDlg::Wert() const {
    TSchrift s = wert_;
    s.Height = wertHoehe_->value();
    return s;
}

// Markierte is the fallback whenever neither of the first two buttons is checked.
TBeschriftungsBereich TBTFontDlg::Bereich() const {
    if (alles_->isChecked()) return TBeschriftungsBereich::Projekt;
    if (seite_->isChecked()) return TBeschriftungsBereich::Seite;
    return TBeschriftungsBereich::Markierte;
}

} // namespace torvi
