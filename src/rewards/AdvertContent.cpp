/*
 * Reads the advert data file into one AdvertContent, first the sponsor reel and then the house
 * adverts, checking values as they are read. A bad value ends the load with an error naming its
 * key, so callers never receive partly filled content.
 */
#include "rewards/AdvertContent.h"

#include "platform/content/ContentReader.h"

namespace drift {

namespace {
// Only web pages: the address goes to the system's browser.
void CheckWebAddress(const ContentReader& r, const std::string& key, const std::string& url, bool mayBeEmpty) {
    if (url.empty() && mayBeEmpty) return;
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0)
        r.Fail(key, "must be an http:// or https:// address, got \"" + url + "\"");
}
}  // namespace

AdvertContent AdvertContent::LoadFile(const std::string& path) {
    const nlohmann::json file = ContentReader::LoadFile(path);  // the readers point into it
    ContentReader root = ContentReader::Root(file, path);
    AdvertContent c;

    ContentReader reel = root.Object("sponsorReel");
    c.reelTexts.label = reel.Text("label");
    c.reelTexts.watching = reel.Text("watching");
    c.reelTexts.earned = reel.Text("earned");
    for (const ContentReader& card : reel.Array("cards")) c.sponsorCards.push_back(SponsorCard::Read(card));
    if (c.sponsorCards.empty()) reel.Fail("cards", "needs at least one card");
    reel.Done();

    ContentReader house = root.Object("houseAdverts");
    c.houseTargetURL = house.Text("defaultTargetURL");
    // The default page may be left empty, while each advert below must name its own.
    CheckWebAddress(house, "defaultTargetURL", c.houseTargetURL, true);
    for (const ContentReader& ad : house.Array("adverts")) {
        OrvoAd a{ad.Text("videoURL"), ad.Text("appURL")};
        CheckWebAddress(ad, "appURL", a.appURL, false);
        if (a.videoURL.empty()) ad.Fail("videoURL", "must not be empty");
        ad.Done();
        c.houseAdverts.push_back(std::move(a));
    }
    house.Done();
    root.Done();
    return c;
}

}  // namespace drift
