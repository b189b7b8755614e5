#pragma once
// A rewarded-video network that lives on this machine: its adverts are reels of reelSeconds that a
// presenter (the game's advert screen) plays. Nothing is fetched from anywhere. A load takes
// loadSeconds and then succeeds when there is a display and a presenter able to show a reel, and
// fails naming what is missing ("no window", "no advert screen", the presenter's own problem).
//
// Tick moves the network's clock by real seconds; the program calls it once a frame, as a network's
// own thread would run. A shown reel opens at once and plays on; Close is the viewer's close button:
// played to its end, the reel earns the reward and then closes, closed earlier it only closes. A
// reel whose advert is destroyed stops playing; the presenter notices by Playing().
#include <memory>
#include <string>

#include "platform/services/ReelPresenter.h"
#include "platform/services/RewardedVideo.h"

namespace drift {

class LocalReelNetwork : public IRewardedVideoNetwork {
public:
    static constexpr float kReelSeconds = 15;
    static constexpr float kLoadSeconds = 1.5f;

    explicit LocalReelNetwork(float reelSeconds = kReelSeconds, float loadSeconds = kLoadSeconds);
    ~LocalReelNetwork() override;

    void Initialise(const std::string& appId) override;
    std::unique_ptr<IRewardedVideoAd> CreateRewardedAd(const std::string& adUnitId,
                                                       RewardedVideoHandlers handlers) override;

    // Empty once a window with its fonts can show reels; until then loads fail with this problem.
    void SetDisplayProblem(std::string problem);
    const std::string& DisplayProblem() const;
    // One presenter at a time. Detaching the presenter of a reel on screen closes the reel (its
    // advert hears the close) unless closeReel is false (the whole game is going away).
    void AttachPresenter(IReelPresenter* presenter);
    void DetachPresenter(IReelPresenter* presenter, bool closeReel = true);

    void Tick(double realSeconds);

    // The reel on screen.
    bool Playing() const;
    double Elapsed() const;
    float ReelSeconds() const;
    bool PlayedToEnd() const;
    // The viewer closes the reel on screen; nothing when none is.
    void Close();

    int PendingLoads() const;

private:
    class Ad;
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace drift
