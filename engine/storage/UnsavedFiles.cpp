/*
 * Keeps, for each world, the set of files whose last write failed, and raises the event only when
 * that set stops being empty.
 */
#include "engine/storage/UnsavedFiles.h"

#include <set>

#include "engine/World.h"

namespace {

struct State {
    std::set<std::string, std::less<>> paths;
    Event<const std::string&> onFailing;
};

State& Get() {
    return World::Local<State>();
}

// What follows the file's name, which may be the last good copy's.
std::string ReasonOf(const std::string& error) {
    // The last separator counts, as a path may contain one too: "Cannot write a: b: No space left
    // on device" gives "No space left on device".
    constexpr std::string_view kAfterName = ": ";
    const std::size_t found = error.rfind(kAfterName);
    return found == error.npos ? error : error.substr(found + kAfterName.size());
}

}  // namespace

void UnsavedFiles::Failed(const std::string& path, const std::string& error) {
    // Has to be asked before the insertion, after which the set is never empty.
    const bool wereAllWritten = Get().paths.empty();
    Get().paths.insert(path);
    if (wereAllWritten) Get().onFailing(ReasonOf(error));
}

void UnsavedFiles::Written(const std::string& path) {
    Get().paths.erase(path);
}

Event<const std::string&>& UnsavedFiles::OnFailing() {
    return Get().onFailing;
}
