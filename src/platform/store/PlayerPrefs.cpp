/*
 * Forwards each call to the preference store of whichever world is current at that moment. Nothing
 * is cached here, and the world pointer is used unchecked, so a world must be current before any
 * call.
 */
#include "platform/store/PlayerPrefs.h"

#include "platform/object/World.h"
#include "platform/store/PrefStore.h"

namespace pr::PlayerPrefs {

namespace {
PrefStore& S() {
    return World::Current()->prefs();
}
}  // namespace

int GetInt(const std::string& key, int def) {
    return S().GetInt(key, def);
}
std::string GetString(const std::string& key, const std::string& def) {
    return S().GetString(key, def);
}
void SetInt(const std::string& key, int value) {
    S().SetInt(key, value);
}
void SetString(const std::string& key, const std::string& value) {
    S().SetString(key, value);
}
bool HasKey(const std::string& key) {
    return S().HasKey(key);
}

}  // namespace pr::PlayerPrefs
