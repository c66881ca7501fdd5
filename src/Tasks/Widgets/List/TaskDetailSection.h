// A collapsible card around one section of the task inspector: a 38-point header (chevron,
// symbol, upper-cased title and a rule) that toggles the section, and the content under it
// while expanded. The expansion belongs to the caller: the section shows the value it is
// given and reports each toggle.
#pragma once

#include <QWidget>

class QAbstractButton;

class TaskDetailSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int headerHeight = 38;

    TaskDetailSection(const QString& title, const QString& systemImage, bool isExpanded,
                      QWidget* content, QWidget* parent = nullptr);

    bool isExpanded() const { return m_isExpanded; }
    void setExpanded(bool isExpanded);
    QAbstractButton* headerButton() const { return m_header; }
    QWidget* content() const { return m_content; }
    // "Recolher " or "Expandir " and the title.
    static QString headerAccessibleName(const QString& title, bool isExpanded);

signals:
    void expandedChanged(bool isExpanded);

private:
    QString m_title;
    bool m_isExpanded;
    QAbstractButton* m_header;
    QWidget* m_content;
    QWidget* m_contentFrame;
};
