#pragma once

#include <string>
#include <vector>

namespace pr {

// Account values (SDK key, ad unit ids, attribution token) appear in log lines only through
// this: every character but the last four becomes '*'; four characters or fewer are all masked.
std::string MaskSecret(const std::string& value);

// `line` with every occurrence of each non-empty value replaced by MaskSecret(value).
std::string MaskSecretsIn(std::string line, const std::vector<std::string>& values);

}  // namespace pr
