// TInfoFenster: the about window, with the start picture, the program's name and version, the
// Qt it was built with and the licence.
#pragma once

#include <QDialog>

namespace torvi {

class TInfoFenster : public QDialog {
public:
    explicit TInfoFenster(QWidget* parent = nullptr);
    // The lines under the picture, as shown (for the tests and screen readers alike).
    QString Text() const;

private:
    QString text_;
};

} // namespace torvi
