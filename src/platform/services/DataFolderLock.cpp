#include "platform/services/DataFolderLock.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace drift {

namespace fs = std::filesystem;

namespace {

int HolderPid(int fd) {
    char buf[32] = {};
    ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return 0;
    int pid = 0;
    for (ssize_t i = 0; i < n && buf[i] >= '0' && buf[i] <= '9'; ++i) pid = pid * 10 + (buf[i] - '0');
    return pid;
}

bool Alive(int pid) { return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM); }

// The holder writes its pid just after it takes the lock, over whatever an earlier holder left: a
// pid read in between is stale. Wait a moment for the live one; unknown if it never shows.
int LiveHolderPid(int fd) {
    for (int tries = 0; tries < 40; ++tries) {
        const int pid = HolderPid(fd);
        if (Alive(pid)) return pid;
        ::usleep(5000);
    }
    return 0;
}

bool ReadOnlyError(int err) { return err == EROFS || err == EACCES || err == EPERM; }

}  // namespace

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const fs::path& folder) {
    std::unique_ptr<DataFolderLock> lock(new DataFolderLock());
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = LockPath(folder);
    // Opening never truncates: the pid in it belongs to whoever holds the lock.
    bool writable = true;
    // Never through a link: the pid is written over what the name holds.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && ReadOnlyError(errno)) {
        writable = false;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) {
            lock->problem_ = "no lock file can be made in " + folder.string() + " (" +
                             std::generic_category().message(errno) + ")";
            return lock;
        }
    }
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "cannot open the lock file " + file.string());
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        if (err == EWOULDBLOCK) {
            const int pid = LiveHolderPid(fd);
            ::close(fd);
            throw DataFolderBusy("the data folder " + folder.string() + " is in use by another drift (" +
                                     (pid > 0 ? "process " + std::to_string(pid) : std::string("process unknown")) +
                                     "); close that one first",
                                 pid);
        }
        ::close(fd);
        throw std::system_error(err, std::generic_category(), "cannot lock " + file.string());
    }
    lock->fd_ = fd;
    if (writable) {
        // A fixed width covers any earlier pid without truncating, which costs milliseconds on some
        // file systems.
        char pid[16];
        const int n = std::snprintf(pid, sizeof pid, "%-10d\n", int(::getpid()));
        struct stat st {};
        bool ok = ::pwrite(fd, pid, size_t(n), 0) == n;
        if (ok && ::fstat(fd, &st) == 0 && st.st_size > n) ok = ::ftruncate(fd, n) == 0;
        if (!ok) lock->problem_ = "the lock file " + file.string() + " could not be written";
    }
    return lock;
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace drift
