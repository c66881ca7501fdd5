// The rows of the "Apps conectados" page that are not cards: the notice of an empty section
// (the tray symbol and its text in a quiet outlined box) and a provider's status line.
#pragma once

#include <QWidget>

class QLabel;

class ConnectedAppNotice final : public QWidget {
    Q_OBJECT
public:
    enum class Kind { emptySection, statusMessage };

    ConnectedAppNotice(Kind kind, const QString& text, QWidget* parent = nullptr);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind m_kind;
    QLabel* m_label;
};
