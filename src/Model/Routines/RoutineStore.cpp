/*
 * Keeps the routine list by reading it whole, changing a copy and writing the copy back. Each
 * public operation starts with `decode`, whose result holds the routines and, for a damaged
 * document, its original bytes. That result travels on to `encode`, which sets the bytes aside
 * before it overwrites them, so a change must pass on the `StoredList` it started from. Built-in
 * routines are recognised by id as well as by their `isSystem` flag.
 */
#include "Model/Routines/RoutineStore.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Routines/DamagedRoutineDocument.h"
#include "Model/Routines/RoutineFieldRules.h"
#include "Model/Routines/SystemRoutineKind.h"
#include "Platform/Core/AppLocale.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

#include <QCollator>
#include <QTextBoundaryFinder>
#include <algorithm>

using Platform::UserDefaults;

namespace RoutineStore {

namespace {

// Counted in grapheme clusters, not UTF-16 units: an "e" followed by a combining accent counts as
// one.
constexpr qsizetype maximumUserNameCharacters = 40;

QList<Routine> defaultRoutines()
{
    QList<Routine> routines;
    for (const SystemRoutineKind kind : allCases<SystemRoutineKind>())
        routines.append(defaultRoutine(kind));
    return routines;
}

// What the stored document gave: its readable routines and, when one did not read, the
// document itself, kept beside before anything is written over it.
struct StoredList {
    QList<Routine> routines;
    // Set exactly when `problem` is not empty; `encode` tests it to know whether a document must
    // be kept first.
    std::optional<QByteArray> damaged;
    QString problem;
};

// Leaves the stored document as it was when either the encoding or the setting aside fails. The
// default `read` has nothing damaged, which suits the first write of the defaults.
void encode(const QList<Routine>& routines, UserDefaults& defaults, const StoredList& read = {})
{
    Platform::JsonValue::Array array;
    for (const Routine& routine : routines)
        array.push_back(routine.toJson());
    const auto written = Platform::writeJson(array);
    if (!written)
        return;
    // After the encoding, so a list that cannot be written leaves no needless copy, and before
    // `setData`, which replaces the stored bytes.
    if (read.damaged && !DamagedRoutineDocument::setAside(defaults, QLatin1String(storageKey),
                                                          *read.damaged, read.problem))
        return;
    defaults.setData(QLatin1String(storageKey), written.value());
}

// The stored document, moved from the legacy key the first time it is found only there.
std::optional<QByteArray> storedDocument(UserDefaults& defaults)
{
    if (auto data = defaults.dataValue(QLatin1String(storageKey)))
        return data;
    const std::optional<QByteArray> legacy = defaults.dataValue(QLatin1String(legacyStorageKey));
    if (!legacy)
        return std::nullopt;
    // Written under the new key before the old one is removed, so stopping in between leaves the
    // list under both and the next read takes the new one.
    defaults.setData(QLatin1String(storageKey), *legacy);
    defaults.remove(QLatin1String(legacyStorageKey));
    return legacy;
}

// Each routine is read on its own, so one that does not read leaves the others; the
// built-in routines a damaged document lost come back as their defaults.
StoredList decoded(const QByteArray& data)
{
    StoredList read;
    const auto parsed = Platform::parseJson(data);
    if (!parsed) {
        read.problem = parsed.error().message;
    } else {
        const Platform::JsonDecoder root(parsed.value());
        const qsizetype count = root.count();
        if (!root.ok())
            read.problem = root.error().message;
        QStringList problems;
        for (qsizetype i = 0; i < count; ++i) {
            // A fresh decoder per element keeps its errors apart from those of the other elements.
            const Platform::JsonDecoder item(root.element(i).value(),
                                             Platform::JsonPath::element(QString(), i));
            const Routine routine = Routine::fromJson(item);
            if (item.ok())
                read.routines.append(routine);
            else
                problems.append(item.error().message);
        }
        if (read.problem.isEmpty())
            read.problem = problems.join(u"; ");
    }
    // A document that read in full is returned as it is, even if it lacks a built-in routine;
    // `all` adds those.
    if (read.problem.isEmpty())
        return read;
    read.damaged = data;
    // Presence is judged by id alone. If the water routine of a three-entry document does not
    // read, the other two stay in front and a default follows for each built-in id not among them;
    // if the document does not parse, the result is just the defaults.
    for (const SystemRoutineKind kind : allCases<SystemRoutineKind>()) {
        if (std::none_of(read.routines.cbegin(), read.routines.cend(),
                         [id = rawValue(kind)](const Routine& r) { return r.id == id; }))
            read.routines.append(defaultRoutine(kind));
    }
    return read;
}

StoredList decode(UserDefaults& defaults)
{
    const std::optional<QByteArray> data = storedDocument(defaults);
    if (!data) {
        StoredList read{.routines = defaultRoutines()};
        encode(read.routines, defaults);
        return read;
    }
    return decoded(*data);
}

// The enum value serves as the position. An unknown id gives 0 and so ties with the first built-in
// routine; the stable sort then keeps their stored order.
qsizetype catalogueIndex(const QString& id)
{
    const std::optional<SystemRoutineKind> kind = fromRaw<SystemRoutineKind>(id);
    return kind ? qsizetype(*kind) : 0;
}

// System routines first, in catalogue order; then user routines by name.
class SortOrder {
public:
    SortOrder() : m_collator(Platform::AppLocale::collator()) {}

