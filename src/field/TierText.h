#pragma once
// One tier's bar in a list row: a percentage label and a bar whose flexible width is the share in
// percent. The label object is hidden while the tier is absent.
#include <string>

namespace drift {

class GameObject;

class TierText {
public:
    GameObject* textObject = nullptr;  // optional: the label's object, shown or hidden
    std::string text;
    float flexibleWidth = 0;

    // share in [0, 1]: text floor(share x 100) + "%", width share x 100, label shown only above 0.
    void Setup(double share);
};

}  // namespace drift
