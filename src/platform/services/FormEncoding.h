#pragma once
// The body of a standard web form submission (application/x-www-form-urlencoded): name=value pairs
// joined by "&", every byte but letters, digits and "-._~" written as %XX, a blank as "+".
#include <string>
#include <vector>

#include "platform/services/WebForm.h"

namespace drift {

class FormEncoding {
public:
    static std::string Encode(const std::vector<WebFormField>& fields);
    static std::string EncodeComponent(const std::string& text);
    // The reverse, for listeners and tests: a bad escape is kept as it stands.
    static std::string DecodeComponent(const std::string& text);
    static std::vector<WebFormField> Decode(const std::string& body);
};

}  // namespace drift
