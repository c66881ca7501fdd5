// A vertical scroll view whose content is always as wide as the view and exactly as tall as
// its layout needs at that width. Qt's own resizable scroll area sizes wrapping text for its
// natural width instead, which across a wide window leaves gaps between the paragraphs.
#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

class BibleFittedScroll final : public QObject {
public:
    // The scroll view, parent of this fitter; `content` must have a layout.
    static QScrollArea* make(QWidget* content);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BibleFittedScroll(QScrollArea* scroll, QWidget* content);
    void fit();

    QScrollArea* m_scroll;
    QWidget* m_content;
};
