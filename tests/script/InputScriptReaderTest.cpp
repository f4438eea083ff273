// The input script reader: every form of event it takes, every malformed line with its reason,
// and the file and line a fault is reported at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "script/InputScriptReader.h"

namespace game {
namespace {

using engine::KeyCode;

// One accepted line with the clock, time and action it must parse to.
struct GoodCase {
  std::string line;
  ScriptEvent::Clock clock;
  double time;
  ScriptEvent::Action expected;
};

// Equality of the parts a line sets.
bool Same(const ScriptEvent::Action& a, const ScriptEvent::Action& b) {
  // Besides telling different actions apart, this check keeps std::get below from throwing, since
  // it asks b for the same alternative that a holds.
  if (a.index() != b.index()) return false;
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        const T& y = std::get<T>(b);
        // Each branch is compiled only for the type that has its members. The last one takes
        // whatever is not listed, such as Quit, and calls it equal without looking inside, so a
        // new action with fields needs a branch of its own.
        if constexpr (std::is_same_v<T, ScriptEvent::Key>) {
          return x.key == y.key && x.down == y.down;
        } else if constexpr (std::is_same_v<T, ScriptEvent::Pointer>) {
          return x.position.x == y.position.x && x.position.y == y.position.y && x.down == y.down &&
                 x.finger == y.finger;
        } else if constexpr (std::is_same_v<T, ScriptEvent::Click>) {
          return x.button == y.button;
        } else if constexpr (std::is_same_v<T, ScriptEvent::Type>) {
          return x.text == y.text;
        } else if constexpr (std::is_same_v<T, ScriptEvent::Screenshot>) {
          return x.path == y.path;
        } else {
          return true;
        }
      },
      a);
}

TEST(InputScriptReaderTest, ReadsEveryFormOfEvent) {
  using Clock = ScriptEvent::Clock;
  // Beyond one row per action, the rows fix the limits: a song time may be negative, keys of the
  // object come in any order, a pointer without "finger" is finger 0, -1 is accepted, and the
  // canvas edges 0, 1080 and 1920 count as on the canvas. The last row has leading blanks and the
  // carriage return of a Windows line end.
  const GoodCase cases[] = {
      {R"({"at": 1.5, "key": "D", "down": true})", Clock::Loop, 1.5,
       ScriptEvent::Key{KeyCode::D, true}},
      // Key names are SDL's, read in any case.
      {R"({"song": -0.5, "key": "left", "down": false})", Clock::Song, -0.5,
       ScriptEvent::Key{KeyCode::LeftArrow, false}},
      {R"({"song": 3, "key": "Escape", "down": true})", Clock::Song, 3.0,
       ScriptEvent::Key{KeyCode::Escape, true}},
      {R"({"at": 0, "key": "7", "down": true})", Clock::Loop, 0.0,
       ScriptEvent::Key{KeyCode::Alpha7, true}},
      {R"({"at": 0, "pointer": [960, 540.5], "down": true})", Clock::Loop, 0.0,
       ScriptEvent::Pointer{{960.0f, 540.5f}, true, 0}},
      {R"({"down": false, "finger": -1, "pointer": [0, 1080], "at": 2})", Clock::Loop, 2.0,
       ScriptEvent::Pointer{{0.0f, 1080.0f}, false, -1}},
      {R"({"at": 2, "pointer": [1920, 0], "down": true, "finger": 3})", Clock::Loop, 2.0,
       ScriptEvent::Pointer{{1920.0f, 0.0f}, true, 3}},
      {R"({"at": 3, "click": "btnAgree"})", Clock::Loop, 3.0, ScriptEvent::Click{"btnAgree"}},
      {R"({"at": 4, "type": "Zoë \"Z\""})", Clock::Loop, 4.0, ScriptEvent::Type{"Zoë \"Z\""}},
      {R"({"at": 5, "screenshot": "out/shot.png"})", Clock::Loop, 5.0,
       ScriptEvent::Screenshot{"out/shot.png"}},
      {"  {\"at\": 6, \"quit\": true}\r", Clock::Loop, 6.0, ScriptEvent::Quit{}},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.line);
    // The 4 is an arbitrary line number; the parser only has to hand it back in the event.
    const InputScriptReader::Line line = InputScriptReader::ParseLine(c.line, 4);
    // These two are ASSERTs because the checks after them dereference the event.
    ASSERT_EQ(line.error, "");
    ASSERT_TRUE(line.event.has_value());
    EXPECT_EQ(line.event->line, 4);
    EXPECT_EQ(line.event->clock, c.clock);
    // Exact comparison works because the times used, such as 1.5 and -0.5, have exact binary
    // forms.
    EXPECT_EQ(line.event->time, c.time);
    EXPECT_TRUE(Same(line.event->action, c.expected));
  }
  // A line with nothing to do gives neither event nor error, so an absent event alone does not
  // mean a fault. The lone "\r" is an empty line of a file with Windows line ends.
  for (const char* skipped : {"", "   \t", "# a comment", "  # an indented one", "\r"}) {
    const InputScriptReader::Line line = InputScriptReader::ParseLine(skipped, 2);
    EXPECT_FALSE(line.event.has_value()) << skipped;
    EXPECT_EQ(line.error, "") << skipped;
  }
}

