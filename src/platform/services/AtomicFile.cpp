/*
 * Replaces whole files by writing the new bytes to a uniquely named temporary file, flushing it
 * and renaming it into place. File system changes go through the FileOps passed in, except in the
 * stale file cleanup, while reads use the system calls directly. Failures before the final rename
 * surface as std::system_error after the temporary is unlinked; the folder flush after it is best
 * effort. Names made by TempPath are what the cleanup later recognises, so the two must change
 * together.
 */
#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

namespace drift {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(const std::string& what, const fs::path& path, int err) {
    throw std::system_error(err, std::generic_category(), what + " " + path.string());
}

// Writes the bytes to a new file and flushes them to disk; a failure removes the file again.
void WriteSynced(FileOps& ops, const fs::path& path, std::string_view bytes) {
    // O_EXCL refuses a name that already exists. Nothing is unlinked when this fails, since such a
    // file would not be ours.
    int fd = ops.Open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) Fail("cannot create", path, errno);
    // Takes the error as a value because Close and Unlink may overwrite errno. It never returns,
    // which the loop below relies on.
    auto fail = [&](const char* what, int err) {
        ops.Close(fd);
        ops.Unlink(path.c_str());
        Fail(what, path, err);
    };
    // A write may take only part of the bytes: if 4 of 10 are accepted, the next call sends 6 from
    // offset 4. Empty contents skip the loop and still give a flushed, empty file.
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ops.Write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail("cannot write", errno);
        // Zero progress counts as an error, otherwise the loop could spin forever.
        if (n == 0) fail("cannot write", EIO);
        done += size_t(n);
    }
    if (ops.Sync(fd) != 0) fail("cannot flush", errno);
    // A failed close does not go through fail, which would close the descriptor a second time.
    if (ops.Close(fd) != 0) {
        int err = errno;
        ops.Unlink(path.c_str());
        Fail("cannot close", path, err);
    }
}

// Best effort: makes the renames themselves durable.
void SyncFolder(FileOps& ops, const fs::path& folder) {
    int fd = ops.Open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    ops.Sync(fd);
    ops.Close(fd);
}

void Rename(FileOps& ops, const fs::path& from, const fs::path& to) {
    if (ops.Rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename " + from.string() + " to", to, errno);
}

// The current file becomes the backup; the file itself is not touched. A hard link costs nothing and
// needs no copy; file systems without links get a flushed copy.
void KeepBackup(FileOps& ops, const fs::path& file) {
    const fs::path backup = AtomicFile::BackupPath(file);
    const fs::path staged = AtomicFile::TempPath(backup);
    // The link is made under a temporary name because link cannot replace an existing backup,
    // while the rename can.
    if (ops.Link(file.c_str(), staged.c_str()) != 0) WriteSynced(ops, staged, AtomicFile::Read(file));
    try {
        Rename(ops, staged, backup);
    } catch (...) {
        ops.Unlink(staged.c_str());
        throw;
    }
    // When the backup already was this very file (another writer kept it a moment ago), the rename
    // did nothing and left the staged name.
    ops.Unlink(staged.c_str());
}

// "<anything>.tmp-<digits>-<digits>"
bool IsTemporaryName(const std::string& name) {
    // For "save.json.bak.tmp-812-3" the last marker is at 13, leaving "812-3", which splits into
    // "812" and "3". A name that starts with the marker is refused.
    const size_t at = name.rfind(".tmp-");
    if (at == std::string::npos || at == 0) return false;
    const std::string rest = name.substr(at + 5);
    const size_t dash = rest.find('-');
    auto digits = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    return dash != std::string::npos && digits(rest.substr(0, dash)) && digits(rest.substr(dash + 1));
}

// A temporary file of a write of file.
bool IsTemporaryOf(const fs::path& candidate, const fs::path& file) {
    const std::string name = candidate.filename().string(), base = file.filename().string() + ".tmp-";
    return name.compare(0, base.size(), base) == 0 && IsTemporaryName(name);
}

}  // namespace

