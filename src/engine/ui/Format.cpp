/*
 * Writes numbers and texts as strings and fills the placeholders of a format string. FormatList
 * reads the index, width and specifier of each placeholder and has the argument Write itself;
 * Write tries the standard letters, then Custom, then falls back to the plain form. Fixed does its
 * rounding on decimal digits and serves N, F and Custom, while Shortest serves plain values and
 * those that are not finite. Numbers go through to_chars, which ignores the locale.
 */
#include "engine/ui/Format.h"
#include "engine/ui/PaddedInt.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine::ui {
namespace {

// Moves a C-style exponent ("1e+20") to the form the game shows ("1E+20").
std::string UpperExponent(std::string s) {
  for (char& c : s)
    if (c == 'e') c = 'E';
  return s;
}

// A float travels here as a double, and isFloat narrows it again before printing: 0.1f printed as
// a double would show the digits 0.10000000149011612.
std::string Shortest(double v, bool isFloat) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  std::to_chars_result r = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v))
                                   : std::to_chars(buf, buf + sizeof buf, v);
  std::string s(buf, r.ptr);
  // Plain digits up to 15 places before the point, scientific beyond, as the game shows them.
  const double a = std::fabs(v);
  // The plain to_chars call picks the shorter notation by itself, so 100000 arrives as "1e+05" and
  // the second branch rewrites it in plain digits. Zero is kept out of the first branch, which
  // would turn it into "0E+00".
  if (a != 0.0 && (a >= 1e15 || a < 1e-5)) {
    r = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::scientific)
                : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
    s.assign(buf, r.ptr);
  } else if (s.find('e') != std::string::npos) {
    r = isFloat ? std::to_chars(buf, buf + sizeof buf, static_cast<float>(v), std::chars_format::fixed)
                : std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    s.assign(buf, r.ptr);
  }
  return UpperExponent(s);
}

// Fixed decimals from the exact decimal value, rounded half away from zero as the game's
// runtime rounds its digits (2.25 -> "2.3", 0.125 -> "0.13").
std::string Fixed(double v, int decimals) {
  if (!std::isfinite(v)) return Shortest(v, false);
  static thread_local char buf[1400];
  const bool negative = std::signbit(v);
  // Enough places for the exact value: v = m x 2^k with m odd has -k places when k < 0.
  int places = 0;
  if (v != 0.0) {
    int exp = 0;
    // frexp gives a fraction from 0.5 up to 1, and scaling by 2^53 makes it a whole number without
    // loss. The loop then drops trailing zero bits: 2.25 ends as 9 x 2^-2, so two places write it
    // exactly.
    const double f = std::frexp(std::fabs(v), &exp);
    auto m = static_cast<std::uint64_t>(std::ldexp(f, 53));
    int k = exp - 53;
    while (k < 0 && m != 0 && (m & 1u) == 0) {
      m >>= 1;
      ++k;
    }
    places = k < 0 ? -k : 0;
  }
  // At least one place more than asked for, so the digit that decides the rounding is there. The
  // smallest doubles need 1074 places, which the cap leaves room for.
  places = std::min(1100, std::max(places, decimals + 1));
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::fixed, places);
  if (r.ec != std::errc()) return Shortest(v, false);
  std::string exact(buf, r.ptr);
  const std::size_t dot = exact.find('.');
  std::string digits = exact.substr(0, dot) + exact.substr(dot + 1);  // all digits, point removed
  const std::size_t intLen = dot;
  const std::size_t keep = intLen + static_cast<std::size_t>(decimals);
  // The digits are exact, so the first dropped one settles the rounding. For 2.25 with one decimal
  // the digits are "225" and keep is 2: the dropped 5 turns "22" into "23", giving "2.3".
  bool up = keep < digits.size() && digits[keep] >= '5';
  digits.resize(std::min(keep, digits.size()));
  std::size_t intDigits = intLen;
  if (up) {
    // Carries through nines. 9.96 with one decimal keeps "99", which becomes "00"; the carry left
    // over puts a 1 in front, and with intDigits now 2 the result is "10.0".
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0; --i) {
      if (digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
      } else {
        digits[static_cast<std::size_t>(i)] += 1;
        break;
      }
    }
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      ++intDigits;
    }
  }
  std::string s = digits.substr(0, intDigits);
  if (decimals > 0) s += "." + digits.substr(intDigits);
  // The sign returns only if a nonzero digit is left, so -0.04 with one decimal gives "0.0".
  if (negative && s.find_first_not_of("0.") != std::string::npos) s.insert(s.begin(), '-');
  return s;
}