TEST(InputScriptReaderTest, NamesTheReasonForEveryMalformedLine) {
  // Each text is paired with the start of its error. Reasons that stop at a colon or comma are cut
  // short there, before the parser's detail or the list of keys. The second row joins raw strings
  // around the byte 0xff, which is never valid in UTF-8. The "song": null row shows that a null
  // time counts as given but wrong, not as missing.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"at": 1, "key": "D", "down": true)", "not a JSON object: "},
      {R"({"at": 1, "type": ")"
       "\xff"
       R"("})",
       "not a JSON object: "},
      {"[1, 2]", "an event is a JSON object, {...}"},
      {"42", "an event is a JSON object, {...}"},
      {R"({"key": "D", "down": true})",
       "an event needs a time: \"at\" (loop seconds) or \"song\" (match seconds)"},
      {R"({"at": 1, "song": 1, "quit": true})",
       "an event has one time, \"at\" or \"song\", not both"},
      {R"({"at": "soon", "quit": true})", "\"at\" must be a number of seconds"},
      {R"({"song": null, "quit": true})", "\"song\" must be a number of seconds"},
      {R"({"at": -1, "quit": true})", "\"at\" must be 0 seconds or more"},
      {R"({"at": 1})", "an event needs an action: key, pointer, click, type, screenshot or quit"},
      {R"({"at": 1, "key": "D", "down": true, "click": "x"})",
       "an event has one action; this one has \"key\" and \"click\""},
      {R"({"at": 1, "key": "Shift", "down": true})", "there is no key \"Shift\" (keys: A-Z, "},
      {R"({"at": 1, "key": 4, "down": true})", "\"key\" must be a key's name (A-Z, 0-9, "},
      {R"({"at": 1, "key": "D"})", "\"key\" needs \"down\": true or false"},
      {R"({"at": 1, "key": "D", "down": "yes"})", "\"key\" needs \"down\": true or false"},
      {R"({"at": 1, "pointer": [1, 2]})", "\"pointer\" needs \"down\": true or false"},
      {R"({"at": 1, "pointer": [1, 2, 3], "down": true})",
       "\"pointer\" must be [X, Y], canvas pixels from the top left"},
      {R"({"at": 1, "pointer": {"x": 1, "y": 2}, "down": true})",
       "\"pointer\" must be [X, Y], canvas pixels from the top left"},
      {R"({"at": 1, "pointer": [2000, 10], "down": true})",
       "\"pointer\" [X, Y] must lie on the 1920 x 1080 canvas"},
      {R"({"at": 1, "pointer": [10, -1], "down": true})",
       "\"pointer\" [X, Y] must lie on the 1920 x 1080 canvas"},
      {R"({"at": 1, "pointer": [1, 2], "down": true, "finger": 1.5})",
       "\"finger\" must be a whole number from 0 to 31, or -1 for the mouse"},
      {R"({"at": 1, "pointer": [1, 2], "down": true, "finger": -2})",
       "\"finger\" must be a whole number from 0 to 31, or -1 for the mouse"},
      {R"({"at": 1, "pointer": [1, 2], "down": true, "finger": 32})",
       "\"finger\" must be a whole number from 0 to 31, or -1 for the mouse"},
      {R"({"at": 1, "click": ""})", "\"click\" must be the name of a button"},
      {R"({"at": 1, "click": 3})", "\"click\" must be the name of a button"},
      {R"({"at": 1, "type": 5})", "\"type\" must be the text to type"},
      {R"({"at": 1, "screenshot": ""})", "\"screenshot\" must be the path of a PNG file"},
      {R"({"at": 1, "quit": false})", "\"quit\" must be true"},
      {R"({"at": 1, "quit": 1})", "\"quit\" must be true"},
      {R"({"at": 1, "click": "b", "down": true})", "\"down\" does not belong in a \"click\" event"},
      {R"({"at": 1, "key": "D", "down": true, "finger": 0})",
       "\"finger\" does not belong in a \"key\" event"},
      {R"({"at": 1, "quit": true, "delay": 2})", "\"delay\" does not belong in a \"quit\" event"},
      {R"({"at": 1, "quit": true, "at": 2})", "\"at\" is given twice"},
  };
  for (const auto& [text, reason] : cases) {
    SCOPED_TRACE(text);
    const InputScriptReader::Line line = InputScriptReader::ParseLine(text, 1);
    EXPECT_FALSE(line.event.has_value());
    // Compares only the beginning. An error shorter than the reason makes substr return all of it,
    // so the check fails without throwing, and the full error is printed.
    EXPECT_EQ(line.error.substr(0, reason.size()), reason) << line.error;
  }
}

