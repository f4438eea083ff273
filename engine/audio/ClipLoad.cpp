/*
 * Decodes a clip together with the log lines it produced, on a worker thread or the caller's, and
 * keeps both until Take hands them over.
 */
#include "audio/ClipLoad.h"

#include <chrono>
#include <utility>

#include "audio/AudioClip.h"

namespace engine {

ClipLoad::Result ClipLoad::Decode(const std::filesystem::path& path, int deviceRate) {
  // A logger of the decoder's own: the game's log is not thread-safe.
  Logger log;
  log.SetEcho(false);
  log.StartCapture();
  Result result;
  result.clip = AudioClip::Load(path, deviceRate, log);
  result.lines = log.Captured();
  return result;
}

std::shared_ptr<ClipLoad> ClipLoad::Start(std::filesystem::path path, int deviceRate) {
  auto load = std::make_shared<ClipLoad>();
  // The task owns its copy of the path, since it can outlive this call.
  load->pending_ = std::async(std::launch::async, [path = std::move(path), deviceRate] {
    return Decode(path, deviceRate);
  });
  return load;
}

std::shared_ptr<ClipLoad> ClipLoad::Now(const std::filesystem::path& path, int deviceRate) {
  auto load = std::make_shared<ClipLoad>();
  load->result_ = Decode(path, deviceRate);
  return load;
}

bool ClipLoad::IsDone() const {
  // No valid future means the result is already stored, by Now or by an earlier Take.
  return !pending_.valid() ||
         pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<const AudioClip> ClipLoad::Take(Logger& log) {
  // get() waits, then leaves the future invalid, so later calls skip it and return the stored
  // clip.
  if (pending_.valid()) result_ = pending_.get();
  if (!taken_) {
    taken_ = true;
    for (const LogLine& line : result_.lines) log.Write(line.level, line.text);
    result_.lines.clear();
  }
  return result_.clip;
}

}  // namespace engine
