#pragma once

#include "engine/ui/layout/LayoutController.h"

// Keeps its rectangle as large as the layout group, label or image on the same object needs. The rectangle
// grows away from its pivot.
class SizeFitter : public LayoutController {
public:
    enum class Fit { Width, Height, Both };

    explicit SizeFitter(Fit fit = Fit::Both) : fit(fit) {}

    bool Apply() override;

    Fit fit;
};