TEST(InputScriptReaderTest, ReportsTheFileAndLineOfTheFirstFault) {
  const std::string text =
      "\xEF\xBB\xBF{\"at\": 0, \"click\": \"btnAgree\"}\r\n"
      "# then the first lane\n"
      "\n"
      "{\"song\": 1.0, \"key\": \"D\", \"down\": true}\n"
      "{\"song\": 1.2, \"key\": \"D\"}\n"
      "{\"at\": 9, \"quit\": true}\n";
  const InputScriptReader::Script broken = InputScriptReader::ReadText(text, "run.jsonl");
  EXPECT_EQ(broken.error, "run.jsonl:5: \"key\" needs \"down\": true or false");
  EXPECT_TRUE(broken.events.empty());

  // Cuts the text just before the faulty line, leaving four lines with two events, whose numbers
  // must still be 1 and 4.
  const std::string fixed = text.substr(0, text.find("{\"song\": 1.2"));
  const InputScriptReader::Script script = InputScriptReader::ReadText(fixed, "run.jsonl");
  ASSERT_EQ(script.error, "");
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].line, 1);  // the byte-order mark does not hide the first event
  EXPECT_EQ(script.events[1].line, 4);
}

TEST(InputScriptReaderTest, AFileThatCannotBeReadIsNamed) {
  // The process id keeps parallel runs apart, as the folder is deleted at the end.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("script-reader-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  // A path that does not exist and one that exists but is a folder get different reasons, both
  // after the full path.
  EXPECT_EQ(InputScriptReader::ReadFile(folder / "none.jsonl").error,
            (folder / "none.jsonl").string() + ": cannot be read (no such file)");
  EXPECT_EQ(InputScriptReader::ReadFile(folder).error,
            folder.string() + ": cannot be read (not a readable file)");
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read. It has no final newline: the last line must count without one.
  std::ofstream(folder / "one.jsonl") << "{\"at\": 2, \"quit\": true}";
  const auto script = InputScriptReader::ReadFile(folder / "one.jsonl");
  EXPECT_EQ(script.error, "");
  EXPECT_EQ(script.events.size(), 1u);
  // The checks above are EXPECTs, which carry on after a failure, so a failed check does not skip
  // this cleanup.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace game