fs::path AtomicFile::TempPath(const fs::path& file) {
    // The process id separates processes and the atomic counter separates threads and successive
    // calls within one.
    static std::atomic<uint64_t> counter{0};
    fs::path p = file;
    // += extends the file name itself, where /= would add a path component. Staying in the same
    // folder keeps the later rename within one file system.
    p += ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    return p;
}

fs::path AtomicFile::BackupPath(const fs::path& file) {
    fs::path p = file;
    p += ".bak";
    return p;
}

std::vector<fs::path> AtomicFile::Temporaries(const fs::path& file) {
    std::vector<fs::path> found;
    std::error_code ec;
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    // Backups are staged under the backup's own name, so both prefixes are tested. A folder that
    // cannot be opened yields an empty list.
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec))
        if (IsTemporaryOf(e.path(), file) || IsTemporaryOf(e.path(), BackupPath(file))) found.push_back(e.path());
    return found;
}

int AtomicFile::RemoveTemporariesIn(const fs::path& folder) {
    // Names are gathered first and removed afterwards, so the folder is not altered while it is
    // being walked.
    std::vector<fs::path> stale;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Entries of the folder are at depth 0 and those of its direct subfolders at depth 1,
        // where descent stops. Advancing the iterator resets this flag, so it is set again for
        // each entry.
        if (it.depth() >= 1) it.disable_recursion_pending();
        std::error_code kind;
        if (it->is_regular_file(kind) && IsTemporaryName(it->path().filename().string())) stale.push_back(it->path());
    }
    int removed = 0;
    for (const fs::path& p : stale) {
        std::error_code gone;
        removed += fs::remove(p, gone) ? 1 : 0;
    }
    return removed;
}

void AtomicFile::MakeFolders(const fs::path& folder, FileOps& ops) {
    if (folder.empty()) return;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return;
    // Parents come first: for "a/b/c" the calls create "a", "a/b", then "a/b/c". The comparison
    // ends the recursion at a root, which is its own parent.
    if (folder.has_parent_path() && folder.parent_path() != folder) MakeFolders(folder.parent_path(), ops);
    // EEXIST is accepted because another writer may create the folder between the check above and
    // this call.
    if (ops.MakeFolder(folder.c_str(), 0755) != 0 && errno != EEXIST) Fail("cannot create the folder", folder, errno);
}

void AtomicFile::Write(const fs::path& file, std::string_view contents, bool keepBackup, FileOps& ops) {
    if (file.has_parent_path()) MakeFolders(file.parent_path(), ops);
    const fs::path temp = TempPath(file);
    // The new contents are complete on disk before the backup or the file is touched, so a full
    // disk here costs neither.
    WriteSynced(ops, temp, contents);
    try {
        std::error_code ec;
        if (keepBackup && fs::is_regular_file(file, ec)) KeepBackup(ops, file);
        Rename(ops, temp, file);
    } catch (...) {
        ops.Unlink(temp.c_str());
        throw;
    }
    SyncFolder(ops, file.parent_path());
}

void AtomicFile::Create(const fs::path& file, std::string_view contents, FileOps& ops) {
    if (file.has_parent_path()) MakeFolders(file.parent_path(), ops);
    const fs::path temp = TempPath(file);
    WriteSynced(ops, temp, contents);
    // Existence is left to the rename instead of being tested beforehand, so a file that appears
    // while the temporary is being written is not overlooked.
    if (ops.RenameNoReplace(temp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ops.Unlink(temp.c_str());
        Fail("cannot create", file, err);
    }
    SyncFolder(ops, file.parent_path());
}

std::string AtomicFile::Read(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open", file, errno);
    std::string out;
    char buf[65536];
    while (true) {
        // A read may return fewer bytes than asked, so only 0 means the end of the file.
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
