/*
 * Collects log lines in Write and shows them in Draw. Both hold the same mutex while they use the
 * entries and the news flag, so lines may be written from another thread.
 */
#include "editor/inspector/LogPanel.h"

#include <utility>

#include "editor/inspector/Controls.h"
#include "editor/levels/LevelReport.h"

namespace {

constexpr std::size_t kKeptLines = 200;
// Indexed by the number of the LogLevel, so the order must follow that enum.
constexpr Color kLevelColors[] = {Controls::kMuted, Controls::kWarning, Controls::kError};

// The inspector's font has no Korean letters.
std::string Readable(std::string_view line) {
    if (!line.starts_with(kNoColumnWarning)) return std::string(line);
    return fmt::format("The report has no column for {}", line.substr(kNoColumnWarning.size()));
}

}  // namespace

void LogPanel::Write(LogLevel level, std::string_view line) {
    // Standard error gets the line as it came; only the kept copy is made readable.
    StandardErrorLog().Write(level, line);
    const std::lock_guard lock(mutex);
    entries.push_back({level, Readable(line)});
    // The 201st line pushes out the oldest.
    if (entries.size() > kKeptLines) entries.pop_front();
    hasNews = true;
}

void LogPanel::Draw() {
    ImGui::BeginChildFrame(ImGui::GetID("log"), {0, 0});
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
    // Held until the end of Draw, so nothing called below may write to this log: the mutex cannot
    // be locked twice by one thread.
    const std::lock_guard lock(mutex);
    for (const auto& [level, line] : entries) Controls::Note(line, kLevelColors[static_cast<int>(level)]);
    // Scrolls to the end only after new lines, so that the user can read further up in between.
    if (std::exchange(hasNews, false)) ImGui::SetScrollHereY(1);
    ImGui::PopStyleVar();
    ImGui::EndChildFrame();
}
