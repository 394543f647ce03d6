#pragma once

#include "engine/core/Object.h"
#include "engine/motion/Tween.h"

class Image;

// The firecracker gauge, a dial that fallen bubbles fill. It is drawn in canvas units, 88 across.
class ComboProgress : public Component {
public:
    // `tapTarget` is switched on only while the gauge is full.
    explicit ComboProgress(Component* tapTarget = nullptr) : tapTarget(tapTarget) {}

    void InitGauge();
    // Once full, it stays so until `InitGauge`.
    void SetGauge(int comboCount, int popCombo);
    bool IsFullGauge() const { return isFullGauge; }

    Handle<Image> fill;
    // Active only while the gauge is full.
    Handle<Object> gaugeFull;

private:
    void OnCreate() override;
    void SetFull(bool isFull);

    Handle<Component> tapTarget;
    Tween filling;
    bool isFullGauge = false;
};
