// The tool bar row's panel and page scroller.
#include "app/PageScroller.h"

#include <QBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace torvi {

// Two one-pixel lines cross the full width, grey on row 0 and white on row 1; the rest of the
// panel keeps its default background.
void TBevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawLine(0, 0, width(), 0);
    p.setPen(Qt::white);
    p.drawLine(0, 1, width(), 1);
}

// The arrows start hidden until Pfeile runs. With both scroll bars off, the arrow buttons are the
// only way to scroll, and auto-repeat moves a held arrow kSchritt pixels per repeat.
// widgetResizable off keeps the content at its own size, so it can be wider than the view.
TPageScroller::TPageScroller(QWidget* parent)
    : QWidget(parent), flaeche_(new QScrollArea(this)), links_(new QToolButton(this)),
      rechts_(new QToolButton(this)) {
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(0);
    links_->setArrowType(Qt::LeftArrow);
    rechts_->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {links_, rechts_}) {
        b->setAutoRaise(true);
        b->setAutoRepeat(true);
        b->setFixedWidth(14);
        b->hide();
    }
    links_->setObjectName(QStringLiteral("PageScroller_Links"));
    rechts_->setObjectName(QStringLiteral("PageScroller_Rechts"));
    flaeche_->setFrameShape(QFrame::NoFrame);
    flaeche_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flaeche_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flaeche_->setWidgetResizable(false);
    zeile->addWidget(links_);
    zeile->addWidget(flaeche_, 1);
    zeile->addWidget(rechts_);
    connect(links_, &QToolButton::clicked, this, [this] { Rollen(-kSchritt); });
    connect(rechts_, &QToolButton::clicked, this, [this] { Rollen(kSchritt); });
    // The range changes when the content or viewport width changes, e.g. after setWidget, so the
    // arrows follow without the caller asking.
    connect(flaeche_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { Pfeile(); });
}

// adjustSize gives the content its size hint before it is placed, because with widgetResizable off
// the scroll area does not size it; the scroll range is the content width minus the viewport
// width.
void TPageScroller::SetzeInhalt(QWidget* inhalt) {
    inhalt->adjustSize();
    flaeche_->setWidget(inhalt);
    Pfeile();
}

int TPageScroller::Position() const {
    return flaeche_->horizontalScrollBar()->value();
}

// setValue clamps to the range, so scrolling stops at either end; e.g. at value 10 a left click
// asks for -17, lands on 0 and hides the left arrow. Pfeile is called directly because a value
// change alone does not emit rangeChanged.
void TPageScroller::Rollen(int pixel) {
    QScrollBar* h = flaeche_->horizontalScrollBar();
    h->setValue(h->value() + pixel);
    Pfeile();
}

void TPageScroller::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Pfeile();
}

// Each arrow shows while there is something to scroll to on its side.
void TPageScroller::Pfeile() {
    // When the content fits, minimum and maximum are both 0 and both arrows hide.
    const QScrollBar* h = flaeche_->horizontalScrollBar();
    links_->setVisible(h->value() > h->minimum());
    rechts_->setVisible(h->value() < h->maximum());
}

} // namespace torvi
