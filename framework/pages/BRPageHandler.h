#pragma once

#include "engine/core/Object.h"
#include "framework/IHandler.h"

class Camera;
class Canvas;

namespace Brindle {

// The base of every full-screen page. A page is built once, under the page manager's object, and from then on
// only shown and hidden.
class BRPageHandler : public Component, public IHandler {
public:
    // Dialogs that open over the page are drawn with it. May be null.
    Camera* PageCamera() const;
    Canvas* PageCanvas() const;

    // How far the page's own bar reaches down from the top of the screen, in pixels. A dialog that shows
    // counters hides the bar under a strip at least as deep, as the bar's figures would show around them.
    virtual float TopBarDepth() const { return 0; }

    // While off, the pointer passes through the page's canvas.
    virtual bool InputEnabled() const { return inputEnabled; }
    virtual void SetInputEnabled(bool value);

    void OnWillEnter(const std::any& /*param*/) override {}
    void OnDidEnter(const std::any& /*param*/) override {}
    void OnWillLeave() override {}
    void OnDidLeave() override {}

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }

protected:
    // A page sets these as it builds its layout.
    Handle<Camera> camera;
    Handle<Canvas> canvas;

private:
    bool inputEnabled = true;
};

}  // namespace Brindle
