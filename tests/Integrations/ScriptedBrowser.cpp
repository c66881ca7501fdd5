/*
 * Plays the user's side of a sign-in as two chained requests: the answer to the page triggers the
 * redirect, and the answer to the redirect is stored for the test. open returns without waiting
 * for either, so a test has to wait before reading the stored answer.
 */
#include "ScriptedBrowser.h"

#include "Platform/Core/Result.h"

bool ScriptedBrowser::open(const QUrl& url)
{
    // Recorded before the check below, so a refused opening is listed too.
    openedPages.push_back(url);
    if (!opens)
        return false;
    Platform::HttpRequest page;
    page.url = url;
    m_transport.send(page).then([this, url](const Platform::HttpResult&) {
        if (!finishes)
            return;
        const QUrlQuery asked(url);
        QUrl redirect(asked.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QUrlQuery answer;
        if (code)
            answer.addQueryItem(QStringLiteral("code"),
                                QString::fromLatin1(QUrl::toPercentEncoding(*code)));
        if (providerError)
            answer.addQueryItem(QStringLiteral("error"),
                                QString::fromLatin1(QUrl::toPercentEncoding(*providerError)));
        QString state = asked.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        if (rewriteState)
            state = rewriteState(state);
        answer.addQueryItem(QStringLiteral("state"),
                            QString::fromLatin1(QUrl::toPercentEncoding(state)));
        // The values were escaped above, so the query is passed on as already encoded.
        redirect.setQuery(answer.query(QUrl::FullyEncoded), QUrl::StrictMode);
        Platform::HttpRequest back;
        back.url = redirect;
        m_transport.send(back).then([this](const Platform::HttpResult& answered) {
            // A failed call leaves the status at 0 or at its earlier value.
            if (answered) {
                redirectStatus = answered->statusCode;
                redirectPage = answered->body;
            }
        });
    });
    return true;
}
