/*
 * Stores saves as files under one root folder and looks after the copies made of them. Paths come
 * in relative, pass through FullPath, which refuses those that would leave the root, and go back
 * out relative. Writing collects entries in a FileSaveWriter and reaches the disk only at its
 * Save(). Rolling backups carry a sequence number and a UTC stamp in their names; that name is the
 * only record of them, so AddBackup, which builds it, and BackupSequence, which reads it, must
 * change together.
 */
#include "platform/services/FileSaveStore.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>
#include <unordered_map>

#include "platform/services/AtomicFile.h"
#include "platform/services/Clock.h"
#include "platform/services/SaveFileFormat.h"

namespace drift {

namespace fs = std::filesystem;

namespace {

// Holds the entries in memory until Save(), which encodes them all and may be called again after
// further writes.
class FileSaveWriter : public ISaveWriter {
public:
    FileSaveWriter(fs::path file, FileFormat format, std::shared_ptr<FileOps> ops)
        : file_(std::move(file)), format_(std::move(format)), ops_(std::move(ops)) {}

    void Write(const SaveValue& value, const std::string& tag) override {
        // The index is the place the entry is about to take. A repeated tag replaces the value but
        // keeps its place: writing A, B, A leaves A, B with the second value of A.
        auto [it, added] = index_.emplace(tag, entries_.size());
        if (added)
            entries_.emplace_back(tag, value);
        else
            entries_[it->second].second = value;
    }

