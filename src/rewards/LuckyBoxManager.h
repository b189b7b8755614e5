#pragma once
// The lucky boxes waiting to be opened (one manager per scene). Boxes arrive one at a time
// (OpenMenu) or as a list of tier numbers (Setup) and wait in a first-in first-out queue.
// (The box view, its reveal and the saved queue come with the box screen.)
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "core/Tier.h"
#include "platform/engine/Component.h"

namespace drift {

class LuckyBoxManager : public Component {
public:
    static LuckyBoxManager* Instance();

    std::deque<Tier> boxQueue;

    // One box of that tier; a tier number outside 0..4 adds nothing.
    void OpenMenu(Tier tier);
    void OpenMenu(int32_t tierNumber);
    // Tier numbers separated by ","; every entry that is an integer tier is queued, others are skipped.
    void Setup(std::string_view tierIndices);
    // The box picture of a tier; empty when no box template has the tier.
    std::string GetSprite(Tier tier) const;

    std::string TypeName() const override { return "LuckyBoxManager"; }

protected:
    void Awake() override;
};

}  // namespace drift
