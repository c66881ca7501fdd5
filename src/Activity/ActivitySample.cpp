#include "Activity/ActivitySample.h"

#include "Commands/ActivityIdentityCommands.h"
#include "Model/Activity/ActivitySegment.h"

#include <QUrl>

namespace {

QString keptTitle(const QString& title, const ActivityTrackingSnapshot& snapshot)
{
    return snapshot.storeFullWindowTitles ? title : IssueCommands::sanitizeWindowTitle(title);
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

} // namespace

ActivitySample ActivitySample::of(const Platform::FrontmostApplication& application,
                                  bool accessibilityTrusted,
                                  const ActivityTrackingSnapshot& snapshot)
{
    ActivitySample sample;
    sample.bundleId = application.applicationId.isEmpty() ? QStringLiteral("desconhecido")
                                                          : application.applicationId;
    sample.appName = application.name.isEmpty() ? sample.bundleId : application.name;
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
    QString full = url.isValid() ? url.path(QUrl::FullyDecoded) : QString();
    if (url.isValid() && url.hasQuery() && !url.query(QUrl::FullyDecoded).isEmpty())
        full += QLatin1Char('?') + url.query(QUrl::FullyDecoded);
    path = snapshot.storeURLQueryStrings ? std::optional(full) : IssueCommands::sanitizePath(full);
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
