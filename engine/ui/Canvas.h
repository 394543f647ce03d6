#pragma once

#include "engine/draw/Drawable.h"

class Camera;

// The root of a user interface. It fits its object's rectangle to the screen, scaled so that at least the
// reference size shows, and everything below it is drawn in the order of the hierarchy.
//
// With a camera it lies over that camera's view, so its objects have world positions that can be compared
// with those of sprites. Without one it is an overlay above all cameras, and its world units are screen
// pixels. A canvas inside another only gives its part a sorting order and an input switch of its own.
class Canvas : public Drawable {
public:
    static constexpr Vec2 kReferenceSize{640, 1136};

    // The world is drawn at order 0.
    explicit Canvas(int sortingOrder, Camera* camera = nullptr);

    Camera* GetCamera() const;
    void SetCamera(Camera* value);
    // In canvas units.
    Vec2 Size() const;
    // Screen pixels to the canvas unit.
    static float ScaleFactor();
    // The layout pass does this in every frame; call it to see a change of the camera at once.
    void Fit();
    static void FitAll();

    void Modify(DrawState& state) const override;

    int sortingOrder;
    // While off, the pointer passes through.
    bool inputEnabled = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FindOuter();

    Handle<Camera> camera;
    // The canvas that this one lies in, and the parent under which that was looked up.
    Handle<Canvas> outer;
    const Object* knownParent = nullptr;
    bool fitted = false;
};
