// A vertical scroll view whose content is always as wide as the view (up to the content's
// maximum width) and exactly as tall as its layout needs at that width. Qt's own resizable scroll
// area sizes wrapping text for its natural width instead, which across a wide window leaves gaps
// between the paragraphs.
#pragma once

#include <QObject>

class QScrollArea;
class QWidget;

class BibleFittedScroll final : public QObject {
public:
    // The scroll view, parent of this fitter; `content` must have a layout.
    static QScrollArea* make(QWidget* content);
    // Text columns are kept at most this wide, centred in a wider view: lines that cross a whole
    // wide window are hard to follow.
    static constexpr int readableWidth = 960;
    static void keepReadable(QScrollArea* scroll);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BibleFittedScroll(QScrollArea* scroll, QWidget* content);
    void fit();

    QScrollArea* m_scroll;
    QWidget* m_content;
};
