#include "engine/crypto/TableEnvelope.h"

#include <algorithm>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <nlohmann/json.hpp>
#include <simdjson.h>

#include "engine/crypto/Crypto.h"

namespace engine::crypto {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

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

namespace {

// Bit i of each mask is set when byte i of the 64 at `p` is that separator.
struct SeparatorMasks {
  std::uint64_t tab = 0, lf = 0, cr = 0;
};

SeparatorMasks MasksOf(const char* p, std::size_t n) {
  SeparatorMasks m;
#if defined(__SSE2__)
  if (n == 64) {
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n'), cr = _mm_set1_epi8('\r');
    for (int i = 0; i < 4; ++i) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
      const int shift = 16 * i;
      m.tab |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, tab)))) << shift;
      m.lf |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))) << shift;
      m.cr |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)))) << shift;
    }
    return m;
  }
#endif
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint64_t bit = std::uint64_t{1} << i;
    if (p[i] == '\t') m.tab |= bit;
    else if (p[i] == '\n') m.lf |= bit;
    else if (p[i] == '\r') m.cr |= bit;
  }
  return m;
}

}  // namespace

TableRows::TableRows(std::string body) : TableRows(std::move(body), 0) {}

// One pass over the body, 64 bytes at a time: the TAB, LF and CR bytes as bit masks (an LF
// right after a CR belongs to that line end), then every separator in order ends a cell, and
// every line end a row. A final line end adds no row; a last line without one is a row.
TableRows::TableRows(std::string body, std::size_t cellHint) {
  auto data = std::make_shared<Data>();
  data->body = std::move(body);
  const std::string& text = data->body;
  const std::size_t n = std::min(text.size(), kMaxTableBodyBytes);
  std::vector<std::uint32_t>& ends = data->ends;
  std::vector<RowStart>& rows = data->rows;
  ends.reserve(cellHint > 0 ? cellHint : n / 8 + 1);
  rows.reserve(ends.capacity() / 8 + 1);
  std::uint32_t rowFirst = 0;
  std::uint32_t rowStart = 0;
  std::uint64_t crCarry = 0;  // the previous block ended with CR
  for (std::size_t base = 0; base < n; base += 64) {
    SeparatorMasks m = MasksOf(text.data() + base, std::min<std::size_t>(64, n - base));
    const std::uint64_t lfAfterCr = m.lf & ((m.cr << 1) | crCarry);
    crCarry = m.cr >> 63;
    const std::uint64_t lineEnds = (m.lf & ~lfAfterCr) | m.cr;
    std::uint64_t seps = m.tab | lineEnds;
    while (seps != 0) {
      const int bit = __builtin_ctzll(seps);
      seps &= seps - 1;
      const auto pos = static_cast<std::uint32_t>(base + static_cast<std::size_t>(bit));
      ends.push_back(pos);
      if ((lineEnds >> bit) & 1) {
        rows.push_back(RowStart{rowFirst, rowStart});
        rowFirst = static_cast<std::uint32_t>(ends.size());
        rowStart = pos + 1 + ((text[pos] == '\r' && pos + 1 < n && text[pos + 1] == '\n') ? 1 : 0);
      }
    }
  }
  if (rowStart < n) {
    ends.push_back(static_cast<std::uint32_t>(n));
    rows.push_back(RowStart{rowFirst, rowStart});
  }
  rows.push_back(RowStart{static_cast<std::uint32_t>(ends.size()), static_cast<std::uint32_t>(n)});
  // The index lives as long as the rows: give back room the hint or the growth left unused.
  if (ends.capacity() > ends.size() + ends.size() / 4 + 64) ends.shrink_to_fit();
  if (rows.capacity() > rows.size() + rows.size() / 4 + 64) rows.shrink_to_fit();
  data_ = std::move(data);
}

