/*
 * Runs one input through the remote configuration in two stages. Read puts it into a bare world,
 * waits for the sync and parses the values as records. If it holds restore or gift records and
 * IsPlayed picks it, a whole game then starts on the same answer and has its buttons pressed. The
 * fake server belongs to the current world, so it is installed anew in each.
 */
#include "data/AppConfig.h"
#include "data/AppState.h"
#include "data/player/InventoryData.h"
#include "data/remote/RemoteConfigCustom.h"
#include "data/remote/RemoteRecords.h"
#include "engine/services/RemoteFetcher.h"
#include "tests/fuzz/FuzzedGame.h"
#include "tests/fuzz/Targets.h"

namespace {

class Server : public RemoteFetcher {
public:
    static void Install(std::string_view body) {
        AppConfig::Get().remoteConfigUrl = "url";
        World::Current().Provide<RemoteFetcher>(std::make_shared<Server>(body));
    }

    explicit Server(std::string_view body) : body(body) {}
    // Answers before returning, whatever the address.
    void Fetch(const std::string&, std::function<void(Result)> done) override { done({body, {}}); }

private:
    std::string body;
};

template <class Record>
bool HoldsRecords(const std::string& value) {
    return !ReadRemoteRecords<Record>("fuzzed", value).empty();
}

// The input serves as the cache on the disk and as the server's answer. True when it has something for a
// player.
bool Read(std::string_view input) {
    TestWorld world;
    world.files->Replace("/data/remoteConfig.json", input);
    Server::Install(input);
    RemoteConfigCustom::Init();
    world.Frames(2);
    Fuzz::Require(RemoteConfigCustom::IsRemoteConfigSync(), "the sync ends");

    AppState::GetVersionScore(RemoteConfigCustom::GetVersion());
    HoldsRecords<AdRate>(RemoteConfigCustom::GetServerInterstitialRate());
    // Both reads are stored first, as a direct || would skip the gifts whenever a restore record
    // was found.
    const bool hasRestore = HoldsRecords<RestoreUserInfo>(RemoteConfigCustom::GetRestoreUserInfos());
    const bool hasGift = HoldsRecords<GiftUserInfo>(RemoteConfigCustom::GetGiftUserInfos());
    world.TakeErrors();
    return hasRestore || hasGift;
}

}  // namespace

void Fuzz::RemoteValues(std::string_view input) {
    if (!Read(input) || !IsPlayed(input)) return;
    FuzzedGame game;
    // Has to come after the game has made its world and before Start.
    Server::Install(input);
    game.Start();
    game.PressAll("OnClickClose");
    game.PressAll("OnClickReward");
    Require(InventoryData::GetItemCount(ItemId::kCoin) >= 0, "no gift takes coins away");
}
