#pragma once

#include "engine/core/Object.h"

class Image;
class SceneLoader;

// The boot scene: the logo over a bar that fills while the main scene is built. The bar follows the slower of
// the load and the clock, so it never just flashes by.
class Loading : public Component {
public:
    explicit Loading(SceneLoader& loader);

    Handle<Image> progress;

private:
    void OnCreate() override;
    void Start() override;
    Routine CoLoading();

    Handle<SceneLoader> loader;
};
