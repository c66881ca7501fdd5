// The "Boletim da Inbox" sheet: the local bulletin of the loaded messages in monospaced,
// selectable text, with "Fechar" as its only action. It fetches, stores and runs nothing.
#pragma once

#include "Inbox/InboxBriefing.h"

#include <QDialog>

namespace DesignSystem {
class ReadingTextView;
} // namespace DesignSystem

class InboxBriefingSheet final : public QDialog {
public:
    explicit InboxBriefingSheet(InboxBriefing briefing, QWidget* parent = nullptr);

    DesignSystem::ReadingTextView* text() const { return m_text; }

private:
    DesignSystem::ReadingTextView* m_text;
};
