#include "Sync/LocalDataJson.h"

#include "Platform/Json/JsonDateForm.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonStreamWriter.h"
#include "Platform/Json/JsonValue.h"

using Platform::JsonDecoder;

namespace LocalDataTransfer {

namespace {

// Writing, straight from the snapshots. The writer sorts nothing here: each record's members
// are written in the order of their keys' bytes, which it checks.

using Platform::JsonStreamWriter;

void member(JsonStreamWriter& w, QStringView key, const QString& text)
{
    w.key(key);
    w.string(text);
}
void member(JsonStreamWriter& w, QStringView key, qint64 number)
{
    w.key(key);
    w.integer(number);
}
void member(JsonStreamWriter& w, QStringView key, double number)
{
    w.key(key);
    w.number(number);
}
void member(JsonStreamWriter& w, QStringView key, bool flag)
{
    w.key(key);
    w.boolean(flag);
}
void member(JsonStreamWriter& w, QStringView key, const QDateTime& date)
{
    w.key(key);
    w.iso8601Date(date);
}
void member(JsonStreamWriter& w, QStringView key, const QStringList& texts)
{
    w.key(key);
    w.beginArray();
    for (const QString& text : texts)
        w.string(text);
    w.endArray();
}
// An absent value leaves its member out.
template <class T> void member(JsonStreamWriter& w, QStringView key, const std::optional<T>& value)
{
    if (value)
        member(w, key, *value);
}

template <class T>
void member(JsonStreamWriter& w, QStringView key, const QList<T>& records,
            void (*write)(JsonStreamWriter&, const T&))
{
    w.key(key);
    w.beginArray();
    for (const T& record : records)
        write(w, record);
    w.endArray();
}
template <class T>
void member(JsonStreamWriter& w, QStringView key, const std::optional<QList<T>>& records,
            void (*write)(JsonStreamWriter&, const T&))
{
    if (records)
        member(w, key, *records, write);
}

void writeProject(JsonStreamWriter& w, const ProjectSnapshot& p)
{
    w.beginObject();
    member(w, u"colorName", p.colorName);
    member(w, u"createdAt", p.createdAt);
    member(w, u"detail", p.detail);
    member(w, u"isPinned", p.isPinned);
    member(w, u"name", p.name);
    member(w, u"parentStableID", p.parentStableID);
    member(w, u"repositoryInheritanceRawValue", p.repositoryInheritanceRawValue);
    member(w, u"repositoryURL", p.repositoryURL);
    member(w, u"sortOrder", p.sortOrder);
    member(w, u"stableID", p.stableID);
    member(w, u"updatedAt", p.updatedAt);
    w.endObject();
}

void writeRepository(JsonStreamWriter& w, const ProjectRepositorySnapshot& r)
{
    w.beginObject();
    member(w, u"createdAt", r.createdAt);
    member(w, u"name", r.name);
    member(w, u"projectStableID", r.projectStableID);
    member(w, u"remoteURL", r.remoteURL);
    member(w, u"sortOrder", r.sortOrder);
    member(w, u"stableID", r.stableID);
    member(w, u"updatedAt", r.updatedAt);
    w.endObject();
}

void writeTag(JsonStreamWriter& w, const TagSnapshot& t)
{
    w.beginObject();
    member(w, u"colorName", t.colorName);
    member(w, u"createdAt", t.createdAt);
    member(w, u"name", t.name);
    member(w, u"stableID", t.stableID);
    member(w, u"updatedAt", t.updatedAt);
    w.endObject();
}

void writeTask(JsonStreamWriter& w, const TaskSnapshot& t)
{
    w.beginObject();
    member(w, u"actualSeconds", t.actualSeconds);
    member(w, u"blockedByStableID", t.blockedByStableID);
    member(w, u"blockedByTitle", t.blockedByTitle);
    member(w, u"boardOrder", t.boardOrder);
    member(w, u"branchName", t.branchName);
    member(w, u"checksState", t.checksState);
    member(w, u"commitHash", t.commitHash);
    member(w, u"completedAt", t.completedAt);
    member(w, u"createdAt", t.createdAt);
    member(w, u"detail", t.detail);
    member(w, u"dueAt", t.dueAt);
    member(w, u"executionStatusRawValue", t.executionStatusRawValue);
    member(w, u"lastSyncedAt", t.lastSyncedAt);
    member(w, u"originalEstimateSeconds", t.originalEstimateSeconds);
    member(w, u"plannedDurationSeconds", t.plannedDurationSeconds);
    member(w, u"priorityRawValue", t.priorityRawValue);
    member(w, u"projectName", t.projectName);
    member(w, u"projectStableID", t.projectStableID);
    member(w, u"pullRequestState", t.pullRequestState);
    member(w, u"pullRequestURL", t.pullRequestURL);
    member(w, u"repositoryStableID", t.repositoryStableID);
    member(w, u"scheduledAt", t.scheduledAt);
    member(w, u"scheduledDayKey", t.scheduledDayKey);
    member(w, u"sourceLink", t.sourceLink);
    member(w, u"stableID", t.stableID);
    member(w, u"statusRawValue", t.statusRawValue);
    member(w, u"tagsText", t.tagsText);
    member(w, u"title", t.title);
    member(w, u"updatedAt", t.updatedAt);
    w.endObject();
}

void writeChecklistItem(JsonStreamWriter& w, const ChecklistSnapshot& c)
{
    w.beginObject();
    member(w, u"completedAt", c.completedAt);
    member(w, u"createdAt", c.createdAt);
    member(w, u"isCompleted", c.isCompleted);
    member(w, u"originalEstimateSeconds", c.originalEstimateSeconds);
    member(w, u"sortOrder", c.sortOrder);
    member(w, u"taskStableID", c.taskStableID);
    member(w, u"taskTitle", c.taskTitle);
    member(w, u"title", c.title);
    member(w, u"updatedAt", c.updatedAt);
    w.endObject();
}

void writeNote(JsonStreamWriter& w, const BibleStudyNoteSnapshot& n)
{
    w.beginObject();
    member(w, u"authorRawValue", n.authorRawValue);
    member(w, u"body", n.body);
    member(w, u"createdAt", n.createdAt);
    member(w, u"highlightRawValue", n.highlightRawValue);
    member(w, u"id", Platform::JsonForms::uuidText(n.id));
    member(w, u"referenceIDs", n.referenceIDs);
    member(w, u"updatedAt", n.updatedAt);
    member(w, u"velmoAnalysis", n.velmoAnalysis);
    w.endObject();
}

void writeHighlight(JsonStreamWriter& w, const BibleVerseHighlightSnapshot& h)
{
    w.beginObject();
    member(w, u"colorRawValue", h.colorRawValue);
    member(w, u"referenceID", h.referenceID);
    member(w, u"updatedAt", h.updatedAt);
    w.endObject();
}

void writeRoutine(JsonStreamWriter& w, const Routine& routine)
{
    w.value(routine.toJson());
}

void writeDocument(JsonStreamWriter& w, const LocalDataDocument& d)
{
    w.beginObject();
    member(w, u"bibleStudyNotes", d.bibleStudyNotes, writeNote);
    member(w, u"bibleVerseHighlights", d.bibleVerseHighlights, writeHighlight);
    member(w, u"checklistItems", d.checklistItems, writeChecklistItem);
    member(w, u"exportedAt", d.exportedAt);
    member(w, u"projects", d.projects, writeProject);
    member(w, u"repositories", d.repositories, writeRepository);
    if (d.routineResponses) {
        w.key(u"routineResponses");
        w.value(d.routineResponses->toJson(Platform::JsonDateForm::Iso8601));
    }
    member(w, u"routines", d.routines, writeRoutine);
    member(w, u"tags", d.tags, writeTag);
    member(w, u"tasks", d.tasks, writeTask);
    member(w, u"version", d.version);
    w.endObject();
}

// Reading. A decoder records the first field that does not fit and the caller checks once.

QString text(const JsonDecoder& object, QStringView key)
{
    return object.member(key).string();
}
std::optional<QString> optionalText(const JsonDecoder& object, QStringView key)
{
    const auto member = object.optionalMember(key);
    return member ? std::optional(member->string()) : std::nullopt;
}
qint64 integer(const JsonDecoder& object, QStringView key)
{
    return object.member(key).integer();
}
std::optional<qint64> optionalInteger(const JsonDecoder& object, QStringView key)
{
    const auto member = object.optionalMember(key);
    return member ? std::optional(member->integer()) : std::nullopt;
}
QDateTime date(const JsonDecoder& object, QStringView key)
{
    return object.member(key).iso8601Date();
}
std::optional<double> optionalNumber(const JsonDecoder& object, QStringView key)
{
    const auto member = object.optionalMember(key);
    return member ? std::optional(member->number()) : std::nullopt;
}
std::optional<bool> optionalBoolean(const JsonDecoder& object, QStringView key)
{
    const auto member = object.optionalMember(key);
    return member ? std::optional(member->boolean()) : std::nullopt;
}
std::optional<QDateTime> optionalDate(const JsonDecoder& object, QStringView key)
{
    const auto member = object.optionalMember(key);
    return member ? std::optional(member->iso8601Date()) : std::nullopt;
}

template <class T> QList<T> readList(const JsonDecoder& array, T (*read)(const JsonDecoder&))
{
    QList<T> records;
    const qsizetype count = array.count();
    records.reserve(count);
    for (qsizetype i = 0; i < count && array.ok(); ++i)
        records.append(read(array.element(i)));
    return records;
}

template <class T>
std::optional<QList<T>> readOptionalList(const JsonDecoder& object, QStringView key,
                                         T (*read)(const JsonDecoder&))
{
    const auto member = object.optionalMember(key);
    return member ? std::optional(readList(*member, read)) : std::nullopt;
}

ProjectSnapshot readProject(const JsonDecoder& o)
{
    return {optionalText(o, u"stableID"),
            text(o, u"name"),
            text(o, u"detail"),
            text(o, u"colorName"),
            optionalText(o, u"repositoryURL"),
            optionalText(o, u"parentStableID"),
            optionalInteger(o, u"sortOrder"),
            optionalText(o, u"repositoryInheritanceRawValue"),
            date(o, u"createdAt"),
            date(o, u"updatedAt"),
            optionalBoolean(o, u"isPinned")};
}

ProjectRepositorySnapshot readRepository(const JsonDecoder& o)
{
    return {optionalText(o, u"stableID"), text(o, u"name"),
            text(o, u"remoteURL"),        integer(o, u"sortOrder"),
            text(o, u"projectStableID"),  date(o, u"createdAt"),
            date(o, u"updatedAt")};
}

TagSnapshot readTag(const JsonDecoder& o)
{
    return {optionalText(o, u"stableID"), text(o, u"name"), text(o, u"colorName"),
            date(o, u"createdAt"), date(o, u"updatedAt")};
}

TaskSnapshot readTask(const JsonDecoder& o)
{
    TaskSnapshot t;
    t.stableID = optionalText(o, u"stableID");
    t.title = text(o, u"title");
    t.detail = text(o, u"detail");
    t.priorityRawValue = text(o, u"priorityRawValue");
    t.statusRawValue = text(o, u"statusRawValue");
    t.executionStatusRawValue = optionalText(o, u"executionStatusRawValue");
    t.boardOrder = optionalNumber(o, u"boardOrder");
    t.dueAt = optionalDate(o, u"dueAt");
    t.scheduledDayKey = optionalText(o, u"scheduledDayKey");
    t.scheduledAt = optionalDate(o, u"scheduledAt");
    t.plannedDurationSeconds = optionalInteger(o, u"plannedDurationSeconds");
    t.originalEstimateSeconds = integer(o, u"originalEstimateSeconds");
    t.actualSeconds = integer(o, u"actualSeconds");
    t.sourceLink = optionalText(o, u"sourceLink");
    t.tagsText = text(o, u"tagsText");
    t.projectStableID = optionalText(o, u"projectStableID");
    t.projectName = optionalText(o, u"projectName");
    t.repositoryStableID = optionalText(o, u"repositoryStableID");
    t.branchName = optionalText(o, u"branchName");
    t.pullRequestURL = optionalText(o, u"pullRequestURL");
    t.commitHash = optionalText(o, u"commitHash");
    t.pullRequestState = optionalText(o, u"pullRequestState");
    t.checksState = optionalText(o, u"checksState");
    t.lastSyncedAt = optionalDate(o, u"lastSyncedAt");
    t.blockedByStableID = optionalText(o, u"blockedByStableID");
    t.blockedByTitle = optionalText(o, u"blockedByTitle");
    t.createdAt = date(o, u"createdAt");
    t.updatedAt = date(o, u"updatedAt");
    t.completedAt = optionalDate(o, u"completedAt");
    return t;
}

ChecklistSnapshot readChecklistItem(const JsonDecoder& o)
{
    return {text(o, u"title"),
            o.member(u"isCompleted").boolean(),
            integer(o, u"sortOrder"),
            optionalText(o, u"taskStableID"),
            text(o, u"taskTitle"),
            date(o, u"createdAt"),
            date(o, u"updatedAt"),
            optionalDate(o, u"completedAt"),
            optionalInteger(o, u"originalEstimateSeconds")};
}

BibleStudyNoteSnapshot readNote(const JsonDecoder& o)
{
    return {o.member(u"id").uuid(),
            o.member(u"referenceIDs").strings(),
            text(o, u"body"),
            optionalText(o, u"velmoAnalysis"),
            optionalText(o, u"authorRawValue"),
            text(o, u"highlightRawValue"),
            date(o, u"createdAt"),
            date(o, u"updatedAt")};
}

BibleVerseHighlightSnapshot readHighlight(const JsonDecoder& o)
{
    return {text(o, u"referenceID"), text(o, u"colorRawValue"), date(o, u"updatedAt")};
}

Routine readRoutine(const JsonDecoder& o)
{
    return Routine::fromJson(o);
}

LocalDataDocument readDocument(const JsonDecoder& o)
{
    LocalDataDocument d;
    d.version = integer(o, u"version");
    d.exportedAt = date(o, u"exportedAt");
    d.projects = readList(o.member(u"projects"), readProject);
    d.repositories = readOptionalList(o, u"repositories", readRepository);
    d.tags = readOptionalList(o, u"tags", readTag);
    d.tasks = readList(o.member(u"tasks"), readTask);
    d.checklistItems = readList(o.member(u"checklistItems"), readChecklistItem);
    d.bibleStudyNotes = readOptionalList(o, u"bibleStudyNotes", readNote);
    d.bibleVerseHighlights = readOptionalList(o, u"bibleVerseHighlights", readHighlight);
    d.routines = readOptionalList(o, u"routines", readRoutine);
    if (const auto responses = o.optionalMember(u"routineResponses"))
        d.routineResponses =
            RoutineResponseArchive::fromJson(*responses, Platform::JsonDateForm::Iso8601);
    return d;
}

} // namespace

Platform::Result<QByteArray, Platform::JsonError> encodeJSON(const LocalDataDocument& document)
{
    JsonStreamWriter writer({.prettyPrinted = true, .sortedKeys = true});
    writeDocument(writer, document);
    return writer.finish();
}

Platform::Result<LocalDataDocument, Platform::JsonError> decodeJSON(const QString& text)
{
    auto parsed = Platform::parseJson(text.toUtf8());
    if (!parsed)
        return Platform::failure(parsed.error());
    const JsonDecoder root(parsed.value());
    LocalDataDocument document = readDocument(root);
    if (!root.ok())
        return Platform::failure(root.error());
    return document;
}

std::optional<QDateTime> parseISO8601(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return Platform::JsonForms::dateFromIso8601(trimmed);
}

} // namespace LocalDataTransfer
