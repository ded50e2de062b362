#pragma once
// A named shader with float parameters. The renderer knows two shaders: "Default" (the
// picture as is) and "Shine" (a diagonal light band of half-width "_Width", in units of the
// picture's diagonal, whose centre sweeps across the picture as "_TimeController" goes from
// 0 to 1; "_Intensity" scales its brightness, 0.75 when unset).
#include <map>
#include <string>
#include <string_view>

namespace pr {

class Material {
  public:
    static constexpr const char* kDefaultShader = "Default";
    static constexpr const char* kShineShader = "Shine";

    explicit Material(std::string shader = kDefaultShader) : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    bool IsShine() const { return shader_ == kShineShader; }

    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    bool HasFloat(std::string_view name) const { return floats_.find(name) != floats_.end(); }

  private:
    std::string shader_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace pr
