/*
 * Opens a project from two folders and then either shows the editor's page in a desktop window or
 * runs one action on such a page without a window. Both ways resolve the folders first, so a
 * missing one throws before a desktop or a headless host exists. In the window the page is built
 * by a callback that goes along with the game's options, and its inspector shares one log panel
 * with the desktop.
 */
#include "app/editor/EditorProgram.h"

#include <filesystem>
#include <random>

#include "app/Wiring.h"
#include "editor/Actions.h"
#include "editor/Desk.h"
#include "editor/EditPage.h"
#include "editor/inspector/Gui.h"
#include "editor/inspector/Inspector.h"
#include "editor/inspector/LogPanel.h"
#include "editor/levels/PackageFile.h"
#include "engine/ui/Canvas.h"
#include "platform/graphics/DesktopGraphics.h"
#include "platform/headless/Headless.h"
#include "platform/system/Folders.h"
#include "platform/window/Desktop.h"

namespace EditorProgram {
namespace {

constexpr const char* kPageName = "EditPage";

// Only an empty `given` falls back on `usual`; a wrong one is refused, not replaced. The canonical
// result is absolute and free of links, so it holds even if the working directory changes.
std::string ExistingFolder(std::string_view what, const std::string& given, const std::string& usual) {
    const std::string& folder = given.empty() ? usual : given;
    if (!std::filesystem::is_directory(folder))
        throw EditorError(fmt::format("there is no {} folder {}", what, folder));
    return std::filesystem::canonical(folder);
}

Project OpenProject(const EditorOptions& options) {
    return {ExistingFolder("project", options.projectFolder, Folders::BesideProgram("design")),
            ExistingFolder("level", options.levelFolder, Folders::Assets() + "/Data")};
}

// A named package is opened once with the result dropped, so whatever that throws comes out here.
// Without a name it is the first one listed, or the name for episode 1 when the project lists
// none.
std::string FirstPackage(const EditorOptions& options, const Project& project) {
    if (!options.packageName.empty()) {
        PackageFile::Open(project, options.packageName);
        return options.packageName;
    }
    const std::vector<std::string> names = PackageFile::Names(project);
    return names.empty() ? PackageFile::EpisodeName(1) : names.front();
}

// The game's screens take their sizes from the world's screen, so that changes at once and not with the next
// frame.
void SetLandscape(Desktop& desktop, bool isLandscape) {
    desktop.GetWindow().SetAspect(isLandscape ? 0 : Canvas::kReferenceSize.x / Canvas::kReferenceSize.y);
    desktop.GetWorld().SetScreen(desktop.GetWindow().GetScreen());
}

void AddInspector(EditPage& page, Desktop& desktop, std::shared_ptr<LogPanel> log) {
    Object& object = page.Owner().AddChild("inspector");
    auto& gui = object.Add<Gui>([&](glm::ivec2 size, std::span<const std::uint8_t> rgba) {
        return desktop.GetGraphics().AddTexture({size, {rgba.begin(), rgba.end()}});
    });
    desktop.GetWindow().onText.Add(gui, [&gui](const std::string& text) { gui.Type(text); });
    object.Add<Inspector>(page, gui, std::move(log));
}

}  // namespace

void RunWindow(const EditorOptions& options) {
    const Project project = OpenProject(options);
    const std::string packageName = FirstPackage(options, project);
    // Shared because it is both the desktop's log and the panel in the page's inspector.
    const auto log = std::make_shared<LogPanel>();
    Desktop desktop({.window = {.title = "Fizzwick editor", .size = Desk::kLeastSize, .fitsDisplay = false},
                     .levelFolder = project.levelFolder,
                     .log = log});

    // Refers to this function's locals, so it must not be called after `RunWindow` returns.
    const auto addPage = [&](Object& pages) {
        auto& page = pages.AddChild(kPageName).Add<EditPage>(project);
        page.conditions->packageName = packageName;
        page.onWantsLandscape.Add([&](bool isLandscape) { SetLandscape(desktop, isLandscape); });
        AddInspector(page, desktop, log);
    };
    // Comes before the wiring, so that the first scene already finds this screen's size.
    SetLandscape(desktop, false);
    WireGame(desktop.GetWorld(), {.game = {.addPages = addPage, .firstPage = kPageName}});
    desktop.Run();
}

bool RunAction(const EditorOptions& options, const std::vector<std::string>& words) {
    const Project project = OpenProject(options);
    Headless host({.seed = std::random_device()(), .hasPicture = false, .lowestLogged = LogLevel::Info});
    auto& page = Object::Create(kPageName).Add<EditPage>(project);
    // No game is started on this path, so the page is entered by hand before the action runs.
    page.OnWillEnter({});
    Actions::Run(page, FirstPackage(options, project), words);
    // An action succeeds when the host has collected no errors. One that throws gives no answer
    // here; the exception goes on to the caller.
    return host.Errors().empty();
}

}  // namespace EditorProgram
