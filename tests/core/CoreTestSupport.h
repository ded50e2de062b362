#pragma once
// Helpers shared by the core tests: a ready tracker and the analytics calls that reached the
// simulated service.
#include <string>
#include <utility>
#include <vector>

#include "GameWorld.h"
#include "core/TrackerController.h"
#include "platform/object/GameObject.h"

namespace pr::test {

inline Analytics::TrackerController* AddTracker(bool ready, const std::string& name = "Tracker") {
    auto* tracker = GameObject::Create(name)->AddComponent<Analytics::TrackerController>();
    tracker->beaconIsReady = ready;
    return tracker;
}

// The analytics calls of one kind made since the previous call of TakeNewDeliveries.
inline std::vector<AnalyticsDelivery> NewDeliveries(GameWorld& g, AnalyticsDelivery::Kind kind) {
    std::vector<AnalyticsDelivery> out;
    for (auto& d : g.services().Analytics().TakeNewDeliveries())
        if (d.kind == kind) out.push_back(std::move(d));
    return out;
}

inline std::vector<std::string> EventNames(GameWorld& g) {
    std::vector<std::string> names;
    for (auto& d : NewDeliveries(g, AnalyticsDelivery::Kind::Event)) names.push_back(d.name);
    return names;
}

}  // namespace pr::test
