// fontconfig's substitution and match for a face, which Qt's font database asks for at each new
// face it makes (some half a millisecond each, and a start's first frame makes ten), worked out
// on a worker for the faces the interface thread is expected to make, and handed to it.
// The program exports its own FcConfigSubstitute and FcFontMatch (src/App/CMakeLists.txt), which
// the font database's calls reach first: a face's pattern that was worked out ahead skips its
// substitution and takes the kept match; any other call goes to fontconfig as it is.
// The answers are kept only until the first frame: the faces registered after it, or the
// configuration reloaded, could answer otherwise.
#pragma once

#include <QByteArray>
#include <QList>

namespace Platform::FontMatchesAhead {

// Records, from now on, each face's pattern this thread asks fontconfig to match (as fontconfig
// names it: family, file, index and pixel size), in their order; from now on, until finish(),
// the answers worked out are kept.
void recordOnThisThread();

// Works out, on the calling thread, the answers to `patterns` in their order (named as the record
// names them), each kept as soon as it is made, unless no record runs. Names fontconfig cannot
// read, or that name no face, are passed over.
void workOut(const QList<QByteArray>& patterns);

// Ends the record and drops the answers not taken; what was recorded, each pattern once.
QList<QByteArray> finish();

// How many kept answers were taken since the process began (the tests' reading).
int answersTaken();

} // namespace Platform::FontMatchesAhead
