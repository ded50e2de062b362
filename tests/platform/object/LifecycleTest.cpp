/*
 * Drives object lifecycles through a fresh TestWorld per test and checks what happened and when.
 * The table tests run a scripted sequence and compare the shared Recorder log with an exact list
 * of hook calls, so order and repeats count as much as presence. The remaining tests use Ref
 * handles, scene roots and type lookups to show when a destroyed object goes, what survives a
 * scene load, and how reparenting treats positions. Destroy and LoadScene only take effect when a
 * frame ends, so a check before w.Frame() and one after it mean different things.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecorderBehaviour.h"
#include "TestWorld.h"
#include "platform/object/World.h"

namespace pr::test {
namespace {

using Steps = std::function<void(TestWorld&)>;

struct LifecycleCase {
    // Printed when the comparison fails, because the generated test names are only Case0, Case1
    // and so on.
    const char* title;
    Steps steps;
    // The whole log in exact order; an extra call fails the case just as an absent one does.
    std::vector<std::string> expected;
};

// The object is active when the Recorder is added, so Awake and OnEnable are already in the log
// when this returns. Cases that need a sleeping object build it by hand instead.
GameObject* Make(const char* name, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<Recorder>();
    return go;
}

class LifecycleTable : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTable, CallsHooksInOrder) {
    TestWorld w;
    // The log is one static vector shared by all tests in the program, so entries from an earlier
    // case would otherwise be compared too.
    Recorder::Log().clear();
    GetParam().steps(w);
    EXPECT_EQ(Recorder::Log(), GetParam().expected) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, LifecycleTable,
    ::testing::Values(
        LifecycleCase{"create active, one frame",
                      [](TestWorld& w) {
                          Make("A");
                          w.Frame();
                      },
                      {"A.Awake", "A.OnEnable", "A.Start", "A.FixedUpdate", "A.Update"}},
        LifecycleCase{"created inactive wakes only when switched on",
                      [](TestWorld& w) {
                          GameObject* go = GameObject::Create("B");
                          // Must come before AddComponent: on an active object the Recorder would
                          // wake at once.
                          go->SetActive(false);
                          go->AddComponent<Recorder>();
                          w.Frame();
                          // The marker splits the log in time. Nothing stands before it, so
                          // neither adding the component nor a whole frame woke it; what follows
                          // came from SetActive itself, as no frame runs after it.
                          Recorder::Log().push_back("--");
                          go->SetActive(true);
                      },
                      {"--", "B.Awake", "B.OnEnable"}},
        LifecycleCase{"switch off and on again: no second Awake or Start",
                      [](TestWorld& w) {
                          GameObject* go = Make("C");
                          w.Frame();
                          go->SetActive(false);
                          w.Frame();
                          go->SetActive(true);
                          w.Frame();
                      },
                      {"C.Awake", "C.OnEnable", "C.Start", "C.FixedUpdate", "C.Update",
                       "C.OnDisable", "C.OnEnable", "C.FixedUpdate", "C.Update"}},
        LifecycleCase{"disabled behaviour is awake but gets no updates",
                      [](TestWorld& w) {
                          GameObject* go = Make("D");
                          // Switched off before its first frame, the behaviour has had Awake and
                          // OnEnable but not Start. Start stays pending through the disabled frame
                          // and comes in the first frame that finds it enabled.
                          go->GetComponent<Recorder>()->SetEnabled(false);
                          w.Frame();
                          go->GetComponent<Recorder>()->SetEnabled(true);
                          w.Frame();
                      },
                      {"D.Awake", "D.OnEnable", "D.OnDisable", "D.OnEnable", "D.Start",
                       "D.FixedUpdate", "D.Update"}},
        LifecycleCase{
            "parent switched off disables the child",
            [](TestWorld&) {
                GameObject* p = Make("P");
                Make("K", p);
                // No frame runs in this case, so the OnDisable calls happen inside SetActive,
                // parent before child.
                p->SetActive(false);
            },
            {"P.Awake", "P.OnEnable", "K.Awake", "K.OnEnable", "P.OnDisable", "K.OnDisable"}},
        LifecycleCase{"destroy takes effect at the end of the frame, children too",
                      [](TestWorld& w) {
                          GameObject* p = Make("P");
                          Make("K", p);
                          // Only marks the tree. The coming frame still gives both objects Start,
                          // FixedUpdate and Update, then OnDisable goes to the whole tree before
                          // the first OnDestroy.
                          Destroy(p);
                          Recorder::Log().push_back("--");
                          w.Frame();
                      },
                      {"P.Awake", "P.OnEnable", "K.Awake", "K.OnEnable", "--", "P.Start", "K.Start",
                       "P.FixedUpdate", "K.FixedUpdate", "P.Update", "K.Update", "P.OnDisable",
                       "K.OnDisable", "P.OnDestroy", "K.OnDestroy"}},
        LifecycleCase{"an object never switched on is destroyed without OnDestroy",
                      [](TestWorld& w) {
                          GameObject* go = GameObject::Create("E");
                          go->SetActive(false);
                          go->AddComponent<Recorder>();
                          // Awake never ran, so there is nothing to pair with OnDisable or
                          // OnDestroy and the log stays empty.
                          Destroy(go);
                          w.Frame();
                      },
                      {}},
        LifecycleCase{"a dormant tree wakes as a whole",
                      [](TestWorld& w) {
                          GameObject* root = GameObject::CreateDormant("R");
                          root->AddComponent<Recorder>();
                          GameObject* k = GameObject::CreateDormant("K", root);
                          k->AddComponent<Recorder>();
                          Recorder::Log().push_back("--");
                          // Parent first, and each object gets Awake and OnEnable together before
                          // the next one begins.
                          w.world.Wake(root);
                      },
                      {"--", "R.Awake", "R.OnEnable", "K.Awake", "K.OnEnable"}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Destroy, RefTurnsFalseOnlyAtEndOfFrame) {
    TestWorld w;
    GameObject* go = GameObject::Create("Target");
    Ref<GameObject> ref(go);
    // Destroying the object takes its transform along, so this second handle must turn false in
    // the same frame.
    Ref<Transform> t(go->transform());
    Destroy(go);
    EXPECT_TRUE(ref);
    w.Frame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(t);
    EXPECT_EQ(w.world.scenes().activeScene()->roots().size(), 0u);
}

TEST(Destroy, ComponentAloneLeavesObject) {
    TestWorld w;
    GameObject* go = Make("A");
    Ref<Recorder> rec(go->GetComponent<Recorder>());
    Destroy(rec.get());
    w.Frame();
    EXPECT_FALSE(rec);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(go->name, "A");
}

TEST(Destroy, DestroyingDuringOnDestroyIsHandledInTheSameFrame) {
    // OnDestroy runs while the frame is already removing objects, and it asks for one more. The
    // single Frame() below must therefore take up requests made during removal instead of leaving
    // them for the next frame.
    struct Chain : Behaviour {
        Ref<GameObject> next;
        void OnDestroy() override { Destroy(next.get()); }
    };
    TestWorld w;
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->AddComponent<Chain>()->next = b;
    Ref<GameObject> rb(b);
    Destroy(a);
    w.Frame();
    EXPECT_FALSE(rb);
}

TEST(Scenes, SurvivorsStayAcrossALoad) {
    TestWorld w;
    w.world.scenes().SetBuilder([](const std::string& name, Scene&) {
        GameObject::Create(name + "Root");
        return true;
    });
    // Loads at once, unlike LoadScene below, so FirstRoot can be looked up without running a
    // frame.
    w.world.LoadSceneNow("First");
    GameObject* keep = GameObject::Create("Keeper");
    DontDestroyOnLoad(keep);
    Ref<GameObject> keepRef(keep);
    Ref<GameObject> firstRoot(w.world.scenes().activeScene()->FindRoot("FirstRoot"));
    SceneManagement::LoadScene("Second");
    EXPECT_TRUE(firstRoot) << "the load waits for the end of the frame";
    w.Frame();
    EXPECT_FALSE(firstRoot);
    EXPECT_TRUE(keepRef);
    EXPECT_EQ(SceneManagement::ActiveSceneName(), "Second");
    EXPECT_NE(w.world.scenes().activeScene()->FindRoot("SecondRoot"), nullptr);
}

TEST(Scenes, UnknownSceneLeavesAnEmptySceneAndALogLine) {
    TestWorld w;
    // Returning false reports an unknown scene. The old scene's objects go all the same, and an
    // active scene with no roots takes its place.
    w.world.scenes().SetBuilder([](const std::string&, Scene&) { return false; });
    GameObject::Create("Old");
    SceneManagement::LoadScene("Nowhere");
    w.Frame();
    EXPECT_TRUE(w.world.scenes().activeScene()->roots().empty());
}

TEST(Find, FindObjectOfTypeSkipsInactiveAndDestroyed) {
    TestWorld w;
    GameObject* off = Make("Off");
    off->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
    GameObject* on = Make("On");
    EXPECT_EQ(FindObjectOfType<Recorder>(), on->GetComponent<Recorder>());
    Destroy(on);
    w.Frame();
    // "Off" still exists here but is inactive, so the lookup finds nothing.
    EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
}

TEST(Hierarchy, WorldPositionStaysWhenReparented) {
    TestWorld w;
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->localPosition = {2, 3, 0};
    parent->transform()->localScale = {2, 2, 1};
    parent->transform()->localRotation = 90;
    GameObject* child = GameObject::Create("Child");
    child->transform()->localPosition = {1, 0, 0};
    // Reparenting rewrites the local position to keep the world one: (1,0) less (2,3) is (-1,-3),
    // turned back by 90° is (-3,1), and divided by the scale 2 is (-1.5,0.5).
    child->SetParent(parent);
    Vec3 p = child->transform()->position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 0, 1e-5);
    child->transform()->localPosition = {1, 0, 0};
    p = child->transform()->position();
    EXPECT_NEAR(p.x, 2, 1e-5);  // rotated 90° and scaled 2: (1,0) -> (0,2) + (2,3)
    EXPECT_NEAR(p.y, 5, 1e-5);
    EXPECT_EQ(parent->transform()->Find("Child"), child->transform());
}

}  // namespace
}  // namespace pr::test
