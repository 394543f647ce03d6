#include "engine/ui/Layout.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/LayoutController.h"

namespace {

// Enough for any sensible nesting, and an end for controllers that pull against each other.
constexpr int kMostPasses = 8;

struct LiveControllers {
    std::vector<LayoutController*> all;
};

// From the last to the first, which is mostly from the inside out.
void Settle(const std::vector<LayoutController*>& controllers) {
    bool changed = true;
    for (int pass = 0; changed && pass < kMostPasses; ++pass) {
        changed = false;
        for (auto it = controllers.rbegin(); it != controllers.rend(); ++it)
            if ((*it)->IsEnabled() && (*it)->Apply()) changed = true;
    }
}

}  // namespace

void LayoutController::OnEnable() {
    World::Local<LiveControllers>().all.push_back(this);
}

void LayoutController::OnDisable() {
    std::erase(World::Local<LiveControllers>().all, this);
}

void Layout::Run() {
    Canvas::FitAll();
    Settle(World::Local<LiveControllers>().all);
}

void Layout::Rebuild(Object& object) {
    Canvas::FitAll();
    Settle(object.GetAllBelow<LayoutController>(true));
}
