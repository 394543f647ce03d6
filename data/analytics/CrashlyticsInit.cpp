/*
 * Asks the crash reporter to check its dependencies and finishes its setup in the answer.
 */
#include "data/analytics/CrashlyticsInit.h"

#include "engine/World.h"
#include "engine/core/Log.h"
#include "engine/services/CrashReporter.h"

void CrashlyticsInit::Start() {
    auto* reporter = World::Service<CrashReporter>();
    if (!reporter) return;
    reporter->CheckAndFixDependencies(gate.Wrap([reporter](const std::string& problem) {
        // An empty text means that nothing is lacking.
        if (problem.empty()) {
            reporter->UseDefaultApp();
        } else {
            Log::Error("Crash reporting lacks a dependency: {}", problem);
        }
        // Collection is switched on in either case.
        reporter->SetAnalyticsCollectionEnabled(true);
    }));
}
