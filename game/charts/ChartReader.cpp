#include "charts/ChartReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include <simdjson.h>

#include "charts/Round5.h"
#include "core/Logger.h"

namespace game {

namespace {

// Doubles at or beyond this magnitude round to infinity as floats. Narrowed by hand because a
// cast of an out-of-range double is undefined, and chart numbers are whatever the file says.
constexpr double kFloatOverflow = 0x1.ffffffp127;

// Nesting beyond this is not read as JSON, so that a hostile chart cannot exhaust the stack.
constexpr int kMaxDepth = 1024;

constexpr const char* kNoNotes = "has no \"notes\" array in its \"song\" object";

// Powers of ten that doubles hold exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

inline bool IsDigit(char c) {
  return static_cast<unsigned char>(c - '0') < 10;
}
inline bool IsJsonSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// True for the first `name` key of an object: of keys written twice the first counts.
inline bool First(std::string_view key, std::string_view name, bool& seen) {
  if (seen || key != name) return false;
  seen = true;
  return true;
}

// The value of four hex digits, or nothing (stopping at the first character that is not one).
inline bool Hex4(const char* s, uint32_t& out) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const char c = s[i];
    uint32_t digit = 0;
    if (c >= '0' && c <= '9') {
      digit = static_cast<uint32_t>(c - '0');
    } else if (c >= 'a' && c <= 'f') {
      digit = static_cast<uint32_t>(c - 'a' + 10);
    } else if (c >= 'A' && c <= 'F') {
      digit = static_cast<uint32_t>(c - 'A' + 10);
    } else {
      return false;
    }
    value = value * 16 + digit;
  }
  out = value;
  return true;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The text of a string whose escapes have already been checked.
void Unescape(std::string_view raw, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c != '\\') {
      out += c;
      continue;
    }
    const char e = raw[++i];
    switch (e) {
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        uint32_t cp = 0;
        Hex4(raw.data() + i + 1, cp);
        i += 4;
        if (cp >= 0xD800 && cp < 0xDC00) {
          uint32_t low = 0;
          Hex4(raw.data() + i + 3, low);
          cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
          i += 6;
        }
        AppendUtf8(out, cp);
        break;
      }
      default:  // quote, backslash, slash
        out += e;
        break;
    }
  }
}

