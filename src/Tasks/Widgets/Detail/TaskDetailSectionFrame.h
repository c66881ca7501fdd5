// One collapsible section of the inspector: a header with its symbol and title that expands
// and collapses the content below it.
#pragma once

#include <QWidget>
#include <functional>

class QToolButton;

class TaskDetailSectionFrame final : public QWidget {
    Q_OBJECT
public:
    TaskDetailSectionFrame(const QString& title, const QString& systemImage, QWidget* content,
                           std::function<void(bool expanded)> setExpanded,
                           QWidget* parent = nullptr);
    void setExpanded(bool expanded);
    bool isExpanded() const;
    QToolButton* header() const { return m_header; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* m_header;
    QWidget* m_content;
    QString m_systemImage;
};
