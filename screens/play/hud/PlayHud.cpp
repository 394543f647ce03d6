/*
 * Turns the puzzle's events into what the display shows: counts, clock, warnings and the video
 * offer. Subscribe connects the events, and Reset clears what the last level left behind, reading
 * session and puzzle, so both must already hold the new level. The offer hangs on isFirstFiveMove,
 * which Reset sets and WithdrawVideoOffer clears for the rest of the level.
 */
#include "screens/play/hud/PlayHud.h"

#include <fmt/core.h>

#include "engine/World.h"
#include "engine/ui/UiRect.h"
#include "framework/BRSound.h"
#include "progression/achievements/AchievementManager.h"
#include "progression/quests/DailyQuestManager.h"
#include "progression/quests/WeeklyQuestManager.h"
#include "puzzle/PuzzleCtrl.h"
#include "puzzle/hud/AnimateRemain.h"
#include "screens/play/PlayPage.h"
#include "screens/play/hud/Callouts.h"
#include "widgets/GameButton.h"

namespace {

constexpr int kFewMoves = 5;
constexpr int kSecondsPerMinute = 60;
constexpr Color kRed{1, 0, 0};
constexpr Color kGainColor{0, 1, 0.27058825f};
constexpr Color kLossColor{1, 0.16078432f, 0.1254902f};

bool IsQuestRewardWaiting(int levelNumber) {
    return DailyQuestManager::IsSetDailyQuest() && levelNumber > DailyQuestManager::kLastLevelWithoutQuests &&
           (DailyQuestManager::IsRewardQuest() || WeeklyQuestManager::IsRewardQuest());
}

}  // namespace

PlayHud::PlayHud(PlayPage& page, Object& topBar, Object& shooterLine)
    : page(page), topBar(topBar), shooterLine(shooterLine) {}

void PlayHud::Subscribe() {
    PuzzleCtrl& puzzle = *page.puzzle;
    puzzle.onRemainCount.Add(*this, &PlayHud::OnRemainCount);
    puzzle.onClearRemainCount.Add(*this, &PlayHud::OnRemainCount);
    puzzle.onRemainPlusMinusEffect.Add(*this, &PlayHud::OnRemainPlusMinusEffect);
    puzzle.onMoveLeft.Add(*this, &PlayHud::OnMoveLeft);
    puzzle.onTimer.Add(*this, &PlayHud::OnTimer);
    puzzle.onPraise.Add(*this, [this](int dropCount) { callouts->ShowPraise(dropCount); });
}

void PlayHud::Reset() {
    ShowMode();
    OnRemainCount(page.session.currentLevel->boardCondition.moveCount);
    OnTimer(page.puzzle->timer);
    StopBlinking();
    // Completed, not killed, because the text is hidden by the effect's completion callback.
    plusMinusEffect.Complete();
    callouts->HideAll();
    isFirstFiveMove = true;
    HideVideoOffer();
    RefreshRewardAlarm();
}

void PlayHud::OnRemainCount(int count) {
    remainCount->SetText(std::to_string(count));
}

void PlayHud::OnTimer(float seconds) {
    // The fraction is dropped: 125.9 seconds become 125 and read "2:05", and the last second reads
    // "0:00".
    const int whole = static_cast<int>(seconds);
    timer->SetText(fmt::format("{}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute));
}

void PlayHud::OnMoveLeft(int count) {
    // Only a count of exactly five warns, so a level can warn again when the moves rise and fall
    // back to five. The offer comes with it unless it has been withdrawn.
    if (count == kFewMoves && page.puzzle->CurrentItemType() == BubbleType::Normal) {
        callouts->ShowMovesLeft();
        Brindle::BRSound::Play("play_5move");
        if (isFirstFiveMove) watchAdsButton->SetActive(true);
    }
    // Six or more moves calm the number again, for instance after a gain; at five or fewer it
    // turns red and blinks.
    if (count > kFewMoves) return StopBlinking();
    aniRemainCount->StartAnimation();
    remainCount->color = kRed;
}

void PlayHud::StopBlinking() {
    remainCount->Owner().SetScale(1);
    remainCount->color = Color::White();
    aniRemainCount->StopAnimation();
}

void PlayHud::OnRemainPlusMinusEffect(int change) {
    // An earlier effect left running would go on scaling and fading the text, and would hide it in
    // the middle of the new one.
    plusMinusEffect.Kill();
    Object& text = remainPlusMinus->Owner();
    // The sign is written apart from the size, so -3 reads "- 3"; a change of 0 counts as a gain.
    remainPlusMinus->SetText(fmt::format("{} {}", change < 0 ? '-' : '+', std::abs(change)));
    // The last effect may have faded the text to an alpha of 0, so the colour is set afresh each
    // time.
    remainPlusMinus->color = change < 0 ? kLossColor : kGainColor;
    text.SetScale(0.5f);
    text.SetActive(true);
    plusMinusEffect = Sequence(text)
                          .Append(Tween::Scale(text, 1.1f, 0.15f).SetEase(Ease::OutBack))
                          .Append(Tween::Scale(text, 1, 0.15f))
                          .AppendInterval(0.1f)
                          .Append(Tween::Tint(*remainPlusMinus, Color::White().WithAlpha(0), 0.3f))
                          .OnComplete([&text] { text.SetActive(false); });
}

// Lasts until the next Reset, where ShowMode brings the mode's own number back.
void PlayHud::ShowUnlimitedMoves() {
    unlimitedMovesText->SetActive(true);
    remainCount->Owner().SetActive(false);
    WithdrawVideoOffer();
}

void PlayHud::WithdrawVideoOffer() {
    isFirstFiveMove = false;
    HideVideoOffer();
}

void PlayHud::HideVideoOffer() {
    watchAdsButton->SetActive(false);
}

float PlayHud::TopBarDepth() const {
    // Screen heights are measured upwards, so the lower of the two bottom edges has the smaller y.
    // On a screen 1920 high with that edge at 1700, the depth is 220.
    const float lowest = std::min(bar->ScreenBounds().min.y, movesBox->ScreenBounds().min.y);
    return World::GetScreen().size.y - lowest;
}

void PlayHud::RefreshRewardAlarm() {
    const bool isActive =
        AchievementManager::IsAvailReward() || IsQuestRewardWaiting(page.session.LevelNumber());
    pauseButton->face->SetSprite(isActive ? "btn_play_pause_s" : "btn_play_pause_n");
    rewardAlarmButton->SetActive(isActive);
}
