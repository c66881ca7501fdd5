// How a message can be left: a one-click POST the app sends itself (https), a page the
// browser opens for review (https), or a mailto address the mail application prepares.
#pragma once

#include <QUrl>

struct UnsubscribeMethod {
    enum class Kind { oneClickPost, openWebPage, composeEmail };

    Kind kind = Kind::openWebPage;
    QUrl url;

    bool operator==(const UnsubscribeMethod&) const = default;
};
