// The inbox screen's state and decisions: every connected Gmail account, then every Outlook
// account, loaded one after the other (at most 25 messages each) into one list by date; the
// list's stand-in texts; the header's actions; the row actions (read state, archive, spam, trash
// with the message put back on failure, newsletter senders, unsubscribe after a confirmation);
// the day's digest asked for at the end of every load, with the assistant board over it; and the
// summary open in the detail column. The rows, chips, filters and search are its
// `InboxMessageIndex`'s, where the load stands its `InboxLoadState`'s.
//
// A load writes only while it is the screen's current one (its request id is the model's last)
// and the local account was not reset meanwhile (its `LocalAccountLifecycle` snapshot is still
// current); an account connected or removed empties the screen and loads again. An account a
// load cannot read keeps the messages it showed, with the failure said above them.
#pragma once

#include "Assistant/VelmoDigestCacheScope.h"
#include "Inbox/EmailTriage.h"
#include "Inbox/InboxDailyDigest.h"
#include "Inbox/InboxLoadState.h"
#include "Inbox/InboxMailAccess.h"
#include "Inbox/InboxMessage.h"
#include "Inbox/InboxMessageIndex.h"
#include "Inbox/InboxSummarySelection.h"
#include "Inbox/UnsubscribeActionRunner.h"
#include "Inbox/VelmoDigestCardContent.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Platform/Core/ProcessFlags.h"

#include <QObject>
#include <QTimeZone>
#include <QUuid>
#include <memory>

namespace Platform {
class Clock;
class UserDefaults;
} // namespace Platform

class InboxPageModel final : public QObject {
    Q_OBJECT
public:
    struct Services {
        InboxMailAccess& access;
        Platform::UserDefaults& defaults;
        UnsubscribeNetwork network;
        UnsubscribeActionRunner::UrlOpener open;
        ProcessFlags flags = ProcessFlags::current();
        // The digest skill; without one the board shows no digest.
        std::optional<Assistant::VelmoSkillContext> assistant = std::nullopt;
        // The window's write gate: a new digest's notice is recorded through it and the
        // newsletter senders are written under it. None records no notice and writes the
        // senders at once.
        WriteGate* gate = nullptr;
        const Platform::Clock& clock;
        // The zone the day's counts and summaries are read in.
        QTimeZone timeZone = QTimeZone::systemTimeZone();
    };

    // What the list shows in place of, or as, its rows; the first that holds.
    enum class ListContent { isolated, notConnected, error, loading, empty, noMatch, rows };

    using Chip = InboxMessageIndex::Chip;
    using Row = InboxMessageIndex::Row;
    using SharedRow = InboxMessageIndex::SharedRow;

    struct HeaderAction {
        bool enabled = true;
        QString disabledReason;
    };

    explicit InboxPageModel(Services services, QObject* parent = nullptr);

    bool isIsolated() const { return m_services.flags.isIsolated(); }
    const QList<InboxMessage>& messages() const { return m_index.messages(); }
    const InboxLoadState& loadState() const { return m_load; }
    bool isLoading() const { return m_load.isLoading; }
    bool isConnected() const { return m_load.isConnected(); }
    const std::optional<QString>& errorMessage() const { return m_load.error; }
    // Why the last load kept some earlier messages: the accounts it could not read.
    const std::optional<QString>& refreshFailure() const { return m_load.refreshFailure; }
    const QSet<QString>& newsletterSenders() const { return m_newsletterSenders; }
    std::optional<EmailCategory> selectedCategory() const { return m_index.selectedCategory(); }
    bool showUnreadOnly() const { return m_index.showUnreadOnly(); }
    const QString& searchText() const { return m_index.searchText(); }
    const std::optional<InboxMessage>& selectedMessage() const { return m_selectedMessage; }
    const std::optional<InboxMessage>& pendingUnsubscribe() const { return m_pendingUnsubscribe; }
    const std::optional<QString>& unsubscribingMessageID() const
    {
        return m_unsubscribingMessageID;
    }
    // The toast's text; the view clears it once shown.
    const std::optional<QString>& actionMessage() const { return m_actionMessage; }
    const QUuid& loadRequestID() const { return m_loadRequestID; }
    const std::optional<Assistant::VelmoInboxDigest>& digest() const { return m_digest.digest(); }
    bool isDigesting() const { return m_digest.isDigesting(); }
    const QUuid& digestRequestID() const { return m_digest.requestID(); }
    const std::optional<InboxSummarySelection>& selectedSummary() const
    {
        return m_selectedSummary;
    }

