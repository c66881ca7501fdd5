// The user's browser for the tests that hand a sign-in's callback back themselves: it only
// records the pages it was asked to open.
#pragma once

#include "Platform/WebAuth/WebAuthBrowser.h"

#include <QList>
#include <QUrlQuery>

namespace TestSupport {

class RecordingBrowser final : public Platform::WebAuthBrowser {
public:
    bool open(const QUrl& url) override
    {
        pages << url;
        return opens;
    }
    // The query of the last page opened.
    QUrlQuery lastQuery() const { return QUrlQuery(pages.value(pages.size() - 1)); }

    QList<QUrl> pages;
    // False: the desktop has no browser to hand the page to.
    bool opens = true;
};

} // namespace TestSupport
