"""The mutant generator's rules on small sources: what it plants and where it never does."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "mutants"))
import generate  # noqa: E402

SOURCE = r'''#include <vector>
#define LIMIT(a) ((a) < 3)
namespace game {
// a < b in a comment
int Capped(int count, const std::vector<int>& caps) {
  const char* text = "a < b && c";
  Foo* pointer = nullptr;
  if (count >= 10 && caps.size() > 2) return 10;
  total = count + 1;
  Notify(count);
  engine::log::Warning("shop", "count " + std::to_string(count - 1));
  auto label = ui::MakeLabel("Count", root, {0, -20, 0}, 270, 40);
  return std::min(count, 5);
}
void Reset() {
  done = true;
}
}  // namespace game
'''


def changes(source=SOURCE):
    return {(m.rule, m.original, m.replacement, m.line) for m in generate.mutants_of("x.cpp", source)}


class GenerateTest(unittest.TestCase):
    def test_the_operator_rules_at_one_condition(self):
        got = changes()
        for expected in [
            ("relational", ">=", ">", 8), ("relational", ">=", "<", 8),  # boundary shift, swap
            ("relational", ">", ">=", 8), ("relational", ">", "<", 8),
            ("logical", "&&", "||", 8),
            ("constant", "10", "11", 8), ("constant", "10", "9", 8),
            ("arithmetic", "+", "-", 9), ("constant", "1", "0", 9), ("constant", "1", "2", 9),
            ("min-max", "min", "max", 13), ("boolean", "true", "false", 16),
        ]:
            self.assertIn(expected, got)
        negated = [m for m in generate.mutants_of("x.cpp", SOURCE) if m.rule == "negated condition"]
        self.assertEqual([m.apply(SOURCE).split("\n")[7].strip() for m in negated],
                         ["if (!(count >= 10 && caps.size() > 2)) return 10;"])

    def test_nothing_in_texts_comments_directives_types_logs_or_layout(self):
        for m in generate.mutants_of("x.cpp", SOURCE):
            self.assertNotIn(m.line, (1, 2, 4, 6, 7, 11, 12), m)  # directives, comment, text, pointer, log, layout

    def test_statements_removed_and_early_returns_fit_their_function(self):
        edited = {m.line: m.apply(SOURCE).split("\n")[m.line - 1].strip()
                  for m in generate.mutants_of("x.cpp", SOURCE) if m.rule in ("removed statement", "early return")}
        self.assertEqual(edited[9], ";")
        self.assertEqual(edited[10], ";")
        self.assertEqual(edited[15], "void Reset() { return;")
        self.assertEqual(edited[5], "int Capped(int count, const std::vector<int>& caps) { return {};")
        self.assertNotIn(7, edited)  # a declaration stays

    def test_a_seed_orders_the_sample_the_same_way_every_time(self):
        first = [m.key(SOURCE) for m in generate.sample(generate.mutants_of("x.cpp", SOURCE), 7)]
        again = [m.key(SOURCE) for m in generate.sample(reversed(generate.mutants_of("x.cpp", SOURCE)), 7)]
        other = [m.key(SOURCE) for m in generate.sample(generate.mutants_of("x.cpp", SOURCE), 8)]
        self.assertEqual(first, again)
        self.assertNotEqual(first, other)


if __name__ == "__main__":
    unittest.main()
