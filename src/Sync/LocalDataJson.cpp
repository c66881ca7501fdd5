#include "Sync/LocalDataJson.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDateForm.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonStreamWriter.h"
#include "Platform/Json/JsonValue.h"

#include <QUuid>
#include <concepts>
#include <type_traits>

using Platform::JsonDecoder;

namespace LocalDataTransfer {

namespace {

// Each record's members, named once for both directions, in the order of their keys' bytes.

template <class Self, class Field>
requires std::same_as<std::remove_const_t<Self>, ProjectSnapshot>
void fields(Self& p, Field&& field)
{
    field(u"colorName", p.colorName);
    field(u"createdAt", p.createdAt);
    field(u"detail", p.detail);
    field(u"isPinned", p.isPinned);
    field(u"name", p.name);
    field(u"parentStableID", p.parentStableID);
    field(u"repositoryInheritanceRawValue", p.repositoryInheritanceRawValue);
    field(u"repositoryURL", p.repositoryURL);
    field(u"sortOrder", p.sortOrder);
    field(u"stableID", p.stableID);
    field(u"updatedAt", p.updatedAt);
}

template <class Self, class Field>
requires std::same_as<std::remove_const_t<Self>, ProjectRepositorySnapshot>
void fields(Self& r, Field&& field)
{
    field(u"createdAt", r.createdAt);
    field(u"name", r.name);
    field(u"projectStableID", r.projectStableID);
    field(u"remoteURL", r.remoteURL);
    field(u"sortOrder", r.sortOrder);
    field(u"stableID", r.stableID);
    field(u"updatedAt", r.updatedAt);
}

template <class Self, class Field>
requires std::same_as<std::remove_const_t<Self>, TagSnapshot>
void fields(Self& t, Field&& field)
{
    field(u"colorName", t.colorName);
    field(u"createdAt", t.createdAt);
    field(u"name", t.name);
    field(u"stableID", t.stableID);
    field(u"updatedAt", t.updatedAt);
}

template <class Self, class Field>
requires std::same_as<std::remove_const_t<Self>, TaskSnapshot>
void fields(Self& t, Field&& field)
{
    field(u"actualSeconds", t.actualSeconds);
    field(u"blockedByStableID", t.blockedByStableID);
    field(u"blockedByTitle", t.blockedByTitle);
    field(u"boardOrder", t.boardOrder);
    field(u"branchName", t.branchName);
    field(u"checksState", t.checksState);
    field(u"commitHash", t.commitHash);
    field(u"completedAt", t.completedAt);
    field(u"createdAt", t.createdAt);
    field(u"detail", t.detail);
    field(u"dueAt", t.dueAt);
    field(u"executionStatusRawValue", t.executionStatusRawValue);
    field(u"lastSyncedAt", t.lastSyncedAt);
    field(u"originalEstimateSeconds", t.originalEstimateSeconds);
    field(u"plannedDurationSeconds", t.plannedDurationSeconds);
    field(u"priorityRawValue", t.priorityRawValue);
    field(u"projectName", t.projectName);
    field(u"projectStableID", t.projectStableID);
    field(u"pullRequestState", t.pullRequestState);
    field(u"pullRequestURL", t.pullRequestURL);
    field(u"repositoryStableID", t.repositoryStableID);
    field(u"scheduledAt", t.scheduledAt);
    field(u"scheduledDayKey", t.scheduledDayKey);
    field(u"sourceLink", t.sourceLink);
    field(u"stableID", t.stableID);
    field(u"statusRawValue", t.statusRawValue);
    field(u"tagsText", t.tagsText);
    field(u"title", t.title);
    field(u"updatedAt", t.updatedAt);
}

template <class Self, class Field>
requires std::same_as<std::remove_const_t<Self>, ChecklistSnapshot>
void fields(Self& c, Field&& field)
{
    field(u"completedAt", c.completedAt);
    field(u"createdAt", c.createdAt);
    field(u"isCompleted", c.isCompleted);
    field(u"originalEstimateSeconds", c.originalEstimateSeconds);
    field(u"sortOrder", c.sortOrder);
    field(u"taskStableID", c.taskStableID);
    field(u"taskTitle", c.taskTitle);
    field(u"title", c.title);
    field(u"updatedAt", c.updatedAt);
}

template <class Self, class Field>
requires std::same_as<std::remove_const_t<Self>, BibleStudyNoteSnapshot>
void fields(Self& n, Field&& field)
{
    field(u"authorRawValue", n.authorRawValue);
    field(u"body", n.body);
    field(u"createdAt", n.createdAt);
    field(u"highlightRawValue", n.highlightRawValue);
    field(u"id", n.id);
    field(u"referenceIDs", n.referenceIDs);
    field(u"updatedAt", n.updatedAt);
    field(u"velmoAnalysis", n.velmoAnalysis);
}

template <class Self, class Field>
requires std::same_as<std::remove_const_t<Self>, BibleVerseHighlightSnapshot>
void fields(Self& h, Field&& field)
{
    field(u"colorRawValue", h.colorRawValue);
    field(u"referenceID", h.referenceID);
    field(u"updatedAt", h.updatedAt);
}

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
void member(JsonStreamWriter& w, QStringView key, const QUuid& id)
{
    member(w, key, Platform::JsonForms::uuidText(id));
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

template <class Record> void writeRecord(JsonStreamWriter& w, const Record& record)
{
    w.beginObject();
    fields(record, [&w](QStringView key, const auto& value) { member(w, key, value); });
    w.endObject();
}

void writeRoutine(JsonStreamWriter& w, const Routine& routine)
{
    w.value(routine.toJson());
}

void writeDocument(JsonStreamWriter& w, const LocalDataDocument& d)
{
    w.beginObject();
    member(w, u"bibleStudyNotes", d.bibleStudyNotes, writeRecord<BibleStudyNoteSnapshot>);
    member(w, u"bibleVerseHighlights", d.bibleVerseHighlights,
           writeRecord<BibleVerseHighlightSnapshot>);
    member(w, u"checklistItems", d.checklistItems, writeRecord<ChecklistSnapshot>);
    member(w, u"exportedAt", d.exportedAt);
    member(w, u"projects", d.projects, writeRecord<ProjectSnapshot>);
    member(w, u"repositories", d.repositories, writeRecord<ProjectRepositorySnapshot>);
    if (d.routineResponses) {
        w.key(u"routineResponses");
        w.value(d.routineResponses->toJson(Platform::JsonDateForm::Iso8601));
    }
    member(w, u"routines", d.routines, writeRoutine);
    member(w, u"tags", d.tags, writeRecord<TagSnapshot>);
    member(w, u"tasks", d.tasks, writeRecord<TaskSnapshot>);
    member(w, u"version", d.version);
    w.endObject();
}

// Reading. A decoder records the first field that does not fit and the caller checks once.

void assign(const JsonDecoder& value, QString& text)
{
    text = value.string();
}
void assign(const JsonDecoder& value, qint64& number)
{
    number = value.integer();
}
void assign(const JsonDecoder& value, double& number)
{
    number = value.number();
}
void assign(const JsonDecoder& value, bool& flag)
{
    flag = value.boolean();
}
void assign(const JsonDecoder& value, QDateTime& date)
{
    date = value.iso8601Date();
}
void assign(const JsonDecoder& value, QStringList& texts)
{
    texts = value.strings();
}
void assign(const JsonDecoder& value, QUuid& id)
{
    id = value.uuid();
}
template <class T> void readField(const JsonDecoder& object, QStringView key, T& value)
{
    assign(object.member(key), value);
}
// An absent or null member leaves the value out.
template <class T>
void readField(const JsonDecoder& object, QStringView key, std::optional<T>& value)
{
    if (const auto member = object.optionalMember(key))
        assign(*member, value.emplace());
}

template <class Record> Record readRecord(const JsonDecoder& object)
{
    Record record;
    fields(record, [&object](QStringView key, auto& value) { readField(object, key, value); });
    return record;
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

Routine readRoutine(const JsonDecoder& o)
{
    return Routine::fromJson(o);
}

LocalDataDocument readDocument(const JsonDecoder& o)
{
    LocalDataDocument d;
    readField(o, u"version", d.version);
    readField(o, u"exportedAt", d.exportedAt);
    d.projects = readList(o.member(u"projects"), readRecord<ProjectSnapshot>);
    d.repositories = readOptionalList(o, u"repositories", readRecord<ProjectRepositorySnapshot>);
    d.tags = readOptionalList(o, u"tags", readRecord<TagSnapshot>);
    d.tasks = readList(o.member(u"tasks"), readRecord<TaskSnapshot>);
    d.checklistItems = readList(o.member(u"checklistItems"), readRecord<ChecklistSnapshot>);
    d.bibleStudyNotes = readOptionalList(o, u"bibleStudyNotes", readRecord<BibleStudyNoteSnapshot>);
    d.bibleVerseHighlights =
        readOptionalList(o, u"bibleVerseHighlights", readRecord<BibleVerseHighlightSnapshot>);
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
