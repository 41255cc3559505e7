// The line dialog: controls, owner-drawn line-end and pattern menus, and the round trip.
#include "dialogs/LineDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/FarbFeld.h"
#include "dialogs/HilfeKontext.h"
#include "elements/Bezier.h"
#include "elements/LineEnd.h"
#include "elements/LinePattern.h"
#include "elements/Polyline.h"
#include "surface/PainterSurface.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace torvi {

namespace {

// Glyph size on the three buttons. Menu items use the larger kMenueBild, and their sizeHint adds a
// margin of 8 by 4.
constexpr QSize kKnopfBild{72, 18};
constexpr QSize kMenueBild{96, 20};

// One owner-drawn menu item: its picture, highlighted while the pointer is on it; a click
// chooses it.
class TBildEintrag : public QWidget {
public:
    TBildEintrag(QWidget* parent, QAction* aktion) : QWidget(parent), aktion_(aktion) {
        // Hover events repaint the item when the pointer enters or leaves, so the highlight drawn
        // in paintEvent follows the pointer.
        setMouseTracking(true);
        setAttribute(Qt::WA_Hover);
    }
    QPixmap bild;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (underMouse()) p.fillRect(rect(), palette().highlight());
        p.drawPixmap((width() - bild.width()) / 2, (height() - bild.height()) / 2, bild);
    }
    QSize sizeHint() const override { return bild.size() + QSize(8, 4); }
    // Triggering the action makes its menu report this item, whose data holds the tag. The item
    // then closes the nearest enclosing QMenu so that the menu's exec returns.
    void mouseReleaseEvent(QMouseEvent*) override {
        aktion_->trigger();
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* m = qobject_cast<QMenu*>(w)) {
                m->close();
                break;
            }
    }

private:
    QAction* aktion_;
};

// The pictures draw at zoom 1, origin 0.
class TBildZustand : public TAbbildungScope {
public:
    TBildZustand() : TAbbildungScope({1, 1, 0, 0}) {}
};

QLabel* Beschriftung(QWidget* parent, const TText3& t, QWidget* fuer) {
    auto* l = new QLabel(Tr3(t), parent); // owned by parent
    l->setBuddy(fuer);
    // The accessible name is the label text without mnemonic ampersands and colons.
    fuer->setAccessibleName(Tr3(t).remove('&').remove(':'));
    return l;
}

} // namespace

QPixmap LinienBild(QSize groesse, const TLinienWerte& w, int rand, int32_t strich) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    TPolyline linie;
    linie.PenWidth = strich;
    linie.PenColor = w.farbe;
    linie.Farbe2 = w.farbe2;
    linie.Zweifarbig = w.zweifarbig;
    linie.LineStyle = w.muster;
    linie.StartEnde = w.start;
    linie.EndEnde = w.ende;
    linie.PfeilGroesse = w.pfeilGroesse;
    // The line runs at half the height, halved as an integer, from rand to width - rand. For
    // example, a 72 by 18 button glyph with rand 4 goes from (4, 9) to (68, 9).
    const float y = float(groesse.height() / 2);
    linie.Punkte = {{float(rand), y}, {float(groesse.width() - rand), y}};
    {
        // The drawing state and the surface live only in this block, so both are gone before the
        // image is turned into a pixmap.
        TBildZustand zustand;
        TPainterSurface s(&bild);
        linie.Draw(s);
    }
    return QPixmap::fromImage(bild);
}

