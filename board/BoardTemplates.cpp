/*
 * Pairs template names with functions that fill an empty object, and registers the pairs as
 * resources. A plain entry adds one component, while an idle look is built only in a world with a
 * picture. The effects register their own templates in the same call.
 */
#include "board/BoardTemplates.h"

#include "board/bubble/Bubble.h"
#include "board/bubble/BubbleRect.h"
#include "board/bubble/IdleLooks.h"
#include "board/bubble/Rocket.h"
#include "board/bubble/Tail.h"
#include "board/effects/BubbleEffect.h"
#include "board/effects/PlusMinus.h"
#include "board/effects/RemainPlusMinus.h"
#include "board/effects/Score.h"
#include "engine/World.h"
#include "engine/core/Resources.h"

namespace {

// Gives each component type a plain function, which the constant table can hold as a pointer.
template <typename Item>
void With(Object& object) {
    object.Add<Item>();
}

// Without a picture the object stays empty, and so costs nothing a frame.
template <void (*Build)(Object&)>
void ForShow(Object& object) {
    if (World::HasPicture()) Build(object);
}

// Other code asks the pool for these names without the prefix: `Bubble` for "Tail" and
// "Firecracker", `kExtras` for the idle looks. Rename both sides together.
constexpr std::pair<const char*, void (*)(Object&)> kTemplates[] = {
    {"Prefabs/Bubble", With<Bubble>},
    {"Prefabs/BubbleRect", With<BubbleRect>},
    {"Prefabs/Firecracker", With<Rocket>},
    {"Prefabs/PlusMinus", With<PlusMinus>},
    {"Prefabs/RemainPlusMinus", With<RemainPlusMinus>},
    {"Prefabs/Score", With<Score>},
    {"Prefabs/Tail", With<Tail>},
    {"Prefabs/ReadyBomb", ForShow<IdleLooks::ReadyBomb>},
    {"Prefabs/ReadyRainbow", ForShow<IdleLooks::ReadyRainbow>},
    {"Prefabs/ReadyShock", ForShow<IdleLooks::ReadyShock>},
    {"Prefabs/SunIdle", ForShow<IdleLooks::SunIdle>},
    {"Prefabs/Whitehole", ForShow<IdleLooks::Whitehole>},
    {"Prefabs/Whitehole2", ForShow<IdleLooks::Whitehole2>},
};

}  // namespace

void RegisterBoardTemplates() {
    for (const auto& [name, build] : kTemplates) Resources::AddTemplate(name, build);
    BubbleEffect::RegisterTemplates();
}
