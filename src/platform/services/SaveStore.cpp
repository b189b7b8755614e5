#include "platform/services/SaveStore.h"

namespace drift {

namespace {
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
    auto it = files_.find(path);
    if (it == files_.end()) throw SaveFormatError("no save file at " + path);
    return it->second;
}

namespace {
class MemoryWriter : public ISaveWriter {
public:
    MemoryWriter(MemorySaveStore& store, std::string path) : store_(store), path_(std::move(path)) {}
    void Write(const SaveValue& value, const std::string& tag) override { pending_.Set(tag, value); }
    void Save() override {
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

}  // namespace drift
