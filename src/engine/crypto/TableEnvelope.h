// The envelope of the static design tables: Base64 text of AES-256-ECB cipher text (zero
// fill), whose plain text is the 32-digit MD5 of the JSON text that follows it; the JSON
// object's "data" member holds the table body, rows by line and cells by TAB.
// OpenTableEnvelope / DecodeTable read it (the client's table loaders); SealTableEnvelope
// writes it (the data packer). Also the plain "patch" checksum list next to the tables.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/crypto/Result.h"

namespace engine::crypto {

enum class TableErrorKind {
  None,
  BadBase64,         // not Base64 text, or cut short
  BadCipherText,     // not whole cipher blocks
  WrongKey,          // deciphers to no table (no check value and JSON object)
  ChecksumMismatch,  // the check value does not match the JSON text
  BadJson,           // the checked text is not a JSON object, or "data" is not text
};

const char* TableErrorName(TableErrorKind kind);

// Rows of a table body. The cells are views into one shared body text, so copies are cheap
// and the views stay valid for as long as any copy lives. Cells are kept in one flat list
// with row offsets (no allocation per row: the big tables have hundreds of thousands).
class TableRows {
 public:
  using Row = std::span<const std::string_view>;

  TableRows() = default;
  explicit TableRows(std::string body);

  std::size_t size() const { return rowStarts_.empty() ? 0 : rowStarts_.size() - 1; }
  bool empty() const { return size() == 0; }
  Row operator[](std::size_t i) const {
    return Row(cells_.data() + rowStarts_[i], rowStarts_[i + 1] - rowStarts_[i]);
  }
  const std::string& body() const;

  class Iterator {
   public:
    Iterator(const TableRows* rows, std::size_t i) : rows_(rows), i_(i) {}
    Row operator*() const { return (*rows_)[i_]; }
    Iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return i_ != o.i_; }
    bool operator==(const Iterator& o) const { return i_ == o.i_; }

   private:
    const TableRows* rows_;
    std::size_t i_;
  };
  Iterator begin() const { return {this, 0}; }
  Iterator end() const { return {this, size()}; }

 private:
  std::shared_ptr<const std::string> body_;
  std::vector<std::string_view> cells_;
  std::vector<std::size_t> rowStarts_;  // row i is cells_[rowStarts_[i], rowStarts_[i + 1])
};

// Splits a body into rows (lines end at LF, CR or CR LF; a final line end adds no row) and
// cells (TAB; empty cells count). The same rule as TableRows, as nested lists.
std::vector<std::vector<std::string_view>> SplitTableBody(std::string_view body);

struct TableResult {
  TableErrorKind error = TableErrorKind::None;
  std::string message;  // what went wrong, for the log
  bool ok() const { return error == TableErrorKind::None; }
};

// Base64 -> decipher -> trim and cut after the last "}" -> check value. On success `json`
// holds the checked JSON text.
TableResult OpenTableEnvelope(std::string_view asset, std::string_view key, std::string* json);

// The whole path: open the envelope, read "data" (a missing "data" gives an empty body), split
// into rows.
TableResult DecodeTable(std::string_view asset, std::string_view key, TableRows* rows);

// Writes a table body in the envelope with the given 32-byte key.
Result<std::string> SealTableEnvelope(std::string_view body, std::string_view key);

// The "patch" checksum list: one line per table, the table asset name and the MD5 of its
// stored (Base64) text, separated by TAB. Parsing keeps the list's order; lines without a TAB
// are skipped.
std::vector<std::pair<std::string, std::string>> ParseChecksumList(std::string_view text);
std::string WriteChecksumList(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace engine::crypto
