// The inbox's loaded messages as the list, the chips and the search read them: one row per
// message, made once per change of that message or of what a row shows of it (the newsletter
// senders, the message being unsubscribed), the counts per category and of unread messages,
// and the messages the filters pass, found once per change of the messages or the filters.
// A read state or a removal updates its own entry alone.
#pragma once

#include "Inbox/InboxMessage.h"

#include <QList>
#include <QSet>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class InboxMessageIndex {
public:
    // What one list row shows of its message.
    struct Row {
        InboxMessage message;
        EmailCategory category = EmailCategory::other;
        bool isNewsletterAssigned = false;
        bool hasSenderAddress = false;
        bool isUnsubscribing = false;
        bool remoteActionsDisabled = false;
        QString id; // the message's
    };
    // Rows are made once per change of their message and shared with the list that shows them.
    using SharedRow = std::shared_ptr<const Row>;

    struct Chip {
        QString title;
        QString icon;
        int count = 0;
        std::optional<EmailCategory> category; // none: all messages
        bool selected = false;

        bool operator==(const Chip&) const = default;
    };

    // What a row shows besides its message.
    struct RowContext {
        const QSet<QString>& newsletterSenders;
        const std::optional<QString>& unsubscribingMessageID;
        bool remoteActionsDisabled = false;
    };

    explicit InboxMessageIndex(std::function<RowContext()> context);

    const QList<InboxMessage>& messages() const { return m_messages; }
    bool isEmpty() const { return m_messages.isEmpty(); }
    // The messages in their order, each row made anew.
    void setMessages(QList<InboxMessage> messages);
    // Every row made anew: what a row shows besides its message changed.
    void rebuildRows();
    // `changed` takes the place of the listed message with its id, if one is listed.
    void replace(const InboxMessage& changed);
    void remove(const InboxMessage& message);

    std::optional<EmailCategory> selectedCategory() const { return m_selectedCategory; }
    bool showUnreadOnly() const { return m_showUnreadOnly; }
    const QString& searchText() const { return m_searchText; }
    // Each says whether the filters changed.
    bool setSelectedCategory(std::optional<EmailCategory> category);
    void toggleUnreadOnly();
    bool setSearchText(const QString& text);

    QList<InboxMessage> visibleMessages() const;
    QList<SharedRow> rows() const;
    bool hasVisibleRows() const { return !visibleIndices().isEmpty(); }
    int unreadCount() const { return m_unreadCount; }
    // Every loaded message is counted, whatever the unread switch and the search.
    Chip unreadChip() const;
    QList<Chip> categoryChips() const;

private:
    struct Listed {
        SharedRow row;
        QString searchText; // folded
    };
    Listed entryFor(const InboxMessage& message) const;
    void count(const Listed& entry, int step);
    // The indices of the messages the filters pass; one pass per change.
    const QList<qsizetype>& visibleIndices() const;

    std::function<RowContext()> m_context;
    QList<InboxMessage> m_messages;
    QList<Listed> m_listed; // one per message, in the same order
    std::array<int, EmailCategories::allCases.size()> m_categoryCounts{};
    int m_unreadCount = 0;
    std::optional<EmailCategory> m_selectedCategory;
    bool m_showUnreadOnly = false;
    QString m_searchText;
    mutable std::optional<QList<qsizetype>> m_visible;
};
