/*
 * Answers a sign-in page without a window: open() records the address, copies its state into a
 * form with the scripted user as the code, and posts that to the page's redirect_uri. It returns
 * true whatever becomes of the post. The reply's Location header fills callback, and a failed post
 * leaves it as it was, so a test waits on that field.
 */
#include "ScriptedAppleBrowser.h"

#include "Platform/Core/Result.h"

#include <QUrlQuery>

bool ScriptedAppleBrowser::open(const QUrl& url)
{
    openedPages.append(url);
    const QUrlQuery page(url);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("state"),
                      page.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
    form.addQueryItem(QStringLiteral("code"), appleUser);
    if (name) {
        const QStringList parts = name->split(QLatin1Char(' '));
        form.addQueryItem(QStringLiteral("user"),
                          QStringLiteral(R"({"name":{"firstName":"%1","lastName":"%2"}})")
                              .arg(parts.value(0), parts.value(1)));
    }
    Platform::HttpRequest post;
    post.method = Platform::HttpMethod::post;
    post.url = QUrl(page.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    post.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    post.body = form.query(QUrl::FullyEncoded).toUtf8();
    m_transport.send(post).then([this](const Platform::HttpResult& answered) {
        if (!answered)
            return;
        if (const auto location = answered->header("Location"))
            callback = QUrl(QString::fromUtf8(*location));
    });
    return true;
}
