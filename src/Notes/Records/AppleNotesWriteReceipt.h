// Whether a note read back after a write holds what was written: the title as its name and the
// body as its plain text after the title line, line endings aside. Pure.
#pragma once

#include "Notes/Records/AppleNoteSnapshot.h"

namespace AppleNotesWriteReceipt {
bool matches(const AppleNoteSnapshot& snapshot, const QString& title, const QString& body);
}
