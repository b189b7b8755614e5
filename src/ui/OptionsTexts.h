#pragma once
// data/options.json: the splash's tips and the feedback form's texts.
#include <string>
#include <vector>

namespace drift {

struct OptionsTexts {
    std::vector<std::string> splashMessages;  // a backquote in one is a line break
    std::string feedbackInvite;   // the form's question
    std::string noAddress;        // the form cannot send: no address set
    std::string offline;          // no network at send
    std::string sent;             // the thanks popup, the post delivered
    std::string notDelivered;     // the thanks popup, the post failed: "{error}" is the reason
    std::string highPraise;       // the thanks for four or five stars

    // Throws ContentError naming the file, path and problem (an empty text included).
    static OptionsTexts LoadFile(const std::string& path);
};

}  // namespace drift
