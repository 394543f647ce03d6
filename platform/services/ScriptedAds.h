#pragma once

#include <vector>

#include "engine/services/MediatedAdNetwork.h"
#include "engine/services/VideoAdNetwork.h"

class World;

// Both ad networks for the driver and the tests: nothing appears on screen, and every ad ends at once in the
// way that the script says.
class ScriptedAds final : public MediatedAdNetwork, public VideoAdNetwork {
public:
    enum class Ending { Complete, Skip, Fail, None };  // With None no ad ever loads.

    explicit ScriptedAds(Ending ending) : mediatedEnding(ending), videoEnding(ending) {}

    // Makes a new one both networks of `world`.
    static ScriptedAds& Install(World& world, Ending ending);

    // From "complete", "skip", "fail" or "none".
    static std::optional<Ending> ParseEnding(std::string_view name);

    void Initialize() override {}
    void Load(AdFormat format, const std::string& unitId,
              std::function<void(std::shared_ptr<FullScreenAd>)> done) override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& unitId) override;

    void Initialize(const std::string& gameId, bool isTestMode, std::function<void(bool)> done) override;
    void Load(std::string_view placement, std::function<void(bool)> done) override;
    void Show(std::string_view placement,
              std::function<void(std::optional<ShowCompletionState>)> done) override;

    Ending mediatedEnding;
    Ending videoEnding;

    // Runs each notification. A test may hold them back or move them to another thread.
    std::function<void(std::function<void()>)> deliver = [](const std::function<void()>& notify) {
        notify();
    };

    // The unit id or placement of every ad that was asked to show.
    std::vector<std::string> shown;
};
