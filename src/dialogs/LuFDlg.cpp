// The outline and fill dialog: controls, enabling rules, preview and the element round trip.
#include "dialogs/LuFDlg.h"

#include "dialogs/DialogBausteine.h"
#include "dialogs/FarbFeld.h"
#include "dialogs/HilfeKontext.h"
#include "text/DialogTexte.h"
#include "text/EigenschaftenTexte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace torvi {

namespace {

// Maps a stored fill-style code by its table position, so 5 gives Qt::BDiagPattern; codes 8 and up
// fall back to solid.
Qt::BrushStyle QtStil(uint8_t code) {
    static constexpr Qt::BrushStyle kStile[] = {
        Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return code < 8 ? kStile[code] : Qt::SolidPattern;
}

// Each item is its pattern in a rectangle inset 4 pixels: black, silver when selected.
class TStilDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        const bool gewaehlt = o.state & QStyle::State_Selected;
        p->fillRect(o.rect, gewaehlt ? o.palette.highlight() : o.palette.base());
        const QColor farbe = gewaehlt ? QColor(192, 192, 192) : QColor(Qt::black);
        // The code comes from the item's Qt::UserRole, where addItem stored it below.
        p->fillRect(o.rect.adjusted(4, 4, -4, -4),
                    QBrush(farbe, QtStil(uint8_t(i.data(Qt::UserRole).toInt()))));
    }
    // Every row is 80 by 20 pixels, which leaves a 72 by 12 pattern inside the 4-pixel inset.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {80, 20};
    }
};

class TVorschau : public QWidget {
public:
    // Set by the dialog; without it the preview stays white.
    std::function<void(QPainter&, QRect)> malen;
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        if (malen) malen(p, rect());
    }
};

QLabel* Beschriftung(QWidget* parent, const TText3& t, QWidget* fuer) {
    auto* l = new QLabel(Tr3(t), parent); // owned by parent
    // A null fuer yields a plain label with no buddy and no accessible name to set.
    if (fuer) {
        l->setBuddy(fuer);
        fuer->setAccessibleName(Tr3(t).remove('&').remove(':'));
    }
    return l;
}

} // namespace