// Read as a double first and then narrowed, as the chart's number is a decimal double.
inline float NarrowFloat(double d) {
  if (std::fabs(d) < kFloatOverflow) return static_cast<float>(d);
  return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

// A JSON number as read: a whole number that fits 64 bits (signed, or unsigned beyond the signed
// range), or else a double.
struct Number {
  enum class Kind { kSigned, kUnsigned, kDouble };
  Kind kind = Kind::kSigned;
  int64_t i = 0;
  uint64_t u = 0;
  double d = 0.0;

  double AsDouble() const {
    switch (kind) {
      case Kind::kSigned:
        return static_cast<double>(i);
      case Kind::kUnsigned:
        return static_cast<double>(u);
      default:
        return d;
    }
  }
  // Whole numbers out of the 32-bit range saturate; fractions are cut towards zero.
  int32_t AsInt() const {
    constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    switch (kind) {
      case Kind::kSigned:
        return static_cast<int32_t>(i < kMin ? kMin : (i > kMax ? kMax : i));
      case Kind::kUnsigned:
        return static_cast<int32_t>(kMax);
      default:
        if (!(d > static_cast<double>(kMin) - 1.0)) return static_cast<int32_t>(kMin);
        if (!(d < static_cast<double>(kMax) + 1.0)) return static_cast<int32_t>(kMax);
        return static_cast<int32_t>(d);
    }
  }
};

// One pass over chart text that ends in a zero character, filling the schedule as it goes.
// Values the game does not use are checked too, so that text that is not JSON fails as such
// wherever the damage is; numbers follow the usual JSON readers in refusing whole numbers beyond
// 64 bits and numbers beyond the double range. A chart that is JSON but lacks what the game
// needs is noted as a problem; the pass then goes on checking (a JSON error found later still
// wins) but keeps nothing more.
//
// Every scan stops at the terminating zero, which no JSON value or separator contains, so the
// pass never reads past the text.
class ChartParse {
 public:
  ChartParse(std::string_view text, ChartSchedule& out, NoteOrder (&sides)[2],
             std::vector<Notes>& pending, std::string& scratch)
      : p_(text.data()),
        begin_(text.data()),
        end_(text.data() + text.size()),
        out_(out),
        sides_(sides),
        pending_(pending),
        scratch_(scratch) {}

  // False when the text is not JSON; JsonError() then says why.
  bool Root();
  std::string JsonError() const {
    return std::string(what_) + " at byte " + std::to_string(at_ - begin_);
  }
  // Why a chart that is JSON does not read; empty when it does.
  const std::string& Problem() const { return problem_; }

 private:
  bool Broken(const char* what) {
    what_ = what;
    at_ = p_;
    return false;
  }
  void NoteProblem(std::string problem) {
    if (problem_.empty()) problem_ = std::move(problem);
  }
  bool Keeping() const { return problem_.empty(); }
  void SkipSpace() {
    while (static_cast<unsigned char>(*p_) <= ' ' && IsJsonSpace(*p_)) ++p_;
  }
  // After a value inside a container: true with `more` telling whether another one follows.
  bool Next(char close, bool& more) {
    SkipSpace();
    if (*p_ == ',') {
      ++p_;
      SkipSpace();
      more = true;
      return true;
    }
    if (*p_ == close) {
      ++p_;
      more = false;
      return true;
    }
    return Broken(close == ']' ? "expected ',' or ']'" : "expected ',' or '}'");
  }
  // Reads a key and its colon; `key` is the key's text, unescaped.
  bool Key(std::string_view& key) {
    if (*p_ != '"') return Broken("expected a key");
    bool escaped = false;
    if (!String(key, escaped)) return false;
    if (escaped) {
      Unescape(key, scratch_);
      key = scratch_;
    }
    SkipSpace();
    if (*p_ != ':') return Broken("expected ':'");
    ++p_;
    SkipSpace();
    return true;
  }
  // A list from its opening bracket, or an object from its brace (`close` the matching end):
  // `item(i)` reads item i.
  template <class Item>
  bool Items(char close, Item&& item) {
    ++p_;
    SkipSpace();
    if (*p_ == close) {
      ++p_;
      return true;
    }
    bool more = true;
    for (std::size_t i = 0; more; ++i) {
      if (!item(i) || !Next(close, more)) return false;
    }
    return true;
  }
  // `member(key)` reads the value of each key in turn.
  template <class Member>
  bool Members(Member&& member) {
    return Items('}', [&](std::size_t) {
      std::string_view key;
      return Key(key) && member(key);
    });
  }
  template <class Element>
  bool Elements(Element&& element) {
    return Items(']', element);
  }

  bool String(std::string_view& raw, bool& escaped);
  bool ParseNumber(Number& n);
  bool ParseOtherNumber(Number& n);
  bool Any(int depth);
  bool Float(int depth, float& out);
  bool Int(int depth, int32_t& out);
  bool Bool(int depth, bool& out);

  bool Song();
  bool Sections();
  bool SectionObject(std::size_t index);
  bool Entries();

  // Codes 0-3 belong to the side that owns the section, 4-7 to the other side; the rule places
  // codes outside 0-7 too. Written as one comparison so that the side is picked without a
  // branch: chart sides alternate too often for a branch to be guessed.
  void Place(const Notes& note, bool mustHit) {
    const bool opponent = (note.type > 3) == mustHit;
    sides_[static_cast<std::size_t>(opponent)].Add(note);
  }

  const char* p_;
  const char* begin_;
  const char* end_;
  ChartSchedule& out_;
  NoteOrder (&sides_)[2];
  std::vector<Notes>& pending_;
  std::string& scratch_;
  const char* what_ = "";
  const char* at_ = nullptr;
  std::string problem_;
  bool hasNotes_ = false;  // the song object's first "notes" is a list
};

bool ChartParse::Root() {
  SkipSpace();
  if (*p_ == '{') {
    bool seenSong = false;
    bool seenBpm = false;
    bool seenSections = false;
    const bool ok = Members([&](std::string_view key) {
      if (First(key, "song", seenSong)) return Song();
      if (First(key, "bpm", seenBpm)) return Int(2, out_.mySong.bpm);
      if (First(key, "sections", seenSections)) return Int(2, out_.mySong.sections);
      return Any(2);
    });
    if (!ok) return false;
  } else if (!Any(1)) {
    return false;
  }
  SkipSpace();
  if (p_ != end_) return Broken("more text after the root value");
  if (!hasNotes_) NoteProblem(kNoNotes);
  return true;
}

bool ChartParse::Song() {
  if (*p_ != '{') return Any(2);
  const char* start = p_;
  std::size_t keys = 0;
  bool seenTitle = false;
  bool seenVoices = false;
  bool seenSpeed = false;
  bool seenNotes = false;
  const bool ok = Members([&](std::string_view key) {
    ++keys;
    if (First(key, "notes", seenNotes)) return Sections();
    if (First(key, "song", seenTitle)) {
      if (*p_ != '"') return Any(3);
      std::string_view title;
      bool escaped = false;
      if (!String(title, escaped)) return false;
      if (escaped) {
        Unescape(title, out_.song.song);
      } else {
        out_.song.song = title;
      }
      return true;
    }
    if (First(key, "needsVoices", seenVoices)) return Bool(3, out_.song.needsVoices);
    if (First(key, "speed", seenSpeed)) return Float(3, out_.song.speed);
    return Any(3);
  });
  if (!ok) return false;
  out_.mySong.song = {std::string_view(start, static_cast<std::size_t>(p_ - start)), keys};
  return true;
}

bool ChartParse::Sections() {
  if (*p_ != '[') return Any(3);
  hasNotes_ = true;
  const char* start = p_;
  std::size_t count = 0;
  const bool ok = Elements([&](std::size_t index) {
    ++count;
    return SectionObject(index);
  });
  if (!ok) return false;
  out_.song.notes = {std::string_view(start, static_cast<std::size_t>(p_ - start)), count};
  out_.mySong.notes = out_.song.notes;
  return true;
}

bool ChartParse::SectionObject(std::size_t index) {
  const auto noNotes = [&] {
    NoteProblem("has no \"sectionNotes\" array in section " + std::to_string(index));
  };
  if (*p_ != '{') {
    if (!Any(4)) return false;
    noNotes();
    return true;
  }
  Section section;
  bool seenMustHit = false;
  bool seenNotes = false;
  bool hasNotes = false;
  pending_.clear();
  const bool ok = Members([&](std::string_view key) {
    if (First(key, "mustHitSection", seenMustHit)) return Bool(5, section.mustHitSection);
    if (First(key, "sectionNotes", seenNotes)) {
      if (*p_ != '[') return Any(5);
      hasNotes = true;
      const char* start = p_;
      if (!Entries()) return false;
      section.sectionNotes = {std::string_view(start, static_cast<std::size_t>(p_ - start)),
                              pending_.size()};
      return true;
    }
    return Any(5);
  });
  if (!ok) return false;
  if (!hasNotes) noNotes();
  if (!Keeping()) return true;
  for (const Notes& note : pending_) Place(note, section.mustHitSection);
  out_.section.push_back(section);
  return true;
}

// The note entries of a section, into `pending_`. An entry is [time, lane code, hold length];
// missing elements (or an entry that is not a list at all) read as 0 and elements past the third
// are ignored.
bool ChartParse::Entries() {
  return Elements([&](std::size_t) {
    Notes note;
    if (*p_ != '[') {
      if (!Any(6)) return false;
    } else {
      const bool ok = Elements([&](std::size_t i) {
        switch (i) {
          case 0:
            return Float(7, note.time);
          case 1:
            return Int(7, note.type);
          case 2:
            return Float(7, note.length);
          default:
            return Any(7);
        }
      });
      if (!ok) return false;
    }
    pending_.push_back(note);
    return true;
  });
}

// A string from its opening quote: `raw` is its text as written, `escaped` whether it holds
// escapes. Escapes, control characters and UTF-8 are checked.
bool ChartParse::String(std::string_view& raw, bool& escaped) {
  const char* s = p_ + 1;
  bool wide = false;
  escaped = false;
  for (;;) {
    const unsigned char c = static_cast<unsigned char>(*s);
    if (c == '"') break;
    if (c < 0x20) {
      p_ = s;
      return Broken(c == 0 && s == end_ ? "unclosed string" : "control character in a string");
    }
    if (c >= 0x80) wide = true;
    if (c != '\\') {
      ++s;
      continue;
    }
    escaped = true;
    const char e = s[1];
    if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' ||
        e == 't') {
      s += 2;
      continue;
    }
    uint32_t cp = 0;
    if (e != 'u' || !Hex4(s + 2, cp)) {
      p_ = s;
      return Broken("bad escape in a string");
    }
    s += 6;
    if (cp >= 0xD800 && cp < 0xDC00) {
      // A high surrogate must be followed by the escape of a low one.
      uint32_t low = 0;
      if (s[0] != '\\' || s[1] != 'u' || !Hex4(s + 2, low) || low < 0xDC00 || low > 0xDFFF) {
        p_ = s;
        return Broken("unpaired surrogate escape in a string");
      }
      s += 6;
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      p_ = s;
      return Broken("unpaired surrogate escape in a string");
    }
  }
  raw = std::string_view(p_ + 1, static_cast<std::size_t>(s - p_ - 1));
  if (wide && !simdjson::validate_utf8(raw.data(), raw.size())) return Broken("bad UTF-8");
  p_ = s + 1;
  return true;
}

