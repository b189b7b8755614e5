#pragma once
// One strength of a UFO boost: how heavily it is drawn, how long it runs and what it hands to the
// game manager (a multiplier; for Efficiency a percentage).
namespace drift {

struct BoostTier {
    float weight = 1;
    double seconds = 120;
    double magnitude = 2;
};

}  // namespace drift
