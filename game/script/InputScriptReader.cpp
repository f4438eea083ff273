/*
 * Turns script text into a list of events, or into one error message. ReadFile loads the bytes and
 * hands them to ReadText, which cuts them into lines, numbers them from 1 and stops at the first
 * line ParseLine rejects. ParseLine checks in a fixed order: JSON syntax, repeated keys, the time,
 * the single action, stray fields, and last ReadAction for the action's own values. The later
 * steps index the JSON object without looking, so they rely on the earlier ones having proved that
 * the field is there.
 */
#include "script/InputScriptReader.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <system_error>

#include "profile/KeyNames.h"
#include "ui/Canvas.h"

namespace game {

namespace {

using nlohmann::json;

constexpr std::string_view kBom = "\xEF\xBB\xBF";
constexpr int kMostFingers = 32;

// The one action a line may hold, with the fields that may go with it.
struct ActionForm {
  // Doubles as the JSON field that holds the action's value.
  std::string_view name;
  // Fields allowed, not required: ReadAction insists on "down" but lets "finger" be absent.
  std::set<std::string_view> extra;
};
// A new action needs a row here, a branch in ReadAction and a mention in ParseLine's "needs an
// action" message.
const ActionForm kActions[] = {
    {"key", {"down"}},  {"pointer", {"down", "finger"}},
    {"click", {}},      {"type", {}},
    {"screenshot", {}}, {"quit", {}},
};

// The result is a view into `text`, so it lives no longer than the text does; blank text gives an
// empty view.
std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// The library's message without its "[json.exception...] " prefix.
std::string JsonReason(const json::exception& e) {
  std::string what = e.what();
  // "[json.exception.parse_error.101] parse error at ..." becomes "parse error at ..."; a message
  // without that prefix stays whole.
  if (const auto end = what.find("] ");
      what.starts_with("[json.exception") && end != std::string::npos) {
    what.erase(0, end + 2);
  }
  return what;
}

// Nothing for a value that is not a finite number; the caller words the error, since it knows
// which field was read.
std::optional<double> Seconds(const json& value) {
  if (!value.is_number()) return std::nullopt;
  const double seconds = value.get<double>();
  if (!std::isfinite(seconds)) return std::nullopt;
  return seconds;
}

// The line's "down", or the reason it is missing or not a truth value.
std::optional<bool> Down(const json& event, std::string_view action, std::string& error) {
  const auto it = event.find("down");
  if (it == event.end() || !it->is_boolean()) {
    error = "\"" + std::string(action) + "\" needs \"down\": true or false";
    return std::nullopt;
  }
  return it->get<bool>();
}

// The field must exist: indexing a const object with an absent key is undefined in the library.
// `what` completes the "must be" message, and `out` is left alone on failure.
bool NonEmptyString(const json& event, const char* field, std::string& out, std::string& error,
                    const char* what) {
  const json& value = event[field];
  if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
    error = "\"" + std::string(field) + "\" must be " + what;
    return false;
  }
  out = value.get<std::string>();
  return true;
}

// Expects `action` to be one of the kActions names and present in `event`. On false, `error` holds
// the reason and `out.action` has not been set.
bool ReadAction(const json& event, std::string_view action, ScriptEvent& out, std::string& error) {
  if (action == "key") {
    if (!event["key"].is_string()) {
      error = "\"key\" must be a key's name (" + KeyNames::Listing() + ")";
      return false;
    }
    const std::string name = event["key"].get<std::string>();
    const engine::KeyCode key = KeyNames::FromName(name);
    // Unknown is the answer for an unmatched name, so it can never be scripted as a key.
    if (key == engine::KeyCode::Unknown) {
      error = "there is no key \"" + name + "\" (keys: " + KeyNames::Listing() + ")";
      return false;
    }
    const auto down = Down(event, action, error);
    if (!down) return false;
    out.action = ScriptEvent::Key{key, *down};
    return true;
  }
  if (action == "pointer") {
    const json& at = event["pointer"];
    if (!at.is_array() || at.size() != 2 || !at[0].is_number() || !at[1].is_number()) {
      error = "\"pointer\" must be [X, Y], canvas pixels from the top left";
      return false;
    }
    const double x = at[0].get<double>();
    const double y = at[1].get<double>();
    // Points on the edges count as on the canvas. Written as a negated "inside" test, so a NaN
    // would be refused as well.
    if (!(x >= 0.0 && x <= engine::Canvas::kWidth && y >= 0.0 && y <= engine::Canvas::kHeight)) {
      error = "\"pointer\" [X, Y] must lie on the 1920 x 1080 canvas";
      return false;
    }
    // Without a "finger" field the press belongs to finger 0, not to the mouse.
    ScriptEvent::Pointer pointer{{static_cast<float>(x), static_cast<float>(y)}, true, 0};
    const auto down = Down(event, action, error);
    if (!down) return false;
    pointer.down = *down;
    if (const auto finger = event.find("finger"); finger != event.end()) {
      // The range is tested on the JSON value before it is narrowed: 4294967296 is refused here
      // instead of wrapping to 0 in get<int>. 31 passes, while 32 and 1.0 do not.
      if (!finger->is_number_integer() || *finger < ScriptEvent::Pointer::kMouse ||
          *finger >= kMostFingers) {
        error = "\"finger\" must be a whole number from 0 to " + std::to_string(kMostFingers - 1) +
                ", or -1 for the mouse";
        return false;
      }
      pointer.finger = finger->get<int>();
    }
    out.action = pointer;
    return true;
  }
  if (action == "click") {
    ScriptEvent::Click click;
    if (!NonEmptyString(event, "click", click.button, error, "the name of a button")) return false;
    out.action = click;
    return true;
  }
  if (action == "type") {
    ScriptEvent::Type type;
    if (!NonEmptyString(event, "type", type.text, error, "the text to type")) return false;
    out.action = type;
    return true;
  }
  if (action == "screenshot") {
    ScriptEvent::Screenshot shot;
    if (!NonEmptyString(event, "screenshot", shot.path, error, "the path of a PNG file"))
      return false;
    out.action = shot;
    return true;
  }
  // Reached by elimination, so any action without a branch above would be treated as "quit". The
  // value must be the boolean itself; 1 does not equal true here.
  if (event["quit"] != true) {
    error = "\"quit\" must be true";
    return false;
  }
  out.action = ScriptEvent::Quit{};
  return true;
}

}  // namespace

