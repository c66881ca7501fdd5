// A titled block of the "Apps conectados" page: the section label and its one-line subtitle,
// the section's menu beside them (under them when the width does not allow), the status lines of
// what was done from the section's menu and cards, then the content.
#pragma once

#include <QStringList>
#include <QWidget>

class QBoxLayout;
class QVBoxLayout;

class ConnectedAppSection final : public QWidget {
public:
    ConnectedAppSection(const QString& title, const QString& subtitle, QWidget* accessory,
                        QWidget* parent = nullptr);

    // Replaces the content; the old one goes.
    void setContent(QWidget* content);
    QWidget* content() const { return m_content; }
    // A line not shown before is announced to screen readers.
    void setStatusLines(const QStringList& lines);
    const QStringList& statusLines() const { return m_statusLines; }
    bool stacksAccessory() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* m_titleRow;
    QWidget* m_titleBlock;
    QWidget* m_accessory;
    QVBoxLayout* m_column;
    QWidget* m_statusBox;
    QStringList m_statusLines;
    QWidget* m_content = nullptr;
};
