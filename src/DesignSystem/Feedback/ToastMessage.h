// A screen's pending toast message: none, or a text. The screen owns it; the toast host reads
// it, and clears it when the toast's time is up, so the screen always knows what is pending.
#pragma once

#include <QObject>
#include <optional>

namespace DesignSystem {

class ToastMessage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const std::optional<QString>& message() const { return m_message; }
    void setMessage(const std::optional<QString>& message);
    // None and the empty string both mean that there is nothing to show.
    bool hasMessage() const { return m_message && !m_message->isEmpty(); }

signals:
    void messageChanged();

private:
    std::optional<QString> m_message;
};

} // namespace DesignSystem
