// The community rules the rules sheet lists, and the three pages of the maker's public site it
// links to. The site is a value of the build (ORV_FORUM_SITE_URL): an https address with a
// host and nothing after it; a build without one, or with anything else, links to nothing.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace ForumCommunityRules {

struct SiteLinks {
    QUrl contact;
    QUrl rules;
    QUrl notice;
    // The contact link's text: the host and "/contato", without the scheme.
    QString contactText;
};

const QStringList& rules();
// The pages under `site`; none when it is not a plain https address.
std::optional<SiteLinks> linksOf(const QString& site);
// This build's.
std::optional<SiteLinks> buildLinks();

} // namespace ForumCommunityRules
