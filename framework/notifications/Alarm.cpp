/*
 * Packs each request into an entry with a formatted date and passes it to the back end, which does
 * nothing when the world has no Java bridge. The index 0 in an entry is only a placeholder, as the
 * back end picks the id.
 */
#include "framework/notifications/Alarm.h"

#include <cmath>

#include "engine/World.h"
#include "engine/services/JavaBridge.h"
#include "framework/notifications/AlarmAndroid.h"

namespace Brindle {
namespace {

AlarmBackend& Backend() {
    if (World::Service<JavaBridge>()) return World::Local<AlarmAndroid>();
    return World::Local<AlarmDummy>();
}

}  // namespace

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message,
                     DateTime time, bool isSoundEnabled) {
    // A dropped request never reaches the back end, so an earlier one under the same key stays
    // scheduled.
    if (time > DateTime::Now()) Backend().Register(key, {0, title, message, time.ToString()}, isSoundEnabled);
}

void Alarm::Register(const std::string& key, const std::string& title, const std::string& message,
                     double intervalHours, bool isSoundEnabled) {
    // Fractions of an hour count: 0.5 gives half of kHour, rounded to a whole unit.
    const DateTime time = DateTime::Now() + std::llround(intervalHours * DateTime::kHour);
    Backend().Register(key, {0, title, message, time.ToString()}, isSoundEnabled);
}

void Alarm::Unregister(const std::string& key) {
    Backend().Unregister(key);
}

void Alarm::AllUnregister() {
    Backend().AllUnregister();
}

int Alarm::AlarmCount() {
    return Backend().Count();
}

}  // namespace Brindle