// A default Line, with neither event nor error, means the line is skipped; otherwise exactly one
// of the two is filled.
InputScriptReader::Line InputScriptReader::ParseLine(std::string_view text, int lineNumber) {
  Line line;
  // A byte order mark left in place would hide a '#' at the start of the first line.
  if (lineNumber == 1 && text.starts_with(kBom)) text.remove_prefix(kBom.size());
  // Also removes the '\r' that a CRLF file leaves at the end of each line.
  text = Trimmed(text);
  if (text.empty() || text.front() == '#') return line;

  // The library keeps the last of two equal keys; a script that says a thing twice is a fault.
  std::string repeated;
  std::set<std::string> keys;
  const json::parser_callback_t noteKeys = [&](int depth, json::parse_event_t kind, json& parsed) {
    // Depth 1 is the event object itself, so keys of nested objects are not compared. Only the
    // first repeat is kept for the message.
    if (kind == json::parse_event_t::key && depth == 1 && parsed.is_string() &&
        !keys.insert(parsed.get<std::string>()).second && repeated.empty()) {
      repeated = parsed.get<std::string>();
    }
    // False would drop the key's value from the parsed result.
    return true;
  };
  json event;
  try {
    event = json::parse(text.begin(), text.end(), noteKeys);
  } catch (const json::exception& e) {
    line.error = "not a JSON object: " + JsonReason(e);
    return line;
  }
  if (!event.is_object()) {
    line.error = "an event is a JSON object, {...}";
    return line;
  }
  if (!repeated.empty()) {
    line.error = "\"" + repeated + "\" is given twice";
    return line;
  }

  ScriptEvent out;
  out.line = lineNumber;
  const bool at = event.contains("at");
  const bool song = event.contains("song");
  // Equal flags mean both times or neither, and `at` then tells which.
  if (at == song) {
    line.error = at ? "an event has one time, \"at\" or \"song\", not both"
                    : "an event needs a time: \"at\" (loop seconds) or \"song\" (match seconds)";
    return line;
  }
  const auto seconds = Seconds(event[at ? "at" : "song"]);
  if (!seconds) {
    line.error = std::string("\"") + (at ? "at" : "song") + "\" must be a number of seconds";
    return line;
  }
  // Only loop time has this floor: the match clock is negative in the lead-in, so "song": -1.5 is
  // valid.
  if (at && *seconds < 0.0) {
    line.error = "\"at\" must be 0 seconds or more";
    return line;
  }
  out.clock = at ? ScriptEvent::Clock::Loop : ScriptEvent::Clock::Song;
  out.time = *seconds;

  const ActionForm* form = nullptr;
  // The whole table is walked even after a match, so that a second action is found and both can be
  // named.
  for (const ActionForm& candidate : kActions) {
    if (!event.contains(candidate.name)) continue;
    if (form != nullptr) {
      line.error = "an event has one action; this one has \"" + std::string(form->name) +
                   "\" and \"" + std::string(candidate.name) + "\"";
      return line;
    }
    form = &candidate;
  }
  if (form == nullptr) {
    line.error = "an event needs an action: key, pointer, click, type, screenshot or quit";
    return line;
  }
  // Catches misspelled and misplaced fields, such as "finger" in a "key" event, which would
  // otherwise be ignored silently.
  for (const auto& [field, value] : event.items()) {
    if (field == "at" || field == "song" || field == form->name || form->extra.contains(field))
      continue;
    line.error = "\"" + field + "\" does not belong in a \"" + std::string(form->name) + "\" event";
    return line;
  }
  if (!ReadAction(event, form->name, out, line.error)) return line;
  line.event = std::move(out);
  return line;
}

