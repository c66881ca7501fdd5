// Text formatted by inline Markdown: runs of characters with their emphasis, strong emphasis,
// strikethrough, inline code and link. The reading view shows it as the rich text of a label,
// which `html` writes with every character of the text escaped, so nothing in a message can
// become markup, and with its white space and line breaks kept.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

struct InboxAttributedText {
    struct Run {
        QString text;
        bool emphasis = false;
        bool strong = false;
        bool strikethrough = false;
        bool code = false;
        std::optional<QUrl> link; // as written, relative or not; vetted only when clicked

        bool operator==(const Run&) const = default;
    };

    QList<Run> runs;

    QString plainText() const;
    // Rich text for a QLabel: one block whose runs of spaces stay and whose line feeds break the
    // line; links are anchors whose href is the link's encoded form.
    QString html() const;
    // The link of an anchor `html` wrote, as the run holds it.
    std::optional<QUrl> linkOf(const QString& href) const;

    bool operator==(const InboxAttributedText&) const = default;
};
