#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace Brindle {

// A button that shows its state on its icon and label too: it tints every graphic below its target graphic.
class BRButtonGraphics : public Button {
protected:
    void DoStateTransition(State state, bool instant) override;

private:
    void Start() override;
    void StartColorTweenRecursive(Color targetColor, bool instant);

    std::vector<Handle<Graphic>> graphics;
    bool started = false;
};

}  // namespace Brindle
