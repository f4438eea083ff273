/*
 * Makes clips in their three forms, each labelled with the device's rate. Load decodes a whole
 * file and passes it through FromSamples, which brings it to stereo and then to the device's rate.
 * Timed works out a length and keeps no sound, and Stream wraps a decoder in a TrackStream.
 * Failures to open are logged and end in Empty, so callers get a clip and never a null pointer.
 */
#include "audio/AudioClip.h"

#include <sndfile.h>

#include <cmath>
#include <utility>

#include "audio/AudioHeaderReader.h"
#include "audio/Resampler.h"
#include "audio/SndFileDecoder.h"
#include "audio/TrackStream.h"
#include "core/Logger.h"

namespace engine {

namespace {
std::vector<float> ToStereo(std::span<const float> samples, int channels) {
  if (channels <= 0) return {};
  // The division drops an incomplete last frame: 7 samples in 2 channels give 3 frames.
  const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
  std::vector<float> stereo(frames * 2);
  for (std::size_t f = 0; f < frames; ++f) {
    const float left = samples[f * static_cast<std::size_t>(channels)];
    // With 3 channels, frame 1 takes samples 3 and 4 and skips 5; mono has no second sample to
    // read, so the left one is used again.
    const float right = channels > 1 ? samples[f * static_cast<std::size_t>(channels) + 1] : left;
    stereo[f * 2] = left;
    stereo[f * 2 + 1] = right;
  }
  return stereo;
}

// Closes the decoder however the load ends.
struct SndFileCloser {
  // unique_ptr does not call its deleter for a null pointer, so a failed sf_open never reaches
  // sf_close.
  void operator()(SNDFILE* file) const { sf_close(file); }
};

// The file opened for reading in pieces, or nullptr logged as a clip that can't be decoded.
std::unique_ptr<SndFileDecoder> OpenLogged(const std::filesystem::path& path, Logger& log) {
  std::string error;
  auto decoder = SndFileDecoder::Open(path, error);
  if (!decoder) {
    log.Error("Can't decode the audio clip \"" + path.stem().string() + "\" (" + path.string() +
              "): " + error);
  }
  return decoder;
}
}  // namespace

// The length is taken from `samples_`, since `stereo` has been moved from by then. This relies on
// `samples_` being declared before `frames_` in the class, as members are initialised in that
// order.
AudioClip::AudioClip(std::string name, std::vector<float> stereo, int sampleRate)
    : name_(std::move(name)),
      samples_(std::move(stereo)),
      frames_(static_cast<std::int64_t>(samples_.size()) / kChannels),
      sampleRate_(sampleRate) {}

// The length has to be passed in because `samples_` stays empty; a null `stream` makes the clip a
// timed one.
AudioClip::AudioClip(std::string name, std::int64_t frames, std::shared_ptr<TrackStream> stream,
                     int sampleRate)
    : name_(std::move(name)),
      stream_(std::move(stream)),
      frames_(frames),
      sampleRate_(sampleRate) {}

std::shared_ptr<const AudioClip> AudioClip::Timed(const std::filesystem::path& path, int deviceRate,
                                                  Logger& log) {
  // The headers give the length of the files we ship; the decoder is opened only for what they
  // cannot tell.
  const AudioHeader header = AudioHeaderReader::FromFile(path);
  if (header.verdict == AudioHeader::Verdict::Refused) {
    log.Error("Can't decode the audio clip \"" + path.stem().string() + "\" (" + path.string() +
              "): " + header.reason);
    return Empty(path.stem().string(), deviceRate);
  }
  std::int64_t frames = header.frames;
  int rate = header.sampleRate;
  if (header.cutShort) {
    // As a decoded clip: what the file still holds whole plays, the loss is reported.
    log.Warning("The audio clip \"" + path.stem().string() + "\" (" + path.string() +
                ") ends early: the file is cut short after " + std::to_string(frames) + " frames");
  }
  // The decoder is asked only for its length and rate and is closed at the end of this block.
  if (header.verdict == AudioHeader::Verdict::Unknown) {
    const auto decoder = OpenLogged(path, log);
    if (!decoder) return Empty(path.stem().string(), deviceRate);
    frames = decoder->Frames();
    rate = decoder->SampleRate();
  }
  // Rescales the length so that the duration stays the same: 441000 frames at 44100 Hz become
  // 480000 at 48000 Hz. Going through double and llround rounds to the nearest frame where integer
  // division would cut off.
  if (rate != deviceRate) {
    frames = std::llround(static_cast<double>(frames) * deviceRate / rate);
  }
  return std::make_shared<const AudioClip>(path.stem().string(), frames, nullptr, deviceRate);
}

std::shared_ptr<const AudioClip> AudioClip::Stream(const std::filesystem::path& path,
                                                   int deviceRate, Logger& log) {
  auto decoder = OpenLogged(path, log);
  if (!decoder) return Empty(path.stem().string(), deviceRate);
  return Stream(path.stem().string(), std::move(decoder), deviceRate);
}

std::shared_ptr<const AudioClip> AudioClip::Stream(std::string name,
                                                   std::unique_ptr<TrackDecoder> decoder,
                                                   int deviceRate) {
  auto stream = std::make_shared<TrackStream>(std::move(decoder), deviceRate);
  // The decoder now belongs to the stream, so the length is asked of the stream. It must be in
  // frames at `deviceRate`, the rate the clip is labelled with, or Length() would be wrong.
  const std::int64_t frames = stream->Frames();
  return std::make_shared<const AudioClip>(std::move(name), frames, std::move(stream), deviceRate);
}

std::shared_ptr<const AudioClip> AudioClip::Empty(std::string name, int deviceRate) {
  return std::make_shared<const AudioClip>(std::move(name), std::vector<float>{}, deviceRate);
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name,
                                                        std::span<const float> samples,
                                                        int channels, int sampleRate,
                                                        int deviceRate) {
  std::vector<float> stereo = ToStereo(samples, channels);
  // Comes after ToStereo because the resampler takes interleaved stereo. Samples already at the
  // device's rate are left as they are.
  if (sampleRate != deviceRate) stereo = ResampleStereo(stereo, sampleRate, deviceRate);
  return std::make_shared<const AudioClip>(std::move(name), std::move(stereo), deviceRate);
}

std::shared_ptr<const AudioClip> AudioClip::Load(const std::filesystem::path& path, int deviceRate,
                                                 Logger& log) {
  const std::string name = path.stem().string();
  // libsndfile wants the format field zeroed before a file is opened for reading.
  SF_INFO info{};
  std::unique_ptr<SNDFILE, SndFileCloser> file(sf_open(path.c_str(), SFM_READ, &info));
  if (!file) {
    // There is no handle to ask after a failed open; given a null one, sf_strerror describes the
    // last failure to open.
    log.Error("Can't decode the audio clip \"" + name + "\" (" + path.string() +
              "): " + sf_strerror(nullptr));
    return Empty(name, deviceRate);
  }
  // Keeps a negative count from turning into a huge size in the cast below, and a zero rate from
  // reaching the resampler.
  if (info.channels <= 0 || info.samplerate <= 0 || info.frames < 0) {
    log.Error("The audio clip \"" + name + "\" (" + path.string() + ") has no usable format");
    return Empty(name, deviceRate);
  }
  std::vector<float> raw(static_cast<std::size_t>(info.frames) *
                         static_cast<std::size_t>(info.channels));
  // Counts in frames, not single samples: 100 stereo frames fill 200 floats of `raw`.
  const sf_count_t read = sf_readf_float(file.get(), raw.data(), info.frames);
  if (read < info.frames) {
    // A truncated file keeps what decoded; the rest is reported, not played as noise.
    log.Warning("The audio clip \"" + name + "\" (" + path.string() + ") ends early: " +
                std::to_string(read) + " of " + std::to_string(info.frames) + " frames");
    // Cuts off the part that was never filled, which would otherwise lengthen the clip with
    // silence. If 60 of 100 stereo frames were read, 120 floats remain; a negative count is taken
    // as none.
    raw.resize(static_cast<std::size_t>(read < 0 ? 0 : read) *
               static_cast<std::size_t>(info.channels));
  }
  return FromSamples(name, raw, info.channels, info.samplerate, deviceRate);
}

}  // namespace engine
