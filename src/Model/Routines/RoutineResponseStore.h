// The routine response archive, kept as one JSON document ({"records":[...]}, dates as seconds
// since the reference date) under the user-defaults key
// "routine.notification.response-history.v1". Missing data reads as an empty archive. Each
// record is read on its own: a document where some do not read gives the ones that do, and is
// kept beside the suite (see DamagedRoutineDocument) and replaced by them as it is read; when
// it cannot be kept it stays as it is. An archive that cannot be encoded is not written.
//
// Every read and write goes through `storageLock`, one non-recursive lock for the whole
// process. The `...Unlocked` operations are for callers that already hold it; every other
// operation takes it for its whole run, so none of them may be called while holding it.
// `update` holds it across read, change and write; a separate `archive` then `save` does not,
// and overwrites what another caller wrote in between.
#pragma once

#include "Model/Routines/RoutineResponseArchive.h"
#include "Platform/Defaults/UserDefaults.h"

#include <mutex>
#include <type_traits>

namespace RoutineResponseStore {

// The user-defaults key of the stored document.
inline constexpr const char* storageKey = "routine.notification.response-history.v1";

std::mutex& storageLock();

RoutineResponseArchive archiveUnlocked(Platform::UserDefaults& defaults);
void saveUnlocked(const RoutineResponseArchive& archive, Platform::UserDefaults& defaults);

// `defaults` is the standard suite unless a caller passes another.
inline RoutineResponseArchive
archive(Platform::UserDefaults& defaults = Platform::UserDefaults::standard())
{
    const std::lock_guard lock(storageLock());
    return archiveUnlocked(defaults);
}

inline void save(const RoutineResponseArchive& archive,
                 Platform::UserDefaults& defaults = Platform::UserDefaults::standard())
{
    const std::lock_guard lock(storageLock());
    saveUnlocked(archive, defaults);
}

// Runs `change` on the stored archive and writes the result back, all under the lock;
// returns what `change` returns.
template <class Change> decltype(auto) update(Platform::UserDefaults& defaults, Change&& change)
{
    const std::lock_guard lock(storageLock());
    RoutineResponseArchive archive = archiveUnlocked(defaults);
    if constexpr (std::is_void_v<std::invoke_result_t<Change&, RoutineResponseArchive&>>) {
        change(archive);
        saveUnlocked(archive, defaults);
    } else {
        auto result = change(archive);
        saveUnlocked(archive, defaults);
        return result;
    }
}

template <class Change> decltype(auto) update(Change&& change)
{
    return update(Platform::UserDefaults::standard(), std::forward<Change>(change));
}

// The archive's correction, written back only when it is `corrected`.
RoutineCorrectionResult
correct(const QString& occurrenceID, const RoutineCorrectionTarget& target, const QDateTime& at,
        const TaskCalendar& calendar,
        Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

} // namespace RoutineResponseStore
