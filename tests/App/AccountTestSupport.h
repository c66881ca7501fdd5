// Shared by the account action tests: a window whose info messages are kept.
#pragma once

#include "App/LocalAccount/AccountActionWindow.h"

#include <QStringList>

namespace AccountTestSupport {

// The window's side: its messages, in order, and the answers of its own guards.
struct RecordingWindow {
    QStringList messages;
    bool meetingSavePermits = true;
    bool timelineDraftOpen = false;

    AccountActionWindow window(Store::ModelContext& context)
    {
        return {context, [this](const QString& text) { messages.push_back(text); },
                [this] {
                    if (!meetingSavePermits)
                        messages.push_back(QStringLiteral("reunião em gravação"));
                    return meetingSavePermits;
                },
                [this] { return timelineDraftOpen; }};
    }
};

} // namespace AccountTestSupport
