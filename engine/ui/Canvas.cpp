/*
 * Fits each outermost canvas to its camera's view or to the screen, and passes sorting and input
 * settings on to what is drawn. A nested canvas leaves size, scale and camera to the outer one.
 * Enabled canvases are listed per world, which is how FitAll reaches them.
 */
#include "engine/ui/Canvas.h"

#include "engine/World.h"
#include "engine/draw/Camera.h"
#include "engine/ui/UiRect.h"

namespace {

struct LiveCanvases {
    std::vector<Canvas*> all;
};

}  // namespace

Canvas::Canvas(int sortingOrder, Camera* camera) : sortingOrder(sortingOrder), camera(camera) {}

Camera* Canvas::GetCamera() const {
    return outer ? outer->GetCamera() : camera.Get();
}

void Canvas::SetCamera(Camera* value) {
    camera = value;
    Fit();
}

Vec2 Canvas::Size() const {
    return World::GetScreen().size / ScaleFactor();
}

float Canvas::ScaleFactor() {
    const Vec2 ratio = World::GetScreen().size / kReferenceSize;
    // The smaller ratio keeps the whole reference size visible: a screen of 1280 by 1704 gives 2
    // and 1.5, so the factor is 1.5 and the canvas about 853 by 1136 units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::Fit() {
    Object& object = Owner();
    if (object.Parent() != knownParent) FindOuter();
    if (outer) return;

    const Rect view = camera ? camera->View() : Rect{{0, 0}, World::GetScreen().size};
    const Vec2 size = Size();
    if (object.GetRect()->Size() != size) object.GetRect()->SetSize(size);
    // Without a camera this equals ScaleFactor; with one it turns canvas units into world units.
    object.SetScale(view.Size().y / size.y);
    const Vec3 position = object.Position();
    if (Vec2(position) != view.Center()) object.SetPosition({view.Center(), position.z});
    fitted = true;
}

void Canvas::FitAll() {
    for (Canvas* canvas : World::Local<LiveCanvases>().all) canvas->Fit();
}

void Canvas::Modify(DrawState& state) const {
    if (!outer) {
        state.worldToScreen = camera ? camera->WorldToScreen() : Affine{};
        state.order.isOverlay = !camera;
    }
    state.order.sortingOrder = sortingOrder;
    state.order.nearness = 0;
    state.sortsByDepth = false;
    // Can only switch input off, so an outer canvas that is off also silences those inside.
    state.takesInput = state.takesInput && inputEnabled;
}

void Canvas::OnCreate() {
    Drawable::OnCreate();
    // Fit uses the rectangle without a check, so it has to exist first.
    if (!Owner().GetRect()) UiRect::Of(Owner()).Stretch();
    Fit();
}

void Canvas::OnEnable() {
    World::Local<LiveCanvases>().all.push_back(this);
    FindOuter();
    Fit();
}

void Canvas::OnDisable() {
    std::erase(World::Local<LiveCanvases>().all, this);
}

void Canvas::FindOuter() {
    knownParent = Owner().Parent();
    outer = knownParent ? knownParent->GetInParents<Canvas>() : nullptr;
    // Only a canvas that was fitted as an outermost one is reset; one that began inside another
    // keeps its own rectangle and scale.
    if (!outer || !fitted) return;

    // Moved into another canvas, whose scale now applies.
    fitted = false;
    Owner().SetScale(1);
    Owner().GetRect()->Stretch();
}
