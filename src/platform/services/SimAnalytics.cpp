/*
 * Turns each analytics call into one delivery record and passes it to Record, which stamps it,
 * writes it as a JSON line, logs it and keeps it in memory. The kept list also serves readers that
 * want only what is new.
 */
#include "platform/services/SimAnalytics.h"

namespace pr {

SimAnalytics::SimAnalytics(const ServiceLoop& loop, JsonlWriter writer, ServiceLog log)
    : loop_(loop), writer_(std::move(writer)), log_(std::move(log)) {}

void SimAnalytics::SetUserId(const std::string& userId) {
    Record({.kind = AnalyticsDelivery::Kind::UserId, .value = userId});
}

void SimAnalytics::LogEvent(const std::string& name,
                            const std::vector<AnalyticsParameter>& parameters) {
    Record({.kind = AnalyticsDelivery::Kind::Event, .name = name, .parameters = parameters});
}

void SimAnalytics::LogEvent(const std::string& name) {
    Record({.kind = AnalyticsDelivery::Kind::Event, .name = name});
}

void SimAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Record({.kind = AnalyticsDelivery::Kind::UserProperty, .name = name, .value = value});
}

std::vector<AnalyticsDelivery> SimAnalytics::TakeNewDeliveries() {
    // `taken_` is the index of the first delivery not handed out yet. With 3 deliveries and
    // `taken_` at 1, this returns the last two and moves the index to 3.
    std::vector<AnalyticsDelivery> fresh(deliveries_.begin() + static_cast<long>(taken_),
                                         deliveries_.end());
    taken_ = deliveries_.size();
    return fresh;
}

void SimAnalytics::Record(AnalyticsDelivery delivery) {
    // Stamped before the line is made, so file, log and memory show the same time.
    delivery.gameTime = loop_.GameTime();
    const std::string line = delivery.ToJsonLine();
    writer_.Append(line);
    if (log_) log_("[analytics] " + line);
    deliveries_.push_back(std::move(delivery));
}

}  // namespace pr
