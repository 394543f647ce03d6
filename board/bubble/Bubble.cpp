/*
 * Keeps a pooled piece's record, look and attachments in step. New data takes one path: the record
 * is stored, the turn's notes are reset, the scores are read from the kind, and the look is worked
 * out and drawn. Drawing first removes what the last look left, then fills three fixed layers and
 * takes an extra or a rocket from the pool if the look has one. The layers are made once, in
 * `OnCreate`, and must exist before data is given.
 */
#include "board/bubble/Bubble.h"

#include <utility>

#include "board/bubble/BubbleLooks.h"
#include "board/bubble/Rocket.h"
#include "board/bubble/Tail.h"
#include "board/effects/BubbleEffect.h"
#include "board/grid/BubbleGrid.h"
#include "board/kinds/BubbleScore.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Animator.h"
#include "framework/SpriteManager.h"
#include "framework/pool/BRPool.h"

using Brindle::BRPool;

namespace {

constexpr float kRocketDepth = -0.1f;
constexpr float kTailDepth = 0.1f;
constexpr float kComboTailScale = 2;
constexpr float kComboTailGrowTime = 0.5f;

SpriteRenderer& AddLayer(Object& bubble, std::string name) {
    Object& layer = bubble.AddChild(std::move(name));
    layer.SetActive(false);
    return layer.Add<SpriteRenderer>();
}

// The tweens are killed first, since a running one would overwrite the position, scale or rotation
// set here. An empty sprite name hides the layer.
void DrawLayer(SpriteRenderer& layer, const LayerLook& look) {
    Object& object = layer.Owner();
    Tween::KillAll(object);
    object.SetActive(!look.sprite.empty());
    object.SetLocalPosition(look.position);
    object.SetScale(look.scale);
    object.SetRotation(0);
    layer.color = look.tint;
    layer.sprite = look.sprite.empty() ? nullptr : Brindle::SpriteManager::GetSprite(look.sprite);
}

// Sets the whole placement, so that nothing depends on how the last use left the object. A combo
// tail, for one, ends at scale 2.
Object& TakeAttachment(std::string_view name, Object& bubble, float depth, float degrees = 0) {
    Object& attachment = *BRPool::GetItem(name, bubble);
    attachment.SetRotation(degrees);
    attachment.SetScale(1);
    attachment.SetLocalPosition({0, 0, depth});
    return attachment;
}

}  // namespace

Bubble& Bubble::Take(Object& parent) {
    return *BRPool::GetItem<Bubble>("Bubble", parent);
}

void Bubble::OnCreate() {
    bubbleIn = AddLayer(Owner(), "bubbleIn");
    sprite = AddLayer(Owner(), "sprite");
    sprite2 = AddLayer(Owner(), "sprite2");
}

void Bubble::OnDisable() {
    Tween::KillAll(Owner());
    for (SpriteRenderer* layer : Layers()) {
        if (layer) Tween::KillAll(layer->Owner());
    }
    StopTail();
}

void Bubble::SetData(BubbleData data, BubbleState cause, bool isEdit) {
    if (IsDestroyed()) return;
    bubbleInfo = data;
    state = BubbleState::Stay;
    DoDataExchange(isEdit);
    if (cause == BubbleState::Stone) BubbleEffect::ShowOverCells(Effect::StoneCrash, *this);
}

void Bubble::DoDataExchange(bool isEdit) {
    effectTime = 0;
    // Two colours leave the match open; a single colour is its own match.
    matchedColor = ColorCode::IsDuo(bubbleInfo.c) ? ColorCode::kNone : bubbleInfo.c;
    ReadScores();
    Draw(LookOf(bubbleInfo, isEdit));
    // The extra that `Draw` has just taken starts hidden, and `CoChangeWhitehole2` shows it in the
    // open phase. `etc` is set here because `kExtras` has a row for this kind.
    if (bubbleInfo.t == BubbleType::Whitehole2) etc->SetActive(false);
}

Bubble& Bubble::Anchor() {
    return bubbleInfo.t == BubbleType::Child && bigBubbleParent ? *bigBubbleParent : *this;
}

// Empties the piece's own handle, so a second call gives null and a later redraw cannot destroy a
// rocket that has been handed over.
Animator* Bubble::GetAnimator() {
    return std::exchange(animator, nullptr);
}

void Bubble::PlayAnimator(std::string_view animatorName) {
    if (animator) animator->Play(animatorName);
}

void Bubble::StartTail() {
    if (!tail) tail = TakeAttachment("Tail", Owner(), kTailDepth);
    // Runs for an existing tail too, so that it takes on the current record.
    tail->Get<Tail>()->SetData(bubbleInfo);
}

void Bubble::StartShooterComboTail() {
    if (HasTail()) return;
    StartTail();
    Tween::Scale(*tail, kComboTailScale, kComboTailGrowTime);
}

void Bubble::StopTail() {
    // Emptying the handle first makes a second call harmless. The tween must end before the pool
    // gets the object, or the combo's growth could go on in its next use.
    Object* trail = std::exchange(tail, nullptr);
    if (!trail) return;
    Tween::KillAll(*trail);
    BRPool::Abandon(trail);
}

void Bubble::ReadScores() {
    matchScore = BubbleScore::MatchScore(bubbleInfo.t);
    dropScore = BubbleScore::DropScore(bubbleInfo.t);
}

void Bubble::Draw(const BubbleLook& look) {
    Owner().SetRotation(0);
    // Must come before the new extras are taken, or their handles would overwrite the old ones and
    // leave those objects hanging under the piece.
    DestroyExtras();
    StopTail();
    DrawLayers(look);
    if (!look.extra.empty()) etc = TakeAttachment(look.extra, Owner(), look.extraDepth);
    if (look.hasRocket) {
        animator = TakeAttachment("Firecracker", Owner(), kRocketDepth, look.rocketDegrees).Get<Animator>();
        PlayAnimator(Rocket::kIdle);
    }
}

void Bubble::DrawLayers(const BubbleLook& look) {
    DrawLayer(*sprite, look.main);
    DrawLayer(*sprite2, look.overlay);
    DrawLayer(*bubbleIn, look.inner);
}

// A change shows some time after it was decided, and by then the piece may have been chosen to fall.
void Bubble::Redraw() {
    // Read before `SetData`, which sets the state to `Stay`. Only `Drop` is put back; after any
    // other state the piece rests.
    const bool isFalling = state == BubbleState::Drop;
    SetData(bubbleInfo);
    if (isFalling) state = BubbleState::Drop;
}

void Bubble::DestroyExtras() {
    if (Object* extra = std::exchange(etc, nullptr)) extra->Destroy();
    if (Animator* rocket = GetAnimator()) rocket->Owner().Destroy();
}

// Looks at the direct parent only, so a piece that hangs any deeper has no grid and gets the
// level's layout.
BubbleGrid* Bubble::Grid() const {
    const Object* parent = Owner().Parent();
    return parent ? parent->Get<BubbleGrid>() : nullptr;
}

const GridLayout& Bubble::Layout() const {
    const BubbleGrid* grid = Grid();
    return grid ? grid->Layout() : kLevelLayout;
}
