/*
 * Turns a release into the text shown for it, and into compact JSON and back so that it can be
 * kept between launches. Writing leaves out the optional fields that are absent. Reading checks
 * JSON types, not meaning: whether the version is newer or the address allowed is for the caller
 * to decide.
 */
#include "Settings/Update/AppReleaseInfo.h"

#include "Platform/Json/JsonForms.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

namespace {

double secondsSinceReferenceDate(const QDateTime& instant)
{
    // Dividing by 1000.0 keeps the fraction: an instant 1500 ms after the reference date becomes
    // 1.5.
    return double(instant.toMSecsSinceEpoch() - Platform::JsonForms::referenceDateMSecsSinceEpoch) /
           1000.0;
}

} // namespace

QString AppReleaseInfo::displayVersion() const
{
    if (!build)
        return version;
    return version + QStringLiteral(" (build ") + QString::number(*build) + QLatin1Char(')');
}

QByteArray AppReleaseInfo::storedForm() const
{
    QJsonObject object{{QStringLiteral("version"), version},
                       {QStringLiteral("releaseNotes"), releaseNotes}};
    if (build)
        object.insert(QStringLiteral("build"), qint64(*build));
    // The fully encoded text can be parsed again in strict mode by fromStoredForm.
    if (downloadURL)
        object.insert(QStringLiteral("downloadURL"), downloadURL->toString(QUrl::FullyEncoded));
    if (sha256)
        object.insert(QStringLiteral("sha256"), *sha256);
    if (publishedAt)
        object.insert(QStringLiteral("publishedAt"), secondsSinceReferenceDate(*publishedAt));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<AppReleaseInfo> AppReleaseInfo::fromStoredForm(const QByteArray& bytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    // Bytes that do not parse give a null document, which is no object either, so broken JSON ends
    // here too.
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue version = object.value(QStringLiteral("version"));
    const QJsonValue notes = object.value(QStringLiteral("releaseNotes"));
    if (!version.isString() || !notes.isString())
        return std::nullopt;
    AppReleaseInfo release{version.toString(), std::nullopt, notes.toString()};
    const QJsonValue build = object.value(QStringLiteral("build"));
    // An absent or null build leaves the field empty, but another type, such as the string "57",
    // refuses the whole stored release. The address, digest and date below are more lenient: a
    // wrong type there only leaves that field empty.
    if (build.isDouble())
        release.build = build.toInteger();
    else if (!build.isUndefined() && !build.isNull())
        return std::nullopt;
    const QJsonValue url = object.value(QStringLiteral("downloadURL"));
    if (url.isString())
        release.downloadURL = QUrl(url.toString(), QUrl::StrictMode);
    const QJsonValue digest = object.value(QStringLiteral("sha256"));
    if (digest.isString())
        release.sha256 = digest.toString();
    const QJsonValue published = object.value(QStringLiteral("publishedAt"));
    if (published.isDouble())
        if (const QDateTime date =
                Platform::JsonForms::dateFromReferenceSeconds(published.toDouble());
            date.isValid())
            release.publishedAt = date;
    return release;
}
