#pragma once
// data/settings.json: where the feedback form posts and which links the options open. Every value may
// be empty (the form then says it cannot send; a link button is not shown). An address must be
// https:// (the form's also http://127.0.0.1, a listener on this machine); anything else is refused
// with the file, the path and the problem.
#include <string>

namespace drift {

struct ShellSettings {
    std::string formAddress;
    std::string deviceField = "device";
    std::string ratingField = "rating";
    std::string commentField = "comment";
    std::string chatLink;       // the players' chat server invitation
    std::string messengerLink;  // the messenger page
    std::string storeLink;      // the game's store page

    static ShellSettings LoadFile(const std::string& path);
};

}  // namespace drift
