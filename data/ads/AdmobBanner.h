#pragma once

#include <memory>
#include <string>

#include "data/MainThreadGate.h"
#include "engine/services/MediatedAdNetwork.h"

// The first network's banner, requested when this is made and taken down when it is destroyed.
class AdmobBanner {
public:
    AdmobBanner(MediatedAdNetwork& network, const std::string& unitId) : view(network.CreateBanner(unitId)) {
        view->Load(gate.Wrap([this](bool hasLoaded) { isLoaded = hasLoaded; }));
    }

    bool IsLoaded() const { return isLoaded; }
    void Show() { view->Show(); }
    void Hide() { view->Hide(); }
    // In pixels; 0 while unknown.
    float GetBannerWidth() const { return view->WidthInPixels(); }
    float GetBannerHeight() const { return view->HeightInPixels(); }

private:
    std::unique_ptr<BannerView> view;
    bool isLoaded = false;
    MainThreadGate gate;
};
