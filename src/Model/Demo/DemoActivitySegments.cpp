/*
 * Turns two fixed tables of rows into new activity records owned by the caller, one table for the
 * last two hours and one for earlier days. Both public functions hand their table to
 * makeDemoSegments, which passes the rows one by one to makeDemoSegment; that function resolves
 * second offsets against `now` and replaces the row's symbolic target with the caller's task and
 * project pointers. Those pointers are borrowed and never freed here. The result keeps table
 * order, which DemoDataFactory relies on when it picks segments by position.
 */
#include "Model/Demo/DemoActivitySegments.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Common/StableIDSetText.h"
#include "Model/Demo/DemoDataFactory.h"
#include "Platform/Core/Clock.h"

namespace {

// A row names its attribution symbolically and makeDemoSegment looks the pointers up in Targets.
// `none` leaves the segment without task and project; the other two differ in the task and share
// the main project.
enum class DemoSegmentTarget { none, planning, models };

struct DemoBrowserPage {
    QString domain;
    QString path;
};

// One table line. Offsets are seconds relative to `now`, negative for the past, and the end must
// be the larger one or the duration comes out negative. The rows are initialised by position, so
// moving a member here means reordering the values in both tables.
struct DemoSegmentRow {
    qint64 startOffset;
    qint64 endOffset;
    QString appBundleId;
    QString appName;
    QString windowTitle;
    // Unset for the rows that are not browser pages; profile, domain and path then keep their
    // defaults.
    std::optional<DemoBrowserPage> page;
    AttributionMethod method;
    double confidence;
    ActivityReviewStatus reviewStatus;
    DemoSegmentTarget target;
};

const QString demoEditorID = QStringLiteral("org.gnome.Builder");
const QString demoEditorName = QStringLiteral("GNOME Builder");
const QString demoBrowserID = QStringLiteral("com.google.Chrome");
const QString demoBrowserName = QStringLiteral("Chrome");

DemoBrowserPage demoCodeHostingPage(const QString& path)
{
    return {DemoDataFactory::codeHostingHost, path};
}

DemoBrowserPage demoDocumentsPage()
{
    return {DemoDataFactory::documentsHost, QStringLiteral("/document")};
}

std::unique_ptr<ActivitySegment> makeDemoSegment(const QDateTime& now, const DemoSegmentRow& row,
                                                 const DemoActivitySegments::Targets& targets,
                                                 const Platform::Clock& clock)
{
    ActivitySegment::Fields fields;
    fields.startedAt = now.addSecs(row.startOffset);
    fields.endedAt = now.addSecs(row.endOffset);
    // Seconds to milliseconds: a row from -3600 to -2700 lasts 900 s and stores 900000.
    fields.durationMilliseconds = (row.endOffset - row.startOffset) * 1000;
    fields.appBundleId = row.appBundleId;
    fields.appName = row.appName;
    fields.windowTitleSanitized = row.windowTitle;
    if (row.page) {
        fields.browserProfileName = QStringLiteral("Trabalho");
        fields.domain = row.page->domain;
        fields.pathSanitized = row.page->path;
    }
    fields.attributionMethodRawValue = rawValue(row.method);
    fields.confidence = row.confidence;
    fields.reviewStatus = rawValue(row.reviewStatus);
    // The encoded empty set, for rows marked deterministicRule too: the sample's rule is made
    // after the segments and is not referenced here.
    fields.appliedAttributionRuleIDsRawValue = StableIDSetText::encode({});
    // There is no default branch, so a compiler that warns about unhandled enumerators points here
    // when a target is added.
    switch (row.target) {
    case DemoSegmentTarget::none:
        break;
    case DemoSegmentTarget::planning:
        fields.task = targets.planningTask;
        fields.project = targets.mainProject;
        break;
    case DemoSegmentTarget::models:
        fields.task = targets.modelsTask;
        fields.project = targets.mainProject;
        break;
    }
    fields.createdAt = clock.now();
    fields.updatedAt = clock.now();
    return std::make_unique<ActivitySegment>(fields);
}

// N is deduced from the array, so a row can be added without updating a count.
template <std::size_t N>
std::vector<std::unique_ptr<ActivitySegment>>
makeDemoSegments(const QDateTime& now, const DemoSegmentRow (&rows)[N],
                 const DemoActivitySegments::Targets& targets, const Platform::Clock& clock)
{
    std::vector<std::unique_ptr<ActivitySegment>> segments;
    for (const DemoSegmentRow& row : rows)
        segments.push_back(makeDemoSegment(now, row, targets, clock));
    return segments;
}

} // namespace

