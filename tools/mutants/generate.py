"""Planted faults (mutants) of C++ sources: a tokenizer that knows comments, string and character
literals and preprocessor lines, and the usual operator rules applied to the tokens that are
code. Standard library only.

A mutant is one small edit of one file: the text between `start` and `end` replaced by
`replacement`. The rules rely on the sources following .clang-format, which writes every binary
operator with a space on each side and no space inside template brackets, pointers or
references (`a < b` is a comparison, `vector<int>` and `Foo* p` are not).
"""

from __future__ import annotations

import dataclasses
import random
import re
from typing import Iterable, List, Optional

# Operators, longest first so the tokenizer takes `<<=` before `<<` before `<`.
_OPERATORS = sorted(
    """<=> <<= >>= ->* ... :: -> ++ -- << >> <= >= == != && || += -= *= /= %= &= |= ^= .*
    + - * / % < > = ! ~ & | ^ ? : ; , . ( ) [ ] { }""".split(),
    key=len,
    reverse=True,
)

_IDENT = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
_NUMBER = re.compile(r"(?:0[xX][0-9A-Fa-f']+|0[bB][01']+|\d[\d']*\.?[\d']*(?:[eE][+-]?\d+)?|\.\d[\d']*(?:[eE][+-]?\d+)?)[A-Za-z]*")
_RAW_STRING = re.compile(r'(?:u8|u|U|L)?R"([^ ()\\\t\n]{0,16})\(')
_PREFIXED_LITERAL = re.compile(r"(?:u8|u|U|L)(?=[\"'])")

# Words after which a parenthesised group is a condition or a loop head, not a call.
_CONTROL = {"if", "for", "while", "switch", "catch"}
# Words that start a statement that is not an expression statement.
_KEYWORDS = {
    "alignas", "alignof", "asm", "auto", "bool", "break", "case", "catch", "char", "char8_t", "char16_t",
    "char32_t", "class", "co_return", "co_yield", "concept", "const", "consteval", "constexpr", "constinit",
    "const_cast", "continue", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else",
    "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int",
    "long", "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "private", "protected",
    "public", "register", "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local", "throw", "true",
    "try", "typedef", "typeid", "typename", "union", "unsigned", "using", "virtual", "void", "volatile",
    "wchar_t", "while",
}
# Calls whose statements only write the log: a change there is a change of a log text.
_LOG_CALL = re.compile(r"\blog::(?:Info|Warning|Error|Trace)\s*\(|\bstd::cerr\b|\bfprintf\s*\(\s*stderr")


# Calls that place and size widgets: a number among their arguments moves or sizes a widget by a
# unit, which no rule depends on (the tap tests check that a button is where it is drawn).
_LAYOUT_CALL = re.compile(
    r"Make[A-Z]\w*|Set(?:Size|Width|Height|Depth|Position|LocalPosition|Pivot|FontSize|Spacing|Anchor|"
    r"CellSize|CellWidth|CellHeight|Padding|Scale|LocalScale|Offset|Rect|MaxLines|LineSpacing|Overflow)\w*|"
    r"Vec2|Vec3|Rect|Color|Place\w*|Anchor\w*"
)


@dataclasses.dataclass
class Token:
    kind: str  # "ident", "number", "string", "char", "op"
    text: str
    start: int
    end: int
    line: int
    space_before: bool = False
    space_after: bool = False


@dataclasses.dataclass
class Mutant:
    path: str
    start: int
    end: int
    replacement: str
    rule: str
    line: int
    original: str  # the replaced text

    def apply(self, text: str) -> str:
        return text[: self.start] + self.replacement + text[self.end :]

    def change(self, text: str, width: int = 70) -> str:
        """The mutated line as `before` -> `after`, trimmed around the change."""
        line_start = text.rfind("\n", 0, self.start) + 1
        line_end = text.find("\n", self.end)
        if line_end < 0:
            line_end = len(text)
        before = text[line_start:line_end]
        after = text[line_start : self.start] + self.replacement + text[self.end : line_end]
        return f"{_trim(before, self.start - line_start, width)} -> {_trim(after, self.start - line_start, width)}"

    def key(self, text: str) -> str:
        """Names the mutant apart from its line number: the file, the rule, the line's code and
        the column, so an edit elsewhere in the file keeps the key."""
        line_start = text.rfind("\n", 0, self.start) + 1
        line_end = text.find("\n", self.start)
        code = text[line_start : line_end if line_end >= 0 else len(text)].strip()
        return f"{self.path}|{self.rule}|{code}|{self.start - line_start}|{self.replacement}"


