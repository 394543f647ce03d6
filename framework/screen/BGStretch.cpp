#include "framework/screen/BGStretch.h"

#include "engine/World.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"

namespace Brindle {
namespace {

constexpr float kReferenceAspect = 40.0f / 71.0f;
// A smaller camera has been zoomed to the background's width, which leaves nothing to cover on a wide screen.
constexpr float kUnzoomedCameraSize = 10;

}  // namespace

void BGStretch::Start() {
    const float aspect = World::GetScreen().Aspect();
    if (aspect <= kReferenceAspect)
        bg->Owner().SetScale(kReferenceAspect / aspect);
    else
        bg->Owner().SetScale(cam->orthographicSize >= kUnzoomedCameraSize ? aspect / kReferenceAspect : 1);
}

}  // namespace Brindle
