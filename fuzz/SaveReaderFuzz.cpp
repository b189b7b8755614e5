// The save reader over any bytes: either a clear SaveFormatError naming the file, or data that writes
// back and reads again to the same values, bit for bit.
#include <bit>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "core/GameIdentity.h"
#include "platform/services/SaveFileFormat.h"

namespace {

using namespace drift;

// Only a label for error messages: the bytes come from the fuzzer and no file is opened here.
const std::string kFile = "Drift1/saveData.txt";
const FileFormat kFormat = GameIdentity::SaveFormat();

bool SameValue(const SaveValue& a, const SaveValue& b) {
    if (a.index() != b.index()) return false;
    // Bits are compared because == would call a NaN different from itself and 0.0 equal to -0.0.
    // The index check above guarantees that b holds a double too.
    if (const double* d = std::get_if<double>(&a)) return std::bit_cast<uint64_t>(*d) == std::bit_cast<uint64_t>(std::get<double>(b));
    return a == b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    SaveData loaded;
    try {
        loaded = SaveFileFormat::Decode(text, kFile, kFormat);
    } catch (const SaveFormatError& e) {
        FuzzCheck(StartsWith(e.what(), kFile + ": "), std::string("the error does not name the file: ") + e.what());
        return 0;
    }
    const SaveEntries entries(loaded.Values().begin(), loaded.Values().end());
    const std::string written = SaveFileFormat::Encode(entries, kFormat);
    // Outside the try on purpose: a SaveFormatError here means Encode wrote something Decode
    // refuses, and it must end the run.
    const SaveData again = SaveFileFormat::Decode(written, kFile, kFormat);
    // With equal sizes, finding each loaded tag below also rules out extra ones.
    FuzzCheck(again.Size() == loaded.Size(), "a different number of tags after writing back");
    for (const auto& [tag, value] : loaded.Values()) {
        const SaveValue* back = again.Find(tag);
        FuzzCheck(back && SameValue(*back, value), "tag \"" + tag + "\" changed on writing back");
    }
    return 0;
}
