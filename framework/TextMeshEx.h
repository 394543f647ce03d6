#pragma once

#include <string>

#include "engine/core/Object.h"

class Label;

namespace Brindle {

// Counts the number on a label up or down to a new one. Counts run on this component's object, so they go on
// when the label's dialog closes. The one that woke last runs them; a world without one is given one.
class TextMeshEx : public Component {
public:
    // The first step shows at once and the last shortly before `duration` has passed.
    static void IncreaseNumberWithAnimation(Label& label, int goal, float duration);
    // The label's digits read as one number. Logs an error and answers 0 when they make none.
    static int TrimToNumber(const Label& label);
    // As a count writes it: "1,250".
    static std::string FormatNumber(long long number);

private:
    void Awake() override;
};

}  // namespace Brindle
