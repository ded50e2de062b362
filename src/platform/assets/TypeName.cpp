/*
 * Turns a type's mangled name into readable text, keeping the raw name if demangling fails.
 */
#include "platform/assets/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>

namespace pr {

std::string ReadableTypeName(std::type_index type) {
    int status = 0;
    char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && raw ? raw : type.name();
    // The demangler allocates with malloc, and the text has been copied by now.
    std::free(raw);
    if (name.rfind("pr::", 0) == 0) name.erase(0, 4);
    return name;
}

}  // namespace pr
