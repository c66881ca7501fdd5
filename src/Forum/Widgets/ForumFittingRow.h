// Controls side by side, vertically centred, while they all fit in the width; stacked at the
// leading edge otherwise. Only the controls that are shown count.
#pragma once

#include <QWidget>

class QBoxLayout;

class ForumFittingRow : public QWidget {

public:
    ForumFittingRow(int rowSpacing, int columnSpacing, QWidget* parent = nullptr);

    void addWidget(QWidget* control);
    bool isStacked() const;
    // As narrow as its widest control.
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void arrange(int width);

    int m_rowSpacing;
    int m_columnSpacing;
    QBoxLayout* m_layout;
    std::vector<QWidget*> m_controls;
};
