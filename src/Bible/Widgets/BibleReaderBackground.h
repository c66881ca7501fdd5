// The reading pane's background: a soft vertical gradient in the appearance's colours.
#pragma once

#include <QWidget>

class BibleReaderBackground : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent* event) override;
};
