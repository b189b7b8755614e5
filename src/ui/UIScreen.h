#pragma once
// Base of every screen and popup. (Minimal form: the screen stack replaces it with the full screen.)
#include "platform/engine/Component.h"

namespace drift {

class UIScreen : public Component {
public:
    virtual void Open();
    virtual void Close();
    virtual void CloseInstant();
    bool IsOpen() const { return open; }

private:
    bool open = false;
};

}  // namespace drift
