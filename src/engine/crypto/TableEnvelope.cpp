#include "engine/crypto/TableEnvelope.h"

#include <algorithm>

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/crypto/Crypto.h"

namespace engine::crypto {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

TableResult Fail(TableErrorKind kind, std::string message) { return {kind, std::move(message)}; }

}  // namespace

const char* TableErrorName(TableErrorKind kind) {
  switch (kind) {
    case TableErrorKind::None: return "none";
    case TableErrorKind::BadBase64: return "bad Base64";
    case TableErrorKind::BadCipherText: return "bad cipher text";
    case TableErrorKind::WrongKey: return "wrong key";
    case TableErrorKind::ChecksumMismatch: return "checksum mismatch";
    case TableErrorKind::BadJson: return "bad JSON";
  }
  return "unknown";
}

namespace {

// Calls cell(view) for every cell and endRow() after every row of the body.
template <class Cell, class EndRow>
void ForEachCell(std::string_view body, Cell&& cell, EndRow&& endRow) {
  std::size_t pos = 0;
  const std::size_t n = body.size();
  while (pos < n) {
    std::size_t start = pos;
    std::size_t i = pos;
    for (; i < n; ++i) {
      const char c = body[i];
      if (c == '\t') {
        cell(body.substr(start, i - start));
        start = i + 1;
      } else if (c == '\n' || c == '\r') {
        break;
      }
    }
    cell(body.substr(start, i - start));
    endRow();
    if (i < n && body[i] == '\r' && i + 1 < n && body[i + 1] == '\n') ++i;
    pos = i + 1;
  }
}

}  // namespace

TableRows::TableRows(std::string body) : body_(std::make_shared<const std::string>(std::move(body))) {
  const std::string& text = *body_;
  const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  rowStarts_.reserve(lines + 2);
  cells_.reserve(lines + 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\t')));
  rowStarts_.push_back(0);
  ForEachCell(
      text, [this](std::string_view c) { cells_.push_back(c); }, [this] { rowStarts_.push_back(cells_.size()); });
}

const std::string& TableRows::body() const {
  static const std::string kEmpty;
  return body_ ? *body_ : kEmpty;
}

std::vector<std::vector<std::string_view>> SplitTableBody(std::string_view body) {
  std::vector<std::vector<std::string_view>> rows;
  std::vector<std::string_view> row;
  ForEachCell(
      body, [&](std::string_view c) { row.push_back(c); },
      [&] {
        rows.push_back(std::move(row));
        row.clear();
      });
  return rows;
}

TableResult OpenTableEnvelope(std::string_view asset, std::string_view key, std::string* json) {
  auto cipher = Base64Decode(asset);
  if (!cipher) return Fail(TableErrorKind::BadBase64, cipher.error());
  if (cipher->empty() || cipher->size() % 16 != 0)
    return Fail(TableErrorKind::BadCipherText, "cipher text is not whole 16-byte blocks");
  auto plain = Aes256EcbDecrypt(key, *cipher);
  if (!plain) return Fail(TableErrorKind::BadCipherText, plain.error());

  std::string_view text = *plain;
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  const std::size_t close = text.rfind('}');
  if (close == std::string_view::npos)
    return Fail(TableErrorKind::WrongKey, "deciphered text holds no JSON object (wrong key?)");
  text = text.substr(0, close + 1);
  if (text.size() < 33)
    return Fail(TableErrorKind::WrongKey, "deciphered text is too short for a check value (wrong key?)");
  const std::string_view check = text.substr(0, 32);
  for (const char c : check) {
    if (!IsHexDigit(c))
      return Fail(TableErrorKind::WrongKey, "deciphered text does not start with a check value (wrong key?)");
  }
  const std::string_view rest = text.substr(32);
  if (Md5Hex(rest) != check)
    return Fail(TableErrorKind::ChecksumMismatch, "check value does not match the table text");
  if (json) json->assign(rest);
  return {};
}

TableResult DecodeTable(std::string_view asset, std::string_view key, TableRows* rows) {
  std::string json;
  TableResult opened = OpenTableEnvelope(asset, key, &json);
  if (!opened.ok()) return opened;

  // One parser per thread: it keeps its buffers between tables.
  thread_local simdjson::dom::parser parser;
  simdjson::padded_string padded(json);
  simdjson::dom::element root;
  if (auto err = parser.parse(padded).get(root); err)
    return Fail(TableErrorKind::BadJson, std::string("table text is not JSON: ") + simdjson::error_message(err));
  simdjson::dom::object object;
  if (root.get(object) != simdjson::SUCCESS)
    return Fail(TableErrorKind::BadJson, "table text is not a JSON object");
  std::string body;
  simdjson::dom::element data;
  if (object["data"].get(data) == simdjson::SUCCESS) {
    std::string_view text;
    if (data.get(text) != simdjson::SUCCESS)
      return Fail(TableErrorKind::BadJson, "table member \"data\" is not text");
    body.assign(text);
  }
  if (rows) *rows = TableRows(std::move(body));
  return {};
}

Result<std::string> SealTableEnvelope(std::string_view body, std::string_view key) {
  std::string json;
  try {
    nlohmann::json doc = nlohmann::json::object();
    doc["data"] = std::string(body);
    json = doc.dump();
  } catch (const nlohmann::json::exception& e) {
    return Error{std::string("table body cannot be written as JSON: ") + e.what()};
  }
  auto cipher = Aes256EcbEncrypt(key, Md5Hex(json) + json);
  if (!cipher) return Error{cipher.error()};
  return Base64Encode(*cipher);
}

std::vector<std::pair<std::string, std::string>> ParseChecksumList(std::string_view text) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& row : SplitTableBody(text)) {
    if (row.size() < 2) continue;
    out.emplace_back(std::string(row[0]), std::string(row[1]));
  }
  return out;
}

std::string WriteChecksumList(const std::vector<std::pair<std::string, std::string>>& entries) {
  std::string out;
  for (const auto& [name, sum] : entries) {
    out += name;
    out += '\t';
    out += sum;
    out += '\n';
  }
  return out;
}

}  // namespace engine::crypto