// Sign and decimals are set aside so that only whole digits are counted. A comma follows a digit
// when the number of digits after it is a multiple of three: in 1234567 that is after the 1 (six
// left) and the 4 (three left).
std::string GroupIntegerPart(const std::string& fixed) {
  std::string sign, digits = fixed, rest;
  if (!digits.empty() && digits[0] == '-') {
    sign = "-";
    digits.erase(0, 1);
  }
  if (auto dot = digits.find('.'); dot != std::string::npos) {
    rest = digits.substr(dot);
    digits.resize(dot);
  }
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[i];
    const std::size_t left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return sign + out + rest;
}

// Here precision counts significant digits, not decimals: 1234.5 with 3 gives "1.23E+03".
std::string General(double v, int precision, bool isFloat) {
  if (precision <= 0) return Shortest(v, isFloat);
  if (!std::isfinite(v)) return Shortest(v, false);
  char buf[128];
  auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
  if (r.ec != std::errc()) return Shortest(v, false);
  return UpperExponent(std::string(buf, r.ptr));
}

// Reads the digits of a standard specifier's precision ("D2" -> 2); -1 when absent or bad.
int ReadPrecision(std::string_view digits) {
  // An empty text gives -1, which lets Write use the letter's default. A character that is not a
  // digit, or a value above 99, gives -2, and Write then tries the whole specifier as a custom
  // pattern.
  if (digits.empty()) return -1;
  int p = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -2;
    p = p * 10 + (c - '0');
    if (p > 99) return -2;
  }
  return p;
}

// Custom numeric pattern of zeros, "#", "," and one "." ("00", "0.0", "#,##0").
bool Custom(double v, std::string_view specifier, std::string& out) {
  // Zeros are digits that must show, and hashes after the point are digits that may. A second
  // point or any other character rejects the pattern and leaves out untouched.
  int intZeros = 0, decZeros = 0, decHashes = 0;
  bool dot = false, group = false;
  for (char c : specifier) {
    if (c == '0') {
      (dot ? decZeros : intZeros) += 1;
    } else if (c == '#') {
      if (dot) decHashes += 1;
    } else if (c == '.') {
      if (dot) return false;
      dot = true;
    } else if (c == ',') {
      if (!dot) group = true;
    } else {
      return false;
    }
  }
  const int places = decZeros + decHashes;
  // Custom patterns round half away from zero.
  const double scale = std::pow(10.0, places);
  double rounded = std::round(std::fabs(v) * scale) / scale;
  std::string s = Fixed(rounded, places);
  // Optional decimals lose their trailing zeros, but never below the required ones: 1.5 under
  // "0.0#" goes from "1.50" to "1.5", and 2 under "0.##" loses its point as well.
  if (decHashes > 0) {
    if (auto dp = s.find('.'); dp != std::string::npos) {
      const std::size_t minLen = dp + 1 + static_cast<std::size_t>(decZeros);
      while (s.size() > minLen && s.back() == '0') s.pop_back();
      if (s.back() == '.') s.pop_back();
    }
  }
  auto dotPos = s.find('.');
  std::string ip = dotPos == std::string::npos ? s : s.substr(0, dotPos);
  std::string fp = dotPos == std::string::npos ? "" : s.substr(dotPos);
  // Without a required whole digit a lone zero is dropped, so 0.5 under "#.0" shows ".5".
  if (ip == "0" && intZeros == 0) ip.clear();
  while (static_cast<int>(ip.size()) < intZeros) ip.insert(ip.begin(), '0');
  // Grouping comes after the zero padding, so the added zeros are grouped too: 12 under "0,000"
  // gives "0,012".
  if (group) ip = GroupIntegerPart(ip);
  const bool negative = v < 0 && (ip + fp).find_first_not_of("0.,") != std::string::npos;
  out = (negative ? "-" : "") + ip + fp;
  // A zero under "#" has lost all its digits by now; it still prints as "0".
  if (out.empty()) out = "0";
  return true;
}

}  // namespace

std::string ShortestFloat(float v) { return Shortest(v, true); }
std::string ShortestDouble(double v) { return Shortest(v, false); }
std::string GroupDigits(std::int64_t v) { return GroupIntegerPart(std::to_string(v)); }

