/*
 * Turns a table body into numbered rows and feeds them to a loader's callback, which answers with
 * an empty text for a good row or with the reason it refused it. ForEachRow decides from that
 * answer whether to log, skip or stop; the remaining functions build fault texts and read
 * variable-length lists from a row.
 */
#include "data/tables/TableRun.h"

#include "engine/application/Log.h"

namespace tables::detail {

std::vector<Row> RowsOf(std::string_view body) {
  std::vector<Row> rows;
  ForEachLine(body, [&rows](std::size_t line, Cells& cells) {
    // An empty line is one empty cell; it is no row.
    if (cells.size() == 1 && cells[0].empty()) return;
    // The cells are copied because ForEachLine clears and refills its list. They still point into
    // the body, which must outlive the rows. For "a", an empty line and "b", the lines are 1 and 3
    // but the indexes 0 and 1.
    rows.push_back(Row{line, rows.size(), cells});
  });
  return rows;
}

void LogRowFault(std::string_view table, std::size_t line, std::string_view why) {
  std::string text = "table ";
  text.append(table).append(" line ").append(std::to_string(line)).append(": ").append(why);
  engine::log::Warning(text);
}

bool ForEachRow(std::string_view table, OnFault onFault, std::string_view body, std::size_t minCells,
                const std::function<std::string(const Row&)>& take) {
  const std::vector<Row> rows = RowsOf(body);
  if (rows.empty()) {
    std::string text = "table ";
    text.append(table).append(": no rows");
    engine::log::Warning(text);
  }
  bool allGood = true;
  for (const Row& row : rows) {
    std::string why;
    // This test lets the callback index the first minCells cells without checking. Rows taken
    // before an abort stay taken.
    if (row.cells.size() < minCells) {
      why = std::to_string(row.cells.size()) + " cells, needs " + std::to_string(minCells);
    } else {
      why = take(row);
    }
    if (why.empty()) continue;
    allGood = false;
    LogRowFault(table, row.line, onFault == OnFault::Abort ? why + " (table failed)" : why + " (row skipped)");
    if (onFault == OnFault::Abort) return false;
  }
  return allGood;
}

std::string Repeated(std::string_view key) {
  std::string why = "repeated key ";
  why.append(key);
  return why;
}

std::string Repeated(std::int32_t key) { return Repeated(std::to_string(key)); }

std::string BadEnum(std::size_t column, std::string_view kind, std::string_view cell) {
  std::string why = "column " + std::to_string(column) + " names no ";
  why.append(kind).append(": \"").append(cell).append("\"");
  return why;
}

std::vector<std::string> CountedTexts(const Cells& cells) {
  std::size_t count = 0;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    if (!cells[i].empty()) ++count;
  }
  std::vector<std::string> texts;
  texts.reserve(count);
  // The count never exceeds the cells after column 0, so the index stays in range. Cells "id",
  // "a", "", "b" count two and give "a" and an empty text.
  for (std::size_t i = 1; i <= count; ++i) texts.emplace_back(cells[i]);
  return texts;
}

std::vector<std::string> PatternCells(const Cells& cells, std::size_t from) {
  std::size_t end = cells.size();
  for (std::size_t i = from; i < cells.size(); ++i) {
    if (cells[i].empty()) {
      // With from = 1, the cells "id", "p", "q", "", "r" give "p" and "q".
      if (i > from) end = i;
      break;
    }
  }
  std::vector<std::string> out;
  for (std::size_t i = from; i < end; ++i) out.emplace_back(cells[i]);
  return out;
}

}  // namespace tables::detail