namespace DemoActivitySegments {

std::vector<std::unique_ptr<ActivitySegment>>
makeRecent(const QDateTime& now, const Targets& targets, const Platform::Clock& clock)
{
    using M = AttributionMethod;
    using R = ActivityReviewStatus;
    using T = DemoSegmentTarget;
    // Positions matter: DemoDataFactory corrects the segments at 2 and 5, so a new row belongs at
    // the end. The table is not chronological, as the meeting from -7200 stands second. Rows
    // without attribution combine `unassigned`, confidence 0, `pending` and target `none`.
    const DemoSegmentRow rows[] = {
        {-3600, -2700, demoEditorID, demoEditorName, QStringLiteral("Orv-Velmo"), std::nullopt,
         M::deterministicRule, 0.96, R::accepted, T::planning},
        {-7200, -5400, QStringLiteral("us.zoom.xos"), QStringLiteral("Zoom"),
         QStringLiteral("Alinhamento com o time"), std::nullopt, M::calendarMatch, 0.88,
         R::accepted, T::planning},
        {-2600, -2150, demoBrowserID, demoBrowserName, QStringLiteral("GitHub - orv-velmo"),
         demoCodeHostingPage(QStringLiteral("/empresa/orv-velmo")), M::contextContinuity, 0.78,
         R::needsReview, T::planning},
        {-2000, -1700, demoBrowserID, demoBrowserName, QStringLiteral("Google Docs - Privacidade"),
         demoDocumentsPage(), M::unassigned, 0, R::pending, T::none},
        {-1550, -1250, demoBrowserID, demoBrowserName,
         QStringLiteral("Google Docs - Checklist de privacidade"), demoDocumentsPage(),
         M::unassigned, 0, R::pending, T::none},
        {-1150, -900, demoBrowserID, demoBrowserName, QStringLiteral("GitHub - orv-velmo reviews"),
         demoCodeHostingPage(QStringLiteral("/empresa/orv-velmo/pulls")), M::unassigned, 0,
         R::pending, T::none},
    };
    return makeDemoSegments(now, rows, targets, clock);
}

std::vector<std::unique_ptr<ActivitySegment>>
makeHistory(const QDateTime& now, const Targets& targets, const Platform::Clock& clock)
{
    using M = AttributionMethod;
    using R = ActivityReviewStatus;
    using T = DemoSegmentTarget;
    // The offsets overshoot whole days: -90600 is one day (86400 s) plus 4200 s, -177800 two days
    // plus 5000 s, -609600 seven days plus 4800 s. Even the ends lie more than that many full days
    // back, as 89300 exceeds 86400.
    const DemoSegmentRow rows[] = {
        {-90600, -89300, demoEditorID, demoEditorName, QStringLiteral("Orv-Velmo - Dashboard"),
         std::nullopt, M::deterministicRule, 0.94, R::accepted, T::models},
        {-177800, -176500, demoBrowserID, demoBrowserName, QStringLiteral("GitHub - orv-velmo"),
         demoCodeHostingPage(QStringLiteral("/empresa/orv-velmo")), M::contextContinuity, 0.82,
         R::accepted, T::models},
        {-609600, -607800, demoEditorID, demoEditorName, QStringLiteral("Orv-Velmo - Activity"),
         std::nullopt, M::deterministicRule, 0.91, R::accepted, T::models},
    };
    return makeDemoSegments(now, rows, targets, clock);
}

} // namespace DemoActivitySegments
