#pragma once
// The older highlight overlay: a plain picture over the screen, shown for a known highlight and
// hidden again; its width follows the screen's shape at a fixed height.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"
#include "tutorial/Highlight.h"

namespace drift {

class Image;

class HighlightScreen : public Component {
public:
    Image* image = nullptr;
    std::vector<Highlight> allHighlights;
    int32_t imageHeight = 512;
    int32_t imageWidth = 0;
    bool initialised = false;

    void ShowHighlight(const std::string& highlightID);
    void Hide();

private:
    std::unordered_map<std::string, size_t> highlightDictionary_;
};

}  // namespace drift
