#pragma once

class Routine;

namespace Brindle {

// How a dialog comes and goes; a component on the dialog's object. The way out may begin while the way in is
// still playing.
class IPopupAnimation {
public:
    virtual ~IPopupAnimation() = default;

    virtual Routine AnimationIn() = 0;
    virtual Routine AnimationOut() = 0;
};

}  // namespace Brindle
