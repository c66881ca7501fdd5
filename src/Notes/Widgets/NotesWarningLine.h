// A warning of the notes views: the triangle symbol and the message in the callout font and the
// warning colour, wrapped; read by a screen reader as the message.
#pragma once

#include <QWidget>

namespace DesignSystem {
class TintedLabel;
}

class NotesWarningLine final : public QWidget {
public:
    explicit NotesWarningLine(QWidget* parent = nullptr);
    void setMessage(const QString& message);
    QString message() const;

private:
    DesignSystem::TintedLabel* m_text;
};
