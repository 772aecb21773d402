/*
 * Gives error kinds printable names, builds form bodies and shortens addresses.
 */
#include "engine/http/HttpTypes.h"

#include "engine/crypto/Crypto.h"

namespace engine::http {

const char* ErrorKindName(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::None: return "none";
    case ErrorKind::Timeout: return "timeout";
    case ErrorKind::Refused: return "refused";
    case ErrorKind::Tls: return "TLS";
    case ErrorKind::HttpStatus: return "HTTP status";
    case ErrorKind::Other: return "other";
  }
  return "unknown";
}

std::string EncodeForm(const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    // Fields a=1 and b with an empty value give "a=1&b="; no fields give an empty body.
    if (!out.empty()) out += '&';
    out += crypto::FormEscape(name);
    out += '=';
    out += crypto::FormEscape(value);
  }
  return out;
}

std::string StripQuery(const std::string& url) {
  // Cuts at whichever mark comes first: "a.bin#x?y" becomes "a.bin".
  const std::size_t cut = url.find_first_of("?#");
  return cut == std::string::npos ? url : url.substr(0, cut);
}

}  // namespace engine::http
