// A prepared SQLite statement that finalises itself, for every store of the client and the
// sandbox (settings, the download cache's index, the sandbox's world). Values are always bound,
// never spliced into the query text; a failed prepare or bind makes every later step fail.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::sqlite {

class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &st_, nullptr) == SQLITE_OK; }
  ~Statement() { sqlite3_finalize(st_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The statement was prepared and every value so far was bound.
  bool ok() const { return ok_; }

  Statement& Bind(int i, std::string_view text) {
    ok_ = ok_ && sqlite3_bind_text(st_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
  }
  Statement& BindBlob(int i, std::string_view bytes) {
    ok_ = ok_ && sqlite3_bind_blob(st_, i, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    return *this;
  }
  Statement& Bind(int i, std::int64_t v) {
    ok_ = ok_ && sqlite3_bind_int64(st_, i, v) == SQLITE_OK;
    return *this;
  }

  // One step: SQLITE_ROW, SQLITE_DONE or an error code.
  int Step() { return ok_ ? sqlite3_step(st_) : SQLITE_ERROR; }
  // Runs a statement that returns no rows and makes it ready to run again with new values.
  bool Run() {
    const bool done = Step() == SQLITE_DONE;
    sqlite3_reset(st_);
    sqlite3_clear_bindings(st_);
    return done;
  }

  std::int64_t Int(int col) const { return sqlite3_column_int64(st_, col); }
  // The column's bytes, whole (text or blob, NUL bytes included).
  std::string Text(int col) const {
    const void* p = sqlite3_column_blob(st_, col);
    const int n = sqlite3_column_bytes(st_, col);
    return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
  }

 private:
  sqlite3_stmt* st_ = nullptr;
  bool ok_ = false;
};

}  // namespace engine::sqlite
