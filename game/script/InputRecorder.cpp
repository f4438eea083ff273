/*
 * Writes queued pointer presses, keys and text to a file, one JSON object per line below a "#"
 * header line. Open makes sure the file can be written before it creates a recorder; the
 * constructor then listens to the input and the destructor stops listening, so the input must
 * outlive the recorder. Each report passes through Record, which builds the action and puts the
 * stamp from Time in front.
 */
#include "script/InputRecorder.h"

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "profile/KeyNames.h"
#include "script/SongClock.h"
#include "ui/Canvas.h"

namespace game {

namespace {
// Single-precision values written so that they read back as the same float.
std::string Float(float value) {
  char text[32];
  // Nine significant digits are enough to tell any two floats apart: 0.1f is written as
  // 0.100000001.
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}
}  // namespace

std::unique_ptr<InputRecorder> InputRecorder::Open(const std::filesystem::path& file,
                                                   engine::PointerInput& input,
                                                   const SongClock& clock,
                                                   std::function<double()> loopTime,
                                                   const std::string& header, engine::Logger& log,
                                                   std::string& error) {
  // Mode "w" empties a file that already exists. The unique_ptr owns the handle from here, so the
  // early returns need no closing of their own.
  std::unique_ptr<std::FILE, Close> out(std::fopen(file.c_str(), "w"));
  if (out == nullptr) {
    error = file.string() + ": cannot be written (" + std::strerror(errno) + ")";
    return nullptr;
  }
  std::fprintf(out.get(), "# %s\n", header.c_str());
  // fprintf may only fill a buffer; flushing now brings a write error out here, where it can still
  // be reported to the caller.
  if (std::fflush(out.get()) != 0) {
    error = file.string() + ": cannot be written (" + std::strerror(errno) + ")";
    return nullptr;
  }
  return std::unique_ptr<InputRecorder>(
      new InputRecorder(std::move(out), file, input, clock, std::move(loopTime), log));
}

InputRecorder::InputRecorder(std::unique_ptr<std::FILE, Close> out, std::filesystem::path file,
                             engine::PointerInput& input, const SongClock& clock,
                             std::function<double()> loopTime, engine::Logger& log)
    : out_(std::move(out)),
      file_(std::move(file)),
      input_(input),
      clock_(clock),
      loopTime_(std::move(loopTime)),
      log_(log) {
  listener_ = input_.onQueued.AddListener(
      [this](const engine::PointerInput::Queued& report) { Record(report); });
}

InputRecorder::~InputRecorder() {
  // The listener captures this, so it has to be removed before the object is gone.
  input_.onQueued.RemoveListener(listener_);
}

std::string InputRecorder::Time() const {
  // While a song runs the stamp is the song's own time, as in "song":12.5; otherwise it is the
  // loop's time, as in "at":3.250000.
  if (clock_.Now() == SongClock::State::Running) return "\"song\":" + Float(clock_.Seconds());
  char text[48];
  std::snprintf(text, sizeof text, "\"at\":%.6f", loopTime_());
  return text;
}

void InputRecorder::Record(const engine::PointerInput::Queued& report) {
  using Kind = engine::PointerInput::Queued::Kind;
  std::string action;
  switch (report.kind) {
    case Kind::PointerMove:
      return;
    case Kind::PointerDown:
    case Kind::PointerUp: {
      // Back to script coordinates: from the top left, y down.
      action = "\"pointer\":[" + Float(report.position.x) + "," +
               Float(engine::Canvas::kHeight - report.position.y) +
               "],\"down\":" + (report.kind == Kind::PointerDown ? "true" : "false");
      // A line without "finger" therefore means pointer 0.
      if (report.pointerId != 0) action += ",\"finger\":" + std::to_string(report.pointerId);
      break;
    }
    case Kind::Key: {
      const std::string_view name = KeyNames::Name(report.key.key);
      // Keys that have no name and the repeats of a held key are left out, so holding a key gives
      // one down and one up.
      if (name.empty() || report.key.repeat) return;
      action =
          "\"key\":\"" + std::string(name) + "\",\"down\":" + (report.key.down ? "true" : "false");
      break;
    }
    case Kind::Text:
      if (report.text.empty()) return;
      // The library escapes quotes and control characters; the replace handler substitutes invalid
      // UTF-8, where the default one would throw.
      action = "\"type\":" + nlohmann::json(report.text)
                                 .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      break;
  }
  // A finished line looks like {"at":3.250000,"type":"hi"}.
  const std::string line = "{" + Time() + "," + action + "}\n";
  // Flushing after each line keeps what was recorded so far if the game ends abruptly.
  const bool ok = std::fputs(line.c_str(), out_.get()) >= 0 && std::fflush(out_.get()) == 0;
  if (ok) {
    ++written_;
  } else if (!writeFailed_) {
    // Only the first failure is logged; later reports still try to write and are counted when they
    // succeed.
    writeFailed_ = true;
    log_.Error("The input recording " + file_.string() + " cannot be written on (" +
               std::strerror(errno) + "); the game goes on unrecorded");
  }
}

}  // namespace game
