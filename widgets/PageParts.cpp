/*
 * Fits a page's camera, backdrop and bottom margin to the shape of the screen.
 */
#include "widgets/PageParts.h"

#include "data/AppState.h"
#include "data/ads/AdManagerInterface.h"
#include "data/player/InventoryData.h"
#include "engine/World.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "widgets/Theme.h"

Camera& PageParts::AddCamera(Object& page) {
    auto& camera = page.AddChild("camera").Add<Camera>();
    // Half the height at which the page's width just fills the screen, but no less than the
    // minimum, which takes over on wide screens.
    camera.orthographicSize = std::max(kLeastCameraSize, kPageWidth / World::GetScreen().Aspect() / 2);
    camera.background = Theme::kNight;
    return camera;
}

SpriteRenderer& PageParts::AddBackdrop(Camera& camera, std::string_view sprite) {
    constexpr float kDepth = 500;
    auto& backdrop = SpriteRenderer::Create(camera.Owner(), sprite, {0, 0, kDepth});
    const Vec2 cover = camera.View().Size() / backdrop.Area().Size();
    // The larger ratio covers both axes: for 1.2 and 1.5 the scale is 1.5, and the picture runs
    // over the sides.
    backdrop.Owner().SetScale(std::max(cover.x, cover.y));
    return backdrop;
}

float PageParts::BottomInset(const Canvas& canvas) {
    // The banner's height is given for a screen of the reference width.
    const float banner =
        AdManagerInterface::GetBannerHeightInPixel() * canvas.Size().x / Canvas::kReferenceSize.x;
    // Without ads only the cutout's height remains.
    return AppState::Get().notchBottomHeight + (InventoryData::IsAdsFree() ? 0 : banner);
}
