// A titled block of the "Apps conectados" page: the section label and its one-line subtitle,
// the section's menu beside them (under them when the width does not allow), then the content.
#pragma once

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
    bool stacksAccessory() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QBoxLayout* m_titleRow;
    QWidget* m_titleBlock;
    QWidget* m_accessory;
    QVBoxLayout* m_column;
    QWidget* m_content = nullptr;
};
