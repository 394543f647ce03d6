#pragma once

#include "engine/core/Object.h"
#include "framework/pool/BRRecycleItem.h"

// A pooled thing that shows for a set time and then takes itself away. Hidden before its time, as when the
// player leaves the page, it goes at once instead of lying in wait for the next level.
class PassingItem : public Brindle::BRRecycleItem {
public:
    enum class Ending { GivenBack, Destroyed };

    // Whether anybody could see something that is shown at the object's place. What is pure show is not even
    // started otherwise.
    static bool IsWorthShowingAt(const Object& object);
    // The same, whether or not the object itself is shown.
    static bool IsInView(const Object& object);

protected:
    void EndAfter(float seconds, Ending ending);

private:
    void OnDisable() override;

    bool isPassing = false;
};
