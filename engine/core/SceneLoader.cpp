/*
 * Each Update runs one step on the inactive scene; the swap waits for a later Update.
 */
#include "engine/core/SceneLoader.h"

SceneLoader::SceneLoader(std::string sceneName, std::vector<Step> steps)
    : sceneName(std::move(sceneName)), steps(std::move(steps)) {}

float SceneLoader::Progress() const {
    // The comparison also covers an empty list, avoiding 0/0. One step of three gives 0.3.
    return stepsDone == steps.size() ? kBuilt : kBuilt * stepsDone / steps.size();
}

void SceneLoader::Update() {
    if (!scene) {
        scene = Object::Create(sceneName);
        scene->SetActive(false);
    }
    if (stepsDone < steps.size()) {
        steps[stepsDone++](*scene);
    } else if (allowed) {
        Owner().Destroy();
        scene->SetActive(true);
    }
}
