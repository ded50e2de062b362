/*
 * Writes each tracked event to the JSON lines file with its game time and keeps the same pair in
 * memory.
 */
#include "platform/services/SimAttribution.h"

#include <nlohmann/json.hpp>

#include "platform/services/MaskSecret.h"

namespace pr {

SimAttribution::SimAttribution(const ServiceLoop& loop, JsonlWriter writer, ServiceLog log)
    : loop_(loop), writer_(std::move(writer)), log_(std::move(log)) {}

void SimAttribution::TrackEvent(const std::string& eventToken) {
    const double gameTime = loop_.GameTime();
    writer_.Append(nlohmann::json{{"t", gameTime}, {"token", eventToken}}.dump());
    // The log gets a masked token, while the file and the list hold it in full.
    if (log_) log_("[attribution] event " + MaskSecret(eventToken));
    deliveries_.push_back({gameTime, eventToken});
}

}  // namespace pr
