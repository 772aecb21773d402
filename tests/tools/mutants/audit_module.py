"""The audit script (tools/mutants/audit, a file without the .py ending) loaded as a module for
the tests."""

import importlib.machinery
import importlib.util
import os
import sys

TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "mutants")
sys.path.insert(0, TOOLS)
_loader = importlib.machinery.SourceFileLoader("audit", os.path.join(TOOLS, "audit"))
_spec = importlib.util.spec_from_loader("audit", _loader)
audit = importlib.util.module_from_spec(_spec)
_loader.exec_module(audit)
