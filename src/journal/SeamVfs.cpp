// SPDX-License-Identifier: GPL-2.0-or-later
#include "journal/SeamVfs.h"

#include "platform/IoFaults.h"

#include <sqlite3.h>

#include <cerrno>
#include <mutex>

namespace journal {
namespace {

// Our file: the system layer's file follows it in the same allocation.
struct SeamFile {
    // SQLite sees only this header: its pMethods points at the shared table once the open
    // succeeded, and each wrapper below steps to the system's file through Real().
    sqlite3_file base;
    // One past this object is where the system's file lives; Register sizes each allocation as
    // sizeof(SeamFile) plus the system's szOsFile, so that room is there.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

// The platform's default file layer, found once by Register; every call this layer does not change
// is handed to it with itself as the layer, since its methods expect their own sqlite3_vfs.
sqlite3_vfs* system = nullptr;
sqlite3_vfs seam{};
// Shared by every open file: Open points a file here only after the system's open succeeded.
sqlite3_io_methods methods{};

sqlite3_file* Real(sqlite3_file* file)
{
    return reinterpret_cast<SeamFile*>(file)->Real();
}

// A full disk is SQLITE_FULL to SQLite, so that its message says so; any other
// failure is an input/output error of the kind of call.
int Fault(int error, int ioError)
{
    // The seam's result is an errno value: ENOSPC becomes SQLITE_FULL, while, for example, EIO on
    // a write becomes SQLITE_IOERR_WRITE.
    return error == ENOSPC ? SQLITE_FULL : ioError;
}

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset)
{
    return Real(f)->pMethods->xRead(Real(f), buffer, amount, offset);
}
int Write(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset)
{
    // A nonzero injected error fails the write before any byte reaches the file.
    if (const int error = platform::InjectedFault(platform::IoCall::Write))
        return Fault(error, SQLITE_IOERR_WRITE);
    return Real(f)->pMethods->xWrite(Real(f), buffer, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags)
{
    // The same for a flush: the failure is reported without the system's sync being called.
    if (const int error = platform::InjectedFault(platform::IoCall::Sync))
        return Fault(error, SQLITE_IOERR_FSYNC);
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
// The write-ahead log needs the shared-memory calls (version 2); memory mapping
// (version 3) is left out, so SQLite reads through Read.

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    // With pMethods null, SQLite treats a failed open as holding nothing and calls no close on it;
    // it stays null on every failure path.
    file->pMethods = nullptr;
    if (const int error = platform::InjectedFault(platform::IoCall::Open))
        return Fault(error, SQLITE_CANTOPEN);
    SeamFile* ours = reinterpret_cast<SeamFile*>(file);
    // The system opens its file into the space that follows ours.
    const int opened = system->xOpen(system, name, ours->Real(), flags, outFlags);
    if (opened == SQLITE_OK)
        file->pMethods = &methods;
    else if (ours->Real()->pMethods)
        ours->Real()->pMethods->xClose(ours->Real());
    return opened;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) { return system->xDelete(system, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return system->xAccess(system, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out)
{
    return system->xFullPathname(system, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return system->xDlOpen(system, name); }
void DlError(sqlite3_vfs*, int size, char* out) { system->xDlError(system, size, out); }
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return system->xDlSym(system, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { system->xDlClose(system, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return system->xRandomness(system, size, out); }
int SleepFor(sqlite3_vfs*, int micro) { return system->xSleep(system, micro); }
int CurrentTime(sqlite3_vfs*, double* out) { return system->xCurrentTime(system, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return system->xGetLastError(system, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return system->xCurrentTimeInt64(system, out); }

void Register()
{
    system = sqlite3_vfs_find(nullptr);
    methods.iVersion = 2;
    methods.xClose = Close;
    methods.xRead = Read;
    methods.xWrite = Write;
    methods.xTruncate = Truncate;
    methods.xSync = Sync;
    methods.xFileSize = FileSize;
    methods.xLock = Lock;
    methods.xUnlock = Unlock;
    methods.xCheckReservedLock = CheckReservedLock;
    methods.xFileControl = FileControl;
    methods.xSectorSize = SectorSize;
    methods.xDeviceCharacteristics = DeviceCharacteristics;
    methods.xShmMap = ShmMap;
    methods.xShmLock = ShmLock;
    methods.xShmBarrier = ShmBarrier;
    methods.xShmUnmap = ShmUnmap;
    seam.iVersion = 2;
    // Each database file SQLite allocates holds our header and the system's file back to back.
    seam.szOsFile = static_cast<int>(sizeof(SeamFile)) + system->szOsFile;
    // Path buffers that SQLite sizes from this must hold whatever the system's FullPathname
    // writes.
    seam.mxPathname = system->mxPathname;
    seam.zName = "orvik-seam";
    seam.xOpen = Open;
    seam.xDelete = Delete;
    seam.xAccess = Access;
    seam.xFullPathname = FullPathname;
    seam.xDlOpen = DlOpen;
    seam.xDlError = DlError;
    seam.xDlSym = DlSym;
    seam.xDlClose = DlClose;
    seam.xRandomness = Randomness;
    seam.xSleep = SleepFor;
    seam.xCurrentTime = CurrentTime;
    seam.xGetLastError = GetLastError;
    seam.xCurrentTimeInt64 = CurrentTimeInt64;
    // Not made the default (0): only connections opened with this name go through the seam.
    sqlite3_vfs_register(&seam, 0);
}

} // namespace

const char* SeamVfsName()
{
    // call_once registers the layer exactly once, even when several threads ask first at the same
    // time; later calls only return the name.
    static std::once_flag once;
    std::call_once(once, Register);
    return seam.zName;
}

} // namespace journal
