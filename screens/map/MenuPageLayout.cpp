/*
 * Builds the frame that the menu pages share and the helpers that fill it. AddFrame makes the
 * camera, the canvas, the content group and the two bars, and the other helpers hang their widgets
 * on these, so it has to run before them. The bars are made flush with the canvas edges; PlaceBars
 * then moves them clear of the insets at each entry and centres the content between them.
 */
#include "data/AppState.h"
#include "data/player/ItemInfo.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/map/MenuPage.h"
#include "widgets/ItemCounter.h"
#include "widgets/PageParts.h"
#include "widgets/Parts.h"
#include "widgets/Theme.h"

namespace {

constexpr float kTopHeight = 88;
constexpr float kMenuHeight = 132;
// Leaves 124 - 96 = 28 between neighbouring buttons.
constexpr float kMenuPitch = 124;
constexpr float kMenuButtonSize = 96;
// A bar's picture runs on this far toward the screen's edge, behind the cutout and the banner.
constexpr float kBarOverhang = 400;

// Across the whole canvas, along its top or its bottom.
UiRect& AddStrip(Object& parent, std::string name, Vec2 edge, float height) {
    // The anchors stretch the strip over the parent's width, so its own width is 0. With the pivot
    // on the same edge, the height grows inward from there.
    return UiRect::Create(parent, std::move(name), {}, {0, height})
        .SetAnchors({0, edge.y}, {1, edge.y})
        .SetPivot(edge);
}

// `edge` is the side of the strip at which the picture starts, `offset` above it.
void AddBarPicture(Object& strip, std::string_view sprite, Vec2 edge, float offset) {
    // Grows from `edge` across the strip and beyond it: 132 + 400 = 532 high. In the top bar it
    // starts at the lower edge and runs up, in the menu at the upper edge and runs down.
    UiRect& rect = AddStrip(strip, std::string(sprite), edge, kMenuHeight + kBarOverhang);
    // As a pointer target under the canvas, the bar counts as interface for MapCamera, so a press
    // on it doesn't take hold of the map.
    rect.SetAnchoredPosition({0, offset}).Owner().Add<Image>(sprite).SetPointerTarget(true);
}

}  // namespace

void MenuPage::AddFrame(std::string_view backdrop) {
    // The backdrop and the canvas are both attached to this camera, so it comes first.
    camera = PageParts::AddCamera(Owner());
    PageParts::AddBackdrop(*camera, backdrop);
    // Under the camera, so that it never lags behind a scrolling map.
    canvas = camera->Owner().AddChild("canvas").Add<Canvas>(Theme::kPageOrder, camera);
    content = Parts::Group(canvas->Owner(), "content");

    top = AddStrip(canvas->Owner(), "top", Anchor::kTop, kTopHeight).Owner();
    AddBarPicture(*top, "bar_top", Anchor::kBottom, -12);
    Object& left = UiRect::Create(*top, "coins", {118, 0}).SetAnchor(Anchor::kLeft).Owner();
    coinCount = ItemCounter::Create(left, ItemId::kCoin, {});
    GameButton::Round(left, HANDLER(OnClickStore), ButtonColor::Green, "icon_plus", {116, 0}, 54);
    GameButton::Icon(*top, HANDLER(OnClickSettings), ButtonColor::Aqua, "icon_settings", {-52, 0}, 68)
        .GetRect()
        .SetAnchor(Anchor::kRight);

    bottom = AddStrip(canvas->Owner(), "bottom", Anchor::kBottom, kMenuHeight);
    AddBarPicture(bottom->Owner(), "bar_bottom", Anchor::kTop, -26);
}

void MenuPage::AddModeFrame(std::string_view backdrop, std::string_view title) {
    AddFrame(backdrop);
    // At 780 / 2 - 66 = 324 above the content's middle, which fits the room left on the shortest
    // screen.
    Parts::Ribbon(*content, title, {0, kContentHeight / 2 - 66}, 540);
    AddMenuButton(HANDLER(OnClickQuit), "icon_map", "Map", -1).SetColor(ButtonColor::Aqua);
    AddStoreButton(0);
    AddAchievementButton(1);
}

GameButton& MenuPage::AddMenuButton(ButtonAction action, std::string_view picture, std::string_view caption,
                                    float place) {
    // Place -1 gives x = -124. The height (132 - 96) / 2 = 18 brings the button's upper edge level
    // with the strip's and leaves 36 below it.
    const Vec2 position{place * kMenuPitch, (kMenuHeight - kMenuButtonSize) / 2};
    GameButton& button = GameButton::Icon(bottom->Owner(), std::move(action), ButtonColor::Cream, picture,
                                          position, kMenuButtonSize);
    // Only the "menu_" pictures are set to 74; others, such as "icon_map", keep the size that the
    // button gave them.
    if (picture.starts_with("menu_")) button.icon->GetRect().SetSize(Vec2(74));
    if (!caption.empty()) button.AddCaption(caption);
    return button;
}

void MenuPage::AddStoreButton(float place) {
    AddMenuButton(HANDLER(OnClickStore), "menu_shop", "Shop", place);
}

void MenuPage::AddAchievementButton(float place) {
    // RefreshMarkers uses this handle at every entry, so every page's layout has to add this
    // button.
    achievementNoti = AddMarker(AddMenuButton(HANDLER(OnClickAchievement), "menu_awards", "Awards", place));
    achievementNoti->SetName("achievementNoti");
}

Object& MenuPage::AddMarker(GameButton& button) {
    // 8 units in from the upper right corner of the button's face.
    return Parts::AlertDot(button.Face(), button.face->GetRect().Area().max - Vec2(8));
}

void MenuPage::PlaceBars() {
    const float topInset = AppState::Get().notchTopHeight;
    const float bottomInset = PageParts::BottomInset(*canvas);
    top->GetRect()->SetAnchoredPosition({0, -topInset});
    bottom->SetAnchoredPosition({0, bottomInset});
    // Half the difference between what the menu takes below and the top bar above. Without insets
    // that is (132 - 88) / 2 = 22 upward; a top inset of 40 brings it down to 2.
    content->GetRect()->SetAnchoredPosition({0, (bottomInset + kMenuHeight - topInset - kTopHeight) / 2});
}
