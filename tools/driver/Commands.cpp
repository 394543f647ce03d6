/*
 * Turns a line of a script into a call on the driver. The first word picks a row of a table, the
 * rest is kept both as trimmed text and as words, and the number of words is checked against the
 * row's argument pattern before its function runs. Numbers are parsed only when that function asks
 * for them, and what does not fit is thrown as a DriverError. Usage errors and the help text are
 * built from the same table, so a new row needs no second description.
 */
#include "tools/driver/Commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/util/Text.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Monkey.h"
#include "tools/driver/Player.h"

namespace {

// One use of a command.
struct Call {
    Driver& driver;
    std::ostream& output;
    // All that follows the command's name, and the same word by word.
    std::string text;
    std::vector<std::string> words;

    // Reads the word without a bounds check, which holds because RunCommand matches the count of
    // words to the table row first. One leading plus sign is skipped, so "+5" reads as 5.
    template <class T = double>
    T Number(std::size_t index = 0) const {
        constexpr double kLargest = 1e9;
        const std::string& word = words[index];
        const auto value = Text::ToNumber<T>(std::string_view(word).substr(word.starts_with('+')));
        // Written as a negated <= so that NaN, for which the comparison is false, is refused along
        // with numbers that are too large.
        if (!value || !(std::abs(static_cast<double>(*value)) <= kLargest))
            throw DriverError(fmt::format("\"{}\" is not a usable number", word));
        return *value;
    }
    template <class T = double>
    T Amount() const {
        const T value = Number<T>();
        if (value < 0) throw DriverError(fmt::format("{} is negative", text));
        return value;
    }
    // Scripts count from the top of the screen, as screenshots do.
    Vec2 Point() const { return {Number(0), World::GetScreen().size.y - Number(1)}; }
};

struct Command {
    std::string_view name;
    // A last argument that ends in "..." takes the rest of the line.
    std::string_view arguments;
    void (*run)(const Call& call);

    // Counts the spaces in the pattern: "X Y" has one and wants two words, an empty pattern wants
    // none. With "..." at the end, more words may follow but the first is still needed, so "tap"
    // alone is refused.
    bool Accepts(std::size_t count) const {
        const std::size_t wanted = arguments.empty() ? 0 : std::ranges::count(arguments, ' ') + 1;
        return arguments.ends_with("...") ? count >= wanted : count == wanted;
    }
    std::string Usage() const { return fmt::format("{}{}{}", name, arguments.empty() ? "" : " ", arguments); }
};

// The product is rounded to whole seconds, so fractions of an hour work, and a negative number
// moves the clock back.
void MoveClock(const Call& call) {
    call.driver.Host().GetDevice().start.seconds += std::llround(call.Number() * DateTime::kHour);
}

void PrintState(const Call& call) {
    // Without indentation the whole state is one line of output. Invalid UTF-8 is replaced, where
    // the default handler would throw, and std::endl flushes so that a waiting reader gets the
    // line at once.
    call.output << call.driver.State().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                << std::endl;
}

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](const Call& call) { call.driver.Wait(call.Amount()); }},
    {"tap", "NAME...", [](const Call& call) { call.driver.Tap(call.text); }},
    {"press", "X Y", [](const Call& call) { call.driver.Press(call.Point()); }},
    {"move", "X Y", [](const Call& call) { call.driver.Move(call.Point()); }},
    {"release", "", [](const Call& call) { call.driver.Release(); }},
    {"back", "", [](const Call& call) { call.driver.Back(); }},
    {"open", "LEVEL", [](const Call& call) { Player(call.driver).Open(call.Number<int>()); }},
    {"dismiss", "", [](const Call& call) { Player(call.driver).Dismiss(); }},
    {"shoot", "DEGREES", [](const Call& call) { Player(call.driver).Shoot(call.Number<float>()); }},
    {"autoplay", "", [](const Call& call) { Player(call.driver).Autoplay(); }},
    {"monkey", "FRAMES", [](const Call& call) { Monkey(call.driver).Play(call.Amount<int>()); }},
    {"clock", "HOURS", MoveClock},
    {"background", "", [](const Call& call) { call.driver.GetWorld().SetPaused(true); }},
    {"foreground", "", [](const Call& call) { call.driver.GetWorld().SetPaused(false); }},
    {"shot", "FILE...", [](const Call& call) { call.driver.Host().Screenshot(call.text); }},
    {"state", "", PrintState},
};

}  // namespace

void RunCommand(Driver& driver, const std::string& line, std::ostream& output) {
    std::istringstream stream(line);
    std::string name;
    if (!(stream >> name) || name.starts_with('#')) return;
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw DriverError("there is no such command");

    // The inner trim puts the name at index 0, so that cutting off its length leaves just the
    // arguments. The line "  tap  Play Now" gives the text "Play Now".
    Call call{driver, output, std::string(Text::Trim(Text::Trim(line).substr(name.size())))};
    for (std::string word; stream >> word;) call.words.push_back(word);
    if (!command->Accepts(call.words.size())) throw DriverError("expected " + command->Usage());
    command->run(call);
}

std::string CommandSummary() {
    std::string summary = "Commands, one to a line of standard input:";
    for (const Command& command : kCommands) summary += "\n  " + command.Usage();
    return summary;
}
