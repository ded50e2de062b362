#pragma once

#include <string>

namespace pr {

// Percent-encodes every byte except the URL-unreserved characters A-Z a-z 0-9 - . _ ~
std::string PercentEncode(const std::string& text);

// The store's market link to the details page of the application.
std::string StorePageUrl(const std::string& applicationId);

}  // namespace pr
