#pragma once
// A screen that redraws its contents on request (the outpost panel after a ship pick).
namespace drift {

class IRefreshable {
public:
    virtual ~IRefreshable() = default;
    virtual void Refresh() = 0;
};

}  // namespace drift
