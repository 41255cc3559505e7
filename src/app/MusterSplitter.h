// The splitter between the library panel and the drawing area, filled with its dotted 8 x 8
// pattern so that it reads as a grip.
#pragma once

#include <QSplitter>

namespace torvi {

// The pattern: button face with white and grey dots.
QImage SplitterMuster(const QColor& flaeche);

class TMusterSplitter : public QSplitter {
public:
    explicit TMusterSplitter(QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};

} // namespace torvi
