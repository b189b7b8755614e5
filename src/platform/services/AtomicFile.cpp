#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace drift {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err) {
    throw std::system_error(err, std::generic_category(), what + " " + path.string());
}

// Writes the bytes to a new file and flushes them to disk.
void WriteSynced(const fs::path& path, std::string_view bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", path, errno);
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            Fail("cannot write", path, err);
        }
        done += size_t(n);
    }
    if (::fsync(fd) != 0) {
        int err = errno;
        ::close(fd);
        Fail("cannot flush", path, err);
    }
    if (::close(fd) != 0) Fail("cannot close", path, errno);
}

// Best effort: makes the renames themselves durable.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void Rename(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename " + from.string() + " to", to, errno);
}

// The current file becomes the backup; the file itself is not touched. A hard link costs nothing and
// needs no copy; file systems without links get a flushed copy.
void KeepBackup(const fs::path& file) {
    const fs::path backup = AtomicFile::BackupPath(file);
    fs::path staged = backup;
    staged += ".tmp";
    std::error_code ec;
    fs::remove(staged, ec);
    if (::link(file.c_str(), staged.c_str()) != 0) WriteSynced(staged, AtomicFile::Read(file));
    Rename(staged, backup);
}

}  // namespace

fs::path AtomicFile::TempPath(const fs::path& file) {
    fs::path p = file;
    p += ".tmp";
    return p;
}

fs::path AtomicFile::BackupPath(const fs::path& file) {
    fs::path p = file;
    p += ".bak";
    return p;
}

void AtomicFile::Write(const fs::path& file, std::string_view contents, bool keepBackup) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path temp = TempPath(file);
    try {
        WriteSynced(temp, contents);
        std::error_code ec;
        if (keepBackup && fs::is_regular_file(file, ec)) KeepBackup(file);
        Rename(temp, file);
    } catch (...) {
        std::error_code ec;
        fs::remove(temp, ec);
        throw;
    }
    SyncFolder(file.parent_path());
}

std::string AtomicFile::Read(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open", file, errno);
    std::string out;
    char buf[65536];
    while (true) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            Fail("cannot read", file, err);
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return out;
}

}  // namespace drift
