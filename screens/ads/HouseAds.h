#pragma once

#include "engine/services/MediatedAdNetwork.h"
#include "engine/services/VideoAdNetwork.h"

class World;

// Both ad networks, served by the game itself with tips. Every ad is always there, so every reward for a
// video can be had offline.
class HouseAds final : public MediatedAdNetwork, public VideoAdNetwork {
public:
    static void Install(World& world);

    void Initialize() override {}
    void Load(AdFormat format, const std::string& unitId,
              std::function<void(std::shared_ptr<FullScreenAd>)> done) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;

    void Initialize(const std::string&, bool, std::function<void(bool)> done) override { done(true); }
    void Load(std::string_view, std::function<void(bool)> done) override { done(true); }
    void Show(std::string_view placement,
              std::function<void(std::optional<ShowCompletionState>)> done) override;
};
