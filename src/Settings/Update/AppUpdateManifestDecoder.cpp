/*
 * Checks a manifest body in stages and copies it into a release only after the stages that can
 * refuse it have passed. The JSON form comes first, then the presence of the version, the type of
 * each field, and last whether the version parses. From there on nothing fails: an address, digest
 * or date with unusable content leaves its field empty.
 */
#include "Settings/Update/AppUpdateManifestDecoder.h"

#include "Platform/Core/Result.h"
#include "Platform/Http/HttpDestination.h"
#include "Platform/Json/JsonParseErrorText.h"
#include "Settings/Update/AppVersion.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cmath>

namespace AppUpdateManifestDecoder {

namespace {

AppUpdateError decodingError(const QString& detail)
{
    return AppUpdateError::withDetail(AppUpdateError::Kind::decoding, detail);
}

QString wrongTypeText(const QString& key)
{
    return QStringLiteral("O campo \"%1\" da resposta de versão tem um tipo inesperado.").arg(key);
}

// A JSON null counts as absent.
bool isAbsent(const QJsonValue& value)
{
    return value.isUndefined() || value.isNull();
}

// The pattern demands seconds and a zone, because Qt's ISO parser also takes shorter forms and
// reads a text without a zone as local time. Qt then rejects what the pattern lets through, such
// as month 13. The result is in UTC: "2024-05-01T12:00:00-03:00" becomes 15:00 UTC.
std::optional<QDateTime> internetDate(const QString& text)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:\d{2})$)"),
        QRegularExpression::CaseInsensitiveOption);
    if (!form.match(text).hasMatch())
        return std::nullopt;
    const QDateTime date = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!date.isValid())
        return std::nullopt;
    return date.toUTC();
}

// Lower-cases and trims before matching, so a digest published in capitals still equals the
// computed one in the update service's exact comparison.
std::optional<QString> digest(const QString& text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{64}$"));
    const QString normalized = text.toLower().trimmed();
    if (!hex.match(normalized).hasMatch())
        return std::nullopt;
    return normalized;
}

} // namespace

Platform::Result<AppReleaseInfo, AppUpdateError> decode(const QByteArray& body,
                                                        bool allowsLoopbackHTTP)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return Platform::failure(
            decodingError(QStringLiteral("A resposta de versão não é um JSON válido: ") +
                          Platform::jsonParseErrorText(parseError) + QLatin1Char('.')));
    if (!document.isObject())
        return Platform::failure(
            decodingError(QStringLiteral("A resposta de versão não é um objeto JSON.")));
    const QJsonObject object = document.object();

    const QJsonValue version = object.value(QStringLiteral("version"));
    // Tested on its own because the loop below accepts absent fields; the version is the one field
    // that must be there.
    if (isAbsent(version))
        return Platform::failure(
            decodingError(QStringLiteral("A resposta de versão não tem o campo \"version\".")));
    // A field of the wrong type refuses the manifest even when the field is optional, while null
    // passes as absent.
    for (const char* key : {"version", "releaseNotes", "downloadURL", "sha256", "publishedAt"}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (!isAbsent(value) && !value.isString())
            return Platform::failure(decodingError(wrongTypeText(QLatin1String(key))));
    }
    const QJsonValue build = object.value(QStringLiteral("build"));
    // JSON has a single number type, so whole numbers are recognised by value: 57 and 57.0 pass,
    // 57.5 does not. The bound lies just under the qint64 maximum of about 9.22e18, which keeps
    // the later toInteger() in range.
    const bool buildIsInteger = build.isDouble() &&
                                std::trunc(build.toDouble()) == build.toDouble() &&
                                std::abs(build.toDouble()) < 9.2e18;
    if (!isAbsent(build) && !buildIsInteger)
        return Platform::failure(decodingError(wrongTypeText(QStringLiteral("build"))));

    // Parsing serves only as a test here; the release keeps the version text as the server sent
    // it.
    if (!AppVersion::parseHeader(version.toString()))
        return Platform::failure(AppUpdateError::of(AppUpdateError::Kind::invalidManifest));

    AppReleaseInfo release;
    release.version = version.toString();
    if (!isAbsent(build))
        release.build = build.toInteger();
    // An absent or null value converts to an empty string, so missing notes need no case of their
    // own.
    release.releaseNotes = object.value(QStringLiteral("releaseNotes")).toString().trimmed();
    const QJsonValue url = object.value(QStringLiteral("downloadURL"));
    if (url.isString()) {
        const QUrl address(url.toString(), QUrl::StrictMode);
        if (isAllowedInstallerURL(address, allowsLoopbackHTTP))
            release.downloadURL = address;
    }
    if (const QJsonValue value = object.value(QStringLiteral("sha256")); value.isString())
        release.sha256 = digest(value.toString());
    if (const QJsonValue value = object.value(QStringLiteral("publishedAt")); value.isString())
        release.publishedAt = internetDate(value.toString());
    return release;
}

bool isAllowedInstallerURL(const QUrl& url, bool allowsLoopbackHTTP)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    const bool secure = scheme == QLatin1String("https");
    // Plain http needs both the caller's permission and a loopback host; either one alone is
    // refused.
    const bool loopback = allowsLoopbackHTTP && scheme == QLatin1String("http") &&
                          Platform::HttpDestination::isLoopbackHost(url.host());
    if (!secure && !loopback)
        return false;
    // Only the path is tested, so a query neither helps nor harms: "/app.deb?x=1" passes, while
    // "/get?file=app.deb" does not.
    const QString path = url.path(QUrl::FullyEncoded).toLower();
    return path.endsWith(QLatin1String(".deb")) || path.endsWith(QLatin1String(".appimage"));
}

} // namespace AppUpdateManifestDecoder
