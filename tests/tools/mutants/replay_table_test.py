"""Replaying a written table: each row's mutant planted again at its line by its change, a row
whose line no longer reads so reported as no longer applying and never planted elsewhere."""

import tempfile
import unittest
from pathlib import Path

from audit_module import audit

# The table of a run on x.cpp as it was then:
#   1 int Capped(int count, int limit) {
#   2   if (count < 0 || limit < 0) return 0;
#   3   if (count >= limit) return limit;
#   4   total = count + 1;
#   5   Notify(count);
#   6   Notify(count);
#   7   return count * 2;
#   8 }
TABLE = r"""# Planted faults in x

| # | place | change | rule | result | verdict |
|---|---|---|---|---|---|
| 1 | `x.cpp:2` | `if (count < 0 \|\| limit < 0) return 0; -> if (count < 0 && limit < 0) return 0;` | logical | survived || gap: test X.EitherBelowZero |
| 2 | `x.cpp:3` | `if (count >= limit) return limit; -> if (!(count >= limit)) return limit;` | negated condition | caught: X.AtTheLimit |  |
| 3 | `x.cpp:3` | `if (count >= limit) return limit; -> if (count > limit) return limit;` | relational | survived | gap: test X.AtTheLimit |
| 4 | `x.cpp:4` | `total = count + 1; -> total = count - 1;` | arithmetic | survived | gap: test X.Total |
| 5 | `x.cpp:5` | `Notify(count); -> ;` | removed statement | survived | equivalent: told twice |
| 6 | `x.cpp:7` | `return count * 2; -> return count / 2;` | arithmetic | survived | gap: test X.Doubles |
| 7 | `gone.cpp:3` | `Reset(); -> ;` | removed statement | survived | gap: test X.Resets |
| 8 | `x.cpp:8` | `return count * 2; -> return count * 1;` | constant | no longer applies | gap: test X.Doubles |
"""

# x.cpp now: line 4 reads another sum and a line was written above the two calls.
NOW = """int Capped(int count, int limit) {
  if (count < 0 || limit < 0) return 0;
  if (count >= limit) return limit;
  total = count + 2;
  Reset();
  Notify(count);
  Notify(count);
  return count * 2;
}
"""


def plan(survivors=True):
    files = {"x.cpp": NOW}
    return audit.replay_plan(audit.table_rows(TABLE), files.get, survivors)


class ReplayTable(unittest.TestCase):
    def test_rows_are_read_with_escaped_bars_and_a_verdict_in_a_cell_of_its_own(self):
        rows = audit.table_rows(TABLE)
        self.assertEqual([(r["path"], r["line"], r["rule"], r["result"]) for r in rows[:2]],
                         [("x.cpp", 2, "logical", "survived"), ("x.cpp", 3, "negated condition", "caught")])
        self.assertEqual(rows[0]["change"],
                         "if (count < 0 || limit < 0) return 0; -> if (count < 0 && limit < 0) return 0;")
        self.assertEqual(rows[0]["verdict"], "gap: test X.EitherBelowZero")
        self.assertEqual(rows[1]["case"], "X.AtTheLimit")

    def test_each_survivor_is_planted_again_or_said_to_no_longer_apply(self):
        cases = [
            # row: (line planted, the mutated line, note)
            (1, (2, "if (count < 0 && limit < 0) return 0;", "")),
            (2, (None, None, "kept")),  # a catch, kept as it was when only the survivors replay
            (3, (3, "if (count > limit) return limit;", "")),
            (4, (None, None, "no longer applies: its line changed")),  # not the + 2 of the same line
            # Line 5 reads Reset(); now: the same call on 6 and 7 is not taken for it.
            (5, (None, None, "no longer applies: 2 other lines read the same: 6, 7")),
            (6, (8, "return count / 2;", "moved from line 7 to 8")),  # the one line that reads so
            (7, (None, None, "no longer applies: the file is gone")),
            # A row that no longer applied, its line put right in the table since: tried again.
            (8, (8, "return count * 1;", "")),
        ]
        got = plan()
        self.assertEqual(len(got), len(cases))
        for number, (line, mutated, note) in cases:
            with self.subTest(row=number):
                _, m, got_note = got[number - 1]
                self.assertEqual(got_note, note)
                self.assertEqual(m.line if m else None, line)
                self.assertEqual(m.apply(NOW).split("\n")[m.line - 1].strip() if m else None, mutated)

    def test_without_survivors_a_catch_is_planted_again_too(self):
        _, m, note = plan(survivors=False)[1]
        self.assertEqual((m.line, m.rule, note), (3, "negated condition", ""))

    def test_the_table_written_keeps_verdicts_and_leaves_the_rows_gone_out_of_the_rate(self):
        records = []
        for row, m, note in plan():
            if m is None:
                record = {k: row[k] for k in ("path", "line", "change", "rule", "result", "case")}
                if note != "kept":
                    record["result"] = audit.NO_LONGER_APPLIES
            else:
                record = audit.mutant_record(m, NOW)
                record["result"], record["case"] = ("caught", "X.Total") if m.line == 3 else ("survived", "")
            records.append(record)
        with tempfile.TemporaryDirectory() as tmp:
            table = Path(tmp) / "x.md"
            table.write_text(TABLE)
            audit.write_table(table, "x", records, {"date": "today", "seed": 1, "target": "x_tests",
                                                    "replayed": "the survivors of the table"})
            written = table.read_text()
            rows = {(r["line"], r["rule"]): r for r in audit.table_rows(written)}
        self.assertIn("Caught: 2 of 5; survivors judged equivalent: 0; caught of the others: 2 of 5 (40 %).", written)
        self.assertIn("3 rows of the replayed table no longer apply", written)
        self.assertEqual(rows[(2, "logical")]["verdict"], "gap: test X.EitherBelowZero")
        self.assertEqual(rows[(5, "removed statement")]["result"], "no longer applies")
        self.assertEqual(rows[(5, "removed statement")]["verdict"], "equivalent: told twice")
        self.assertEqual(rows[(8, "arithmetic")]["result"], "survived")


if __name__ == "__main__":
    unittest.main()