// A number from its first character. Charts write plain decimals of a few digits: those are
// read at once, as digits and a power of ten that are both exact doubles, so one division
// rounds correctly (and none is needed for a fraction of zeros). The rest goes through the
// general conversion, with the same results.
inline bool ChartParse::ParseNumber(Number& n) {
  const char* s = p_;
  const bool negative = *s == '-';
  s += negative;
  uint64_t digits = 0;
  const char* first = s;
  while (IsDigit(*s)) digits = digits * 10 + static_cast<uint64_t>(*s++ - '0');
  const std::size_t whole = static_cast<std::size_t>(s - first);
  if (whole > 0 && whole <= 18 && (*first != '0' || whole == 1) && *s != 'e' && *s != 'E') {
    if (*s != '.') {
      n.kind = Number::Kind::kSigned;
      n.i = negative ? -static_cast<int64_t>(digits) : static_cast<int64_t>(digits);
      p_ = s;
      return true;
    }
    const char* point = ++s;
    uint64_t kept = digits;  // the digits up to the last non-zero one
    std::size_t keptFraction = 0;
    while (IsDigit(*s)) {
      const uint64_t digit = static_cast<uint64_t>(*s++ - '0');
      digits = digits * 10 + digit;
      if (digit != 0) {
        kept = digits;
        keptFraction = static_cast<std::size_t>(s - point);
      }
    }
    const std::size_t fraction = static_cast<std::size_t>(s - point);
    if (fraction > 0 && whole + fraction <= 19 && *s != 'e' && *s != 'E' &&
        kept <= (uint64_t{1} << 53)) {
      const double d = keptFraction == 0 ? static_cast<double>(kept)
                                         : static_cast<double>(kept) / kExactPowers[keptFraction];
      n.kind = Number::Kind::kDouble;
      n.d = negative ? -d : d;
      p_ = s;
      return true;
    }
  }
  return ParseOtherNumber(n);
}

