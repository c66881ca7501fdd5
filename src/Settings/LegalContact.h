// The maker's contact channel the terms and the privacy policy name, and Configurações › Legal
// repeats. The contact page is a value of the build (ORV_SUPPORT_ADDRESS): an https address with
// a host; a build without one, or with anything else, names what it does offer instead, so that
// the documents never send a request to a channel this copy lacks.
#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace LegalContact {

// The page `configured` names, when it is a plain https address.
std::optional<QUrl> pageOf(const QString& configured);

struct Channel {
    std::optional<QUrl> page;
    // This copy reaches a forum, whose private bug reports reach the maker.
    bool hasForum = false;
};
// This build's.
Channel buildChannel();

// The documents' sentence: the Markdown link to the page, or what the copy offers without it.
QString markdownSentence(const Channel& channel);
// The same for the window, the page as its address.
QString plainSentence(const Channel& channel);

} // namespace LegalContact
