/*
 * Maps command words to editor operations. Run looks up the first word in kActions, checks the
 * number of remaining words against the entry and calls its function with a Call. Call bundles the
 * page, the package name and the arguments, and converts words on demand, throwing EditorError for
 * one it cannot read. Usage lists the same table, so a new entry there can be run and is listed at
 * once.
 */
#include "editor/Actions.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "data/levels/LevelValidation.h"
#include "editor/EditPage.h"
#include "engine/util/Text.h"

namespace Actions {
namespace {

// Compared like any other maximum, so 1001 arguments are still refused.
constexpr int kAny = 1000;

// One use of an action.
struct Call {
    EditPage& page;
    const std::string& packageName;
    // Without the action's name, so position 0 is its first argument.
    std::span<const std::string> words;

    EditLevelConditions& Conditions() const { return *page.conditions; }

    // Loads the package on each call, so an action should call it once and keep the result. In
    // c.OnPackage().LoadLevel(c.Index(0)) the package is loaded before the index is parsed.
    EditLevelConditions& OnPackage() const {
        page.LoadPackage(packageName);
        return Conditions();
    }

    int Index(int position) const {
        // `position` is not checked, so an entry's `fewest` must cover each index that its
        // function reads.
        const std::optional<short> index = Text::ToNumber<short>(words[position]);
        if (!index) throw EditorError(fmt::format("\"{}\" is not a level index", words[position]));
        return *index;
    }

    bool Flag(int position) const {
        // A missing word counts as false, which makes the argument optional.
        if (position >= std::ssize(words)) return false;
        const std::string& word = words[position];
        if (word == "true" || word == "1") return true;
        if (word == "false" || word == "0") return false;
        throw EditorError(fmt::format("\"{}\" is neither true nor false", word));
    }

    EditLevelConditions::Texts From(int position) const {
        // The clamp keeps begin() + position from passing end(): From(1) without any words gives
        // an empty list.
        return {words.begin() + std::min<int>(position, std::ssize(words)), words.end()};
    }
};

// There is no painted board to save, so the level is shown first and is written back as it was.
void SaveLevel(const Call& call) {
    // Parsed ahead of OnPackage, so a bad index fails before a package is loaded.
    const int index = call.Index(0);
    EditLevelConditions& conditions = call.OnPackage();
    if (conditions.levelLength > 0) {
        // The index is one below the number that LoadLevel takes: "SaveLevel 4" loads level 5 and
        // then saves at index 4.
        conditions.LoadLevel(index + 1);
        // A different levelIndex or unsaved changes after the load end the action without saving.
        const bool isShownWhole = conditions.levelIndex == index + 1 && !call.page.HasUnsavedChanges();
        // Loading has said what is wrong with it.
        if (!isShownWhole || FindRulesFault(conditions.Rules())) return;
    }
    conditions.SaveLevel(index);
}

void RandomGenerator(const Call& call) {
    if (!call.words.empty()) {
        const auto names = GeneratorPackageNames();
        const auto found = std::find(names.begin(), names.end(), call.words[0]);
        if (found == names.end())
            throw EditorError(fmt::format("\"{}\" is not a choice of pattern sets, which are {}",
                                          call.words[0], fmt::join(names, ", ")));
        // The position among the names becomes the enum value, so GeneratorPackageNames must list
        // them in the enum's order, counted from 0.
        call.Conditions().selectGeneratorPackageName =
            static_cast<GENERATOR_PACKAGE_NAME>(found - names.begin());
    }
    call.Conditions().RandomGenerator();
}

struct Action {
    std::string_view name;
    std::string_view arguments;
    int fewest;
    int most;
    // A plain function pointer, so the table's lambdas cannot capture and get everything they need
    // from Call.
    void (*run)(const Call&);
};

// clang-format off
constexpr Action kActions[] = {
    {"LoadLevel", "NUMBER", 1, 1, [](const Call& c) { c.OnPackage().LoadLevel(c.Index(0)); }},
    {"DeleteLevel", "INDEX", 1, 1, [](const Call& c) { c.OnPackage().DeleteLevel(c.Index(0)); }},
    {"ChangeLevel", "INDEX INDEX", 2, 2,
     [](const Call& c) { c.OnPackage().ChangeLevel(c.Index(0), c.Index(1)); }},
    {"New", "", 0, 1, [](const Call& c) { c.OnPackage().New(); }},
    {"Add", "INDEX", 1, 1, [](const Call& c) { c.OnPackage().Add(c.Index(0)); }},
    {"SaveLevel", "INDEX", 1, 1, SaveLevel},
    {"CopyLevel", "FROM_PACKAGE FROM_INDEX TO_INDEX", 3, 3,
     [](const Call& c) { c.OnPackage().CopyLevel(c.words[0], c.Index(1), c.Index(2)); }},
    {"StarCheck", "", 0, 0, [](const Call& c) { c.OnPackage().StarCheck(); }},
    {"MakeLevelInfo", "", 0, 0, [](const Call& c) { c.Conditions().MakeLevelInfo(); }},
    {"RandomGenerator", "[SETS]", 0, 1, RandomGenerator},
    {"MakeUserLevelDataAndItemData", "", 0, 0,
     [](const Call& c) { c.Conditions().MakeUserLevelDataAndItemData(); }},
    {"MakeUserItem", "DEVICE_ID", 1, 1, [](const Call& c) { c.Conditions().MakeUserItem(c.words[0]); }},
    {"MakeUserLastLevelAndRetention", "[true|false [VERSION...]]", 0, kAny,
     [](const Call& c) { c.Conditions().MakeUserLastLevelAndRetention(c.Flag(0), c.From(1)); }},
    {"MakeUserLevelStarCount", "", 0, 0, [](const Call& c) { c.Conditions().MakeUserLevelStarCount(); }},
    {"MakeUserLevelDifficulty", "[VERSION...]", 0, kAny,
     [](const Call& c) { c.Conditions().MakeUserLevelDifficulty(c.From(0)); }},
    {"MakeTreasureHuntLevelDifficulty", "", 0, 0,
     [](const Call& c) { c.Conditions().MakeTreasureHuntLevelDifficulty(); }},
};
// clang-format on

}  // namespace

std::string Usage() {
    std::string usage;
    for (const Action& action : kActions) usage += fmt::format("  {} {}\n", action.name, action.arguments);
    return usage;
}

void Run(EditPage& page, const std::string& packageName, std::span<const std::string> words) {
    // `words` must not be empty, as front() is taken unchecked. The name has to match exactly,
    // including case.
    const Action* action = std::ranges::find(kActions, words.front(), &Action::name);
    if (action == std::end(kActions))
        throw EditorError(fmt::format("There is no action \"{}\"; --help lists them", words.front()));
    const std::span<const std::string> arguments = words.subspan(1);
    if (std::ssize(arguments) < action->fewest || std::ssize(arguments) > action->most)
        throw EditorError(fmt::format("{} takes {}", action->name,
                                      action->arguments.empty() ? "no arguments" : action->arguments));
    action->run({page, packageName, arguments});
    // Skipped when the action throws.
    page.tools.Wait();
}

}  // namespace Actions