const std::string& TableRows::body() const {
  static const std::string kEmpty;
  return data_ ? data_->body : kEmpty;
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

namespace {

// Tables up to this size keep their thread's work buffer for the next table; a bigger one frees
// it when done, so one big table's memory is not held for good.
constexpr std::size_t kKeptWorkBytes = std::size_t{4} << 20;

// The buffer the chain runs in: Base64 is decoded into it, deciphered in place, checked and
// parsed there (with the parser's padding after the text). One per thread.
class WorkBuffer {
 public:
  char* Get(std::size_t size) {
    if (size > capacity_) {
      data_.reset();
      data_.reset(new char[size]);
      capacity_ = size;
    }
    return data_.get();
  }
  void Trim() {
    if (capacity_ > kKeptWorkBytes) {
      data_.reset();
      capacity_ = 0;
    }
  }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
};

thread_local WorkBuffer tWork;

// Holds the thread's work buffer for one table.
class WorkScope {
 public:
  explicit WorkScope(std::size_t size) : data_(tWork.Get(size)) {}
  ~WorkScope() { tWork.Trim(); }
  WorkScope(const WorkScope&) = delete;
  WorkScope& operator=(const WorkScope&) = delete;
  char* data() const { return data_; }

 private:
  char* data_;
};

std::size_t WorkSize(std::string_view asset) { return Base64MaxDecodedSize(asset) + simdjson::SIMDJSON_PADDING; }

// Base64 -> decipher -> trim and cut after the last "}" -> check value, all in `work` (of
// WorkSize(asset) bytes). On success `json` views the checked JSON text inside `work`, with at
// least SIMDJSON_PADDING bytes of the buffer after it.
TableResult OpenInPlace(std::string_view asset, std::string_view key, char* work, std::string_view* json) {
  const auto decoded = Base64DecodeTo(asset, work);
  if (!decoded) return Fail(TableErrorKind::BadBase64, decoded.error());
  const std::size_t size = *decoded;
  if (size == 0 || size % 16 != 0)
    return Fail(TableErrorKind::BadCipherText, "cipher text is not whole 16-byte blocks");
  if (Status s = Aes256EcbDecryptInPlace(key, work, size); !s) return Fail(TableErrorKind::BadCipherText, s.error());

  std::string_view text(work, size);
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
  if (Md5Hex(rest) != check) return Fail(TableErrorKind::ChecksumMismatch, "check value does not match the table text");
  *json = rest;
  return {};
}

}  // namespace

TableResult OpenTableEnvelope(std::string_view asset, std::string_view key, std::string* json) {
  WorkScope work(WorkSize(asset));
  std::string_view text;
  TableResult opened = OpenInPlace(asset, key, work.data(), &text);
  if (opened.ok() && json) json->assign(text);
  return opened;
}

TableResult DecodeTable(std::string_view asset, std::string_view key, TableRows* rows) {
  WorkScope work(WorkSize(asset));
  std::string_view json;
  TableResult opened = OpenInPlace(asset, key, work.data(), &json);
  if (!opened.ok()) return opened;

  // One parser per thread: it keeps its buffers between tables, up to the size the work
  // buffer keeps. It reads the checked text where it lies: the work buffer holds the padding
  // it needs after the text.
  thread_local simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (auto err = parser.parse(reinterpret_cast<const std::uint8_t*>(json.data()), json.size(), false).get(root); err)
    return Fail(TableErrorKind::BadJson, std::string("table text is not JSON: ") + simdjson::error_message(err));
  simdjson::dom::object object;
  if (root.get(object) != simdjson::SUCCESS) return Fail(TableErrorKind::BadJson, "table text is not a JSON object");
  std::string_view text;
  simdjson::dom::element data;
  if (object["data"].get(data) == simdjson::SUCCESS) {
    if (data.get(text) != simdjson::SUCCESS) return Fail(TableErrorKind::BadJson, "table member \"data\" is not text");
    if (text.size() > kMaxTableBodyBytes) return Fail(TableErrorKind::BadJson, "table body is too large");
  }
  // Every TAB, LF and CR of the body is an escape of at least two characters in the JSON
  // text, so the text's surplus over the body bounds the number of cells.
  const std::size_t cells = std::min(json.size() - text.size(), text.size()) + 2;
  if (rows) *rows = TableRows(std::string(text), cells);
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
