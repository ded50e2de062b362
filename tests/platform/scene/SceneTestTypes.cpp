/*
 * Supplies the loader for TestNote and registers the test types during static initialisation,
 * before any test runs.
 */
#include "SceneTestTypes.h"

#include <fstream>
#include <sstream>

#include "platform/object/TypeRegistry.h"

namespace pr::test {

namespace {
std::shared_ptr<TestNote> LoadNote(const AssetFile& f, std::string& error) {
    // Counts failed attempts too.
    ++TestNote::loads();
    std::ifstream in(f.file);
    std::stringstream text;
    text << in.rdbuf();
    // An unreadable file also ends up here, as no text.
    if (text.str().empty()) {
        error = "an empty note";
        return nullptr;
    }
    return std::make_shared<TestNote>(TestNote{text.str()});
}

// The comma turns the Register call into true, so the chain can continue.
const bool registered = (Assets::Register<TestNote>({".txt"}, &LoadNote), true) &&
                        RegisterType<TestPicture, Behaviour>("TestPicture") &&
                        RegisterType<TestLinker, Behaviour>("TestLinker");
}  // namespace

}  // namespace pr::test
