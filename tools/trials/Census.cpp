/*
 * Compares the names of what is on screen with those of the frame before and counts the ones that
 * have newly appeared. Known screens start with a count of zero, which is how the report can name
 * those that were never entered.
 */
#include "tools/trials/Census.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/pages/BRPageManager.h"
#include "framework/popups/BRPopupManager.h"
#include "screens/play/PlayPage.h"
#include "tools/driver/GameState.h"

using Brindle::BRPageManager;
using Brindle::BRPopupManager;

namespace {

// The play screen is three screens in one.
constexpr std::pair<const char*, bool PlaySession::*> kModes[] = {
    {"PlayPage/TimeAttack", &PlaySession::isTimeAttack},
    {"PlayPage/TreasureHunt", &PlaySession::isTreasureHunt},
};

}  // namespace

void Census::Look() {
    // Put off until the first look, because a census can be built before the game and its managers
    // exist.
    if (entries.empty()) LearnNames();
    std::vector<std::string> now{GameState::PageName()};
    const PlayPage* page = GameState::CurrentPlayPage();
    for (const auto& [name, isOn] : kModes)
        if (page && page->session.*isOn) now.push_back(name);
    for (const auto* dialog : BRPopupManager::OpenedPopups()) now.push_back(dialog->Owner().Name());
    // A dialog open for 100 frames counts once. Closed for at least one look and opened again, it
    // counts twice.
    for (const std::string& name : now)
        if (!std::ranges::count(shown, name)) ++entries[name];
    shown = std::move(now);
}

void Census::LearnNames() {
    // Indexing alone creates the entry with a count of zero and leaves an existing count as it is.
    for (const auto& [name, isOn] : kModes) entries[name];
    for (const Object* manager : {&BRPageManager::Instance()->Owner(), &BRPopupManager::Instance()->Owner()})
        for (const auto& child : manager->Children())
            if (child->Get<Brindle::IHandler>()) entries[child->Name()];
}

void Census::Add(const Census& other) {
    // A name known only to the other census is added, even with a count of zero.
    for (const auto& [name, count] : other.entries) entries[name] += count;
}

std::string Census::Report() const {
    std::string entered, missed;
    int enteredCount = 0;
    for (const auto& [name, count] : entries) {
        enteredCount += count > 0;
        if (count > 0)
            entered += fmt::format(" {} {},", name, count);
        else
            missed += " " + name;
    }
    return fmt::format("Entered {} of {} screens:{}\nNever entered:{}", enteredCount, entries.size(), entered,
                       missed);
}
