#pragma once
// Redeem codes (one per scene): the player types a code into the popup's field and submits it; a known
// code runs its actions and, unless reusable, is remembered as used so it works once per save. The
// typed text is only ever looked up in the code table: it never reaches a path, a format or a command.
// Save participant: "usedCheats", the used codes joined by "," (the content refuses codes with ",").
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/ISaveLoad.h"
#include "platform/engine/Component.h"
#include "rewards/CheatCode.h"

namespace drift {

class Button;
class IScreen;
class InputField;
class Text;

class CheatCodes : public Component, public ISaveLoad {
public:
    enum class CodeError : int32_t { NoError = 0, NoCode = 1, InvalidCode = 2, CodeUsed = 3 };
    static constexpr const char* kTag = "usedCheats";
    // The longest code the field takes (and the content may hold), in characters.
    static constexpr int kMaxCodeLength = 32;

    static CheatCodes* Instance();

    // Scene data: read at creation (the first entry of a repeated code wins).
    std::vector<CheatCode> cheatCodes;
    std::map<std::string, size_t> codeDictionary;  // code -> index in cheatCodes
    // The message of each error, by CodeError (NoError's is empty).
    std::array<std::string, 4> errorMessages{"", "Please enter a code and try again",
                                             "Invalid code!\nCheck your code and try again.",
                                             "Code has already been used!"};

    std::vector<std::string> usedCodes;
    std::string currentCode;

    // Popup parts (each optional).
    InputField* codeInput = nullptr;
    Button* submitButton = nullptr;
    IScreen* cheatPopup = nullptr;
    IScreen* errorPopup = nullptr;
    Text* errorText = nullptr;

    // Opens the popup with an empty field.
    void OpenCheatMenu();
    // The field's change handler (the scene binds the field's onValueChanged to it).
    void UpdateInput(const std::string& code);
    // Redeems currentCode; the outcome (NoError when its actions ran).
    CodeError Submit();
    CodeError ValidateCode(const std::string& code) const;
    const std::string& ErrorMessage(CodeError error) const { return errorMessages[size_t(error)]; }

    std::string SaveUsedCodes() const;
    // Replaces the used list with the pieces of data split on ","; empty pieces, repeats and reusable
    // codes (which are never recorded, and would be refused as used) are dropped. Returns what was
    // dropped, empty when nothing was.
    std::string LoadUsedCodes(const std::string& data);

    void Save(SaveDictionary& saveData) override;
    void Load(SaveDataWrapper loadedData) override;
    void LoadDefault() override;

    std::string TypeName() const override { return "CheatCodes"; }

protected:
    void Awake() override;

private:
    void ClearInput();
};

}  // namespace drift
