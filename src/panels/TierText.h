#pragma once
// One tier's bar in a list row: a percentage label and a bar whose flexible width is the share in
// percent. The label is hidden while the tier is absent.
namespace drift {

class Text;

class TierText {
public:
    Text* label = nullptr;  // optional
    float flexibleWidth = 0;

    // share in [0, 1]: label TierHelper::SharePercent(share) + "%", width share x 100, label shown only above 0.
    void Setup(double share);
};

}  // namespace drift
