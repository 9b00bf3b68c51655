/*
 * Percent-encodes form fields into one request body, in which the separators EncodeForm adds
 * itself are the only bare & and =, checks an address's scheme, and names results for messages.
 */
#include "engine/platform/http/http_request.h"

#include <cctype>

namespace engine::http {

const char* ResultName(HttpResult result) {
    switch (result) {
        case HttpResult::Success:
            return "success";
        case HttpResult::HttpError:
            return "http error";
        case HttpResult::NetworkError:
            return "network error";
        case HttpResult::TimedOut:
            return "timed out";
        case HttpResult::BodyTooLarge:
            return "body too large";
        case HttpResult::Refused:
            return "refused";
        case HttpResult::Cancelled:
            return "cancelled";
    }
    return "unknown";
}

std::string EncodeFormComponent(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Unsigned, because isalnum is undefined for most negative values and the shift below must
        // give an index from 0 to 15.
        auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(c);
        } else {
            // High four bits first: a space, 0x20, becomes %20.
            out.push_back('%');
            out.push_back(HEX[byte >> 4]);
            out.push_back(HEX[byte & 0x0F]);
        }
    }
    return out;
}

std::string EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += EncodeFormComponent(name);
        out.push_back('=');
        out += EncodeFormComponent(value);
    }
    return out;
}

bool IsHttpAddress(const std::string& url) {
    std::string scheme;
    for (char c : url) {
        if (c == ':') break;
        scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (scheme != "http" && scheme != "https") return false;
    return url.compare(scheme.size(), 3, "://") == 0 && url.size() > scheme.size() + 3;
}

}  // namespace engine::http
