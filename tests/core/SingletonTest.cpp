/*
 * Checks how Singleton finds, caches and creates its instance, using a small probe component.
 * Place puts probes with distinct values into the world, so a test can tell which one Instance
 * returned or whether a new one was made.
 */
#include <gtest/gtest.h>

#include "GameWorld.h"
#include "core/Singleton.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/TypeRegistry.h"

namespace pr::test {
namespace {

class SingletonProbe : public Singleton<SingletonProbe> {
  public:
    int value = 0;
    template <class B>
    static void Reflect(B& t) {
        t.Field("value", &SingletonProbe::value);
    }
};
// Registers the type during static initialisation, before a test adds the component.
const bool registered = RegisterType<SingletonProbe, Behaviour>("SingletonProbe");

SingletonProbe* Place(const std::string& name, int value) {
    auto* p = GameObject::Create(name)->AddComponent<SingletonProbe>();
    p->value = value;
    return p;
}

// The second probe is placed after the first lookup, so the cached one must win, and the duplicate
// is neither destroyed nor switched off.
TEST(SingletonLookup, KeepsTheFirstInstanceFoundWhileItLivesAndDestroysNoDuplicate) {
    GameWorld g;
    SingletonProbe* first = Place("First", 1);
    EXPECT_EQ(SingletonProbe::Instance(), first);
    SingletonProbe* second = Place("Second", 2);
    g.Frame();
    EXPECT_EQ(SingletonProbe::Instance(), first);
    EXPECT_FALSE(second->pendingDestroy());
    EXPECT_TRUE(second->gameObject()->activeSelf());
}

TEST(SingletonLookup, ADestroyedCachedInstanceCountsAsAbsent) {
    GameWorld g;
    SingletonProbe* first = Place("First", 1);
    ASSERT_EQ(SingletonProbe::Instance(), first);
    SingletonProbe* second = Place("Second", 2);
    Destroy(first->gameObject());
    // Marked for destruction is gone already: the next level's instance is found at once.
    EXPECT_EQ(SingletonProbe::Instance(), second);
    g.Frame();
    EXPECT_EQ(SingletonProbe::Instance(), second);
}

// An inactive probe is not found. The value 0 rather than 7 shows that a new instance was made
// instead of the inactive one being reused.
TEST(SingletonLookup, CreatesANamedSurvivingInstanceWhenNoneIsActive) {
    GameWorld g;
    Place("Inactive", 7)->gameObject()->SetActive(false);
    SingletonProbe* made = SingletonProbe::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name, "SingletonProbe (Singleton)");
    EXPECT_EQ(made->value, 0);
    EXPECT_EQ(SingletonProbe::Instance(), made);

    // Ref turns false once its target is destroyed, so it can show that the instance outlived the
    // scene change.
    Ref<SingletonProbe> kept(made);
    SceneManagement::LoadScene("NoSuchScene");
    g.Frame(2);
    ASSERT_TRUE(kept);
    EXPECT_EQ(SingletonProbe::Instance(), kept.get());
}

}  // namespace
}  // namespace pr::test
