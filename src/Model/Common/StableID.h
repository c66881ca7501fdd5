// The identity of a record across devices and exports: a new random (version 4) UUID in its
// 36-character upper-case form. An identity must be unique, not secret: its 122 random bits
// come from a generator of the calling thread's own, its whole state seeded once from the
// system's entropy source, rather than from the system for each ID (a system call each) or
// from Qt's shared generator (a lock each), which dominated writing many records at once.
#pragma once

#include <QString>

QString newStableID();
