#pragma once
// data/adverts.json: the sponsor reel's cards and texts (the desktop's local advert network), and the
// house adverts with their default app page.
#include <string>
#include <vector>

#include "rewards/OrvoAd.h"
#include "rewards/SponsorCard.h"

namespace drift {

struct SponsorReelTexts {
    std::string label;     // over the card: who the advert is from
    std::string watching;  // while it plays
    std::string earned;    // once it has played to its end
};

struct AdvertContent {
    SponsorReelTexts reelTexts;
    std::vector<SponsorCard> sponsorCards;
    std::vector<OrvoAd> houseAdverts;
    std::string houseTargetURL;

    // Throws ContentError naming the file, path and problem.
    static AdvertContent LoadFile(const std::string& path);
};

}  // namespace drift
