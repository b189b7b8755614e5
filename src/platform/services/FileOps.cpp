/*
 * Passes each operation straight to its system call, leaving errno for the caller to read. Only
 * RenameNoReplace does more: it tries the kernel's own call and falls back to a link and an
 * unlink, made through the virtual methods so that overrides see them.
 */
#include "platform/services/FileOps.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace drift {

int FileOps::Open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileOps::Write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int FileOps::Sync(int fd) { return ::fsync(fd); }
int FileOps::Close(int fd) { return ::close(fd); }
int FileOps::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileOps::Link(const char* from, const char* to) { return ::link(from, to); }
int FileOps::Unlink(const char* path) { return ::unlink(path); }
int FileOps::MakeFolder(const char* path, mode_t mode) { return ::mkdir(path, mode); }

int FileOps::RenameNoReplace(const char* from, const char* to) {
#ifdef SYS_renameat2
    if (::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 1 /* RENAME_NOREPLACE */) == 0) return 0;
    // These two errors mean that the flag or the call is not supported; others, such as EEXIST,
    // are the real answer and go to the caller.
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // File systems without the flag: a hard link also refuses an existing name.
    if (Link(from, to) != 0) return -1;
    // Until this succeeds the file has both names; if it fails, both stay and -1 is returned.
    return Unlink(from);
}

std::shared_ptr<FileOps> FileOps::System() {
    static const std::shared_ptr<FileOps> ops = std::make_shared<FileOps>();
    return ops;
}

}  // namespace drift
