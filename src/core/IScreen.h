#pragma once
// A screen as the features below the interface shell hold it: they may open and close it and ask
// whether it shows. The shell's screens (ui/UIScreen) implement it, with the stack, animations and
// refusals that come with them; a feature never learns more of the interface than this.
namespace drift {

class IScreen {
public:
    virtual ~IScreen() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
};

}  // namespace drift