    QList<InboxMessage> visibleMessages() const { return m_index.visibleMessages(); }
    QList<SharedRow> rows() const { return m_index.rows(); }
    int unreadCount() const { return m_index.unreadCount(); }
    // Every loaded message is counted, whatever the unread switch and the search.
    Chip unreadChip() const { return m_index.unreadChip(); }
    QList<Chip> categoryChips() const { return m_index.categoryChips(); }
    bool showsFilters() const { return m_load.isConnected() && !m_index.isEmpty(); }
    ListContent listContent() const;
    QString listText() const;
    HeaderAction briefingAction() const;
    HeaderAction refreshAction() const;
    // The board's two cards over the loaded messages, now.
    std::array<VelmoDigestCardContent, 2> boardCards() const;

    // The screen came on screen: loads when an account is connected.
    void appear();
    // The screen went: nothing running writes any more; what is shown stays.
    void disappear();
    // "Atualizar".
    void refresh();
    // The user defaults changed: an account may have been connected or removed.
    void accountsMayHaveChanged();
    void localAccountWillReset();

    // Opens the summary in the detail column, in place of the selected message.
    void openSummary(InboxSummaryKind kind);
    // The open summary, if any, made again from the current digest, messages and senders.
    void refreshSelectedSummary();
    // The detail column shows something else now.
    void closeSummary();

    void setSelectedCategory(std::optional<EmailCategory> category);
    void toggleUnreadOnly();
    void setSearchText(const QString& text);
    // By id; none or an id not listed clears the selection. The selected copy keeps the
    // category it has now. A message chosen closes the open summary, which would hide it.
    void select(const std::optional<QString>& messageID);
    void clearActionMessage();

    void toggleRead(const InboxMessage& message);
    void archive(const InboxMessage& message);
    void reportSpam(const InboxMessage& message);
    void trash(const InboxMessage& message);
    void assignNewsletter(const InboxMessage& message);
    void requestUnsubscribe(const InboxMessage& message);
    void cancelUnsubscribe();
    void confirmUnsubscribe();
    void requestTaskReview(const InboxMessage& message);

signals:
    void changed();
    // The model changed the selection itself (a removal, a clearing).
    void selectionChanged();
    // The open summary was opened, made again or closed.
    void selectedSummaryChanged();
    void taskReviewRequested(const InboxMessage& message);

private:
    struct LoadRun;
    using Operation = EmailTriage::Outcome<void> (*)(const InboxMessage&,
                                                     const EmailTriage::Context&);

    void beginLoad(bool forceDigest);
    void fetchNext(std::shared_ptr<LoadRun> run);
    void finishLoad(const std::shared_ptr<LoadRun>& run);
    // The day's digest over the loaded messages; `force` skips the cache. Every load that ends
    // current asks for it, and so does a sender newly assigned (never while isolated).
    void generateDigest(bool force);
    bool isCurrentLoad(const LoadRun& run) const;
    // A load that lost its turn or was cancelled: while no later one began, the screen empties
    // and the accounts are read afresh by the next load.
    void emptyAfterStaleLoad(const QUuid& request);
    // A new turn with nothing shown: any load running stops writing. For an account connected
    // or removed, none connected and a local account about to reset.
    void emptyForNewTurn();
    // While isolated: nothing shown and no account taken as connected.
    void emptyWhileIsolated();
    // What every emptying clears: the messages, the selection, the open summary, the digest, the
    // error and the loading state.
    void dropShownContent();
    void clearSelection();
    void clearSummary();
    InboxSummarySelection summary(InboxSummaryKind kind) const;
    // The message by value: it may be an element of the list it leaves.
    void removeWithTriage(InboxMessage message, const QString& failure, Operation operation);
    void setActionMessage(const QString& text);

    Services m_services;
    InboxMessageIndex m_index;
    InboxLoadState m_load;
    QUuid m_loadRequestID = QUuid::createUuid();
    std::optional<Assistant::VelmoDigestCacheScope> m_loadedAccountScope;
    QSet<QString> m_newsletterSenders;
    std::optional<InboxMessage> m_selectedMessage;
    InboxDailyDigest m_digest;
    std::optional<InboxSummarySelection> m_selectedSummary;
    std::optional<InboxMessage> m_pendingUnsubscribe;
    std::optional<QString> m_actionMessage;
    std::optional<QString> m_unsubscribingMessageID;
    // One reading of the accounts at a time; a change meanwhile asks for one more.
    bool m_accountCheckRunning = false;
    bool m_accountCheckAgain = false;
};
