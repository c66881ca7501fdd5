// The user's routines, the ten built-in ones among them, kept as one JSON array of routines
// under the user-defaults key "routines.v1" (moved there, the first time it is read, from the
// legacy key "routines"). No state in memory: every operation reads the stored list anew and
// every change writes the whole list back, in stored order (new routines at the end); only
// `all` sorts what it returns.
//
// Missing data reads as the ten default routines and is written at once. Each routine is read
// on its own: a document where some do not read gives the ones that do, with any built-in
// routine it lost as its default, and stays in place until the next write; that write first
// keeps the document beside the suite (see DamagedRoutineDocument), and writes nothing when
// it cannot. A list that cannot be encoded is not written.
//
// Main thread only, like the user defaults it reads; `defaults` is the standard suite unless a
// caller passes another.
#pragma once

#include "Model/Routines/Routine.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QList>

namespace RoutineStore {

// The user-defaults key of the stored document, and the one earlier versions used.
inline constexpr const char* storageKey = "routines.v1";
inline constexpr const char* legacyStorageKey = "routines";

// Every routine: the built-in ones in catalogue order, then the user's by name (ignoring
// case, in the user's locale). Adds any missing built-in routine and brings old built-in
// names up to date, saving the list when it did.
QList<Routine> all(Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

// Inserts the routine or replaces the stored one with its id, in place, and saves. A user
// routine's name is cut to 40 characters; a built-in routine keeps what an edit may not
// change (see restrictingSystemEdits), measured against the stored one or its default.
void upsert(const Routine& routine,
            Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

// Removes every routine with that id and saves, unless the first of them is a built-in
// routine or the id is a built-in routine's; then nothing changes.
void remove(const QString& id,
            Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

// Writes the ten default routines followed by the stored user routines, in their order.
void resetSystemRoutines(Platform::UserDefaults& defaults = Platform::UserDefaults::standard());

} // namespace RoutineStore
