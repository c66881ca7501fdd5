#include "Activity/ActivitySample.h"

#include "Commands/ActivityIdentityCommands.h"
#include "Model/Activity/ActivitySegment.h"

#include <QUrl>
#include <algorithm>

namespace {

// `text` when it fits in `length`; otherwise its start, never splitting a surrogate pair, and
// "…" to say it was cut.
QString cut(const QString& text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    qsizetype kept = length - 1;
    if (kept > 0 && text.at(kept).isLowSurrogate())
        --kept;
    return text.left(kept) + QChar(0x2026);
}

// Cut before masking too, so that masking never runs over an unbounded text.
QString keptTitle(const QString& title, const ActivityTrackingSnapshot& snapshot)
{
    const QString bounded = cut(title, ActivitySample::longestTitle);
    return cut(snapshot.storeFullWindowTitles ? bounded
                                              : IssueCommands::sanitizeWindowTitle(bounded),
               ActivitySample::longestTitle);
}

// Equal texts by canonical equivalence, letter case counting.
bool sameText(const QString& a, const QString& b)
{
    return a == b ||
           a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

bool sameOptionalText(const std::optional<QString>& a, const std::optional<QString>& b)
{
    if (!a || !b)
        return !a && !b;
    return sameText(*a, *b);
}

// The path up to its first "?" or "#", decoded ones included: without queries kept, nothing
// of a query may reach the store, whatever shape the address has.
QString beforeQueryOrFragment(const QString& path)
{
    const auto cut =
        std::find_if(path.cbegin(), path.cend(), [](QChar c) { return c == u'?' || c == u'#'; });
    return path.left(cut - path.cbegin());
}

} // namespace

ActivitySample ActivitySample::of(const Platform::FrontmostApplication& application,
                                  bool accessibilityTrusted,
                                  const ActivityTrackingSnapshot& snapshot)
{
    ActivitySample sample;
    sample.bundleId = application.applicationId.isEmpty()
                          ? QStringLiteral("desconhecido")
                          : cut(application.applicationId, longestAppName);
    sample.appName =
        application.name.isEmpty() ? sample.bundleId : cut(application.name, longestAppName);
    const QString title = application.windowTitle.trimmed();
    if (accessibilityTrusted && !title.isEmpty())
        sample.title = keptTitle(title, snapshot);
    return sample;
}

void ActivitySample::takePage(const Platform::BrowserAutomation::ProbeOutcome& page,
                              const ActivityTrackingSnapshot& snapshot)
{
    const QUrl url(page.url);
    const QString host = url.isValid() ? url.host() : QString();
    domain = host.isEmpty() ? std::nullopt : std::optional(host);
    const QString decodedPath = url.isValid() ? url.path(QUrl::FullyDecoded) : QString();
    if (!snapshot.storeURLQueryStrings) {
        path = IssueCommands::sanitizePath(beforeQueryOrFragment(decodedPath));
    } else {
        QString full = decodedPath;
        if (url.isValid() && url.hasQuery() && !url.query(QUrl::FullyDecoded).isEmpty())
            full += QLatin1Char('?') + url.query(QUrl::FullyDecoded);
        path = full;
    }
    if (title.isEmpty() && !page.title.isEmpty())
        title = keptTitle(page.title, snapshot);
}

bool ActivitySample::continues(const ActivitySegment& segment) const
{
    return !segment.endedAt() && sameText(segment.appBundleId(), bundleId) &&
           sameText(segment.windowTitleSanitized(), title) &&
           sameOptionalText(segment.domain(), domain) &&
           sameOptionalText(segment.pathSanitized(), path);
}
