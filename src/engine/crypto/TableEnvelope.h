// The envelope of the static design tables: Base64 text of AES-256-ECB cipher text (zero
// fill), whose plain text is the 32-digit MD5 of the JSON text that follows it; the JSON
// object's "data" member holds the table body, rows by line and cells by TAB.
// OpenTableEnvelope / DecodeTable read it (the client's table loaders); SealTableEnvelope
// writes it (the data packer). Also the plain "patch" checksum list next to the tables.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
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

// Rows of a table body. The body is kept once with an index of its cells (the end offset of
// every cell and the first cell and start of every row: no allocation per row or cell, the big
// tables have millions of cells); copies share both, so copies are cheap and the views stay
// valid for as long as any copy lives. Bodies are limited to 4 GiB - 1 bytes.
class TableRows {
 public:
  // The cells of one row, as views into the body.
  class Row {
   public:
    class Iterator {
     public:
      using iterator_concept = std::random_access_iterator_tag;
      using iterator_category = std::input_iterator_tag;
      using value_type = std::string_view;
      using reference = std::string_view;
      using difference_type = std::ptrdiff_t;

      Iterator() = default;
      Iterator(const char* body, const std::uint32_t* ends, std::uint32_t start, std::size_t i)
          : body_(body), ends_(ends), start_(start), i_(i) {}
      std::string_view operator*() const { return Cell(body_, ends_, start_, i_); }
      std::string_view operator[](difference_type n) const { return Cell(body_, ends_, start_, i_ + n); }
      Iterator& operator++() {
        ++i_;
        return *this;
      }
      Iterator operator++(int) {
        Iterator t = *this;
        ++i_;
        return t;
      }
      Iterator& operator--() {
        --i_;
        return *this;
      }
      Iterator operator--(int) {
        Iterator t = *this;
        --i_;
        return t;
      }
      Iterator& operator+=(difference_type n) {
        i_ += n;
        return *this;
      }
      Iterator& operator-=(difference_type n) {
        i_ -= n;
        return *this;
      }
      friend Iterator operator+(Iterator it, difference_type n) { return it += n; }
      friend Iterator operator+(difference_type n, Iterator it) { return it += n; }
      friend Iterator operator-(Iterator it, difference_type n) { return it -= n; }
      friend difference_type operator-(const Iterator& a, const Iterator& b) {
        return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
      }
      friend bool operator==(const Iterator& a, const Iterator& b) { return a.i_ == b.i_; }
      friend auto operator<=>(const Iterator& a, const Iterator& b) { return a.i_ <=> b.i_; }

     private:
      const char* body_ = nullptr;
      const std::uint32_t* ends_ = nullptr;
      std::uint32_t start_ = 0;
      std::size_t i_ = 0;
    };

    Row() = default;
    Row(const char* body, const std::uint32_t* ends, std::uint32_t start, std::uint32_t count)
        : body_(body), ends_(ends), start_(start), count_(count) {}

    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](std::size_t k) const { return Cell(body_, ends_, start_, k); }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[count_ - 1]; }
    Iterator begin() const { return {body_, ends_, start_, 0}; }
    Iterator end() const { return {body_, ends_, start_, count_}; }

   private:
    // Cell k: from the row's start or just after the TAB that ends cell k - 1.
    static std::string_view Cell(const char* body, const std::uint32_t* ends, std::uint32_t start, std::size_t k) {
      const std::uint32_t b = k == 0 ? start : ends[k - 1] + 1;
      return std::string_view(body + b, ends[k] - b);
    }

    const char* body_ = nullptr;
    const std::uint32_t* ends_ = nullptr;  // ends of this row's cells
    std::uint32_t start_ = 0;              // offset of the row's first cell
    std::uint32_t count_ = 0;
  };

  TableRows() = default;
  explicit TableRows(std::string body);
  // The same, with a hint of how many cells to expect (at least one more than the TAB and
  // line-end bytes of the body is always enough).
  TableRows(std::string body, std::size_t cellHint);

  std::size_t size() const { return data_ ? data_->rows.size() - 1 : 0; }
  bool empty() const { return size() == 0; }
  Row operator[](std::size_t i) const {
    const RowStart* r = data_->rows.data() + i;
    return Row(data_->body.data(), data_->ends.data() + r->firstCell, r->start, r[1].firstCell - r->firstCell);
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
  struct RowStart {
    std::uint32_t firstCell;  // index of the row's first cell in `ends`
    std::uint32_t start;      // offset of the row in the body
  };
  struct Data {
    std::string body;
    std::vector<std::uint32_t> ends;  // end offset of every cell, in body order
    std::vector<RowStart> rows;       // one per row, then one past the last cell
  };
  std::shared_ptr<const Data> data_;
};

// The largest body TableRows can index.
inline constexpr std::size_t kMaxTableBodyBytes = 0xFFFFFFFFu - 1;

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
