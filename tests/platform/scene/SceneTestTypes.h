#pragma once
// Small component and asset types for the scene and asset tests, registered under test names.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetField.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

namespace pr::test {

// A text file as an asset; an empty file is not a valid note.
struct TestNote {
    std::string text;
    static int& loads() {
        static int n = 0;
        return n;
    }
};

class TestPicture : public Behaviour {
  public:
    std::shared_ptr<TestNote> note;
    int order = 0;

    template <class B>
    static void Reflect(B& t) {
        t.Field("note", &TestPicture::note).Field("order", &TestPicture::order);
    }
};

// Records its lifecycle and whether its reference was already set when Awake ran.
class TestLinker : public Behaviour {
  public:
    Ref<GameObject> target;
    Ref<TestPicture> picture;
    std::vector<Ref<GameObject>> list;
    float speed = 0;
    std::string label;
    bool targetSetInAwake = false;

    static std::vector<std::string>& Log() {
        static std::vector<std::string> log;
        return log;
    }
    void Awake() override {
        targetSetInAwake = static_cast<bool>(target);
        Log().push_back(name() + ".Awake");
    }
    void OnEnable() override { Log().push_back(name() + ".OnEnable"); }
    void Start() override { Log().push_back(name() + ".Start"); }
    void OnDestroy() override { Log().push_back(name() + ".OnDestroy"); }

    template <class B>
    static void Reflect(B& t) {
        t.Field("target", &TestLinker::target)
            .Field("picture", &TestLinker::picture)
            .Field("list", &TestLinker::list)
            .Field("speed", &TestLinker::speed)
            .Field("label", &TestLinker::label);
    }
};

inline std::filesystem::path SceneFixtures() {
    return std::filesystem::path(PR_SOURCE_DIR) / "tests/fixtures/scene";
}

}  // namespace pr::test
