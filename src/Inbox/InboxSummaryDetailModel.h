// What the detail column shows of an open inbox summary: the header's title and facts, the
// counter tiles of its kind, its text cut into reading blocks, and the messages it covers with
// the provider links they open. It only reads: links inside the text open when the process is
// not isolated and the inline link policy takes them; a message opens at its provider's web
// mail when its link is on the provider's allow-list. Both go through the window's opener.
#pragma once

#include "Inbox/InboxReadingBlock.h"
#include "Inbox/InboxSummarySelection.h"
#include "Inbox/UnsubscribeActionRunner.h"
#include "Platform/Core/ProcessFlags.h"

#include <QTimeZone>

class InboxSummaryDetailModel {
public:
    struct Services {
        UnsubscribeActionRunner::UrlOpener open;
        ProcessFlags flags = ProcessFlags::current();
        QTimeZone zone = QTimeZone::systemTimeZone(); // of the generation time shown
    };

    struct Fact {
        QString label;
        QString value;
        bool operator==(const Fact&) const = default;
    };

    struct Tile {
        QString number; // digits grouped as the app's locale groups them
        QString label;
        QString accessibleName() const { return number + QStringLiteral(" ") + label; }
        bool operator==(const Tile&) const = default;
    };

    struct Row {
        InboxMessage message;
        EmailCategory category = EmailCategory::other;
        QString subject; // "(sem assunto)" for an empty one
        QString sender;
        std::optional<QUrl> link; // the provider's web mail, when on its allow-list
        // A row with a link is disabled while the process is isolated, with this reason.
        std::optional<QString> disabledReason;
        QString accessibleName() const { return subject + QStringLiteral(", ") + sender; }
    };

    static inline const QString linkHint = QStringLiteral("Abre o e-mail no provedor");

    InboxSummaryDetailModel(InboxSummarySelection selection, Services services);

    const InboxSummarySelection& selection() const { return m_selection; }
    bool isIsolated() const { return m_services.flags.isIsolated(); }

    QString title() const;
    QString systemImage() const;
    Fact origin() const;
    // "Período: Resumo diário" without a generation time, else "Gerado" and when.
    Fact period() const;
    QString readingHeading() const;
    QString listHeading() const;
    QList<Tile> tiles() const;
    QList<InboxReadingBlock> blocks() const;
    // Shown in place of the blocks when the text has none.
    static QString missingContentText();
    // Empty when the summary covers no message: no list, no divider before it.
    QList<Row> rows() const;

    // A link clicked inside the text; false when it was not handed on.
    bool openLink(const QUrl& url) const;
    // A listed message; false when it was not handed on.
    bool openMessage(const Row& row) const;

private:
    InboxSummarySelection m_selection;
    Services m_services;
};
