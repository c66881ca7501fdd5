// What the feed shows while its first page loads: three placeholder cards the size of a post
// card, their texts drawn as grey bars. Nothing moves; a screen reader hears one element,
// "Carregando publicações".
#pragma once

#include <QWidget>

class ForumFeedSkeleton : public QWidget {

public:
    explicit ForumFeedSkeleton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
