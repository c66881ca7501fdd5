// The two small bars of a segment's "Tempo" section: where the split point lies within the
// segment, and the sizes of a segment and of the one a merge would absorb. Both are pictures
// only and are hidden from assistive technology; the rows beside them say the same in words.
#pragma once

#include <QWidget>

class SegmentSplitBar final : public QWidget {
    Q_OBJECT
public:
    explicit SegmentSplitBar(QWidget* parent = nullptr);
    void setFraction(double fraction);
    QSize sizeHint() const override { return {200, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_fraction = 0;
};

class SegmentMergeBar final : public QWidget {
    Q_OBJECT
public:
    explicit SegmentMergeBar(QWidget* parent = nullptr);
    void setDurations(qint64 currentMilliseconds, qint64 candidateMilliseconds);
    QSize sizeHint() const override { return {200, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qint64 m_current = 0;
    qint64 m_candidate = 0;
};
