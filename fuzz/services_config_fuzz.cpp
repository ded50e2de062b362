// The account configuration (assets/config/services.json).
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

// Every text value of the document that is not also one of its keys (a key may be named in
// the message).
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
    // The message must not show a value: it may be a secret.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return 0;
    std::vector<std::string> values, keys;
    CollectValues(doc, values, keys);
    for (const std::string& v : values) {
        if (v.size() < 6) continue;
        bool isKey = false;
        for (const std::string& k : keys) isKey = isKey || k.find(v) != std::string::npos;
        if (!isKey && error.find(v) != std::string::npos)
            Fail("the message shows a value: " + error);
    }
    return 0;
}
