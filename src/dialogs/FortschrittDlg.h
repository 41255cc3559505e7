// TF_Fortschritt: a borderless window on top with a title and a progress bar, shown while a
// long operation runs; it does not block the caller.
#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;

namespace torvi {

class TF_Fortschritt : public QWidget {
public:
    explicit TF_Fortschritt(QWidget* parent = nullptr);

    void SetzeTitel(const QString& titel);
    // 0 to 100; the window repaints at once, since the caller keeps the event loop busy.
    void SetzePosition(int prozent);
    QString Titel() const;
    int Position() const;

private:
    QLabel* titel_;
    QProgressBar* balken_;
};

} // namespace torvi
