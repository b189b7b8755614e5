/*
 * Turns form fields into a web form body and back. Encode passes names and values separately
 * through EncodeComponent and joins them with bare "=" and "&"; Decode cuts at those bare signs
 * first and only then decodes each piece, so an "&" or "=" inside a value travels as %26 or %3D
 * and never splits it.
 */
#include "platform/services/FormEncoding.h"

namespace drift {

namespace {
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string FormEncoding::EncodeComponent(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The byte must be unsigned: as a negative char, c >> 4 would index before kHex. Byte 0xE9
    // gives digits 14 and 9, "%E9".
    for (unsigned char c : text) {
        if (Unreserved(c)) out += char(c);
        else if (c == ' ') out += '+';
        else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string FormEncoding::Encode(const std::vector<WebFormField>& fields) {
    std::string body;
    for (const WebFormField& f : fields) {
        if (!body.empty()) body += '&';
        body += EncodeComponent(f.name) + '=' + EncodeComponent(f.value);
    }
    return body;
}

std::string FormEncoding::DecodeComponent(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') out += ' ';
        else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += char(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else out += c;
    }
    return out;
}

std::vector<WebFormField> FormEncoding::Decode(const std::string& body) {
    std::vector<WebFormField> fields;
    size_t start = 0;
    // An empty body gives no fields, while "a=1&" gives a second, empty one, since start may equal
    // the size.
    while (start <= body.size() && !body.empty()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(start, end - start);
        const size_t eq = pair.find('=');
        fields.push_back({DecodeComponent(pair.substr(0, eq)), eq == std::string::npos ? "" : DecodeComponent(pair.substr(eq + 1))});
        start = end + 1;
    }
    return fields;
}

}  // namespace drift
