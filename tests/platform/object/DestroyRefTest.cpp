// The engine header comes first, alone: a caller that has not seen GameObject's definition must
// still get the destroying shorthand, not a call of itself.
#include "platform/object/World.h"

#include <gtest/gtest.h>

#include "TestWorld.h"
#include "platform/object/GameObject.h"

namespace pr::test {
namespace {

TEST(Destroy, AReferenceToAnObjectDestroysItAtEndOfFrame) {
    TestWorld w;
    Ref<GameObject> ref(GameObject::Create("Target"));
    Destroy(ref);
    EXPECT_TRUE(ref);
    w.Frame();
    EXPECT_FALSE(ref);
    Destroy(Ref<GameObject>());  // an empty reference destroys nothing
    w.Frame();
}

}  // namespace
}  // namespace pr::test
