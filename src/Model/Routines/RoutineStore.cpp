#include "Model/Routines/RoutineStore.h"

#include "Model/Routines/RoutineFieldRules.h"
#include "Model/Routines/SystemRoutineKind.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"
#include "Platform/Json/JsonWriter.h"

#include <QCollator>
#include <QTextBoundaryFinder>
#include <algorithm>

using Platform::UserDefaults;

namespace RoutineStore {

namespace {

constexpr qsizetype maximumUserNameCharacters = 40;

QList<Routine> defaultRoutines()
{
    QList<Routine> routines;
    for (const SystemRoutineKind kind : allCases<SystemRoutineKind>())
        routines.append(defaultRoutine(kind));
    return routines;
}

void encode(const QList<Routine>& routines, UserDefaults& defaults)
{
    Platform::JsonValue::Array array;
    for (const Routine& routine : routines)
        array.push_back(routine.toJson());
    const auto written = Platform::writeJson(array);
    if (written)
        defaults.setData(QLatin1String(storageKey), written.value());
}

std::optional<QList<Routine>> decoded(const QByteArray& data)
{
    const auto parsed = Platform::parseJson(data);
    if (!parsed)
        return std::nullopt;
    const Platform::JsonDecoder root(parsed.value());
    QList<Routine> routines;
    for (qsizetype i = 0; i < root.count(); ++i)
        routines.append(Routine::fromJson(root.element(i)));
    if (!root.ok())
        return std::nullopt;
    return routines;
}

QList<Routine> decode(UserDefaults& defaults)
{
    const std::optional<QByteArray> data = defaults.dataValue(QLatin1String(storageKey));
    if (!data) {
        QList<Routine> routines = defaultRoutines();
        encode(routines, defaults);
        return routines;
    }
    return decoded(*data).value_or(defaultRoutines());
}

qsizetype catalogueIndex(const QString& id)
{
    const std::optional<SystemRoutineKind> kind = fromRaw<SystemRoutineKind>(id);
    return kind ? qsizetype(*kind) : 0;
}

// System routines first, in catalogue order; then user routines by name.
class SortOrder {
public:
    SortOrder() { m_collator.setCaseSensitivity(Qt::CaseInsensitive); }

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
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype taken = 0; taken < count; ++taken) {
        if (finder.toNextBoundary() == -1)
            return text;
    }
    return text.left(finder.position());
}

Routine storedUserRoutine(Routine routine)
{
    routine.name = prefixCharacters(routine.name, maximumUserNameCharacters);
    routine.isSystem = false;
    routine.recurrenceStartDayKey =
        RoutineFieldRules::canonicalDayKey(routine.recurrenceStartDayKey);
    routine.timingChanges = Routine::normalizedTimingChanges(routine.timingChanges);
    return routine;
}

auto withID(const QString& id)
{
    return [&id](const Routine& routine) { return routine.id == id; };
}

} // namespace

QList<Routine> all(UserDefaults& defaults)
{
    QList<Routine> routines = decode(defaults);
    bool changed = false;
    for (const SystemRoutineKind kind : allCases<SystemRoutineKind>()) {
        const QString id = rawValue(kind);
        const auto found = std::find_if(routines.begin(), routines.end(), withID(id));
        if (found == routines.end()) {
            routines.append(defaultRoutine(kind));
            changed = true;
        } else if (found->isSystem && found->name == legacyTitle(kind) &&
                   found->name != title(kind)) {
            found->name = title(kind);
            changed = true;
        }
    }
    if (changed)
        encode(routines, defaults);
    std::stable_sort(routines.begin(), routines.end(), SortOrder());
    return routines;
}

void upsert(const Routine& routine, UserDefaults& defaults)
{
    QList<Routine> routines = decode(defaults);
    const auto stored = std::find_if(routines.begin(), routines.end(), withID(routine.id));
    const std::optional<SystemRoutineKind> kind = fromRaw<SystemRoutineKind>(routine.id);
    const Routine result =
        kind ? restrictingSystemEdits(*kind, routine,
                                      stored != routines.end() ? *stored : defaultRoutine(*kind))
             : storedUserRoutine(routine);
    if (stored != routines.end())
        *stored = result;
    else
        routines.append(result);
    encode(routines, defaults);
}

void remove(const QString& id, UserDefaults& defaults)
{
    QList<Routine> routines = decode(defaults);
    const auto first = std::find_if(routines.cbegin(), routines.cend(), withID(id));
    if (first == routines.cend() || first->isSystem || fromRaw<SystemRoutineKind>(id))
        return;
    routines.removeIf(withID(id));
    encode(routines, defaults);
}

void resetSystemRoutines(UserDefaults& defaults)
{
    QList<Routine> routines = decode(defaults);
    routines.removeIf([](const Routine& routine) { return routine.isSystem; });
    routines = defaultRoutines() + routines;
    encode(routines, defaults);
}

} // namespace RoutineStore
