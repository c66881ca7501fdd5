// The coloured notice at the top of a task's inspector: icon, title and an optional detail
// on a tinted rounded card with a rim in the same colour.
#pragma once

#include "Tasks/List/TaskStateBannerContent.h"

#include <QWidget>

class TaskStateBanner : public QWidget {
public:
    explicit TaskStateBanner(TaskStateBannerContent content, QWidget* parent = nullptr);

    const TaskStateBannerContent& content() const { return m_content; }
    void setContent(TaskStateBannerContent content);
    // The detail line is drawn only when present and not empty.
    bool showsDetail() const { return m_content.detail && !m_content.detail->isEmpty(); }
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    // The detail wraps to at most two lines at the width given.
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TaskStateBannerContent m_content;
};
