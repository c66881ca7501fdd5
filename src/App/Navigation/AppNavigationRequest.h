// One pending navigation request as it is stored: a fresh id that names it across processes,
// and its route. Its JSON form is fixed: {"id":"<UPPER-CASE UUID>","route":{"today":{}}},
// {"route":{"task":{"_0":"<stable ID>"}}} or {"route":{"quickCapture":{}}}, written compact
// with the members in that order.
#pragma once

#include "App/Navigation/AppNavigationRoute.h"
#include "Platform/Json/JsonError.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QUuid>

namespace Platform {
template <class T, class E> class Result;
}

struct AppNavigationRequest {
    QUuid id;
    AppNavigationRoute route = AppNavigationRoute::today();

    // A request for `route` with a new random id.
    static AppNavigationRequest make(const AppNavigationRoute& route);

    QByteArray toJson() const;
    // Reads the document leniently where the stored form allows it: members in any order,
    // unknown members ignored, the id in either letter case. It is refused, naming where, when
    // "id" is no UUID text, "route" is no object, the route names none or more than one of
    // "today", "task" and "quickCapture", a route's value is no object, or a task has no "_0"
    // text.
    static Platform::Result<AppNavigationRequest, Platform::JsonError>
    fromJson(QByteArrayView utf8);

    bool operator==(const AppNavigationRequest&) const = default;
};
