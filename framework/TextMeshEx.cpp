/*
 * Counts a label from the number it shows to a goal, with one routine per call.
 * IncreaseNumberWithAnimation makes the component that runs the routines if the world has none,
 * reads the start with TrimToNumber and lets CoCount write each new value through FormatNumber.
 */
#include "framework/TextMeshEx.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Label.h"
#include "engine/util/Text.h"

namespace Brindle {
namespace {

constexpr std::string_view kNumbers = "0123456789";
constexpr int kDigitsPerGroup = 3;

struct Counter {
    Handle<TextMeshEx> instance;
};

// Step k of a count is due at k / steps of its duration.
long long StepsDue(long long steps, double elapsed, float duration) {
    // Also spares a duration of 0 the division below.
    if (elapsed >= duration) return steps;
    // With 4 steps in 2 seconds, step 1 is due at 0, step 2 at 0.5 and step 4 at 1.5.
    return std::min(steps, static_cast<long long>(elapsed / duration * static_cast<double>(steps)) + 1);
}

Routine CoCount(Lease<Label> label, long long start, long long goal, float duration) {
    const long long steps = std::abs(goal - start);
    const int direction = goal > start ? 1 : -1;
    long long shown = 0;
    double elapsed = 0;
    // Ends early when the label is gone. A goal equal to the start gives no steps and leaves the
    // text untouched.
    while (label) {
        const long long due = StepsDue(steps, elapsed, duration);
        if (due != shown) label->SetText(TextMeshEx::FormatNumber(start + direction * due));
        shown = due;
        if (shown == steps) break;
        elapsed += World::DeltaTime();
        co_await NextFrame();
    }
}

}  // namespace

void TextMeshEx::IncreaseNumberWithAnimation(Label& label, int goal, float duration) {
    // A reference, because Awake fills the handle while the object is being made below.
    const Handle<TextMeshEx>& instance = World::Local<Counter>().instance;
    if (!instance) Object::Create("TextMeshEx").Add<TextMeshEx>();
    instance->StartRoutine(CoCount(label, TrimToNumber(label), goal, duration));
}

int TextMeshEx::TrimToNumber(const Label& label) {
    std::string digits = label.PlainText();
    std::erase_if(digits, [](char character) { return kNumbers.find(character) == std::string_view::npos; });
    const std::optional<int> number = Text::ToNumber<int>(digits);
    if (!number) Log::Error("Error : TrimToNumber");
    return number.value_or(0);
}

std::string TextMeshEx::FormatNumber(long long number) {
    std::string text = std::to_string(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // 1234567 gets commas at 4 and then at 1; for -123 the place is 1, right behind the sign, and
    // none is put in.
    for (auto at = std::ssize(text) - kDigitsPerGroup; at > firstDigit; at -= kDigitsPerGroup)
        text.insert(at, 1, ',');
    return text;
}

void TextMeshEx::Awake() {
    World::Local<Counter>().instance = this;
}

}  // namespace Brindle
