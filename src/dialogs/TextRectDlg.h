// TTextRectDlg: the lines, font, height and alignment of a text frame.
#pragma once

#include "elements/TextRect.h"

#include <QDialog>

class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

namespace torvi {

class TFarbFeld;

class TTextRectDlg : public QDialog {
public:
    explicit TTextRectDlg(QWidget* parent = nullptr);
    // Lines, font, height and alignment (0 left, 2 centred, 1 right).
    void Laden(const TTextRect& r);
    // The same back; the frame lays out its text anew and the font becomes the default for
    // new text frames.
    void Speichern(TTextRect& r) const;
    TSchrift Schrift() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void MemoSchrift();
    QPlainTextEdit* memo_;
    QRadioButton* links_;
    QRadioButton* zentriert_;
    QRadioButton* rechts_;
    QSpinBox* hoehe_;
    TFarbFeld* farbe_;
    TSchrift schrift_;
};

bool TextRectBearbeiten(QWidget* parent, TTextRect& r);

} // namespace torvi
