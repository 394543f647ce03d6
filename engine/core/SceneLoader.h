#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

// Builds the next scene out of sight, a step a frame, behind the scene that this component's object is
// the top of. When it is built and allowed in, it takes that object's place.
class SceneLoader : public Component {
public:
    // Adds its share to the new scene's top object, which is inactive until the scene is let in.
    using Step = std::function<void(Object& scene)>;

    // Progress stops here while the finished scene waits to be let in.
    static constexpr float kBuilt = 0.9f;

    SceneLoader(std::string sceneName, std::vector<Step> steps);

    float Progress() const;
    void AllowActivation() { allowed = true; }

private:
    void Update() override;

    std::string sceneName;
    std::vector<Step> steps;
    std::size_t stepsDone = 0;
    bool allowed = false;
    Handle<Object> scene;
};