// Every other number, checked against the JSON grammar.
bool ChartParse::ParseOtherNumber(Number& n) {
  const char* s = p_;
  const bool negative = *s == '-';
  s += negative;
  const char* first = s;
  uint64_t digits = 0;
  while (IsDigit(*s)) digits = digits * 10 + static_cast<uint64_t>(*s++ - '0');
  const std::size_t whole = static_cast<std::size_t>(s - first);
  if (whole == 0 || (*first == '0' && whole > 1)) return Broken("bad number");
  std::size_t fraction = 0;
  bool isDouble = false;
  if (*s == '.') {
    isDouble = true;
    const char* point = ++s;
    while (IsDigit(*s)) digits = digits * 10 + static_cast<uint64_t>(*s++ - '0');
    fraction = static_cast<std::size_t>(s - point);
    if (fraction == 0) return Broken("bad number");
  }
  bool exponent = false;
  int64_t power = 0;  // the exponent's value, saturated
  if (*s == 'e' || *s == 'E') {
    isDouble = true;
    exponent = true;
    ++s;
    const bool down = *s == '-';
    if (*s == '+' || *s == '-') ++s;
    if (!IsDigit(*s)) return Broken("bad number");
    while (IsDigit(*s)) {
      if (power < 100000) power = power * 10 + (*s - '0');
      ++s;
    }
    if (down) power = -power;
  }
  if (!isDouble) {
    // Digits beyond 64 bits are refused rather than rounded.
    const std::size_t longest = negative ? 19 : 20;
    if (whole > longest) return Broken("whole number beyond 64 bits");
    if (whole == longest) {
      if (negative ? digits > uint64_t{1} << 63
                   : (*first != '1' || digits <= static_cast<uint64_t>(INT64_MAX))) {
        return Broken("whole number beyond 64 bits");
      }
    }
    if (!negative && digits > static_cast<uint64_t>(INT64_MAX)) {
      n.kind = Number::Kind::kUnsigned;
      n.u = digits;
    } else {
      n.kind = Number::Kind::kSigned;
      n.i = static_cast<int64_t>(negative ? ~digits + 1 : digits);
    }
    p_ = s;
    return true;
  }
  n.kind = Number::Kind::kDouble;
  if (!exponent && whole + fraction <= 19 && digits <= (uint64_t{1} << 53)) {
    const double d = static_cast<double>(digits) / kExactPowers[fraction];
    n.d = negative ? -d : d;
    p_ = s;
    return true;
  }
  double d = 0.0;
  const auto [end, error] = std::from_chars(p_, s, d);
  if (error == std::errc::result_out_of_range) {
    // Beyond the double range it is refused; below it, it is zero. The decimal exponent of
    // the first significant digit tells which.
    int64_t leadingZeros = 0;
    for (const char* c = first; c < s && (*c == '0' || *c == '.'); ++c) leadingZeros += *c == '0';
    if (static_cast<int64_t>(whole) - leadingZeros + power > 0) {
      return Broken("number beyond the double range");
    }
    d = negative ? -0.0 : 0.0;
  } else if (error != std::errc() || end != s || !std::isfinite(d)) {
    return Broken("bad number");
  }
  n.d = d;
  p_ = s;
  return true;
}

