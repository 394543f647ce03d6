/*
 * Draws the boot screen and holds back the main scene until its bar is full. OnCreate must have
 * made the bar before the routine begun in Start fills it.
 */
#include "screens/Loading.h"

#include "engine/World.h"
#include "engine/core/SceneLoader.h"
#include "engine/motion/Routine.h"
#include "engine/ui/Canvas.h"
#include "framework/effects/PositionUpDownAnimation.h"
#include "widgets/PageParts.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr Vec2 kMascotPosition{0, -20};
constexpr float kBobTime = 0.45f;

}  // namespace

Loading::Loading(SceneLoader& loader) : loader(loader) {}

void Loading::OnCreate() {
    Camera& camera = PageParts::AddCamera(Owner());
    PageParts::AddBackdrop(camera, "backdrop_lagoon");
    Object& canvas = Owner().AddChild("canvas").Add<Canvas>(Theme::kPageOrder, &camera).Owner();
    Image::Create(canvas, "logo", {0, 230});
    Image::Create(canvas, "mascot_happy", kMascotPosition)
        .Owner()
        .Add<Brindle::PositionUpDownAnimation>(Vec3(kMascotPosition, 0), Vec3(0, 14, 0), kBobTime);
    progress = Parts::ProgressBar(canvas, {0, -370}, {420, 36}, "progress_fill_gold", "progress_track_dark");
    progress->fillAmount = 0;
    Label::Create(canvas, "Loading...", Theme::kLight, {0, -420});
}

void Loading::Start() {
    StartRoutine(CoLoading());
}

Routine Loading::CoLoading() {
    for (float elapsed = 0; progress->fillAmount < 1;) {
        co_await NextFrame();
        elapsed += World::DeltaTime();
        // Elapsed seconds are compared directly with the loader's progress, so the bar needs at
        // least kBuilt seconds even if the load is instant. A slow load holds it back instead, and
        // it is full only once both have reached kBuilt.
        progress->fillAmount = std::min(elapsed, loader->Progress()) / SceneLoader::kBuilt;
    }
    loader->AllowActivation();
}
