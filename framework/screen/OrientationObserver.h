#pragma once

#include "engine/core/Event.h"

namespace Brindle {

// Watches for the screen turning between portrait and landscape, from an unseen canvas that is made when it
// is first asked about.
class OrientationObserver : public Component {
public:
    enum class ORIENTATION { Portrait, Landscape };

    // With the new orientation and the screen's size in pixels.
    static Event<ORIENTATION, Vec2>& OnChangedOrientation() { return Instance().changed; }
    // As it was last seen. A square screen is landscape.
    static ORIENTATION Orientation() { return Instance().orientation; }
    // Whether its object is active. A turn made while it is not is reported when it is switched on again.
    static bool Enabled() { return Instance().Owner().IsActiveSelf(); }
    static void SetEnabled(bool value) { Instance().Owner().SetActive(value); }

private:
    static OrientationObserver& Instance();
    static ORIENTATION OfScreen();

    void Update() override;

    ORIENTATION orientation = OfScreen();
    Event<ORIENTATION, Vec2> changed;
};

}  // namespace Brindle