// Checks a value the game does not use, `depth` levels below the top.
bool ChartParse::Any(int depth) {
  switch (*p_) {
    case '{':
      if (depth > kMaxDepth) return Broken("nested too deeply");
      return Members([&](std::string_view) { return Any(depth + 1); });
    case '[':
      if (depth > kMaxDepth) return Broken("nested too deeply");
      return Elements([&](std::size_t) { return Any(depth + 1); });
    case '"': {
      std::string_view raw;
      bool escaped = false;
      return String(raw, escaped);
    }
    case 't':
      if (p_[1] != 'r' || p_[2] != 'u' || p_[3] != 'e') return Broken("bad literal");
      p_ += 4;
      return true;
    case 'f':
      if (p_[1] != 'a' || p_[2] != 'l' || p_[3] != 's' || p_[4] != 'e') {
        return Broken("bad literal");
      }
      p_ += 5;
      return true;
    case 'n':
      if (p_[1] != 'u' || p_[2] != 'l' || p_[3] != 'l') return Broken("bad literal");
      p_ += 4;
      return true;
    default: {
      if (*p_ != '-' && !IsDigit(*p_))
        return Broken(*p_ == 0 ? "no value" : "unexpected character");
      Number n;
      return ParseNumber(n);
    }
  }
}

// Values of another type than wanted read as 0 or false (and are still checked).
bool ChartParse::Float(int depth, float& out) {
  if (*p_ != '-' && !IsDigit(*p_)) return Any(depth);
  Number n;
  if (!ParseNumber(n)) return false;
  out = NarrowFloat(n.AsDouble());
  return true;
}

