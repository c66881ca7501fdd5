// The links in forum text: web addresses (with "https://" or a bare domain such as
// "exemplo.com.br/ajuda") and e-mail addresses (as "mailto:"), found by our own pattern. A
// match becomes a link only when the forum's link policy accepts it, and the accepted form is
// what is linked; a click is checked again and opens nothing while the process is isolated
// (previews, tests, automation).
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <vector>

struct ProcessFlags;

namespace ForumRichTextLinks {

struct Link {
    qsizetype start = 0;
    qsizetype length = 0;
    QUrl url;

    bool operator==(const Link&) const = default;
};

std::vector<Link> find(const QString& text);
// The text as rich text with each link underlined in `linkColor` (a "#rrggbb" name).
QString html(const QString& text, bool detectsLinks, const QString& linkColor);
// Opens `url` through `open` when the policy still accepts it and the process is not
// isolated; true when `open` took it.
bool open(const QUrl& url, const ProcessFlags& flags, const std::function<bool(const QUrl&)>& open);

} // namespace ForumRichTextLinks
