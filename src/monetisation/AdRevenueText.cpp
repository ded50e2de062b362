/*
 * Formats a number in a stream's default notation, at most six significant digits.
 */
#include "monetisation/AdRevenueText.h"

#include <sstream>

namespace pr {

std::string RevenueText(double revenue) {
    std::ostringstream out;
    out << revenue;
    return out.str();
}

}  // namespace pr