bool ChartParse::Int(int depth, int32_t& out) {
  if (*p_ != '-' && !IsDigit(*p_)) return Any(depth);
  Number n;
  if (!ParseNumber(n)) return false;
  out = n.AsInt();
  return true;
}

bool ChartParse::Bool(int depth, bool& out) {
  if (*p_ == 't' || *p_ == 'f') out = *p_ == 't';
  return Any(depth);
}

void SelfCheck(const std::vector<float>& times, const char* line, engine::Logger& log) {
  for (std::size_t i = 1; i < times.size(); ++i) {
    if (times[i] == times[i - 1]) log.Error(line);
  }
}

void SelfCheck(const std::vector<Notes>& notes, const char* line, engine::Logger& log) {
  for (std::size_t i = 1; i < notes.size(); ++i) {
    if (notes[i].time == notes[i - 1].time) log.Error(line);
  }
}

}  // namespace

bool ChartReader::Read(std::string_view name, std::string_view text, ChartSchedule& out,
                       engine::Logger& log) {
  copy_.assign(text);
  return ReadTerminated(name, copy_, out, log);
}

bool ChartReader::Read(std::string_view name, const std::string& text, ChartSchedule& out,
                       engine::Logger& log) {
  return ReadTerminated(name, text, out, log);
}

bool ChartReader::ReadTerminated(std::string_view name, std::string_view text, ChartSchedule& out,
                                 engine::Logger& log) {
  log.Info(std::string(name) + "name Dif");
  lastError_.clear();
  out.Clear();
  sides_[0].Clear();
  sides_[1].Clear();
  pending_.clear();

  ChartParse parse(text, out, sides_, pending_, scratch_);
  if (!parse.Root()) {
    out.section.clear();  // nothing of text that is not JSON counts
    return Fail(name, "is not JSON (" + parse.JsonError() + ")", out, log);
  }
  if (!parse.Problem().empty()) return Fail(name, parse.Problem(), out, log);

  BuildSide(sides_[0], out.dataSongListAfter, out.myArray, out.dataSong, out.dataTime);
  BuildSide(sides_[1], out.dataSongListOpponentAfter, out.myArrayOpponent, out.dataSongOpponent,
            out.dataTimeOpponent);

  SelfCheck(out.myArray, "myArray false", log);
  SelfCheck(out.myArrayOpponent, "myArrayOpponent false", log);
  SelfCheck(out.dataSongListAfter, "dataSongListAfter false", log);
  SelfCheck(out.dataSongListOpponentAfter, "dataSongListOpponentAfter false", log);
  return true;
}

void ChartReader::BuildSide(NoteOrder& side, std::vector<Notes>& after, std::vector<float>& times,
                            std::deque<Notes>& noteQueue, std::deque<float>& timeQueue) {
  side.KeepLastPerTime(after);
  // The distinct times are the kept notes' own times: a time entry always matches its note,
  // even where -0 and +0 meet in one time.
  // Filled as whole lists first: a loop of independent conversions, then block copies into the
  // queues, is cheaper than growing a queue entry by entry.
  times.resize(after.size());
  seconds_.resize(after.size());
  for (std::size_t i = 0; i < after.size(); ++i) {
    times[i] = after[i].time;
    seconds_[i] = Round5(after[i].time / 1000.0f);
  }
  timeQueue.assign(seconds_.begin(), seconds_.end());
  noteQueue.assign(after.begin(), after.end());
}

bool ChartReader::Fail(std::string_view name, std::string problem, ChartSchedule& out,
                       engine::Logger& log) {
  // Sections read so far stay (the camera data is harmless); nothing of the notes does.
  std::deque<Section> sections = std::move(out.section);
  out.Clear();
  out.section = std::move(sections);
  sides_[0].Clear();
  sides_[1].Clear();
  pending_.clear();
  lastError_ = "chart \"" + std::string(name) + "\" " + std::move(problem);
  log.Error(lastError_);
  return false;
}

}  // namespace game
