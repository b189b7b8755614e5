#pragma once
// Readable C++ type names for log lines.
#include <string>
#include <typeinfo>

namespace drift {

// The demangled name with namespaces: "std::invalid_argument", "drift::SaveFormatError".
std::string FullTypeName(const std::type_info& type);
// Without namespaces: "drift::CurrencyController" -> "CurrencyController".
std::string ShortTypeName(const std::type_info& type);

}  // namespace drift