    bool operator()(const Routine& a, const Routine& b) const
    {
        if (a.isSystem != b.isSystem)
            return a.isSystem;
        if (a.isSystem)
            return catalogueIndex(a.id) < catalogueIndex(b.id);
        return m_collator.compare(a.name, b.name) < 0;
    }

private:
    QCollator m_collator;
};

// The first `count` user-perceived characters.
QString prefixCharacters(const QString& text, qsizetype count)
{
    // Text shorter than `count` runs out of boundaries and is returned whole: with 12 characters
    // and a count of 40, the thirteenth step gives -1. With exactly 40, the loop ends at the end
    // of the text and `left` keeps it all.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype taken = 0; taken < count; ++taken) {
        if (finder.toNextBoundary() == -1)
            return text;
    }
    return text.left(finder.position());
}

// Clears `isSystem` whatever the caller set, since `remove` refuses flagged routines and
// `resetSystemRoutines` drops them.
Routine storedUserRoutine(Routine routine)
{
    routine.name = prefixCharacters(routine.name, maximumUserNameCharacters);
    routine.isSystem = false;
    routine.recurrenceStartDayKey =
        RoutineFieldRules::canonicalDayKey(routine.recurrenceStartDayKey);
    routine.timingChanges = Routine::normalizedTimingChanges(routine.timingChanges);
    return routine;
}

// The predicate refers to `id` without copying it, so the string must outlive it.
auto withID(const QString& id)
{
    return [&id](const Routine& routine) { return routine.id == id; };
}

} // namespace

QList<Routine> all(UserDefaults& defaults)
{
    const StoredList read = decode(defaults);
    QList<Routine> routines = read.routines;
    bool changed = false;
    for (const SystemRoutineKind kind : allCases<SystemRoutineKind>()) {
        const QString id = rawValue(kind);
        const auto found = std::find_if(routines.begin(), routines.end(), withID(id));
        if (found == routines.end()) {
            routines.append(defaultRoutine(kind));
            changed = true;
        } else if (found->isSystem && found->name == legacyTitle(kind) &&
                   found->name != title(kind)) {
            // Reached for a stored "Beber Agua", which becomes "Beber Água"; a name the user sees
            // in any other form is left alone. For "Jantar" both titles are equal, and the last
            // condition prevents a save on every read.
            found->name = title(kind);
            changed = true;
        }
    }
    // A damaged document alone does not set `changed`, because `decoded` has already filled in the
    // lost built-in routines; it waits for a real change.
    if (changed)
        encode(routines, defaults, read);
    // Sorted after the save, so the stored order is not affected.
    std::stable_sort(routines.begin(), routines.end(), SortOrder());
    return routines;
}

void upsert(const Routine& routine, UserDefaults& defaults)
{
    const StoredList read = decode(defaults);
    QList<Routine> routines = read.routines;
    const auto stored = std::find_if(routines.begin(), routines.end(), withID(routine.id));
    // The id decides which rules apply, not the flag on the passed routine, so clearing `isSystem`
    // does not open a built-in routine to free editing.
    const std::optional<SystemRoutineKind> kind = fromRaw<SystemRoutineKind>(routine.id);
    const Routine result =
        kind ? restrictingSystemEdits(*kind, routine,
                                      stored != routines.end() ? *stored : defaultRoutine(*kind))
             : storedUserRoutine(routine);
    if (stored != routines.end())
        *stored = result;
    else
        routines.append(result);
    encode(routines, defaults, read);
}

void remove(const QString& id, UserDefaults& defaults)
{
    const StoredList read = decode(defaults);
    QList<Routine> routines = read.routines;
    const auto first = std::find_if(routines.cbegin(), routines.cend(), withID(id));
    // Both tests are needed: the flag covers a stored system routine with an unknown id, the id
    // covers a built-in one stored without the flag.
    if (first == routines.cend() || first->isSystem || fromRaw<SystemRoutineKind>(id))
        return;
    routines.removeIf(withID(id));
    encode(routines, defaults, read);
}

void resetSystemRoutines(UserDefaults& defaults)
{
    const StoredList read = decode(defaults);
    QList<Routine> routines = read.routines;
    // Drops the built-in routines with the edits made to them, such as start times and timing
    // changes.
    routines.removeIf([](const Routine& routine) { return routine.isSystem; });
    routines = defaultRoutines() + routines;
    encode(routines, defaults, read);
}

} // namespace RoutineStore
