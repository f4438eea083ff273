#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

namespace engine {

// What a sound file's headers say it holds, read without decoding a sample.
struct AudioHeader {
  enum class Verdict {
    Read,     // sampleRate, channels and frames are the file's
    Refused,  // the file is truncated or corrupt where its length is kept: `reason` says how
    Unknown,  // a format or variant read here is not: ask the decoder
  };

  Verdict verdict = Verdict::Unknown;
  int sampleRate = 0;
  int channels = 0;
  std::int64_t frames = 0;
  // Read, but the file was cut short or damaged after its headers: `frames` is what it still
  // holds whole (the decoder plays those and stops).
  bool cutShort = false;
  std::string reason;
};

// The length of a WAV, Ogg Vorbis or FLAC file from its headers, for the headless device, which
// only needs how long a sound lasts. Opening a file with the decoder (libsndfile) costs far more
// than that: an Ogg Vorbis stream sets up all its codebooks before it gives its length.
// - WAV: the "fmt " chunk and the size of the "data" chunk, cut to what the file holds;
// - Ogg Vorbis: the identification header of the first stream and the granule position (the
//   number of frames so far) of that stream's last page. A file whose end is cut off or damaged
//   is read to its last whole page and marked cut short: libsndfile gives no length for one
//   (it reports an endless stream), yet decodes and plays exactly those frames;
// - FLAC: the total of samples in STREAMINFO.
// Every other length read here is the decoder's own (tests hold the two side by side). Whatever
// this reader is unsure of — other codecs, a stream that does not give its length in its header,
// unusual layouts — it leaves to the decoder (Unknown) rather than guess; what it refuses the
// decoder refuses too. Nothing here trusts a size from the file before checking it against the
// file's length.
class AudioHeaderReader {
 public:
  // Reads `out.size()` bytes from `offset` into `out`; returns how many it could (fewer at the
  // end of the file or on a read error).
  using ReadAt = std::function<std::size_t(std::int64_t offset, std::span<std::byte> out)>;

  static AudioHeader FromFile(const std::filesystem::path& path);
  static AudioHeader FromBytes(std::span<const std::byte> file);
  // A file of `size` bytes read through `readAt`.
  static AudioHeader Read(std::int64_t size, const ReadAt& readAt);
};

}  // namespace engine
