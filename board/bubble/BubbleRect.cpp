/*
 * Builds three stretched images once per pooled object and then copies onto them either a bubble's
 * layers or a single picture, so that one object can be used again for different flights.
 */
#include "board/bubble/BubbleRect.h"

#include "board/bubble/Bubble.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"

namespace {

Image& AddLayer(Object& parent, std::string name) {
    Image& image = UiRect::Create(parent, std::move(name)).Stretch().Owner().Add<Image>();
    image.preserveAspect = true;
    return image;
}

template <typename Source>
void Copy(const Source& source, Image& image) {
    image.Owner().SetActive(source.Owner().IsActiveSelf());
    image.Owner().SetScale(source.Owner().Scale());
    image.sprite = source.sprite;
}

}  // namespace

void BubbleRect::OnCreate() {
    rect = UiRect::Of(Owner()).SetSize(Vec2(kCanvasUnitsPerWorldUnit));
    // Added from back to front, matching the depths of the layers in BubbleLook.
    bubbleIn = AddLayer(Owner(), "bubbleIn");
    sprite = AddLayer(Owner(), "sprite");
    sprite2 = AddLayer(Owner(), "sprite2");
}

void BubbleRect::OnDisable() {
    // A tween left running would go on moving the object after its next use has begun.
    Tween::KillAll(Owner());
}

void BubbleRect::SetData(const Bubble& bubble) {
    Copy(*bubble.sprite, *sprite);
    Copy(*bubble.sprite2, *sprite2);
    Copy(*bubble.bubbleIn, *bubbleIn);
    // Undoes any scaling left over from an earlier flight.
    Owner().SetScale(1);
}

void BubbleRect::SetData(const Image& image) {
    Copy(image, *sprite);
    // Copy takes over the source's active flag, so a hidden source would otherwise stay hidden
    // here.
    sprite->Owner().SetActive(true);
    sprite2->Owner().SetActive(false);
    bubbleIn->Owner().SetActive(false);
    Owner().SetScale(1);
}