TLuFDlg::TLuFDlg(QWidget* parent) : QDialog(parent) {
    setObjectName("LuFDlg");
    setWindowTitle(Tr3(texte::kLuFTitel));
    // Custom colours are read from their file here and written back in done on every close.
    EigeneFarbenLaden(EigeneFarbenDatei());

    auto* umriss = new QGroupBox(Tr3(texte::kUmrisslinie), this);
    umriss->setObjectName("GB_Umriss");
    breite_ = Benannt<QSpinBox>(umriss, "SE_Breite");
    breite_->setRange(0, 1000);
    farbe_ = new TFarbFeld(umriss, "P_Farbe");
    keinUmriss_ = Benannt<QCheckBox>(umriss, "CB_NoLine");
    keinUmriss_->setText(Tr3(texte::kKeinUmriss));
    auto* ug = new QGridLayout(umriss);
    ug->addWidget(Beschriftung(umriss, texte::kBreiteDP, breite_), 0, 0);
    ug->addWidget(breite_, 0, 1);
    ug->addWidget(new QLabel(Tr3(texte::kEinheitZehntelMM), umriss), 0, 2);
    ug->addWidget(Beschriftung(umriss, texte::kFarbe, farbe_), 1, 0);
    ug->addWidget(farbe_, 1, 1);
    ug->addWidget(keinUmriss_, 2, 0, 1, 3);

    auto* fuellung = new QGroupBox(Tr3(texte::kFuellung), this);
    fuellung->setObjectName("GB_Fuellung");
    fuellFarbe_ = new TFarbFeld(fuellung, "P_FFarbe");
    stil_ = Benannt<QComboBox>(fuellung, "CB_Style");
    stil_->setItemDelegate(new TStilDelegate(stil_)); // owned by the list
    // The closed box shows the chosen pattern too.
    stil_->setIconSize(QSize(56, 14));
    // One item per entry of kFuellStile, in that order. The code is stored as item data, so
    // findData and currentData map between list positions and stored codes.
    for (uint8_t code : kFuellStile) {
        QPixmap bild(56, 14);
        bild.fill(Qt::white);
        QPainter p(&bild);
        // The icon is the pattern in black over white, independent of the chosen fill colour.
        p.fillRect(bild.rect(), QBrush(Qt::black, QtStil(code)));
        stil_->addItem(QIcon(bild), QString(), int(code));
    }
    stil_->setAccessibleName(Tr3(texte::kStil).remove(':'));
    keineFuellung_ = Benannt<QCheckBox>(fuellung, "CB_NoFill");
    keineFuellung_->setText(Tr3(texte::kKeineFuellung));
    auto* fg = new QGridLayout(fuellung);
    fg->addWidget(Beschriftung(fuellung, texte::kFarbe, fuellFarbe_), 0, 0);
    fg->addWidget(fuellFarbe_, 0, 1);
    fg->addWidget(Beschriftung(fuellung, texte::kStil, stil_), 1, 0);
    fg->addWidget(stil_, 1, 1);
    fg->addWidget(keineFuellung_, 2, 0, 1, 2);

    auto* vorschauGruppe = new QGroupBox(Tr3(texte::kVorschau), this);
    auto* vorschau = new TVorschau(vorschauGruppe);
    vorschau->setObjectName("PB_Vorschau");
    vorschau->setMinimumSize(120, 80);
    // The preview draws the current settings, not the element. Pen width is half the spin value
    // but at least 1, so 0 and 2 both give 1 and 7 gives 3.
    vorschau->malen = [this](QPainter& p, QRect r) {
        QPen stift(ToQColor(farbe_->Farbe()));
        stift.setWidth(std::max(1, breite_->value() / 2));
        p.setPen(keinUmriss_->isChecked() ? QPen(Qt::NoPen) : stift);
        const uint8_t code = uint8_t(stil_->currentData().toInt());
        // Outline and fill vanish from the preview while their no-outline or no-fill box is
        // checked.
        p.setBrush(keineFuellung_->isChecked()
                       ? QBrush(Qt::NoBrush)
                       : QBrush(ToQColor(fuellFarbe_->Farbe()), QtStil(code)));
        p.drawRect(r.adjusted(16, 12, -16, -12));
    };
    vorschau_ = vorschau;
    (new QVBoxLayout(vorschauGruppe))->addWidget(vorschau);

    auto* standard = Knopf(this, "B_Default", texte::kDefaultwerte);
    auto* ok = Knopf(this, "OKBtn", texte::kOK);
    auto* abbrechen = Knopf(this, "CancelBtn", texte::kAbbrechen);
    ok->setDefault(true);
    connect(standard, &QPushButton::clicked, this, [this] { Standardwerte(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);

    // Toggling either box changes which controls are enabled and repaints the preview through
    // Freigaben.
    for (QCheckBox* c : {keinUmriss_, keineFuellung_})
        connect(c, &QCheckBox::toggled, this, [this] { Freigaben(); });
    connect(breite_, &QSpinBox::valueChanged, vorschau_, qOverload<>(&QWidget::update));
    connect(stil_, &QComboBox::currentIndexChanged, vorschau_, qOverload<>(&QWidget::update));
    // activated fires only on a user's choice, even of the current item, so any pick from the list
    // drops a kept unlisted style. setCurrentIndex called from code does not fire it.
    connect(stil_, &QComboBox::activated, this, [this] { fremderStil_ = -1; });
    for (TFarbFeld* f : {farbe_, fuellFarbe_}) f->OnGeaendert = [this] { vorschau_->update(); };

    auto* oben = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    links->addWidget(umriss);
    links->addWidget(fuellung);
    oben->addLayout(links);
    oben->addWidget(vorschauGruppe, 1);
    auto* aussen = new QVBoxLayout(this); // owned by the dialog
    aussen->addLayout(oben);
    aussen->addLayout(KnopfZeile({ok, abbrechen}, {standard}));
    // Defaults come first, so a dialog used without Laden shows width 2, outline colour 0, fill
    // colour 0xFFFFFF, the first list style and no fill.
    Standardwerte();
    HilfeAnbieten(this, 2900);
}

TLuFDlg::~TLuFDlg() = default;

void TLuFDlg::Freigaben() {
    // Disabled controls keep their values, and Speichern still stores them.
    breite_->setEnabled(!keinUmriss_->isChecked());
    farbe_->setEnabled(!keinUmriss_->isChecked());
    fuellFarbe_->setEnabled(!keineFuellung_->isChecked());
    stil_->setEnabled(!keineFuellung_->isChecked());
    vorschau_->update();
}

void TLuFDlg::Standardwerte() {
    breite_->setValue(2);
    farbe_->SetzeFarbe(0);
    keinUmriss_->setChecked(false);
    fuellFarbe_->SetzeFarbe(0xFFFFFF);
    stil_->setCurrentIndex(0);
    fremderStil_ = -1;
    // setChecked emits toggled only on a change, so Freigaben is called directly to settle the
    // enabled state and the preview in every case.
    keineFuellung_->setChecked(true);
    Freigaben();
}

void TLuFDlg::Laden(const TElement& e) {
    breite_->setValue(e.PenWidth);
    farbe_->SetzeFarbe(e.PenColor);
    keinUmriss_->setChecked(e.NoLine);
    fuellFarbe_->SetzeFarbe(e.FillColor);
    keineFuellung_->setChecked(e.NoFill);
    // A stored style of 1 is not in kFuellStile and gives i = -1. The list keeps its selection and
    // fremderStil_ becomes 1, which Speichern writes back unless the user picks from the list.
    const int i = stil_->findData(int(e.FillStyle));
    if (i >= 0) stil_->setCurrentIndex(i);
    fremderStil_ = i >= 0 ? -1 : e.FillStyle;
    // Called directly for the same reason as in Standardwerte: the boxes may not change state.
    Freigaben();
}

void TLuFDlg::Speichern(TElement& e) const {
    e.PenWidth = breite_->value();
    e.PenColor = farbe_->Farbe();
    e.NoLine = keinUmriss_->isChecked();
    e.FillColor = fuellFarbe_->Farbe();
    e.NoFill = keineFuellung_->isChecked();
    // A kept unlisted style wins over the list; otherwise the selected item's code is stored.
    e.FillStyle = uint8_t(fremderStil_ >= 0 ? fremderStil_ : stil_->currentData().toInt());
}

void TLuFDlg::done(int r) {
    // A file that cannot be written must not keep the dialog open.
    EigeneFarbenSpeichern(EigeneFarbenDatei());
    QDialog::done(r);
}

} // namespace torvi
