/*
 * Turns a std::type_info into readable text with the C++ ABI's demangler, falling back to the raw
 * name.
 */
#include "core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace drift {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so std::free has to release it; a null result is
    // not freed.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string ShortTypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace drift
