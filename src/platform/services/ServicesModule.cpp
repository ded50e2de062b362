/*
 * Drives the services from the world's frame: due answers go out in BeginFrame, and EndFrame
 * passes on a quit request.
 */
#include "platform/services/ServicesModule.h"

#include "platform/object/World.h"

namespace pr {

void ServicesModule::BeginFrame() {
    World* w = World::Current();
    services_->Tick(w->time().realtimeSinceStartup, w->time().time);
}

void ServicesModule::OnApplicationPause(bool) {}

void ServicesModule::EndFrame() {
    if (services_->Application().QuitRequested()) World::Current()->RequestQuit();
}

// Looked up on each call, so it follows the current world.
Services* GameServices() {
    World* w = World::Current();
    ServicesModule* m = w ? w->GetModule<ServicesModule>() : nullptr;
    return m ? &m->services() : nullptr;
}

}  // namespace pr
