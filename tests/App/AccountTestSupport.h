// Shared by the account action tests: a window whose info messages are kept.
#pragma once

#include "App/LocalAccount/AccountActionWindow.h"
#include "Commands/WriteGate.h"

#include <QStringList>
#include <memory>

namespace AccountTestSupport {

// The window's side: its messages, in order, and the answers of its own guards.
struct RecordingWindow {
    QStringList messages;
    bool meetingSavePermits = true;
    bool timelineDraftOpen = false;

    AccountActionWindow window(Store::ModelContext& context)
    {
        m_gate = std::make_unique<Gate>(*this, context);
        return {context, [this](const QString& text) { messages.push_back(text); }, *m_gate,
                [this] { return timelineDraftOpen; }};
    }

private:
    // Refuses a global action while the window's meeting is being saved, as the window's gate
    // does, and shows what it says among the window's messages.
    class Gate final : public WriteGate {
    public:
        Gate(RecordingWindow& window, Store::ModelContext& context)
            : m_window(window), m_context(context)
        {
        }
        void inform(const QString& message) override { m_window.messages.push_back(message); }
        void reportFailure(const QString& message) override
        {
            m_window.messages.push_back(message);
        }

    protected:
        Store::ModelContext& modelContext() override { return m_context; }
        std::optional<QString> ownRefusal(Guard guard) const override
        {
            if (guard == Guard::globalAction && !m_window.meetingSavePermits)
                return QStringLiteral("reunião em gravação");
            return std::nullopt;
        }

    private:
        RecordingWindow& m_window;
        Store::ModelContext& m_context;
    };
    std::unique_ptr<Gate> m_gate;
};

} // namespace AccountTestSupport
