/*
 * Reads the redeem codes and error messages from JSON and refuses codes that the rest of the
 * feature could not handle: ones the input field cannot take or the saved list cannot hold. Each
 * entry is checked in full before it joins the catalogue.
 */
#include "rewards/CheatCodeCatalogue.h"

#include <set>

#include "platform/content/ContentReader.h"
#include "rewards/CheatCodes.h"

namespace drift {

namespace {
// Characters as the field counts them: UTF-8 lead bytes.
size_t CodePointCount(const std::string& text) {
    // Continuation bytes have the form 10xxxxxx and are not counted. "é" is the bytes C3 A9: C3
    // counts, A9 does not, giving 1.
    size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

CheatCodeCatalogue CheatCodeCatalogue::FromJson(const nlohmann::json& root, const std::string& file) {
    ContentReader r = ContentReader::Root(root, file);
    CheatCodeCatalogue c;
    std::set<std::string> seen;
    for (const ContentReader& entry : r.Array("codes")) {
        CheatCode code;
        code.code = entry.Text("code");
        if (code.code.empty()) entry.Fail("code", "must not be empty");
        // A saved "A,B" would load back as the two codes "A" and "B".
        if (code.code.find(',') != std::string::npos)
            entry.Fail("code", "\"" + code.code + "\" holds \",\", which separates the saved list of used codes");
        if (code.code.find_first_of("\r\n") != std::string::npos)
            entry.Fail("code", "holds a line break, which the one-line code field cannot take");
        if (CodePointCount(code.code) > size_t(CheatCodes::kMaxCodeLength))
            entry.Fail("code", "\"" + code.code + "\" is longer than the " + std::to_string(CheatCodes::kMaxCodeLength) +
                                   " characters the code field takes");
        // Comparison is exact, so codes differing in case are separate entries.
        if (!seen.insert(code.code).second) entry.Fail("code", "\"" + code.code + "\" is listed twice");
        code.reuseable = entry.Bool("reuseable", false);
        code.onTrigger = RewardAction::ReadList(entry, "onTrigger");
        entry.Done();
        c.codes.push_back(std::move(code));
    }
    const ContentReader messages = r.Object("messages");
    // The order gives the index: NoCode lands in slot 1, InvalidCode in 2 and CodeUsed in 3, while
    // slot 0 stays empty for NoError. It must follow the numbering of CheatCodes::CodeError.
    const char* keys[] = {"NoCode", "InvalidCode", "CodeUsed"};
    for (size_t i = 0; i < 3; ++i) {
        c.errorMessages[i + 1] = messages.Text(keys[i]);
        if (c.errorMessages[i + 1].empty()) messages.Fail(keys[i], "must not be empty");
    }
    messages.Done();
    r.Done();
    return c;
}

CheatCodeCatalogue CheatCodeCatalogue::LoadFile(const std::string& path) {
    return FromJson(ContentReader::LoadFile(path), path);
}

}  // namespace drift
