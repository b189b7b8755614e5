#pragma once
// What puts a local network's reel on screen: the game's full-screen advert screen. It attaches
// itself to the network while it exists; the network tells it when a reel begins and ends, and the
// viewer's close goes back to the network (LocalReelNetwork::Close).
#include <string>

namespace drift {

class IReelPresenter {
public:
    virtual ~IReelPresenter() = default;
    // Why no reel can be shown now; empty when one can.
    virtual std::string ReelProblem() const = 0;
    virtual void BeginReel(float seconds) = 0;
    virtual void EndReel() = 0;
};

}  // namespace drift
