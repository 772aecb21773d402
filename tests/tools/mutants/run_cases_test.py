"""The audit's case runner on stand-in test executables: a crash names the case that was
running, whatever bytes the executable printed before it; a passing run is a survivor."""

import shutil
import stat
import tempfile
import unittest
from pathlib import Path

from audit_module import audit


class RunCases(unittest.TestCase):
    def executable(self, body: bytes) -> Path:
        tmp = tempfile.mkdtemp(prefix="run-cases-")
        self.addCleanup(shutil.rmtree, tmp, ignore_errors=True)
        path = Path(tmp) / "fake_tests"
        path.write_bytes(b"#!/bin/sh\n" + body)
        path.chmod(path.stat().st_mode | stat.S_IEXEC)
        return path

    def test_outcomes(self):
        cases = [
            # A crash after bytes that are no UTF-8 (a garbled name read past its end).
            (b"printf '[ RUN      ] Shop.Buys\\n\\255\\376 garbled\\n'\nkill -SEGV $$\n", ("crash", "Shop.Buys")),
            # A crash after plain text.
            (b"printf '[ RUN      ] Shop.Sells\\n'\nkill -SEGV $$\n", ("crash", "Shop.Sells")),
            # Every case passes.
            (b"printf '[ RUN      ] Shop.Buys\\n[       OK ] Shop.Buys\\n'\nexit 0\n", ("survived", "")),
        ]
        for body, want in cases:
            with self.subTest(want=want):
                self.assertEqual(audit.run_cases(self.executable(body), ["*"], 30.0), want)


if __name__ == "__main__":
    unittest.main()
