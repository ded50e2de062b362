// The account configuration (assets/config/services.json).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/services/ServicesConfig.h"

namespace {

void Fail(const std::string& what) {
    std::fprintf(stderr, "services config fuzz: %s\n", what.c_str());
    std::abort();
}

// Every text value and every key of the document.
void CollectValues(const nlohmann::json& j, std::vector<std::string>& values,
                   std::vector<std::string>& keys) {
    if (j.is_string()) values.push_back(j.get<std::string>());
    if (j.is_object())
        for (auto& [k, v] : j.items()) {
            keys.push_back(k);
            CollectValues(v, values, keys);
        }
    if (j.is_array())
        for (auto& v : j) CollectValues(v, values, keys);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto config = pr::ServicesConfig::Parse(text, error);
    if (config) {
        if (config->sdkKey.size() != 86 || config->attributionToken.size() != 6 ||
            config->rewardedAdUnitId.size() != 16 || config->applicationId.empty())
            Fail("accepted a field of the wrong form");
        return 0;
    }
    if (error.empty()) Fail("refused without a message");
    // The message must not show a value: it may be a secret. It may name keys, so they are
    // taken out of it first.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return 0;
    std::vector<std::string> values, keys;
    CollectValues(doc, values, keys);
    // The fixed wording of the messages goes too, so a value such as "digits" is not taken for
    // one shown.
    for (const char* phrase :
         {"86 characters of letters, digits, '-' or '_'", "16 lowercase hexadecimal characters",
          "6 lowercase letters or digits", "letters, digits, '.', '-' or '_'", "must be a text of",
          "must be", "missing field", "unknown field", "missing object", "not a JSON object",
          "the four ad unit ids in 'adUnits' must differ from each other", "adUnits."})
        keys.emplace_back(phrase);
    std::sort(keys.begin(), keys.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    std::string rest = error;
    for (const std::string& k : keys) {
        if (k.empty()) continue;
        for (std::size_t at; (at = rest.find(k)) != std::string::npos;)
            rest.replace(at, k.size(), "\x01");
    }
    for (const std::string& v : values) {
        if (v.size() >= 6 && rest.find(v) != std::string::npos)
            Fail("the message shows a value: " + error);
    }
    return 0;
}
