/*
 * Reads version texts into lists of integers, orders two versions by them, and turns a header
 * value or a build's two stamps into a VersionAndBuild. Every number goes through integer(), so
 * version pieces, a header's build and the stamped build number accept the same spellings. What
 * differs is how a refusal is taken: components() skips the piece, parseHeader() refuses the whole
 * text, and current() falls back to 0.
 */
#include "Settings/Update/AppVersion.h"

#include <limits>

namespace AppVersion {

std::optional<qint64> integer(const QString& text)
{
    qsizetype start = 0;
    if (text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')))
        start = 1;
    // Ends an empty text and a lone "+" or "-", neither of which has a digit for the loop to look
    // at.
    if (start == text.size())
        return std::nullopt;
    // Digits are checked before converting because toLongLong ignores surrounding spaces, so " 12"
    // would otherwise pass.
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    // toLongLong takes a leading sign of its own and refuses what does not fit.
    const qint64 value = text.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

QList<qint64> components(const QString& version)
{
    QList<qint64> numbers;
    for (const QString& piece : version.split(QLatin1Char('.'), Qt::SkipEmptyParts))
        if (const std::optional<qint64> number = integer(piece))
            numbers.append(*number);
    return numbers;
}

bool isNewer(const VersionAndBuild& candidate, const QString& runningVersion, qint64 runningBuild)
{
    const QList<qint64> theirs = components(candidate.version);
    const QList<qint64> ours = components(runningVersion);
    const qsizetype length = std::max(theirs.size(), ours.size());
    for (qsizetype i = 0; i < length; ++i) {
        const qint64 a = i < theirs.size() ? theirs.at(i) : 0;
        const qint64 b = i < ours.size() ? ours.at(i) : 0;
        // Compared as numbers, not text: 1.10 is newer than 1.9 because 10 > 9. With padding, 1.4
        // and 1.4.0 are equal and go on to the build.
        if (a != b)
            return a > b;
    }
    return candidate.build && runningBuild < *candidate.build;
}

std::optional<VersionAndBuild> parseHeader(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 40)
        return std::nullopt;
    const qsizetype plus = trimmed.indexOf(QLatin1Char('+'));
    QStringList pieces;
    if (plus < 0)
        pieces = {trimmed};
    else
        pieces = QStringList{trimmed.left(plus), trimmed.mid(plus + 1)};
    // "1.4.0+" splits into "1.4.0" and an empty piece; dropping the latter reads it as 1.4.0
    // without a build. A lone "+" leaves nothing.
    pieces.removeAll(QString());
    if (pieces.isEmpty())
        return std::nullopt;
    const QString version = pieces.first();
    if (components(version).isEmpty())
        return std::nullopt;
    // components() only skips what it cannot read, so "1.4b" got past the test above as 1; this
    // loop refuses it.
    for (const QChar c : version)
        if (!c.isNumber() && c != QLatin1Char('.'))
            return std::nullopt;
    if (pieces.size() == 1)
        return VersionAndBuild{version, std::nullopt};
    const std::optional<qint64> build = integer(pieces.at(1));
    if (!build)
        return std::nullopt;
    return VersionAndBuild{version, build};
}

VersionAndBuild current(const QString& shortVersion, const QString& buildText)
{
    return {shortVersion.isEmpty() ? QStringLiteral("0") : shortVersion,
            integer(buildText).value_or(0)};
}

VersionAndBuild current()
{
    return current(QStringLiteral(ORV_APP_VERSION), QStringLiteral(ORV_BUILD_NUMBER));
}

} // namespace AppVersion
