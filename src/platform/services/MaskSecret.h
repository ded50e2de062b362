#pragma once

#include <string>

namespace pr {

// Account values (SDK key, ad unit ids, attribution token) appear in log lines only through
// this: every character but the last four becomes '*'; four characters or fewer are all masked.
std::string MaskSecret(const std::string& value);

}  // namespace pr
