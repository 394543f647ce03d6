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
