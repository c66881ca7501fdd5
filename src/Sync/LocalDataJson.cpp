/*
 * Turns a document into JSON text and back, driven by one constexpr table per record type that
 * pairs each key with a pointer to the member holding it. eachMember walks a table and hands key
 * and member to a callback, and overloads of write and read chosen by the member's type do the
 * rest, recursing through lists and nested records. As both directions use the same tables, a key
 * cannot differ between them. Reading collects its error in the decoder, which decodeJSON checks
 * once at the end.
 */
#include "Sync/LocalDataJson.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDateForm.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonStreamWriter.h"
#include "Platform/Json/JsonValue.h"

#include <QUuid>
#include <variant>

using Platform::JsonDecoder;
using Platform::JsonStreamWriter;

namespace LocalDataTransfer {

namespace {

// One member of a record: its key and where the record keeps it. The pointer's type is the
// member's kind, and an std::optional one is optional: left out when it has no value, read as
// none when absent or null. Every other member is required.
template <class Record, class... Kinds> struct Member {
    // A view, not a copy: it points at a string literal, which lives as long as the program.
    QStringView key;
    // A variant, because pointers to members of different types could not otherwise share one
    // array. Each type may appear once in Kinds, so that the pointer alone selects its
    // alternative.
    std::variant<Kinds Record::*...> pointer;
};

// The kinds a plain snapshot may use. A member of another type does not compile in a table until
// its kind is added here and has both a write and a read overload.
template <class Record>
using SnapshotMember =
    Member<Record, QString, std::optional<QString>, qint64, std::optional<qint64>, double,
           std::optional<double>, bool, std::optional<bool>, QDateTime, std::optional<QDateTime>,
           QStringList, QUuid>;

// Each record's members, named once for both directions, in the order of their keys' bytes
// (which the writer checks).
template <class Record> struct Members;

// A new member goes in at the place of its key, not at the end, because the writer checks the
// order. Until it has a row here, it is neither written nor read.
template <> struct Members<ProjectSnapshot> {
    using P = ProjectSnapshot;
    static constexpr SnapshotMember<P> table[] = {
        {u"colorName", &P::colorName},
        {u"createdAt", &P::createdAt},
        {u"detail", &P::detail},
        {u"isPinned", &P::isPinned},
        {u"name", &P::name},
        {u"parentStableID", &P::parentStableID},
        {u"repositoryInheritanceRawValue", &P::repositoryInheritanceRawValue},
        {u"repositoryURL", &P::repositoryURL},
        {u"sortOrder", &P::sortOrder},
        {u"stableID", &P::stableID},
        {u"updatedAt", &P::updatedAt},
    };
};

template <> struct Members<ProjectRepositorySnapshot> {
    using R = ProjectRepositorySnapshot;
    static constexpr SnapshotMember<R> table[] = {
        {u"createdAt", &R::createdAt},
        {u"name", &R::name},
        {u"projectStableID", &R::projectStableID},
        {u"remoteURL", &R::remoteURL},
        {u"sortOrder", &R::sortOrder},
        {u"stableID", &R::stableID},
        {u"updatedAt", &R::updatedAt},
    };
};

template <> struct Members<TagSnapshot> {
    using T = TagSnapshot;
    static constexpr SnapshotMember<T> table[] = {
        {u"colorName", &T::colorName}, {u"createdAt", &T::createdAt}, {u"name", &T::name},
        {u"stableID", &T::stableID},   {u"updatedAt", &T::updatedAt},
    };
};

// Byte order goes by the first differing letter: "commitHash" stands before "completedAt" because
// m precedes p.
template <> struct Members<TaskSnapshot> {
    using T = TaskSnapshot;
    static constexpr SnapshotMember<T> table[] = {
        {u"actualSeconds", &T::actualSeconds},
        {u"blockedByStableID", &T::blockedByStableID},
        {u"blockedByTitle", &T::blockedByTitle},
        {u"boardOrder", &T::boardOrder},
        {u"branchName", &T::branchName},
        {u"checksState", &T::checksState},
        {u"commitHash", &T::commitHash},
        {u"completedAt", &T::completedAt},
        {u"createdAt", &T::createdAt},
        {u"detail", &T::detail},
        {u"dueAt", &T::dueAt},
        {u"executionStatusRawValue", &T::executionStatusRawValue},
        {u"lastSyncedAt", &T::lastSyncedAt},
        {u"originalEstimateSeconds", &T::originalEstimateSeconds},
        {u"plannedDurationSeconds", &T::plannedDurationSeconds},
        {u"priorityRawValue", &T::priorityRawValue},
        {u"projectName", &T::projectName},
        {u"projectStableID", &T::projectStableID},
        {u"pullRequestState", &T::pullRequestState},
        {u"pullRequestURL", &T::pullRequestURL},
        {u"repositoryStableID", &T::repositoryStableID},
        {u"scheduledAt", &T::scheduledAt},
        {u"scheduledDayKey", &T::scheduledDayKey},
        {u"sourceLink", &T::sourceLink},
        {u"stableID", &T::stableID},
        {u"statusRawValue", &T::statusRawValue},
        {u"tagsText", &T::tagsText},
        {u"title", &T::title},
        {u"updatedAt", &T::updatedAt},
    };
};

// With no ID of its own, an item is tied to its task by the task's stable ID or title.
template <> struct Members<ChecklistSnapshot> {
    using C = ChecklistSnapshot;
    static constexpr SnapshotMember<C> table[] = {
        {u"completedAt", &C::completedAt},
        {u"createdAt", &C::createdAt},
        {u"isCompleted", &C::isCompleted},
        {u"originalEstimateSeconds", &C::originalEstimateSeconds},
        {u"sortOrder", &C::sortOrder},
        {u"taskStableID", &C::taskStableID},
        {u"taskTitle", &C::taskTitle},
        {u"title", &C::title},
        {u"updatedAt", &C::updatedAt},
    };
};

template <> struct Members<BibleStudyNoteSnapshot> {
    using N = BibleStudyNoteSnapshot;
    static constexpr SnapshotMember<N> table[] = {
        {u"authorRawValue", &N::authorRawValue},
        {u"body", &N::body},
        {u"createdAt", &N::createdAt},
        {u"highlightRawValue", &N::highlightRawValue},
        {u"id", &N::id},
        {u"referenceIDs", &N::referenceIDs},
        {u"updatedAt", &N::updatedAt},
        {u"velmoAnalysis", &N::velmoAnalysis},
    };
};

template <> struct Members<BibleVerseHighlightSnapshot> {
    using H = BibleVerseHighlightSnapshot;
    static constexpr SnapshotMember<H> table[] = {
        {u"colorRawValue", &H::colorRawValue},
        {u"referenceID", &H::referenceID},
        {u"updatedAt", &H::updatedAt},
    };
};

template <> struct Members<LocalDataDocument> {
    using D = LocalDataDocument;
    // The plain types make version, exportedAt, projects, tasks and checklistItems required; the
    // optional lists may be missing from a document. Upper-case letters sort before lower-case
    // ones, which puts "routineResponses" ahead of "routines".
    static constexpr Member<D, qint64, QDateTime, QList<ProjectSnapshot>,
                            std::optional<QList<ProjectRepositorySnapshot>>,
                            std::optional<QList<TagSnapshot>>, QList<TaskSnapshot>,
                            QList<ChecklistSnapshot>, std::optional<QList<BibleStudyNoteSnapshot>>,
                            std::optional<QList<BibleVerseHighlightSnapshot>>,
                            std::optional<QList<Routine>>, std::optional<RoutineResponseArchive>>
        table[] = {
            {u"bibleStudyNotes", &D::bibleStudyNotes},
            {u"bibleVerseHighlights", &D::bibleVerseHighlights},
            {u"checklistItems", &D::checklistItems},
            {u"exportedAt", &D::exportedAt},
            {u"projects", &D::projects},
            {u"repositories", &D::repositories},
            {u"routineResponses", &D::routineResponses},
            {u"routines", &D::routines},
            {u"tags", &D::tags},
            {u"tasks", &D::tasks},
            {u"version", &D::version},
        };
};

// Limits the record templates to types with a table. Routine and RoutineResponseArchive have none
// and go through overloads of their own.
template <class Record>
concept HasMembers = requires
{
    Members<Record>::table;
};

// Calls `visit(key, member)` for each of the record's members, in the table's order.
template <class Record, class Visit> void eachMember(Record& record, Visit&& visit)
{
    // The const is removed to find the table, since writing passes a const record. std::visit
    // compiles the callback once per kind, so the overload is picked by the member's real type.
    for (const auto& row : Members<std::remove_const_t<Record>>::table)
        std::visit([&](auto pointer) { visit(row.key, record.*pointer); }, row.pointer);
}

// Writing, straight from the records. The writer sorts nothing here: it checks the order.

template <HasMembers Record> void write(JsonStreamWriter& w, const Record& record);
// Declared ahead because records and lists contain one another: the document holds lists of
// records, and a note holds a list of texts.
template <class T> void write(JsonStreamWriter& w, const QList<T>& values);

void write(JsonStreamWriter& w, const QString& text)
{
    w.string(text);
}
// The tables give exact types, so qint64, double and bool each find their own overload; a plain
// int would be ambiguous between the three.
void write(JsonStreamWriter& w, qint64 number)
{
    w.integer(number);
}
void write(JsonStreamWriter& w, double number)
{
    w.number(number);
}
void write(JsonStreamWriter& w, bool flag)
{
    w.boolean(flag);
}
void write(JsonStreamWriter& w, const QDateTime& date)
{
    w.iso8601Date(date);
}
void write(JsonStreamWriter& w, const QUuid& id)
{
    w.string(Platform::JsonForms::uuidText(id));
}
void write(JsonStreamWriter& w, const Routine& routine)
{
    w.value(routine.toJson());
}
void write(JsonStreamWriter& w, const RoutineResponseArchive& responses)
{
    // The date form must be the same as in the matching read, or the dates written here would not
    // be read back.
    w.value(responses.toJson(Platform::JsonDateForm::Iso8601));
}

template <class T> void writeMember(JsonStreamWriter& w, QStringView key, const T& value)
{
    w.key(key);
    write(w, value);
}
// An absent value leaves its member out.
template <class T>
void writeMember(JsonStreamWriter& w, QStringView key, const std::optional<T>& value)
{
    // The test comes before the key is written, since a key without a value would not be valid
    // JSON. The call then goes to the plain overload, as *value is no longer optional.
    if (value)
        writeMember(w, key, *value);
}

// An empty list is written as [], so an optional list that is present but empty stays distinct
// from one left out.
template <class T> void write(JsonStreamWriter& w, const QList<T>& values)
{
    w.beginArray();
    for (const T& value : values)
        write(w, value);
    w.endArray();
}

template <HasMembers Record> void write(JsonStreamWriter& w, const Record& record)
{
    w.beginObject();
    eachMember(record, [&w](QStringView key, const auto& value) { writeMember(w, key, value); });
    w.endObject();
}

// Reading. A decoder records the first member that does not fit and the caller checks once.

template <HasMembers Record> void read(const JsonDecoder& object, Record& record);
template <class T> void read(const JsonDecoder& array, QList<T>& values);

void read(const JsonDecoder& value, QString& text)
{
    text = value.string();
}
void read(const JsonDecoder& value, qint64& number)
{
    number = value.integer();
}
void read(const JsonDecoder& value, double& number)
{
    number = value.number();
}
void read(const JsonDecoder& value, bool& flag)
{
    flag = value.boolean();
}
void read(const JsonDecoder& value, QDateTime& date)
{
    date = value.iso8601Date();
}
void read(const JsonDecoder& value, QUuid& id)
{
    id = value.uuid();
}
// A non-template overload is preferred to the QList template, so texts are read in one call and
// not element by element.
void read(const JsonDecoder& value, QStringList& texts)
{
    texts = value.strings();
}
void read(const JsonDecoder& value, Routine& routine)
{
    routine = Routine::fromJson(value);
}
void read(const JsonDecoder& value, RoutineResponseArchive& responses)
{
    responses = RoutineResponseArchive::fromJson(value, Platform::JsonDateForm::Iso8601);
}

template <class T> void readMember(const JsonDecoder& object, QStringView key, T& value)
{
    read(object.member(key), value);
}
// An absent or null member leaves the value out.
template <class T>
void readMember(const JsonDecoder& object, QStringView key, std::optional<T>& value)
{
    // The optional is filled with a default value and then read in place. When the member is
    // absent it is not touched, so it stays empty in a freshly made document.
    if (const auto member = object.optionalMember(key))
        read(*member, value.emplace());
}

template <class T> void read(const JsonDecoder& array, QList<T>& values)
{
    const qsizetype count = array.count();
    values.reserve(count);
    // Stops at the first element that does not fit, as the document will be refused anyway.
    for (qsizetype i = 0; i < count && array.ok(); ++i)
        read(array.element(i), values.emplace_back());
}

template <HasMembers Record> void read(const JsonDecoder& object, Record& record)
{
    eachMember(record, [&object](QStringView key, auto& value) { readMember(object, key, value); });
}

} // namespace

Platform::Result<QByteArray, Platform::JsonError> encodeJSON(const LocalDataDocument& document)
{
    // Sorted keys make the writer hold the tables to their order; a failure comes out of finish()
    // as the error.
    JsonStreamWriter writer({.prettyPrinted = true, .sortedKeys = true});
    write(writer, document);
    return writer.finish();
}

Platform::Result<LocalDataDocument, Platform::JsonError> decodeJSON(const QString& text)
{
    auto parsed = Platform::parseJson(text.toUtf8());
    if (!parsed)
        return Platform::failure(parsed.error());
    const JsonDecoder root(parsed.value());
    LocalDataDocument document;
    read(root, document);
    // Looks for errors after the whole read, so a partly filled document is dropped here and the
    // caller gets either a complete one or the error.
    if (!root.ok())
        return Platform::failure(root.error());
    return document;
}

std::optional<QDateTime> parseISO8601(const QString& text)
{
    const QString trimmed = text.trimmed();
    // Blank text counts as no date, without being passed to the parser.
    if (trimmed.isEmpty())
        return std::nullopt;
    return Platform::JsonForms::dateFromIso8601(trimmed);
}

} // namespace LocalDataTransfer