    void Save() override {
        AtomicFile::Write(file_, SaveFileFormat::Encode(entries_, format_), /*keepBackup=*/true, *ops_);
    }

private:
    fs::path file_;
    FileFormat format_;
    std::shared_ptr<FileOps> ops_;
    SaveEntries entries_;
    std::unordered_map<std::string, size_t> index_;
};

bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "20260101T120000Z"
bool IsStamp(const std::string& s) {
    // Checks the shape only, not whether the digits form a real date.
    return s.size() == 16 && AllDigits(s.substr(0, 8)) && s[8] == 'T' && AllDigits(s.substr(9, 6)) && s[15] == 'Z';
}

// The sequence number of a rolling backup of the file, or -1 when name is not one.
long long BackupSequence(const std::string& name, const fs::path& file) {
    const std::string stem = file.stem().string() + ".", ext = file.extension().string();
    // A name must be longer than stem and extension together, or the two could overlap in it.
    if (name.size() <= stem.size() + ext.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
        return -1;
    // For the file save.dat, the name save.000012.20260101T120000Z.dat leaves
    // 000012.20260101T120000Z here, and the result is 12. Names of any other shape give -1 and are
    // therefore never pruned.
    const std::string middle = name.substr(stem.size(), name.size() - stem.size() - ext.size());
    const size_t dot = middle.find('.');
    if (dot == std::string::npos) return -1;
    const std::string digits = middle.substr(0, dot);
    // At most 15 digits always fit a long long, so stoll cannot overflow.
    if (digits.size() < 6 || digits.size() > 15 || !AllDigits(digits) || !IsStamp(middle.substr(dot + 1))) return -1;
    return std::stoll(digits);
}

struct Rolling {
    long long sequence;
    fs::path path;
};

// The rolling backups of file in folder, newest first.
std::vector<Rolling> ListRolling(const fs::path& folder, const fs::path& file) {
    std::vector<Rolling> found;
    std::error_code ec;
    // With an error code, a folder that does not exist yet gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
        const long long seq = BackupSequence(e.path().filename().string(), file);
        if (seq >= 0) found.push_back({seq, e.path()});
    }
    // Ordered by sequence number and not by stamp, so a change of the device's clock does not
    // alter which backup counts as newest.
    std::sort(found.begin(), found.end(), [](const Rolling& a, const Rolling& b) { return a.sequence > b.sequence; });
    return found;
}

// A failed check counts as present, so that a file behind a permission or disk error is not taken
// for one that does not exist.
bool PresentOrUncheckable(const fs::path& p) {
    std::error_code ec;
    bool exists = fs::exists(p, ec);
    return exists || ec;
}

}  // namespace

// The stamp clock reads UTC, to match the Z that Stamp() appends.
FileSaveStore::FileSaveStore(fs::path root, FileFormat format, std::shared_ptr<FileOps> ops)
    : root_(std::move(root)), format_(std::move(format)), ops_(std::move(ops)), stampClock_([] { return SystemClock(ClockZone::Utc).Now(); }) {}

fs::path FileSaveStore::FullPath(const std::string& path) const {
    const fs::path relative(path);
    // An absolute path must be refused because joining it with root_ would drop root_ altogether.
    if (path.empty() || relative.is_absolute()) throw std::invalid_argument("save path \"" + path + "\" must be relative");
    // Any ".." part is refused, even in a path like a/../b that would end up inside.
    for (const fs::path& part : relative)
        if (part == "..") throw std::invalid_argument("save path \"" + path + "\" must stay inside the data folder");
    return root_ / relative;
}

std::string FileSaveStore::Relative(const fs::path& full) const { return full.lexically_relative(root_).string(); }

std::string FileSaveStore::Stamp() const {
    return stampClock_().CompactString() + "Z";
}

bool FileSaveStore::Exists(const std::string& path) { return PresentOrUncheckable(FullPath(path)); }

SaveData FileSaveStore::LoadAll(const std::string& path) {
    const fs::path file = FullPath(path);
    std::string text;
    try {
        text = AtomicFile::Read(file);
    } catch (const std::system_error& e) {
        // A file that cannot be read reaches the caller as a SaveFormatError, not as a
        // system_error.
        throw SaveFormatError(std::string(e.what()));
    }
    return SaveFileFormat::Decode(text, file.string(), format_);
}

std::unique_ptr<ISaveWriter> FileSaveStore::CreateWriter(const std::string& path) {
    return std::make_unique<FileSaveWriter>(FullPath(path), format_, ops_);
}

std::vector<std::string> FileSaveStore::Backups(const std::string& path) {
    const fs::path file = FullPath(path);
    std::vector<std::string> out;
    // The backup that AtomicFile names for the file comes first, then the rolling ones from newest
    // to oldest.
    if (PresentOrUncheckable(AtomicFile::BackupPath(file))) out.push_back(Relative(AtomicFile::BackupPath(file)));
    for (const Rolling& r : ListRolling(BackupFolder(), file)) out.push_back(Relative(r.path));
    return out;
}

std::string FileSaveStore::AddBackup(const std::string& path) {
    const fs::path file = FullPath(path);
    std::string bytes;
    try {
        bytes = AtomicFile::Read(file);
    } catch (const std::system_error& e) {
        throw SaveFormatError(std::string("no backup taken: ") + e.what());
    }
    std::vector<Rolling> existing = ListRolling(BackupFolder(), file);
    // The list is newest first, so its front has the highest number.
    const long long next = existing.empty() ? 1 : existing.front().sequence + 1;
    char seq[24];
    // Six digits is the least BackupSequence accepts: 7 becomes 000007.
    std::snprintf(seq, sizeof seq, "%06lld", next);
    const fs::path target =
        BackupFolder() / (file.stem().string() + "." + seq + "." + Stamp() + file.extension().string());
    // Created before anything is pruned: if this throws, the older backups are all still there.
    AtomicFile::Create(target, bytes, *ops_);
    // The new one is kept whatever happens to the pruning.
    for (size_t i = size_t(kKeptBackups) - 1; i < existing.size(); ++i) ops_->Unlink(existing[i].path.c_str());
    return Relative(target);
}

std::string FileSaveStore::MoveAside(const std::string& path) {
    const fs::path file = FullPath(path);
    fs::path base = file;
    base += ".unreadable-" + Stamp();
    fs::path target = base;
    // Tries the plain name, then -2, -3 and so on, since two moves within one second share a
    // stamp. Only a taken name leads to another try; other errors throw at once.
    for (int n = 2; ops_->RenameNoReplace(file.c_str(), target.c_str()) != 0; ++n) {
        if (errno != EEXIST || n > 1000)
            throw std::system_error(errno, std::generic_category(),
                                    "cannot move " + file.string() + " aside to " + target.string());
        target = base;
        target += "-" + std::to_string(n);
    }
    return Relative(target);
}

std::string FileSaveStore::KeepCopy(const std::string& path) {
    const fs::path file = FullPath(path);
    const std::string bytes = AtomicFile::Read(file);
    // Copies are named after the full file name, as in save.dat.kept-, so those of other files are
    // not compared.
    const std::string keptPrefix = file.filename().string() + ".kept-";
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(file.parent_path(), ec)) {
        if (e.path().filename().string().compare(0, keptPrefix.size(), keptPrefix) != 0) continue;
        try {
            // An identical copy is already there: the empty result says that no new one was made,
            // and repeated calls do not pile up copies.
            if (AtomicFile::Read(e.path()) == bytes) return "";
        } catch (const std::system_error&) {
        }
    }
    fs::path base = file;
    base += ".kept-" + Stamp();
    fs::path target = base;
    for (int n = 2;; ++n) {
        try {
            AtomicFile::Create(target, bytes, *ops_);
            return Relative(target);
        } catch (const std::system_error& e) {
            // A taken name leads to the next suffix; any other error, or too many tries, goes to
            // the caller.
            if (e.code() != std::errc::file_exists || n > 1000) throw;
        }
        target = base;
        target += "-" + std::to_string(n);
    }
}

}  // namespace drift
