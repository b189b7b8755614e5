#pragma once
// The player's choice of number form for every amount on screen: the suffix form ("1.23m", the
// default) or the scientific one ("1.23e6"). Kept as the preference "scientificNotation" (1 or 0),
// read when the scene wakes and written the moment it changes; the ledger's flag
// (CurrencyControllerStatics::useScientific) follows it, and its change event has every shown
// amount formatted again. The options row shows one of its two objects.
#include <string>

#include "platform/engine/Component.h"

namespace drift {

class GameObject;
class Scene;

class NumberNotation : public Component {
public:
    static constexpr const char* kPref = "scientificNotation";

    static NumberNotation* Instance();
    // Sets the ledger's flag from the preference; the scene's builder calls it before anything is
    // formatted, so the first texts already take the chosen form.
    static void ApplyPreference(Scene& scene);

    bool Scientific() const;
    void SetScientific(bool on);
    void Toggle() { SetScientific(!Scientific()); }
    // What the preference file holds: 1, 0, or -1 when never set.
    int StoredPreference() const;

    // The options row: one shows while the suffix form is chosen, the other with the scientific.
    GameObject* suffixShown = nullptr;
    GameObject* scientificShown = nullptr;

    std::string TypeName() const override { return "NumberNotation"; }

protected:
    void Awake() override;

private:
    void ShowChoice();
};

}  // namespace drift
