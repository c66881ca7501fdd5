// Whether a note read back after a write holds what was written: the title as its name and the
// body as its plain text after the title line, line endings aside. Pure.
#pragma once

#include "Notes/Records/NoteSnapshot.h"

namespace NoteWriteReceipt {
bool matches(const NoteSnapshot& snapshot, const QString& title, const QString& body);
}
