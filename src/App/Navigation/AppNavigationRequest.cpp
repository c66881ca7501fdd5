#include "App/Navigation/AppNavigationRequest.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

using namespace Platform;

namespace {

const QString todayCase = QStringLiteral("today");
const QString taskCase = QStringLiteral("task");
const QString quickCaptureCase = QStringLiteral("quickCapture");

JsonValue routeJson(const AppNavigationRoute& route)
{
    switch (route.kind()) {
    case AppNavigationRoute::Kind::today:
        return JsonForms::enumCase(todayCase);
    case AppNavigationRoute::Kind::task:
        return JsonForms::enumCaseWithValue(taskCase, route.taskID());
    case AppNavigationRoute::Kind::quickCapture:
        return JsonForms::enumCase(quickCaptureCase);
    }
    return {};
}

AppNavigationRoute routeFrom(const JsonDecoder& decoder)
{
    const JsonEnumCase route = decoder.enumCase({todayCase, taskCase, quickCaptureCase});
    if (route.name == taskCase)
        return AppNavigationRoute::task(route.payload.member(u"_0").string());
    if (route.name == quickCaptureCase)
        return AppNavigationRoute::quickCapture();
    return AppNavigationRoute::today();
}

} // namespace

AppNavigationRequest AppNavigationRequest::make(const AppNavigationRoute& route)
{
    return {QUuid::createUuid(), route};
}

QByteArray AppNavigationRequest::toJson() const
{
    const JsonValue document(JsonValue::Object{
        {QStringLiteral("id"), JsonForms::uuidText(id)},
        {QStringLiteral("route"), routeJson(route)},
    });
    auto written = writeJson(document);
    return written ? std::move(written).value() : QByteArray();
}

Result<AppNavigationRequest, JsonError> AppNavigationRequest::fromJson(QByteArrayView utf8)
{
    const auto parsed = parseJson(utf8);
    if (!parsed)
        return failure(parsed.error());
    const JsonDecoder decoder(parsed.value());
    AppNavigationRequest request{decoder.member(u"id").uuid(), routeFrom(decoder.member(u"route"))};
    if (!decoder.ok())
        return failure(decoder.error());
    return request;
}
