// One heartbeat's view of what the user is doing, as the tracker compares it with the open
// segment: the application (its id, "desconhecido" without one, and its name, the id without
// one), the window title as the privacy settings allow it to be kept, and for a browser the
// page's host and path. The segment goes on while the id, title, host and path stay the same;
// the name is not compared. Titles, ids and names are kept to a bounded length.
#pragma once

#include "Activity/ActivityTrackingSnapshot.h"
#include "Platform/Desktop/BrowserAutomation.h"
#include "Platform/Desktop/FrontmostApplication.h"

#include <QString>
#include <optional>

class ActivitySegment;

struct ActivitySample {
    // A window may name itself with megabytes; what is kept is cut to these lengths, ending
    // in "…" where it was cut.
    static constexpr qsizetype longestTitle = 4000;
    static constexpr qsizetype longestAppName = 300;

    QString bundleId;
    QString appName;
    QString title;
    std::optional<QString> domain;
    std::optional<QString> path;

    // Without a title when titles may not be read; masked unless full titles are kept.
    static ActivitySample of(const Platform::FrontmostApplication& application,
                             bool accessibilityTrusted, const ActivityTrackingSnapshot& snapshot);
    // Takes the page of a browser's answer: its host, its path (with the query when queries
    // are kept, masked otherwise) and, when the window gave no title, the tab's.
    void takePage(const Platform::BrowserAutomation::ProbeOutcome& page,
                  const ActivityTrackingSnapshot& snapshot);

    // Whether the segment is open and shows this same activity.
    bool continues(const ActivitySegment& segment) const;
};
