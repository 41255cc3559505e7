// The progress window.
#include "dialogs/FortschrittDlg.h"

#include "dialogs/DialogBausteine.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

namespace torvi {

TF_Fortschritt::TF_Fortschritt(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("TF_Fortschritt");
    titel_ = Benannt<QLabel>(this, "L_Titel");
    balken_ = Benannt<QProgressBar>(this, "ProgressBar");
    balken_->setRange(0, 100);
    balken_->setValue(0);
    auto* aussen = new QVBoxLayout(this); // owned by the window
    aussen->addWidget(titel_);
    aussen->addWidget(balken_);
    setMinimumWidth(300);
}

void TF_Fortschritt::SetzeTitel(const QString& titel) {
    titel_->setText(titel);
    // The bar's accessible name follows the title, so assistive tools name the bar after the
    // operation.
    balken_->setAccessibleName(titel);
}

void TF_Fortschritt::SetzePosition(int prozent) {
    // Out-of-range values are clamped: -5 shows 0 and 120 shows 100.
    balken_->setValue(std::clamp(prozent, 0, 100));
    // repaint draws at once, unlike update, which waits for the busy event loop. A hidden window
    // skips it.
    if (isVisible()) repaint();
}

QString TF_Fortschritt::Titel() const {
    return titel_->text();
}

int TF_Fortschritt::Position() const {
    return balken_->value();
}

} // namespace torvi
