#include "Sync/LocalDataJson.h"

#include "Platform/Json/JsonDateForm.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonValue.h"
#include "Platform/Json/JsonWriter.h"

using Platform::JsonDecoder;
using Platform::JsonValue;

namespace LocalDataTransfer {

namespace {

// Writing.

JsonValue jsonValue(const QString& text)
{
    return text;
}
JsonValue jsonValue(qint64 number)
{
    return number;
}
JsonValue jsonValue(bool flag)
{
    return flag;
}
JsonValue jsonValue(const QDateTime& date)
{
    return Platform::JsonForms::iso8601Text(date);
}
JsonValue jsonValue(const QStringList& texts)
{
    JsonValue::Array elements;
    elements.reserve(std::size_t(texts.size()));
    for (const QString& text : texts)
        elements.emplace_back(text);
    return elements;
}

// Members in any order: the writer sorts them. Keys are literals, used without a copy.
class ObjectWriter {
public:
    template <class T> void add(QStringView key, const T& value) { add(key, jsonValue(value)); }
    template <class T> void add(QStringView key, const std::optional<T>& value)
    {
        if (value)
            add(key, jsonValue(*value));
    }
    void add(QStringView key, JsonValue value)
    {
        m_members.emplace_back(QString::fromRawData(key.data(), key.size()), std::move(value));
    }
    ObjectWriter() { m_members.reserve(32); }
    JsonValue take() { return std::move(m_members); }

private:
    JsonValue::Object m_members;
};

template <class T> JsonValue jsonArray(const QList<T>& records, JsonValue (*write)(const T&))
{
    JsonValue::Array elements;
    elements.reserve(std::size_t(records.size()));
    for (const T& record : records)
        elements.push_back(write(record));
    return elements;
}

template <class T>
void addArray(ObjectWriter& object, QStringView key, const std::optional<QList<T>>& records,
              JsonValue (*write)(const T&))
{
    if (records)
        object.add(key, jsonArray(*records, write));
}

JsonValue writeProject(const ProjectSnapshot& p)
{
    ObjectWriter o;
    o.add(u"stableID", p.stableID);
    o.add(u"name", p.name);
    o.add(u"detail", p.detail);
    o.add(u"colorName", p.colorName);
    o.add(u"repositoryURL", p.repositoryURL);
    o.add(u"parentStableID", p.parentStableID);
    o.add(u"sortOrder", p.sortOrder);
    o.add(u"repositoryInheritanceRawValue", p.repositoryInheritanceRawValue);
    o.add(u"createdAt", p.createdAt);
    o.add(u"updatedAt", p.updatedAt);
    return o.take();
}

JsonValue writeRepository(const ProjectRepositorySnapshot& r)
{
    ObjectWriter o;
    o.add(u"stableID", r.stableID);
    o.add(u"name", r.name);
    o.add(u"remoteURL", r.remoteURL);
    o.add(u"sortOrder", r.sortOrder);
    o.add(u"projectStableID", r.projectStableID);
    o.add(u"createdAt", r.createdAt);
    o.add(u"updatedAt", r.updatedAt);
    return o.take();
}

JsonValue writeTag(const TagSnapshot& t)
{
    ObjectWriter o;
    o.add(u"stableID", t.stableID);
    o.add(u"name", t.name);
    o.add(u"colorName", t.colorName);
    o.add(u"createdAt", t.createdAt);
    o.add(u"updatedAt", t.updatedAt);
    return o.take();
}

JsonValue writeTask(const TaskSnapshot& t)
{
    ObjectWriter o;
    o.add(u"stableID", t.stableID);
    o.add(u"title", t.title);
    o.add(u"detail", t.detail);
    o.add(u"priorityRawValue", t.priorityRawValue);
    o.add(u"statusRawValue", t.statusRawValue);
    o.add(u"dueAt", t.dueAt);
    o.add(u"scheduledDayKey", t.scheduledDayKey);
    o.add(u"scheduledAt", t.scheduledAt);
    o.add(u"plannedDurationSeconds", t.plannedDurationSeconds);
    o.add(u"originalEstimateSeconds", t.originalEstimateSeconds);
    o.add(u"actualSeconds", t.actualSeconds);
    o.add(u"sourceLink", t.sourceLink);
    o.add(u"tagsText", t.tagsText);
    o.add(u"projectStableID", t.projectStableID);
    o.add(u"projectName", t.projectName);
    o.add(u"repositoryStableID", t.repositoryStableID);
    o.add(u"branchName", t.branchName);
    o.add(u"pullRequestURL", t.pullRequestURL);
    o.add(u"commitHash", t.commitHash);
    o.add(u"pullRequestState", t.pullRequestState);
    o.add(u"checksState", t.checksState);
    o.add(u"lastSyncedAt", t.lastSyncedAt);
    o.add(u"blockedByStableID", t.blockedByStableID);
    o.add(u"blockedByTitle", t.blockedByTitle);
    o.add(u"createdAt", t.createdAt);
    o.add(u"updatedAt", t.updatedAt);
    o.add(u"completedAt", t.completedAt);
    return o.take();
}

JsonValue writeChecklistItem(const ChecklistSnapshot& c)
{
    ObjectWriter o;
    o.add(u"title", c.title);
    o.add(u"isCompleted", c.isCompleted);
    o.add(u"sortOrder", c.sortOrder);
    o.add(u"taskStableID", c.taskStableID);
    o.add(u"taskTitle", c.taskTitle);
    o.add(u"createdAt", c.createdAt);
    o.add(u"updatedAt", c.updatedAt);
    o.add(u"completedAt", c.completedAt);
    o.add(u"originalEstimateSeconds", c.originalEstimateSeconds);
    return o.take();
}

JsonValue writeNote(const BibleStudyNoteSnapshot& n)
{
    ObjectWriter o;
    o.add(u"id", Platform::JsonForms::uuidText(n.id));
    o.add(u"referenceIDs", n.referenceIDs);
    o.add(u"body", n.body);
    o.add(u"velmoAnalysis", n.velmoAnalysis);
    o.add(u"authorRawValue", n.authorRawValue);
    o.add(u"highlightRawValue", n.highlightRawValue);
    o.add(u"createdAt", n.createdAt);
    o.add(u"updatedAt", n.updatedAt);
    return o.take();
}

JsonValue writeHighlight(const BibleVerseHighlightSnapshot& h)
{
    ObjectWriter o;
    o.add(u"referenceID", h.referenceID);
    o.add(u"colorRawValue", h.colorRawValue);
    o.add(u"updatedAt", h.updatedAt);
    return o.take();
}

JsonValue writeRoutine(const Routine& routine)
{
    return routine.toJson();
}

JsonValue writeDocument(const LocalDataDocument& d)
{
    ObjectWriter o;
    o.add(u"version", d.version);
    o.add(u"exportedAt", d.exportedAt);
    o.add(u"projects", jsonArray(d.projects, writeProject));
    addArray(o, u"repositories", d.repositories, writeRepository);
    addArray(o, u"tags", d.tags, writeTag);
    o.add(u"tasks", jsonArray(d.tasks, writeTask));
    o.add(u"checklistItems", jsonArray(d.checklistItems, writeChecklistItem));
    addArray(o, u"bibleStudyNotes", d.bibleStudyNotes, writeNote);
    addArray(o, u"bibleVerseHighlights", d.bibleVerseHighlights, writeHighlight);
    addArray(o, u"routines", d.routines, writeRoutine);
    if (d.routineResponses)
        o.add(u"routineResponses", d.routineResponses->toJson(Platform::JsonDateForm::Iso8601));
    return o.take();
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
            date(o, u"updatedAt")};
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
    const JsonDecoder references = o.member(u"referenceIDs");
    QStringList referenceIDs;
    for (qsizetype i = 0, count = references.count(); i < count; ++i)
        referenceIDs.append(references.element(i).string());
    return {o.member(u"id").uuid(),
            referenceIDs,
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
    return Platform::writeJson(writeDocument(document),
                               {.prettyPrinted = true, .sortedKeys = true});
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
