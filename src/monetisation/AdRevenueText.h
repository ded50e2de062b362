#pragma once

#include <string>

namespace pr {

// An ad's revenue for the debug log in plain short form ("0.001", not "0.001000").
std::string RevenueText(double revenue);

}  // namespace pr