InputScriptReader::Script InputScriptReader::ReadText(std::string_view text,
                                                      const std::string& name) {
  Script script;
  int number = 0;
  // A final newline does not add a line: "a\nb\n" is two lines. Empty text still makes one pass,
  // is skipped as blank and yields a script without events.
  while (!text.empty() || number == 0) {
    const auto end = text.find('\n');
    const std::string_view lineText = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    Line line = ParseLine(lineText, number);
    if (!line.error.empty()) {
      // A faulty script carries no events, so its sound first half cannot be played by mistake.
      script.events.clear();
      script.error = name + ":" + std::to_string(number) + ": " + line.error;
      return script;
    }
    if (line.event) script.events.push_back(std::move(*line.event));
  }
  return script;
}

InputScriptReader::Script InputScriptReader::ReadFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::ifstream in;
  // Checked first because some platforms let a directory be opened as a stream. With `ec`, a
  // failed query counts as "not regular" instead of throwing.
  if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
  if (!in.is_open()) {
    Script script;
    script.error = file.string() + ": cannot be read (" +
                   (std::filesystem::exists(file, ec) ? "not a readable file" : "no such file") +
                   ")";
    return script;
  }
  std::ostringstream text;
  // An empty file inserts nothing, so str() is empty and ReadText returns a script with no events
  // and no error.
  text << in.rdbuf();
  if (in.bad()) {
    Script script;
    script.error = file.string() + ": cannot be read (a read error)";
    return script;
  }
  return ReadText(text.str(), file.string());
}

}  // namespace game
