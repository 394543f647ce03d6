#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

enum class ShowCompletionState { SKIPPED = 0, COMPLETED = 1, UNKNOWN = 2 };

// The second of the two ad networks: it plays videos by placement. Every operation is called on the main
// thread and answers through `done` exactly once: on any thread, also from inside the call, but not after the
// network is destroyed.
class VideoAdNetwork {
public:
    static constexpr std::string_view kVideoPlacement = "video";
    static constexpr std::string_view kRewardedPlacement = "rewardedVideo";

    virtual ~VideoAdNetwork() = default;

    virtual void Initialize(const std::string& gameId, bool isTestMode, std::function<void(bool)> done) = 0;
    virtual void Load(std::string_view placement, std::function<void(bool isLoaded)> done) = 0;

    // `done` gets no state when the video could not be shown.
    virtual void Show(std::string_view placement,
                      std::function<void(std::optional<ShowCompletionState>)> done) = 0;
};
