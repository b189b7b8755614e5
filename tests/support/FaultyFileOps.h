#pragma once
// File system calls that fail on demand: a full disk (writes fail with ENOSPC once a number of bytes
// has been written), a read-only folder (every call that would change something fails with EROFS),
// or a failing rename. Running as root makes chmod useless for read-only tests; this seam works
// for every user.
#include <fcntl.h>

#include <cerrno>
#include <cstddef>

#include "platform/services/FileOps.h"

namespace drift::test {

class FaultyFileOps : public FileOps {
public:
    // Bytes that may still be written before ENOSPC; negative: no limit.
    long long bytesLeft = -1;
    bool readOnly = false;
    bool failRenames = false;
    int changesRefused = 0;

    int Open(const char* path, int flags, mode_t mode) override {
        if (readOnly && (flags & (O_WRONLY | O_RDWR | O_CREAT))) return Refuse(EROFS);
        return FileOps::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, size_t size) override {
        if (bytesLeft < 0) return FileOps::Write(fd, data, size);
        if (bytesLeft == 0) return Refuse(ENOSPC);
        const size_t n = size < size_t(bytesLeft) ? size : size_t(bytesLeft);
        const ssize_t done = FileOps::Write(fd, data, n);
        if (done > 0) bytesLeft -= done;
        return done;
    }
    int Rename(const char* from, const char* to) override {
        if (readOnly) return Refuse(EROFS);
        if (failRenames) return Refuse(EIO);
        return FileOps::Rename(from, to);
    }
    int RenameNoReplace(const char* from, const char* to) override {
        if (readOnly) return Refuse(EROFS);
        if (failRenames) return Refuse(EIO);
        return FileOps::RenameNoReplace(from, to);
    }
    int Link(const char* from, const char* to) override {
        if (readOnly) return Refuse(EROFS);
        return FileOps::Link(from, to);
    }
    int Unlink(const char* path) override {
        if (readOnly) return Refuse(EROFS);
        return FileOps::Unlink(path);
    }
    int MakeFolder(const char* path, mode_t mode) override {
        if (readOnly) return Refuse(EROFS);
        return FileOps::MakeFolder(path, mode);
    }

private:
    int Refuse(int err) {
        ++changesRefused;
        errno = err;
        return -1;
    }
};

}  // namespace drift::test
