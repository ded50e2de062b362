#pragma once
// Tests that read the scene fixtures: the fixture folder is the only asset root.
#include <gtest/gtest.h>

#include "SceneTestTypes.h"
#include "TestWorld.h"
#include "platform/assets/Assets.h"
#include "platform/base/Debug.h"
#include "platform/object/Scene.h"

namespace pr::test {

class SceneFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        Assets::SetRoots({SceneFixtures()});
        Assets::Clear();
        Debug::TakeNew();
        TestLinker::Log().clear();
    }
    void TearDown() override {
        Assets::ResetRoots();
        Assets::Clear();
    }
    // Every object of the active scene, roots and descendants.
    int ObjectCount() {
        int n = 0;
        for (auto& r : w.world.scenes().activeScene()->roots()) n += Count(r.get());
        return n;
    }

    TestWorld w;

  private:
    static int Count(GameObject* g) {
        int n = 1;
        for (auto& c : g->children()) n += Count(c.get());
        return n;
    }
};

}  // namespace pr::test
