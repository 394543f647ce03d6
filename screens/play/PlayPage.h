#pragma once

#include "framework/pages/BRPageHandler.h"

// The play screen.
class PlayPage : public Brindle::BRPageHandler {
private:
    void OnCreate() override;
};
