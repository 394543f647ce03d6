#pragma once

#include "engine/core/Object.h"

class UiRect;

// The dark strip that a dialog's counters stand on. It hides the bar of the page beneath, whose figures would
// otherwise show around the counters, so it reaches as far down as that bar wherever the bar hangs lower than
// the strip's own depth. It lies under the dialog's window, which may overlap it, and is shown while its
// counters are.
class CounterStrip : public Component {
public:
    // On the counters' object. The strip itself goes in `layer`, a line along the top of the screen; `depth`
    // is measured down from that line.
    static void Add(Object& counters, Object& layer, float depth);

    CounterStrip(UiRect& strip, float depth) : strip(strip), depth(depth) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Handle<UiRect> strip;
    float depth;
};
