#pragma once

#include <string>
#include <vector>

namespace pr {

// Account values (SDK key, ad unit ids, attribution token) appear in log lines only through
// this: a value of 16 characters or more keeps only its last four, every other character
// becomes '*'; a shorter value is all '*'.
std::string MaskSecret(const std::string& value);

// `line` with every occurrence of each non-empty value replaced by MaskSecret(value).
std::string MaskSecretsIn(std::string line, const std::vector<std::string>& values);

}  // namespace pr
