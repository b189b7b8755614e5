#pragma once
// The system calls through which the save store and the preferences touch files. The file store
// takes them from here so tests can make them fail the way a full disk or a read-only folder does.
// Each call returns what the system call returns (-1 with errno set on failure).
#include <sys/types.h>

#include <memory>

namespace drift {

class FileOps {
public:
    virtual ~FileOps() = default;
    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    // Replaces `to` when it exists.
    virtual int Rename(const char* from, const char* to);
    // Fails with EEXIST when `to` exists.
    virtual int RenameNoReplace(const char* from, const char* to);
    virtual int Link(const char* from, const char* to);
    virtual int Unlink(const char* path);
    virtual int MakeFolder(const char* path, mode_t mode);

    // The real system calls (stateless, shared).
    static std::shared_ptr<FileOps> System();
};

}  // namespace drift
