// Requests and answers of the platform's HTTP facility (see HttpClient).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine::http {

enum class Method { Get, PostForm };

// How a request ended. HttpStatus: the server answered with a status of 400 or above (the
// body is still delivered).
enum class ErrorKind { None, Timeout, Refused, Tls, HttpStatus, Other };

const char* ErrorKindName(ErrorKind kind);

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct Request {
  Method method = Method::Get;
  std::string url;
  FormFields form;            // PostForm: sent as application/x-www-form-urlencoded, in order
  double timeoutSeconds = 0;  // whole request; 0 = no limit
  // A longer answer is cut off and fails (kind Other): a bad server cannot fill the memory.
  std::uint64_t maxBodyBytes = 1029145600;
};

struct Response {
  ErrorKind error = ErrorKind::None;
  long status = 0;        // HTTP status, 0 when no answer arrived
  std::string body;       // the answer's bytes (text or binary)
  std::string errorText;  // what went wrong, for the log; empty on success
  bool ok() const { return error == ErrorKind::None; }
};

using RequestId = std::uint64_t;
using DoneCallback = std::function<void(const Response&)>;
// Download progress: bytes received and bytes expected (0 when the size is not known).
using ProgressCallback = std::function<void(std::uint64_t received, std::uint64_t total)>;

// Joins form fields into an application/x-www-form-urlencoded body.
std::string EncodeForm(const FormFields& fields);
// The address without its query and fragment ("http://h/a.bin?pv=1" -> "http://h/a.bin").
std::string StripQuery(const std::string& url);

}  // namespace engine::http
