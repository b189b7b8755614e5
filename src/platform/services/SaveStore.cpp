/*
 * Implements the typed reads of SaveData and a save store that lives in two maps: files_ holds
 * loadable saves, and unreadable holds paths with the message that LoadAll throws for them. A
 * writer gathers values on its own and puts them into the store in one step at Save. Backups,
 * files moved aside and kept copies are ordinary entries in the same maps under derived names, so
 * LoadAll opens them like any other path. Operations that change files check failWrites before
 * they touch anything.
 */
#include "platform/services/SaveStore.h"

#include <algorithm>
#include <cstdio>

namespace drift {

namespace {
// No conversion takes place between kinds: a tag stored as an int throws when read as a double.
// The result refers into the SaveData, so it must not be used after that object is gone.
template <typename T>
const T& Get(const SaveData& d, const std::string& tag, const char* kind) {
    const SaveValue* v = d.Find(tag);
    if (!v) throw SaveFormatError("no tag \"" + tag + "\" in the save");
    if (const T* t = std::get_if<T>(v)) return *t;
    throw SaveFormatError("tag \"" + tag + "\" does not hold a " + kind);
}
}  // namespace

const SaveValue* SaveData::Find(const std::string& tag) const {
    auto it = values_.find(tag);
    return it == values_.end() ? nullptr : &it->second;
}
double SaveData::GetDouble(const std::string& tag) const { return Get<double>(*this, tag, "double"); }
int32_t SaveData::GetInt(const std::string& tag) const { return Get<int32_t>(*this, tag, "int"); }
bool SaveData::GetBool(const std::string& tag) const { return Get<bool>(*this, tag, "bool"); }
const std::string& SaveData::GetText(const std::string& tag) const { return Get<std::string>(*this, tag, "text"); }

SaveData MemorySaveStore::LoadAll(const std::string& path) {
    // Checked before files_, so a path listed in both maps fails to load.
    if (auto bad = unreadable.find(path); bad != unreadable.end()) throw SaveFormatError(path + ": " + bad->second);
    auto it = files_.find(path);
    if (it == files_.end()) throw SaveFormatError("no save file at " + path);
    return it->second;
}

namespace {
class MemoryWriter : public ISaveWriter {
public:
    MemoryWriter(MemorySaveStore& store, std::string path) : store_(store), path_(std::move(path)) {}
    // Writing a tag again replaces its earlier value.
    void Write(const SaveValue& value, const std::string& tag) override { pending_.Set(tag, value); }
    void Save() override {
        if (store_.failWrites) throw SaveFormatError("cannot write " + path_ + ": read-only");
        // LoadAll looks at unreadable first, so an old entry left there would make the fresh save
        // fail to load.
        store_.unreadable.erase(path_);
        // Copied, not moved: the writer keeps its values, and a second Save commits them again
        // with anything written since.
        store_.Files()[path_] = pending_;
        ++store_.commits;
    }

private:
    MemorySaveStore& store_;
    std::string path_;
    SaveData pending_;
};
}  // namespace

std::unique_ptr<ISaveWriter> MemorySaveStore::CreateWriter(const std::string& path) {
    return std::make_unique<MemoryWriter>(*this, path);
}

namespace {
std::string BackupPrefix(const std::string& path) {
    // Only the last part of the path goes into the name: "slots/game.save" gives
    // "backups/game.save.".
    const size_t slash = path.rfind('/');
    return "backups/" + (slash == std::string::npos ? path : path.substr(slash + 1)) + ".";
}
}  // namespace

void MemorySaveStore::CheckWritable(const std::string& path) const {
    if (failWrites) throw SaveFormatError("cannot change " + path + ": read-only");
}

std::string MemorySaveStore::FreeName(const std::string& base) const {
    std::string name = base;
    // Counting starts at 2 because the bare name stands for the first: with "a" and "a-2" taken,
    // the result is "a-3".
    for (int n = 2; files_.count(name) || unreadable.count(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::vector<std::string> MemorySaveStore::Backups(const std::string& path) {
    std::vector<std::string> out;
    if (files_.count(path + ".bak") || unreadable.count(path + ".bak")) out.push_back(path + ".bak");
    const std::string prefix = BackupPrefix(path);
    std::vector<std::string> rolling;
    auto collect = [&](const std::string& name) {
        // The second test keeps apart saves whose names begin alike. For the path "game" the
        // prefix is "backups/game.", which "backups/game.save.000001" also starts with; the
        // further dot shows that it belongs to "game.save".
        if (name.compare(0, prefix.size(), prefix) == 0 && name.find('.', prefix.size()) == std::string::npos)
            rolling.push_back(name);
    };
    for (const auto& [name, data] : files_) collect(name);
    for (const auto& [name, why] : unreadable) collect(name);
    // Fixed-width sequence numbers: the names sort by age.
    std::sort(rolling.rbegin(), rolling.rend());
    out.insert(out.end(), rolling.begin(), rolling.end());
    return out;
}

std::string MemorySaveStore::AddBackup(const std::string& path) {
    CheckWritable(path);
    auto it = files_.find(path);
    if (it == files_.end()) throw SaveFormatError("no save file at " + path + " to back up");
    char seq[16];
    // One counter serves every path in the store, so the numbers of a single save may have gaps
    // but still rise with age.
    std::snprintf(seq, sizeof seq, "%06d", ++backupCount_);
    const std::string name = BackupPrefix(path) + seq;
    files_[name] = it->second;
    std::vector<std::string> all = Backups(path);
    // The ".bak" file is not one of the rolling backups: it must neither count towards
    // kKeptBackups nor be erased below.
    if (!all.empty() && all.front() == path + ".bak") all.erase(all.begin());
    // The list runs newest first, so index 8 onwards is the oldest part: with nine rolling
    // backups, just the ninth goes.
    for (size_t i = kKeptBackups; i < all.size(); ++i) {
        files_.erase(all[i]);
        unreadable.erase(all[i]);
    }
    return name;
}

std::string MemorySaveStore::MoveAside(const std::string& path) {
    CheckWritable(path);
    const std::string aside = FreeName(path + ".unreadable");
    if (auto bad = unreadable.find(path); bad != unreadable.end()) {
        // The message moves along with the name, so the file set aside still fails to load for the
        // same reason.
        unreadable[aside] = bad->second;
        unreadable.erase(path);
    } else if (auto it = files_.find(path); it != files_.end()) {
        files_[aside] = it->second;
        files_.erase(path);
    } else {
        throw SaveFormatError("no file at " + path + " to move aside");
    }
    return aside;
}

std::string MemorySaveStore::KeepCopy(const std::string& path) {
    CheckWritable(path);
    auto it = files_.find(path);
    if (it == files_.end()) throw SaveFormatError("no file at " + path + " to copy");
    // The 5 is the length of ".kept", so numbered copies such as ".kept-2" are compared as well.
    // Only the values count; differing notes do not make a new copy.
    for (const auto& [name, data] : files_)
        if (name.compare(0, path.size() + 5, path + ".kept") == 0 && data.Values() == it->second.Values()) return "";
    const std::string copy = FreeName(path + ".kept");
    files_[copy] = it->second;
    return copy;
}

}  // namespace drift
