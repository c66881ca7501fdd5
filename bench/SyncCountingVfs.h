// A VFS over SQLite's default one that counts xSync calls (fsync or fdatasync underneath),
// for benchmarks that report the fsyncs a save costs, in all and those of the database file
// itself (the rest go to its write-ahead log). Install it before opening a store.
#pragma once

#include <algorithm>
#include <atomic>
#include <sqlite3.h>

namespace {

// Neither counter is ever reset, so a benchmark reads them before and after a save and takes the
// difference.
std::atomic<int> syncCount{0};
std::atomic<int> databaseSyncCount{0};
sqlite3_vfs* baseVfs = nullptr;
// One method table serves every wrapped file. It holds no per-file state: each forwarder finds the
// real file through the wrapper it is given.
sqlite3_io_methods countingMethods;

// SQLite knows this struct only as a sqlite3_file, so `base` must stay the first member for the
// casts to hold. `real` points into the same block of memory, just past this struct, and is not
// freed on its own.
struct CountingFile {
    sqlite3_file base;
    sqlite3_file* real;
    bool isMainDatabase;
};

// Counts before forwarding, so a sync that fails is counted too; the real file's result goes back
// unchanged.
int countingSync(sqlite3_file* file, int flags)
{
    ++syncCount;
    // A save that syncs the log twice and the database once adds 3 to `syncCount` and 1 here.
    if (reinterpret_cast<CountingFile*>(file)->isMainDatabase)
        ++databaseSyncCount;
    auto* real = reinterpret_cast<CountingFile*>(file)->real;
    return real->pMethods->xSync(real, flags);
}

int countingOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* wrapper = reinterpret_cast<CountingFile*>(file);
    // SQLite allocates szOsFile bytes for each file, which installCountingVfs made large enough
    // for both parts: the wrapper first, the default VFS's own file after it.
    wrapper->real =
        reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(CountingFile));
    wrapper->isMainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    // The default's xOpen gets its own VFS object and its own part of the memory, as if SQLite had
    // called it directly.
    const int rc = baseVfs->xOpen(baseVfs, name, wrapper->real, flags, outFlags);
    if (rc != SQLITE_OK || !wrapper->real->pMethods) {
        // A null method table tells SQLite that there is nothing to close.
        wrapper->base.pMethods = nullptr;
        return rc;
    }
    static bool ready = false;
    if (!ready) {
        // Forward everything to the real file, then replace sync and close.
        const sqlite3_io_methods* m = wrapper->real->pMethods;
        countingMethods = *m;
        // Version 3 adds xFetch and xUnfetch, which the copy above leaves pointing at the
        // default's functions; they would take the wrapper for their own file. At version 2 SQLite
        // does not call them. A version 1 table stays at 1.
        countingMethods.iVersion = std::min(m->iVersion, 2);
        // Closes the real file only; the memory of both parts belongs to SQLite.
        countingMethods.xClose = [](sqlite3_file* f) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xClose(r);
        };
        countingMethods.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xRead(r, b, n, o);
        };
        countingMethods.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xWrite(r, b, n, o);
        };
        countingMethods.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xTruncate(r, s);
        };
        countingMethods.xSync = countingSync;
        countingMethods.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xFileSize(r, s);
        };
        countingMethods.xLock = [](sqlite3_file* f, int l) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xLock(r, l);
        };
        countingMethods.xUnlock = [](sqlite3_file* f, int l) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xUnlock(r, l);
        };
        countingMethods.xCheckReservedLock = [](sqlite3_file* f, int* o) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xCheckReservedLock(r, o);
        };
        countingMethods.xFileControl = [](sqlite3_file* f, int op, void* a) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xFileControl(r, op, a);
        };
        countingMethods.xSectorSize = [](sqlite3_file* f) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xSectorSize(r);
        };
        countingMethods.xDeviceCharacteristics = [](sqlite3_file* f) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xDeviceCharacteristics(r);
        };
        // The four shared-memory methods belong to version 2, and the write-ahead log keeps its
        // index through them.
        countingMethods.xShmMap = [](sqlite3_file* f, int p, int s, int e, void volatile** o) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xShmMap(r, p, s, e, o);
        };
        countingMethods.xShmLock = [](sqlite3_file* f, int o, int n, int fl) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xShmLock(r, o, n, fl);
        };
        countingMethods.xShmBarrier = [](sqlite3_file* f) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            r->pMethods->xShmBarrier(r);
        };
        countingMethods.xShmUnmap = [](sqlite3_file* f, int d) {
            auto* r = reinterpret_cast<CountingFile*>(f)->real;
            return r->pMethods->xShmUnmap(r, d);
        };
        ready = true;
    }
    wrapper->base.pMethods = &countingMethods;
    return rc;
}

// To be called once: a second call would find this VFS as the default and make it forward to
// itself.
void installCountingVfs()
{
    // Static because SQLite keeps the pointer after registration.
    static sqlite3_vfs vfs;
    baseVfs = sqlite3_vfs_find(nullptr);
    // Path, delete, access and time functions stay the default's; only the name, the file size and
    // xOpen differ.
    vfs = *baseVfs;
    vfs.zName = "counting";
    // With a wrapper of 24 bytes and a default file of 100, SQLite allocates 124.
    vfs.szOsFile = int(sizeof(CountingFile)) + baseVfs->szOsFile;
    vfs.xOpen = countingOpen;
    // The 1 makes it the default, so stores opened without naming a VFS go through it.
    sqlite3_vfs_register(&vfs, 1);
}

} // namespace
