/*
 * Takes small popups from the pool, sets them over a bubble and runs their spring, rise and fade.
 * A subclass first calls TakeOver, which places the popup, then fills in its picture and calls
 * Float, which animates from that place and sets the end.
 */
#include "board/effects/FloatingPopup.h"

#include "engine/draw/Drawable.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Label.h"
#include "framework/pool/BRPool.h"

namespace {

constexpr TextStyle kTextStyle{.size = 30, .outline = 3, .outlineColor = Color::Hex(0x3a1a6b), .drop = 1.5f};
constexpr float kDepth = 50;
constexpr float kFirstScale = 0.5f;
constexpr float kPeakScale = 1.2f;
constexpr float kSpringTime = 0.15f;
constexpr float kRiseTime = 0.3f;
constexpr float kRise = 0.5f;

}  // namespace

Object* FloatingPopup::TakeOver(std::string_view name, const Object& bubble, float raised) {
    // The popup hangs beside the bubble, not under it, so a piece that has been hidden while its last points
    // come in still shows them where it was.
    const Object* board = bubble.Parent();
    // The board's visibility counts here, not the bubble's; a bubble without a parent answers for
    // itself.
    if (!(board ? *board : bubble).IsActiveInHierarchy() || !IsInView(bubble)) return nullptr;
    Object* popup = Brindle::BRPool::GetItem(name, board ? board->Parent() : nullptr);
    if (!popup) return nullptr;
    popup->SetPosition(bubble.Position());
    popup->SetLocalPosition(popup->LocalPosition() + Vec3(0, raised, -kDepth));
    return popup;
}

Label& FloatingPopup::AddText() {
    return Label::CreateInWorld(Owner(), "", kTextStyle);
}

void FloatingPopup::Float(Visual& picture, Color color) {
    picture.color = color;
    Owner().SetScale(kFirstScale);
    Sequence(Owner())
        .Append(Tween::Scale(Owner(), kPeakScale, kSpringTime).SetEase(Ease::OutBack))
        .Append(Tween::Scale(Owner(), 1, kSpringTime))
        .Append(Tween::LocalMoveY(Owner(), Owner().LocalPosition().y + kRise, kRiseTime))
        .Join(Tween::Tint(picture, Color::White().WithAlpha(0), kRiseTime));
    // As long as the sequence: 0.15 + 0.15 + 0.3 = 0.6 seconds, the fade running beside the rise.
    EndAfter(2 * kSpringTime + kRiseTime, Ending::Destroyed);
}
