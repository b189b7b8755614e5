#pragma once
// Input state of one frame: keys pressed this frame and held, touches, the mouse wheel. The front-end
// and the console fill it before each frame; the frame loop clears the per-frame parts after it.
#include <set>
#include <vector>

#include "platform/engine/Math.h"

namespace drift {

enum class Key { Escape, Space, Q, W, N, Left, Right, Up, Down, Return, Backspace };

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin bottom-left
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    bool GetKeyDown(Key k) const { return down_.count(k) > 0; }
    bool GetKey(Key k) const { return held_.count(k) > 0; }
    bool GetKeyUp(Key k) const { return up_.count(k) > 0; }
    const std::vector<Touch>& Touches() const { return touches_; }
    int TouchCount() const { return int(touches_.size()); }
    float MouseScrollDelta() const { return wheel_; }

    void PressKey(Key k) { if (held_.insert(k).second) down_.insert(k); }
    void ReleaseKey(Key k) { if (held_.erase(k)) up_.insert(k); }
    void SetTouches(std::vector<Touch> t) { touches_ = std::move(t); }
    void AddWheel(float delta) { wheel_ += delta; }
    // Clears what lasts one frame (key presses and releases, the wheel, ended touches).
    void EndFrame();

private:
    std::set<Key> down_, held_, up_;
    std::vector<Touch> touches_;
    float wheel_ = 0;
};

}  // namespace drift
