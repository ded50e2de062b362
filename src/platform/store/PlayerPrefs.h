#pragma once
#include <string>

namespace pr {

// The current world's preference store, in the engine's style (PlayerPrefs::GetInt).
// Values are saved at the end of the frame that changed them; there is no save call.
namespace PlayerPrefs {
int GetInt(const std::string& key, int def = 0);
std::string GetString(const std::string& key, const std::string& def = "");
void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
bool HasKey(const std::string& key);
}  // namespace PlayerPrefs

}  // namespace pr
