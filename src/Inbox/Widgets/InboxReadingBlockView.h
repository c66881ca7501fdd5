// One reading block of an inbox summary, as the summary's detail draws it: headings, paragraphs,
// items and quotes as selectable rich text rendered from their inline Markdown, whose links go
// to the view's handler and never open by themselves; code verbatim on a faint panel; a
// divider. Used by InboxSummaryDetailView only.
#pragma once

#include "Inbox/InboxAttributedText.h"
#include "Inbox/InboxReadingBlock.h"

#include <QWidget>
#include <functional>

class QLabel;

class InboxReadingBlockView final : public QWidget {
    Q_OBJECT
public:
    using OpenLink = std::function<void(const QUrl&)>;

    InboxReadingBlockView(const InboxReadingBlock& block, OpenLink openLink,
                          QWidget* parent = nullptr);

    const InboxReadingBlock& block() const { return m_block; }
    // The label of the block's text; none for a divider.
    QLabel* textLabel() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QLabel* safeText(const QFont& font);
    // The text again, its links in the link colour of the label's palette as it is now.
    void showText();

    InboxReadingBlock m_block;
    InboxAttributedText m_attributed;
    OpenLink m_openLink;
    QLabel* m_text = nullptr;
};