TLineDlg::TLineDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("LineDlg");
    setWindowTitle(Tr3(texte::kLinieTitel));
    // Custom colours are read from their file here and written back in done on every close.
    EigeneFarbenLaden(EigeneFarbenDatei());

    auto* gruppe = new QGroupBox(Tr3(texte::kLinie), this);
    gruppe->setObjectName("GB_Linie");
    breite_ = Benannt<QSpinBox>(gruppe, "SE_Breite");
    breite_->setRange(0, 1000);
    farbe_ = new TFarbFeld(gruppe, "P_Farbe");
    farbe2_ = new TFarbFeld(gruppe, "P_ExFarbe");
    farbe2_->setAccessibleName(Tr3(texte::kZweifarbig));
    zweifarbig_ = Benannt<QCheckBox>(gruppe, "CB_Zweifarbig");
    zweifarbig_->setText(Tr3(texte::kZweifarbig));
    pfeil_ = Benannt<QComboBox>(gruppe, "CB_PfeilGroesse");
    for (const TText3& t : {texte::kKlein, texte::kMittel, texte::kGross}) pfeil_->addItem(Tr3(t));

    const auto knopf = [&](const char* name, const TText3& tipp) {
        auto* k = Benannt<QToolButton>(gruppe, name);
        k->setIconSize(kKnopfBild);
        k->setToolTip(Tr3(tipp));
        k->setAccessibleName(Tr3(tipp));
        return k;
    };
    startKnopf_ = knopf("SB_StartStyle", texte::kLinienanfang);
    endeKnopf_ = knopf("SB_EndStyle", texte::kLinienende);
    musterKnopf_ = knopf("SB_Style", texte::kLinienmuster);

    // One menu serves both end buttons. endeMenue_ records which button opened it, so a choice
    // goes to start_ or ende_.
    endenMenue_ = new QMenu(this); // owned by the dialog
    endenMenue_->setObjectName("POP_StartStyle");
    musterMenue_ = new QMenu(this); // owned by the dialog
    musterMenue_->setObjectName("POP_Style");
    // With no picture function these calls only create the items; the pictures are drawn each time
    // a menu is opened.
    MenueFuellen(endenMenue_, kLineEndStyleCount, {});
    MenueFuellen(musterMenue_, kLinePatternCount, {});
    connect(endenMenue_, &QMenu::triggered, this,
            [this](QAction* a) { EndeWaehlen(endeMenue_, uint8_t(a->data().toInt())); });
    connect(musterMenue_, &QMenu::triggered, this, [this](QAction* a) {
        muster_ = uint8_t(a->data().toInt());
        Glyphen();
    });
    // Opens the menu modally just below the button's bottom-left corner, returning once a choice
    // closes it or it is dismissed.
    const auto aufklappen = [this](QToolButton* k, QMenu* m) {
        m->exec(k->mapToGlobal(QPoint(0, k->height())));
    };
    connect(startKnopf_, &QToolButton::clicked, this,
            [=, this] { aufklappen(startKnopf_, EndenMenue(false)); });
    connect(endeKnopf_, &QToolButton::clicked, this,
            [=, this] { aufklappen(endeKnopf_, EndenMenue(true)); });
    connect(musterKnopf_, &QToolButton::clicked, this,
            [=, this] { aufklappen(musterKnopf_, MusterMenue()); });

    auto* g = new QGridLayout(gruppe);
    g->addWidget(Beschriftung(gruppe, texte::kBreiteDP, breite_), 0, 0);
    g->addWidget(breite_, 0, 1);
    g->addWidget(new QLabel(Tr3(texte::kEinheitZehntelMM), gruppe), 0, 2);
    g->addWidget(Beschriftung(gruppe, texte::kFarbe, farbe_), 1, 0);
    g->addWidget(farbe_, 1, 1);
    g->addWidget(startKnopf_, 2, 0);
    g->addWidget(musterKnopf_, 2, 1);
    g->addWidget(endeKnopf_, 2, 2);
    g->addWidget(zweifarbig_, 3, 0);
    g->addWidget(farbe2_, 3, 1);
    g->addWidget(Beschriftung(gruppe, texte::kPfeilGroesse, pfeil_), 4, 0);
    g->addWidget(pfeil_, 4, 1, 1, 2);

    auto* standard = Knopf(this, "B_Default", texte::kDefaultwerte);
    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(standard, &QPushButton::clicked, this, [this] { Standardwerte(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    // Every control that affects a picture redraws the three button glyphs.
    connect(breite_, &QSpinBox::valueChanged, this, [this] { Glyphen(); });
    connect(zweifarbig_, &QCheckBox::toggled, this, [this] { Glyphen(); });
    connect(pfeil_, &QComboBox::currentIndexChanged, this, [this] { Glyphen(); });
    for (TFarbFeld* f : {farbe_, farbe2_}) f->OnGeaendert = [this] { Glyphen(); };

    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addWidget(gruppe);
    aussen->addLayout(KnopfZeile({ok, abbrechen}, {standard}));
    // Runs after all buttons and connections exist, since it ends in Glyphen, which sets their
    // icons.
    Standardwerte();
    HilfeAnbieten(this, 3000);
}

TLineDlg::~TLineDlg() = default;

void TLineDlg::MenueFuellen(QMenu* m, int anzahl, const std::function<QPixmap(int, QSize)>& bild) {
    // Items are created only on the first call, one per tag from 0 to anzahl - 1. Later calls
    // ignore anzahl and just redraw each existing item's picture.
    if (m->actions().isEmpty())
        for (int tag = 0; tag < anzahl; ++tag) {
            auto* a = new QWidgetAction(m); // owned by the menu
            a->setData(tag);
            auto* eintrag = new TBildEintrag(m, a); // handed to the action
            eintrag->setObjectName(QStringLiteral("Eintrag%1").arg(tag));
            eintrag->setAccessibleName(QString::number(tag));
            a->setDefaultWidget(eintrag);
            m->addAction(a);
        }
    if (!bild) return;
    for (QAction* a : m->actions()) {
        // Both casts hold because every action in these menus was made above as a QWidgetAction
        // carrying a TBildEintrag.
        auto* w = static_cast<TBildEintrag*>(static_cast<QWidgetAction*>(a)->defaultWidget());
        w->bild = bild(a->data().toInt(), kMenueBild);
        w->update();
    }
}

QMenu* TLineDlg::EndenMenue(bool ende) {
    // Remembered for the menu's triggered handler, which passes it to EndeWaehlen.
    endeMenue_ = ende;
    TLinienWerte w = Werte();
    w.muster = 0;
    // MenueFuellen calls the function before returning, so capturing the local w by reference is
    // enough. Opened from the start button, item 3 is drawn with start 3 and end 0. Item 0 uses
    // stroke 1, every other item stroke 3.
    MenueFuellen(endenMenue_, kLineEndStyleCount, [&](int tag, QSize g) {
        w.start = ende ? 0 : uint8_t(tag);
        w.ende = ende ? uint8_t(tag) : 0;
        return LinienBild(g, w, 6, tag == 0 ? 1 : 3);
    });
    return endenMenue_;
}

QMenu* TLineDlg::MusterMenue() {
    TLinienWerte w = Werte();
    w.start = w.ende = 0;
    // Each item draws its pattern with the dialog's colours and no ends, always at stroke 1
    // whatever the chosen width.
    MenueFuellen(musterMenue_, kLinePatternCount, [&](int tag, QSize g) {
        w.muster = uint8_t(tag);
        return LinienBild(g, w, 6, 1);
    });
    return musterMenue_;
}

void TLineDlg::EndeWaehlen(bool ende, uint8_t code) {
    // Tags outside the line-end range are ignored, leaving both ends unchanged.
    if (code >= kLineEndStyleCount) return;
    (ende ? ende_ : start_) = code;
    Glyphen();
}

void TLineDlg::Glyphen() {
    // The start and end glyphs leave out the pattern and show one end each. The pattern glyph uses
    // the full values with both ends removed and a wider margin of 8.
    TLinienWerte w = Werte();
    w.muster = 0;
    TLinienWerte s = w;
    s.ende = 0;
    startKnopf_->setIcon(LinienBild(kKnopfBild, s, 4, 3));
    TLinienWerte e = w;
    e.start = 0;
    endeKnopf_->setIcon(LinienBild(kKnopfBild, e, 4, 3));
    TLinienWerte m = Werte();
    m.start = m.ende = 0;
    musterKnopf_->setIcon(LinienBild(kKnopfBild, m, 8, 2));
    // The second colour is editable only while two-colour is checked.
    farbe2_->setEnabled(zweifarbig_->isChecked());
}

TLinienWerte TLineDlg::Werte() const {
    // The aggregate order follows the field order of TLinienWerte.
    return {
        breite_->value(), farbe_->Farbe(), farbe2_->Farbe(),      zweifarbig_->isChecked(), muster_,
        start_,           ende_,           pfeil_->currentIndex()};
}

void TLineDlg::SetzeWerte(const TLinienWerte& w) {
    breite_->setValue(w.breite);
    farbe_->SetzeFarbe(w.farbe);
    farbe2_->SetzeFarbe(w.farbe2);
    zweifarbig_->setChecked(w.zweifarbig);
    // Codes out of range fall back to 0. The arrow index is clamped to the three list items, so 5
    // becomes 2 and -1 becomes 0.
    muster_ = w.muster < kLinePatternCount ? w.muster : 0;
    start_ = w.start < kLineEndStyleCount ? w.start : 0;
    ende_ = w.ende < kLineEndStyleCount ? w.ende : 0;
    pfeil_->setCurrentIndex(std::clamp(w.pfeilGroesse, 0, 2));
    Glyphen();
}

void TLineDlg::Standardwerte() {
    // An empty TLinienWerte carries the member defaults: width 2, colour 0, second colour Rgb(255,
    // 0, 0), arrow size 1, and 0 or false for the rest.
    SetzeWerte({});
}

namespace {
template <class L> void LadeEnden(TLinienWerte& w, const L& l) {
    w.zweifarbig = l.Zweifarbig;
    w.farbe2 = l.Farbe2;
    w.start = l.StartEnde;
    w.ende = l.EndEnde;
    w.pfeilGroesse = l.PfeilGroesse;
}
template <class L> void SpeichereEnden(const TLinienWerte& w, L& l) {
    l.Zweifarbig = w.zweifarbig;
    l.Farbe2 = w.farbe2;
    l.StartEnde = w.start;
    l.EndEnde = w.ende;
    l.PfeilGroesse = w.pfeilGroesse;
}
} // namespace

void TLineDlg::Laden(const TElement& e) {
    // Starts from the dialog's current values, so for an element that is neither a polyline nor a
    // curve, the shown second colour, ends and arrow size stay as they are.
    TLinienWerte w = Werte();
    w.breite = e.PenWidth;
    w.farbe = e.PenColor;
    w.muster = e.LineStyle;
    // Controls are hidden by the element kind, while the end fields are read by dynamic type; a
    // curve's pattern is forced to 0.
    const bool kurve = e.Kind == ElementKind::Bezier;
    if (auto* p = dynamic_cast<const TPolyline*>(&e)) LadeEnden(w, *p);
    if (auto* b = dynamic_cast<const TBezier*>(&e)) {
        LadeEnden(w, *b);
        w.muster = 0;
    }
    musterKnopf_->setVisible(!kurve);
    zweifarbig_->setVisible(!kurve);
    farbe2_->setVisible(!kurve);
    SetzeWerte(w);
}

void TLineDlg::Speichern(TElement& e) const {
    const TLinienWerte w = Werte();
    e.PenWidth = w.breite;
    e.PenColor = w.farbe;
    e.LineStyle = w.muster;
    // Only elements of these two types receive two-colour, second colour, ends and arrow size;
    // other elements keep theirs.
    if (auto* p = dynamic_cast<TPolyline*>(&e)) SpeichereEnden(w, *p);
    if (auto* b = dynamic_cast<TBezier*>(&e)) SpeichereEnden(w, *b);
}

void TLineDlg::done(int r) {
    // A file that cannot be written must not keep the dialog open.
    EigeneFarbenSpeichern(EigeneFarbenDatei());
    QDialog::done(r);
}

} // namespace torvi
