#pragma once
// The main advert adapter's state. WaitingOnResult is declared and never entered.
#include <cstdint>
#include <string_view>

namespace drift {

enum class AdState : int32_t { NotReady = 0, Ready = 1, Started = 2, Complete = 3, WaitingOnResult = 4 };

constexpr std::string_view AdStateName(AdState s) {
    switch (s) {
        case AdState::NotReady: return "NotReady";
        case AdState::Ready: return "Ready";
        case AdState::Started: return "Started";
        case AdState::Complete: return "Complete";
        case AdState::WaitingOnResult: return "WaitingOnResult";
    }
    return "NotReady";
}

}  // namespace drift