def _trim(line: str, at: int, width: int) -> str:
    stripped = line.lstrip()
    at -= len(line) - len(stripped)
    if len(stripped) <= width:
        return stripped
    begin = max(0, min(at - width // 2, len(stripped) - width))
    out = stripped[begin : begin + width]
    return ("..." if begin > 0 else "") + out + ("..." if begin + width < len(stripped) else "")


def tokenize(text: str) -> List[Token]:
    """The code tokens of a C++ source; comments and preprocessor lines are dropped."""
    tokens: List[Token] = []
    i, n, line = 0, len(text), 1
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if c == "#" and at_line_start:
            # A preprocessor line with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    line += 1
                    i += 2
                    continue
                if text.startswith("/*", i):
                    close = text.find("*/", i + 2)
                    close = n if close < 0 else close + 2
                    line += text.count("\n", i, close)
                    i = close
                    continue
                i += 1
            continue
        at_line_start = False
        if text.startswith("//", i):
            close = text.find("\n", i)
            i = n if close < 0 else close
            continue
        if text.startswith("/*", i):
            close = text.find("*/", i + 2)
            close = n if close < 0 else close + 2
            line += text.count("\n", i, close)
            i = close
            continue
        raw = _RAW_STRING.match(text, i)
        if raw:
            close = text.find(")" + raw.group(1) + '"', raw.end())
            close = n if close < 0 else close + len(raw.group(1)) + 2
            tokens.append(Token("string", text[i:close], i, close, line))
            line += text.count("\n", i, close)
            i = close
            continue
        prefix = _PREFIXED_LITERAL.match(text, i)
        quote_at = prefix.end() if prefix else i
        if quote_at < n and text[quote_at] in "\"'":
            q = text[quote_at]
            j = quote_at + 1
            while j < n and text[j] != q and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            tokens.append(Token("string" if q == '"' else "char", text[i:j], i, j, line))
            i = j
            continue
        if c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            m = _NUMBER.match(text, i)
            tokens.append(Token("number", m.group(0), i, m.end(), line))
            i = m.end()
            continue
        m = _IDENT.match(text, i)
        if m:
            tokens.append(Token("ident", m.group(0), i, m.end(), line))
            i = m.end()
            continue
        for op in _OPERATORS:
            if text.startswith(op, i):
                tokens.append(Token("op", op, i, i + len(op), line))
                i += len(op)
                break
        else:
            tokens.append(Token("op", c, i, i + 1, line))
            i += 1
    for t in tokens:
        t.space_before = t.start == 0 or text[t.start - 1] in " \t\n"
        t.space_after = t.end >= n or text[t.end] in " \t\n"
    return tokens


def _matching(tokens: List[Token], index: int) -> int:
    """The index of the bracket that closes the one at `index` (len(tokens) when none)."""
    pairs = {"(": ")", "[": "]", "{": "}"}
    open_text = tokens[index].text
    close_text = pairs[open_text]
    depth = 0
    for k in range(index, len(tokens)):
        if tokens[k].text == open_text:
            depth += 1
        elif tokens[k].text == close_text:
            depth -= 1
            if depth == 0:
                return k
    return len(tokens)


def _opening(tokens: List[Token], index: int) -> int:
    """The index of the bracket that opens the one that closes at `index` (-1 when none)."""
    pairs = {")": "(", "]": "[", "}": "{"}
    close_text = tokens[index].text
    open_text = pairs[close_text]
    depth = 0
    for k in range(index, -1, -1):
        if tokens[k].text == close_text:
            depth += 1
        elif tokens[k].text == open_text:
            depth -= 1
            if depth == 0:
                return k
    return -1


def _binary(t: Token) -> bool:
    return t.space_before and t.space_after


_SWAPS = {
    "<": ["<=", ">"],
    "<=": ["<", ">"],
    ">": [">=", "<"],
    ">=": [">", "<"],
    "==": ["!="],
    "!=": ["=="],
    "&&": ["||"],
    "||": ["&&"],
    "+": ["-"],
    "-": ["+"],
    "*": ["/"],
    "/": ["*"],
    "%": ["*"],
    "+=": ["-="],
    "-=": ["+="],
    "*=": ["/="],
    "/=": ["*="],
}
_RULE_OF = {
    "<": "relational", "<=": "relational", ">": "relational", ">=": "relational",
    "==": "equality", "!=": "equality", "&&": "logical", "||": "logical",
    "+": "arithmetic", "-": "arithmetic", "*": "arithmetic", "/": "arithmetic", "%": "arithmetic",
    "+=": "arithmetic", "-=": "arithmetic", "*=": "arithmetic", "/=": "arithmetic",
}


def _code_blocks(tokens: List[Token]) -> List[Optional[str]]:
    """For each `{` token: "function" (a function's body), "code" (a block of statements in a
    function: a control statement's, a lambda's or a compound statement) or None (a namespace,
    class, enumeration or braced initialiser). Other tokens get None."""
    kinds: List[Optional[str]] = [None] * len(tokens)
    stack: List[Optional[str]] = []
    for k, t in enumerate(tokens):
        if t.text == "}":
            if stack:
                stack.pop()
            continue
        if t.text != "{":
            continue
        in_code = any(s is not None for s in stack)
        kind: Optional[str] = None
        j = k - 1
        while j >= 0 and tokens[j].text in ("const", "override", "final", "noexcept", "mutable"):
            j -= 1
        prev = tokens[j] if j >= 0 else None
        if prev is not None and prev.text == ")":
            open_at = _opening(tokens, j)
            before = tokens[open_at - 1] if open_at > 0 else None
            if before is not None and before.text in _CONTROL:
                kind = "code"
            elif before is not None and before.text == "]":
                kind = "code"  # a lambda
            elif in_code:
                kind = "code"  # a lambda's body after its parameters
            else:
                kind = "function"
        elif prev is not None and prev.text in ("else", "do", "try"):
            kind = "code" if in_code else None
        elif prev is not None and prev.text in (";", "{", "}", ":") and in_code:
            kind = "code"
        elif prev is not None and prev.text == "]" and in_code:
            kind = "code"  # a lambda without parameters
        kinds[k] = kind
        stack.append(kind)
    return kinds


def _statement_end(tokens: List[Token], begin: int) -> int:
    """The index of the `;` that ends the statement starting at `begin`, or -1 when a brace
    comes first (a control statement or a lambda)."""
    depth = 0
    for k in range(begin, len(tokens)):
        text = tokens[k].text
        if text in ("(", "["):
            depth += 1
        elif text in (")", "]"):
            depth -= 1
            if depth < 0:
                return -1
        elif text in ("{", "}"):
            return -1
        elif text == ";" and depth == 0:
            return k
    return -1


def _expression_statement(tokens: List[Token], begin: int, end: int) -> bool:
    """Whether tokens[begin:end] (without the `;`) form an expression statement: a call, an
    assignment, an increment or an await, not a declaration."""
    first = tokens[begin]
    if first.text in ("co_await", "break", "continue"):
        return True
    if first.text in ("++", "--", "*"):
        return end - begin > 1
    if first.kind != "ident" or first.text in _KEYWORDS:
        return False
    # A postfix chain: names joined by `.`, `->`, `::`, with calls and subscripts.
    k = begin
    saw_call = False
    while k < end:
        t = tokens[k]
        if t.kind == "ident" and t.text not in _KEYWORDS:
            k += 1
        elif t.text in ("(", "["):
            close = _matching(tokens, k)
            if close >= end:
                return False
            saw_call = saw_call or t.text == "("
            k = close + 1
        else:
            return False
        if k >= end:
            return saw_call
        nxt = tokens[k]
        if nxt.text in (".", "->", "::"):
            k += 1
            continue
        if nxt.text in ("(", "["):
            continue
        if nxt.kind == "ident" or (nxt.text in ("<", "*", "&", "&&") and not _binary(nxt)):
            return False  # `Type name`, `Type<...> name`, `Type* name`: a declaration
        if nxt.text in ("=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "<<=", ">>=", "++", "--"):
            return True
        return False
    return saw_call


def _in_layout_call(tokens: List[Token], index: int) -> bool:
    """Whether the token at `index` is an argument of a call that places or sizes a widget (within
    its statement)."""
    depth = 0
    for j in range(index - 1, -1, -1):
        text = tokens[j].text
        if text in (")", "]", "}"):
            depth += 1
        elif text in ("(", "[", "{"):
            if depth > 0:
                depth -= 1
                continue
            if text == "{" and j > 0 and tokens[j - 1].text in (")", ";", "{", "}", "else", "do"):
                return False  # a block, not a braced list
            if text == "(" and j > 0 and tokens[j - 1].kind == "ident" and _LAYOUT_CALL.fullmatch(tokens[j - 1].text):
                return True
        elif text == ";" and depth == 0:
            return False
    return False


def _label_colon(tokens: List[Token], colon: int) -> bool:
    """Whether the `:` at `colon` ends a case or default label (not a conditional's)."""
    j = colon - 1
    while j >= 0 and tokens[j].text not in (";", "{", "}"):
        if tokens[j].text in ("?",):
            return False
        j -= 1
    return j + 1 < colon and tokens[j + 1].text in ("case", "default")


def _function_return(tokens: List[Token], brace: int, text: str) -> str:
    """The early return that suits the function whose body opens at `brace`."""
    body_end = _matching(tokens, brace)
    for t in tokens[brace:body_end]:
        if t.text in ("co_await", "co_return", "co_yield"):
            return "co_return;"
    j = brace - 1
    while j >= 0 and tokens[j].text in ("const", "override", "final", "noexcept", "mutable"):
        j -= 1
    open_at = _opening(tokens, j)
    k = open_at - 1
    if k >= 0 and tokens[k].text == "]":
        return ""  # a lambda: its return type is unknown
    # The name and its owners (`A::B::name`, `A::~A`).
    while k >= 1 and tokens[k - 1].text in ("::", "~"):
        k -= 2 if tokens[k - 1].text == "::" else 1
    before = tokens[k - 1] if k >= 1 else None
    if before is None or before.text in ("void", ",", ":", ";", "}", "{", "explicit", "inline", "virtual"):
        return "return;"
    if before.text == ">" or before.kind == "ident" or before.text in ("*", "&"):
        return "return {};"
    return ""


def mutants_of(path: str, text: str) -> List[Mutant]:
    """Every mutant of one source, in the order of the text."""
    tokens = tokenize(text)
    out: List[Mutant] = []
    log_lines = _log_statement_spans(tokens, text)

    def in_log(start: int) -> bool:
        return any(a <= start < b for a, b in log_lines)

    def add(t_start: int, t_end: int, replacement: str, rule: str, line: int) -> None:
        if in_log(t_start):
            return
        out.append(Mutant(path, t_start, t_end, replacement, rule, line, text[t_start:t_end]))

    kinds = _code_blocks(tokens)
    # Which tokens lie inside a function's body.
    in_body = [False] * len(tokens)
    k = 0
    while k < len(tokens):
        if kinds[k] == "function":
            close = _matching(tokens, k)
            for m in range(k + 1, min(close, len(tokens))):
                in_body[m] = True
            k = close + 1
            continue
        k += 1

    for k, t in enumerate(tokens):
        if not in_body[k]:
            continue
        prev = tokens[k - 1] if k > 0 else None
        nxt = tokens[k + 1] if k + 1 < len(tokens) else None
        if t.kind == "op" and t.text in _SWAPS and _binary(t):
            if prev is not None and prev.text == "operator":
                continue
            for r in _SWAPS[t.text]:
                add(t.start, t.end, r, _RULE_OF[t.text], t.line)
        elif t.kind == "op" and t.text in ("++", "--"):
            add(t.start, t.end, "--" if t.text == "++" else "++", "arithmetic", t.line)
        elif t.kind == "op" and t.text == "!" and not t.space_after and nxt is not None and nxt.text != "=":
            add(t.start, t.end, "", "negation", t.line)
        elif t.kind == "ident" and t.text in ("true", "false"):
            add(t.start, t.end, "false" if t.text == "true" else "true", "boolean", t.line)
        elif t.kind == "ident" and t.text in ("min", "max") and prev is not None and prev.text == "::" \
                and nxt is not None and nxt.text == "(":
            add(t.start, t.end, "max" if t.text == "min" else "min", "min-max", t.line)
        elif t.kind == "number" and re.fullmatch(r"\d+[uUlL]*", t.text):
            if _in_layout_call(tokens, k):
                continue
            digits = re.match(r"\d+", t.text).group(0)
            suffix = t.text[len(digits) :]
            if len(digits) > 1 and digits.startswith("0"):
                continue  # octal
            value = int(digits)
            add(t.start, t.end, f"{value + 1}{suffix}", "constant", t.line)
            if value > 0:
                add(t.start, t.end, f"{value - 1}{suffix}", "constant", t.line)
        elif t.kind == "ident" and t.text in ("if", "while") and nxt is not None and nxt.text == "(":
            close = _matching(tokens, k + 1)
            if close >= len(tokens) or any(x.text == ";" for x in tokens[k + 2 : close]):
                continue
            inner_start, inner_end = tokens[k + 2].start, tokens[close - 1].end
            inner = text[inner_start:inner_end]
            add(inner_start, inner_end, f"!({inner})", "negated condition", t.line)

    # Removed statements: expression statements inside function bodies.
    for k, t in enumerate(tokens):
        if not in_body[k] or k == 0 or tokens[k - 1].text not in (";", "{", "}", ")", "else", ":"):
            continue
        if tokens[k - 1].text == ")":
            open_at = _opening(tokens, k - 1)
            if open_at <= 0 or tokens[open_at - 1].text not in ("if", "while", "for"):
                continue
        if tokens[k - 1].text == ":" and not _label_colon(tokens, k - 1):
            continue
        end = _statement_end(tokens, k)
        if end < 0 or not _expression_statement(tokens, k, end):
            continue
        start, stop = t.start, tokens[end].end
        removed = text[start:stop]
        replacement = ";" + "\n" * removed.count("\n")
        add(start, stop, replacement, "removed statement", t.line)

    # Early returns at the start of function bodies.
    for k, t in enumerate(tokens):
        if kinds[k] != "function":
            continue
        ret = _function_return(tokens, k, text)
        if not ret:
            continue
        close = _matching(tokens, k)
        if close == k + 1:
            continue  # an empty body
        add(t.end, t.end, " " + ret, "early return", t.line)
    out.sort(key=lambda m: (m.start, m.end, m.replacement))
    return out


def _log_statement_spans(tokens: List[Token], text: str) -> List[tuple]:
    """The text spans of statements that call the log."""
    spans = []
    for m in _LOG_CALL.finditer(text):
        # From the statement's start (the previous `;`, `{` or `}`) to its `;`.
        begin = max(text.rfind(";", 0, m.start()), text.rfind("{", 0, m.start()), text.rfind("}", 0, m.start()))
        end = text.find(";", m.end())
        spans.append((begin + 1, end + 1 if end >= 0 else len(text)))
    return spans


def sample(mutants: Iterable[Mutant], seed: int) -> List[Mutant]:
    """Every mutant in an order fixed by the seed: the first n are the sample of n."""
    ordered = sorted(mutants, key=lambda m: (m.path, m.start, m.end, m.replacement, m.rule))
    random.Random(seed).shuffle(ordered)
    return ordered
