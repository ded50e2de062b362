#pragma once
#include <string>
#include <vector>

#include "platform/object/Behaviour.h"
#include "platform/object/Ref.h"
#include "platform/ui/Binding.h"

namespace pr {

class Text;

enum class ContentType { Standard, IntegerNumber };

// A one-line text box: focused by a click, typed into through the host's text input,
// finished by Return. textComponent shows the text; placeholder shows while empty.
class InputField : public Behaviour {
  public:
    std::string text;
    int characterLimit = 32;
    ContentType contentType = ContentType::Standard;
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;
    std::vector<Binding> onEndEdit;
    bool focused = false;

    // Host text input while focused; characters the content type refuses are dropped.
    void Type(const std::string& utf8);
    void Backspace();
    void EndEdit();
    void SetText(const std::string& value);
    void Update() override;

    template <class B>
    static void Reflect(B& t) {
        t.Field("text", &InputField::text)
            .Field("characterLimit", &InputField::characterLimit)
            .Field("contentType", &InputField::contentType)
            .Field("textComponent", &InputField::textComponent)
            .Field("placeholder", &InputField::placeholder)
            .Field("onEndEdit", &InputField::onEndEdit);
        t.Operation("SetText", &InputField::SetText).Operation("EndEdit", &InputField::EndEdit);
    }
};

}  // namespace pr
