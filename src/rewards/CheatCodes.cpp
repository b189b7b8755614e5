/*
 * Runs the redeem window: typed text is kept in currentCode, Submit validates it, records
 * single-use codes, runs their actions and closes the window, while a refused code opens the error
 * popup. Codes are found through a dictionary of positions in cheatCodes, built in Awake. The used
 * codes are saved as one comma-joined text.
 */
#include "rewards/CheatCodes.h"

#include <algorithm>
#include <set>

#include "core/IScreen.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"

namespace drift {

CheatCodes* CheatCodes::Instance() { return Scene::Active()->Instance<CheatCodes>(); }

void CheatCodes::Awake() {
    scene().SetInstance(this);
    // Stores positions, so cheatCodes must be filled before this runs and not reordered
    // afterwards.
    for (size_t i = 0; i < cheatCodes.size(); ++i) codeDictionary.emplace(cheatCodes[i].code, i);
}

void CheatCodes::ClearInput() {
    if (codeInput) codeInput->SetText("");
    // Called directly so that currentCode and the submit button are reset even when no field is
    // wired.
    UpdateInput("");
}

void CheatCodes::OpenCheatMenu() {
    if (cheatPopup) cheatPopup->Open();
    // The field takes the focus when tapped: the window routes the keyboard to the field the pointer
    // focused, so a focus given here would show a cursor that takes no typing.
    ClearInput();
}

void CheatCodes::UpdateInput(const std::string& code) {
    currentCode = code;
    if (submitButton) submitButton->interactable = !code.empty();
}

CheatCodes::CodeError CheatCodes::ValidateCode(const std::string& code) const {
    if (code.empty()) return CodeError::NoCode;
    // Checked before the dictionary, so a used code that has left the content still answers
    // CodeUsed and not InvalidCode.
    if (std::find(usedCodes.begin(), usedCodes.end(), code) != usedCodes.end()) return CodeError::CodeUsed;
    if (codeDictionary.count(code)) return CodeError::NoError;
    return CodeError::InvalidCode;
}

CheatCodes::CodeError CheatCodes::Submit() {
    // A copy, because ClearInput empties currentCode before the function is done.
    const std::string code = currentCode;
    const CodeError error = ValidateCode(code);
    if (error != CodeError::NoError) {
        if (errorText) errorText->SetText(ErrorMessage(error));
        if (errorPopup) errorPopup->Open();
        ClearInput();
        return error;
    }
    // at finds its key because ValidateCode answers NoError just for codes in the dictionary.
    const CheatCode& entry = cheatCodes[codeDictionary.at(code)];
    // Recorded before the actions run, so nothing they set off can redeem it a second time.
    if (!entry.reuseable) usedCodes.push_back(code);
    entry.Trigger(scene());
    log().Info("Redeemed a code (" + std::to_string(entry.onTrigger.size()) + " actions)");
    ClearInput();
    if (cheatPopup) cheatPopup->Close();
    return CodeError::NoError;
}

std::string CheatCodes::SaveUsedCodes() const {
    std::string out;
    for (size_t i = 0; i < usedCodes.size(); ++i) out += (i ? "," : "") + usedCodes[i];
    return out;
}

// Replaces the list with the pieces worth keeping and describes what was dropped, or answers an
// empty text. "A,,A,B" keeps A and B and answers "dropped 1 empty, 1 repeated entries of the used
// codes". Reusable codes are recognised through the dictionary, so Awake has to run first.
std::string CheatCodes::LoadUsedCodes(const std::string& data) {
    usedCodes.clear();
    // Without this, an empty save would pass through the loop as one empty piece and be reported
    // as damage.
    if (data.empty()) return {};
    int empty = 0, repeated = 0, reusable = 0;
    std::set<std::string> seen;
    size_t from = 0;
    for (;;) {
        const size_t comma = data.find(',', from);
        const std::string piece = data.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        auto known = codeDictionary.find(piece);
        if (piece.empty()) ++empty;
        else if (!seen.insert(piece).second) ++repeated;
        else if (known != codeDictionary.end() && cheatCodes[known->second].reuseable) ++reusable;
        // A code the content no longer has stays recorded: a later content may bring it back.
        else usedCodes.push_back(piece);
        // Tested after the piece is sorted, so the last one, which has no comma behind it, is
        // still handled.
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    std::string dropped;
    auto note = [&dropped](int n, const char* what) {
        if (n) dropped += (dropped.empty() ? "" : ", ") + std::to_string(n) + " " + what;
    };
    note(empty, "empty");
    note(repeated, "repeated");
    note(reusable, "reusable");
    return dropped.empty() ? dropped : "dropped " + dropped + " entries of the used codes";
}

void CheatCodes::Save(SaveDictionary& saveData) { saveData.Add(kTag, SaveUsedCodes()); }

void CheatCodes::Load(SaveDataWrapper loadedData) {
    const std::string problem = LoadUsedCodes(loadedData.LoadData(kTag, ""));
    if (!problem.empty()) loadedData.ReportDamage(kTag, problem + "; kept " + std::to_string(usedCodes.size()));
}

void CheatCodes::LoadDefault() { usedCodes.clear(); }

}  // namespace drift
