// Row walking shared by the table loaders (not for use outside them): splits a body into
// numbered rows, checks the cell count, logs a faulty row with the table name and line
// number, and stops a table whose failure stops the load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/TableCells.h"

namespace tables::detail {

struct Row {
  std::size_t line = 0;   // line number in the body, from 1
  std::size_t index = 0;  // position among the table's rows (empty lines left out), from 0
  Cells cells;
};

// Non-empty lines of a body as rows of cells.
std::vector<Row> RowsOf(std::string_view body);

enum class OnFault { Abort, SkipRow };

// Logs one line: "table <name> line <n>: <why>".
void LogRowFault(std::string_view table, std::size_t line, std::string_view why);

// Calls `take` for every row with at least `minCells` cells. `take` returns an empty text
// when it took the row, else what is wrong with it (the row must then be left unchanged).
// With Abort the walk stops at the first faulty row; with SkipRow it goes on. Returns true
// when no row was faulty. A body with no rows is logged.
bool ForEachRow(std::string_view table, OnFault onFault, std::string_view body, std::size_t minCells,
                const std::function<std::string(const Row&)>& take);

// Fault texts: a repeated key; an enumeration cell naming no value.
std::string Repeated(std::string_view key);
std::string Repeated(std::int32_t key);
std::string BadEnum(std::size_t column, std::string_view kind, std::string_view cell);

// Texts of the cells after column 0, as many as there are non-empty cells after column 0,
// taken from column 1 in order (the list rule of the boss, gacha and lost tables).
std::vector<std::string> CountedTexts(const Cells& cells);

// Pattern cells from column `from`: up to the first empty cell; every cell to the end when
// none is empty or the first one is.
std::vector<std::string> PatternCells(const Cells& cells, std::size_t from);

}  // namespace tables::detail
