#pragma once

class Routine;

namespace Brindle {

class BRPageHandler;

// The animation of a page change, in two halves that the change waits for.
class IPageTransition {
public:
    virtual ~IPageTransition() = default;

    // After the new page has been shown.
    virtual Routine TransitionIn(BRPageHandler* page) = 0;
    // Before the old page is hidden.
    virtual Routine TransitionOut(BRPageHandler* outPage) = 0;
};

}  // namespace Brindle
