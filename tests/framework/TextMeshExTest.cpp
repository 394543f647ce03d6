/*
 * Checks the counting animation, which reads a start from the label's text and writes the first
 * step at once and the others as the world's time passes.
 */
#include "framework/TextMeshEx.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/ui/Label.h"
#include "tests/support/TestWorld.h"

using namespace Brindle;

namespace {

Label& NewLabel(std::string_view text) {
    return Object::Create("Label").Add<Label>(text);
}

TEST(NumberCount, SpreadsItsStepsOverTheDurationEvenWhileTheLabelIsHidden) {
    TestWorld world;
    Label& label = NewLabel("0");
    world.Frames();
    TextMeshEx::IncreaseNumberWithAnimation(label, 5, 0.5f);
    label.Owner().SetActive(false);
    // Five steps in 0.5 s are 0.1 s apart, so starting 0.05 s late reads each value midway between
    // two steps.
    world.Wait(0.05f);
    for (const char* shown : {"1", "2", "3", "4", "5", "5"}) {
        EXPECT_EQ(label.Text(), shown);
        world.Wait(0.1f);
    }
}

TEST(NumberCount, StartsFromTheLabelsDigits) {
    // The sign is not read, so "-5" counts from 5 and shows 4 first; digits inside markup are
    // skipped too. A label already at its goal keeps its text. With no digits, or a number past
    // INT_MAX, the count starts from 0 and logs one error.
    const struct {
        const char* text;
        int goal;
        float duration;
        const char* atOnce;
        const char* atTheEnd;
        std::size_t errors;
    } kCases[] = {
        {"1,250", 1000, 1, "1,249", "1,000", 0},
        {"x3", 3, 1, "x3", "x3", 0},
        {"-5", -100'000, 1, "4", "-100,000", 0},
        {"<color=#112233>7</color>", 9, 1, "8", "9", 0},
        {"0", INT_MAX, 0, "2,147,483,647", "2,147,483,647", 0},
        {"none", 2, 1, "1", "2", 1},
        {"2147483648", 2, 1, "1", "2", 1},
    };
    for (const auto& count : kCases) {
        TestWorld world;
        Label& label = NewLabel(count.text);
        TextMeshEx::IncreaseNumberWithAnimation(label, count.goal, count.duration);
        EXPECT_EQ(label.Text(), count.atOnce);
        world.Wait(1.1f);
        EXPECT_EQ(label.Text(), count.atTheEnd);
        EXPECT_EQ(world.TakeErrors().size(), count.errors) << count.text;
    }
}

TEST(NumberCount, LeavesALabelAloneOnceItsUseHasEnded) {
    TestWorld world;
    Label& label = NewLabel("0");
    TextMeshEx::IncreaseNumberWithAnimation(label, 100, 1);
    label.Owner().EndUse();
    world.Wait(1);
    // The first step stays; no later one is written.
    EXPECT_EQ(label.Text(), "1");
}

}  // namespace