std::string FormatArg::Write(std::string_view specifier) const {
  // A text ignores any specifier.
  if (const auto* s = std::get_if<std::string>(&v_)) return *s;
  const bool isInt = std::holds_alternative<std::int64_t>(v_);
  const bool isFloat = std::holds_alternative<float>(v_);
  // The integer is kept beside its double form so that D, X and the plain form print every digit;
  // a double holds whole numbers exactly only up to 2^53.
  const std::int64_t iv = isInt ? std::get<std::int64_t>(v_) : 0;
  const double dv = isInt     ? static_cast<double>(iv)
                    : isFloat ? static_cast<double>(std::get<float>(v_))
                              : std::get<double>(v_);
  auto plain = [&] { return isInt ? std::to_string(iv) : Shortest(dv, isFloat); };
  if (specifier.empty()) return plain();

  const char kind = specifier[0];
  const int precision = ReadPrecision(specifier.substr(1));
  // "00" fails here because '0' is no standard letter, and so reaches Custom.
  if (precision >= -1 && std::string_view("DdNnFfGgXx").find(kind) != std::string_view::npos) {
    switch (kind) {
      case 'D':
      case 'd': {
        if (!isInt) return plain();  // D takes integers only: any other value prints plain
        std::string out;
        AppendPaddedInt(out, iv, precision);
        return out;
      }
      case 'N':
      case 'n': return GroupIntegerPart(Fixed(dv, precision < 0 ? 2 : precision));
      case 'F':
      case 'f': return Fixed(dv, precision < 0 ? 2 : precision);
      case 'G':
      case 'g':
        if (isInt && precision <= 0) return std::to_string(iv);
        return General(dv, precision, isFloat);
      case 'X':
      case 'x': {
        if (!isInt) return plain();
        char buf[32];
        // Negative values print as their 64-bit two's complement, so -1 gives sixteen f digits.
        auto r = std::to_chars(buf, buf + sizeof buf, static_cast<std::uint64_t>(iv), 16);
        std::string h(buf, r.ptr);
        if (kind == 'X')
          for (char& c : h) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        while (static_cast<int>(h.size()) < precision) h.insert(h.begin(), '0');
        return h;
      }
    }
  }
  std::string custom;
  if (Custom(dv, specifier, custom)) return custom;
  // A specifier that fits neither reading is dropped and the value still shows.
  return plain();
}

std::string FormatList(std::string_view format, const std::vector<FormatArg>& args) {
  std::string out;
  out.reserve(format.size() + 16);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
      out += '}';
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    const std::size_t close = format.find('}', i + 1);
    // With no closing brace the rest is copied as it stands and the scan ends.
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    const std::string_view body = format.substr(i + 1, close - i - 1);
    const std::string_view whole = format.substr(i, close - i + 1);
    i = close + 1;
    // body: index[,alignment][:specifier]
    std::size_t p = 0;
    std::size_t index = 0;
    bool digits = false;
    // The limit keeps the index from overflowing; digits past it stay in body, fail the check for
    // ':' and leave the placeholder as written.
    while (p < body.size() && body[p] >= '0' && body[p] <= '9' && index < 1000000) {
      index = index * 10 + static_cast<std::size_t>(body[p] - '0');
      digits = true;
      ++p;
    }
    long width = 0;
    bool ok = digits;
    if (ok && p < body.size() && body[p] == ',') {
      ++p;
      bool neg = false;
      if (p < body.size() && body[p] == '-') {
        neg = true;
        ++p;
      }
      bool any = false;
      while (p < body.size() && body[p] >= '0' && body[p] <= '9' && width < 1000) {
        width = width * 10 + (body[p] - '0');
        any = true;
        ++p;
      }
      ok = any;
      if (neg) width = -width;
    }
    std::string_view specifier;
    if (ok && p < body.size()) {
      if (body[p] == ':') specifier = body.substr(p + 1);
      else ok = false;
    }
    if (!ok || index >= args.size()) {
      out.append(whole);  // stays as written
      continue;
    }
    std::string text = args[index].Write(specifier);
    // A positive width pads on the left and a negative one on the right: 42 under "{0,4}" gets two
    // spaces before it, under "{0,-4}" two after. Longer texts are not cut.
    const std::size_t w = static_cast<std::size_t>(width < 0 ? -width : width);
    if (text.size() < w) {
      if (width > 0) text.insert(0, w - text.size(), ' ');
      else text.append(w - text.size(), ' ');
    }
    out += text;
  }
  return out;
}

void AppendPaddedInt(std::string& out, std::int64_t v, int width) {
  // Negated as unsigned, because the lowest int64 has no positive counterpart in the signed type.
  const unsigned long long mag = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, mag).ptr;
  const int length = static_cast<int>(end - digits);
  if (v < 0) out += '-';
  // The width counts digits without the sign, so -5 at width 3 is "-005"; a width of -1 adds
  // nothing.
  if (length < width) out.append(static_cast<std::size_t>(width - length), '0');
  out.append(digits, end);
}

}  // namespace engine::ui
