// Lengths of sound files from their headers, held against the decoder's (libsndfile): files of
// every format the game reads, every track and sound it ships, and damaged files — cut short,
// bytes changed — which must be refused as the decoder refuses them or left to it, never read
// as a wrong length.
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "audio/AudioClip.h"
#include "audio/AudioHeaderReader.h"
#include "audio/AudioSystem.h"
#include "audio/NullAudioDevice.h"
#include "core/Engine.h"

namespace {

namespace fs = std::filesystem;
using Verdict = engine::AudioHeader::Verdict;
using Bytes = std::vector<std::byte>;

class TempDir {
 public:
  TempDir()
      : path_(fs::temp_directory_path() / ("singback-headers-" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// What the decoder says of a file: its length, or that it refuses it.
struct Decoded {
  bool opened = false;
  std::int64_t frames = 0;
  int rate = 0;
  int channels = 0;
};

Decoded Decode(const fs::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return {};
  sf_close(file);
  return {true, info.frames, info.samplerate, info.channels};
}

// The frames the decoder actually gives when the file is read to its end.
std::int64_t FramesDecoded(const fs::path& path) {
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (file == nullptr) return -1;
  std::vector<float> piece(4096 * static_cast<std::size_t>(info.channels));
  std::int64_t frames = 0;
  for (sf_count_t n = 1; n > 0; frames += n) n = sf_readf_float(file, piece.data(), 4096);
  sf_close(file);
  return frames;
}

bool WriteTone(const fs::path& path, int format, int rate, int channels, std::int64_t frames) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) return false;
  std::vector<float> samples(static_cast<std::size_t>(frames * channels));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.4f * std::sin(static_cast<float>(i) * 0.031f);
  }
  sf_writef_float(file, samples.data(), frames);
  sf_close(file);
  return true;
}

Bytes ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> chars((std::istreambuf_iterator<char>(in)), {});
  Bytes bytes(chars.size());
  std::transform(chars.begin(), chars.end(), bytes.begin(),
                 [](char c) { return static_cast<std::byte>(c); });
  return bytes;
}

void WriteAll(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// The reader's word must agree with the decoder's: a length read is the decoder's length, a file
// refused is one the decoder refuses. For an Ogg stream damaged anywhere the decoder gives no
// length (an endless stream) and decodes up to the first damage; the reader's length, that of
// the last whole page, is then never less than what decodes. Returns the reader's verdict.
Verdict ExpectAgreesWithDecoder(const fs::path& path) {
  const engine::AudioHeader header = engine::AudioHeaderReader::FromFile(path);
  const engine::AudioHeader fromBytes = engine::AudioHeaderReader::FromBytes(ReadAll(path));
  EXPECT_EQ(header.verdict, fromBytes.verdict);
  EXPECT_EQ(header.frames, fromBytes.frames);
  const Decoded decoded = Decode(path);
  if (header.verdict == Verdict::Read) {
    EXPECT_TRUE(decoded.opened) << "read as " << header.frames << " frames, refused by the decoder";
    if (decoded.frames == SF_COUNT_MAX) {
      EXPECT_GE(header.frames, FramesDecoded(path));
    } else {
      EXPECT_FALSE(header.cutShort);
      EXPECT_EQ(header.frames, decoded.frames);
    }
    EXPECT_EQ(header.sampleRate, decoded.rate);
    EXPECT_EQ(header.channels, decoded.channels);
  } else if (header.verdict == Verdict::Refused) {
    EXPECT_FALSE(decoded.opened) << "refused (" << header.reason << "), decoded as "
                                 << decoded.frames << " frames";
    EXPECT_FALSE(header.reason.empty());
  }
  return header.verdict;
}

std::string Name(Verdict verdict) {
  switch (verdict) {
    case Verdict::Read:
      return "read";
    case Verdict::Refused:
      return "refused";
    case Verdict::Unknown:
      return "left to the decoder";
  }
  return "?";
}

struct Format {
  const char* file;
  int format;
};

const Format kFormats[] = {
    {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
    {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
};

class AudioHeaderReaderTest : public ::testing::Test {
 protected:
  fs::path Tone(const Format& format, int rate = 44100, int channels = 2,
                std::int64_t frames = 44100) {
    const fs::path path = dir.Path() / (std::to_string(rate) + "-" + std::to_string(channels) +
                                        "-" + std::to_string(frames) + "-" + format.file);
    EXPECT_TRUE(WriteTone(path, format.format, rate, channels, frames));
    return path;
  }

  TempDir dir;
};

TEST_F(AudioHeaderReaderTest, ReadsTheDecodersLengthOfEveryFormatRateAndLayout) {
  const Format more[] = {
      {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
      {"24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24},
      {"24.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24},
  };
  std::vector<Format> formats(std::begin(kFormats), std::end(kFormats));
  formats.insert(formats.end(), std::begin(more), std::end(more));
  struct Shape {
    int rate;
    int channels;
    std::int64_t frames;
  };
  // One frame; a few; not a whole Vorbis block; several seconds that span many Ogg pages.
  const Shape shapes[] = {{44100, 2, 1}, {48000, 1, 7}, {22050, 2, 1000}, {44100, 2, 132317}};
  for (const Format& format : formats) {
    for (const Shape& shape : shapes) {
      const fs::path path = Tone(format, shape.rate, shape.channels, shape.frames);
      SCOPED_TRACE(path.filename().string());
      EXPECT_EQ(ExpectAgreesWithDecoder(path), Verdict::Read);
      const engine::AudioHeader header = engine::AudioHeaderReader::FromFile(path);
      EXPECT_EQ(header.frames, shape.frames);
    }
  }
}

TEST_F(AudioHeaderReaderTest, ReadsEveryShippedTrackAndSoundAsTheDecoderDoes) {
  std::vector<fs::path> files;
  const fs::path content = SINGBACK_CONTENT_DIR;
  for (const auto& entry : fs::recursive_directory_iterator(content)) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".ogg" || extension == ".wav" || extension == ".flac") {
      files.push_back(entry.path());
    }
  }
  ASSERT_GE(files.size(), 20u) << "the content root holds the songs' tracks and the sounds";
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(ExpectAgreesWithDecoder(file), Verdict::Read);
  }
}

// A change to a good file and what the reader must make of the result.
struct Damage {
  const char* what;
  const char* file;  // one of kFormats
  std::function<void(Bytes&)> apply;
  Verdict expected;
  // Read as cut short: its length is then exactly the frames that still decode.
  bool cutShort = false;
};

void Cut(Bytes& b, std::size_t size) {
  b.resize(std::min(b.size(), size));
}

// Offset of the n-th Ogg page (0 = the first).
std::size_t OggPage(const Bytes& b, int n) {
  std::size_t at = 0;
  for (int i = 0; i < n; ++i) {
    const std::size_t segments = std::to_integer<std::size_t>(b[at + 26]);
    std::size_t body = 0;
    for (std::size_t s = 0; s < segments; ++s) body += std::to_integer<std::size_t>(b[at + 27 + s]);
    at += 27 + segments + body;
  }
  return at;
}

// Offset of a RIFF chunk's id.
std::size_t Chunk(const Bytes& b, const char* id) {
  for (std::size_t at = 12; at + 8 <= b.size();) {
    if (std::memcmp(b.data() + at, id, 4) == 0) return at;
    std::uint32_t size = 0;
    std::memcpy(&size, b.data() + at + 4, 4);
    at += 8 + size;
  }
  return b.size();
}

void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  std::memcpy(b.data() + at, &v, 4);
}

// Sets the first Ogg page's byte `at` and writes the page checksum that goes with it, so that
// only the Vorbis fields are wrong.
void SetUnderGoodChecksum(Bytes& b, std::size_t at, std::uint8_t value) {
  b[at] = std::byte{value};
  const std::size_t length = OggPage(b, 1);
  Put32(b, 22, 0);
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < length; ++i) {
    crc ^= std::to_integer<std::uint32_t>(b[i]) << 24;
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  Put32(b, 22, crc);
}

TEST_F(AudioHeaderReaderTest, DamagedFilesAreRefusedOrLeftToTheDecoderNeverMisread) {
  // Ogg: the first page is the identification header (58 bytes), the comment and setup headers
  // follow on the next pages, audio after them. Vorbis fields from the start of the first page:
  // version at 35, channels 39, rate 40, block sizes 56, framing 57; the checksum at 22.
  const auto flip = [](std::size_t at) { return [at](Bytes& b) { b[at] ^= std::byte{0x5A}; }; };
  const Damage damages[] = {
      {"empty", "tone.ogg", [](Bytes& b) { b.clear(); }, Verdict::Unknown},
      {"three bytes", "tone.ogg", [](Bytes& b) { Cut(b, 3); }, Verdict::Unknown},
      {"ends in the first page header", "tone.ogg", [](Bytes& b) { Cut(b, 20); }, Verdict::Refused},
      {"ends in the identification header", "tone.ogg", [](Bytes& b) { Cut(b, 50); },
       Verdict::Refused},
      {"ends after the identification page", "tone.ogg", [](Bytes& b) { Cut(b, OggPage(b, 1)); },
       Verdict::Refused},
      {"ends inside the setup header", "tone.ogg", [](Bytes& b) { Cut(b, OggPage(b, 1) + 300); },
       Verdict::Refused},
      {"first page checksum wrong", "tone.ogg", flip(22), Verdict::Refused},
      {"first page changed under its checksum", "tone.ogg", flip(45), Verdict::Refused},
      {"Vorbis version 1", "tone.ogg", [](Bytes& b) { SetUnderGoodChecksum(b, 35, 1); },
       Verdict::Refused},
      {"no channels", "tone.ogg", [](Bytes& b) { SetUnderGoodChecksum(b, 39, 0); },
       Verdict::Refused},
      {"short block longer than the long one", "tone.ogg",
       [](Bytes& b) { SetUnderGoodChecksum(b, 56, 0x8B); }, Verdict::Refused},
      {"framing bit clear", "tone.ogg", [](Bytes& b) { SetUnderGoodChecksum(b, 57, 0); },
       Verdict::Refused},
      {"a stream other than Vorbis", "tone.ogg", [](Bytes& b) { SetUnderGoodChecksum(b, 30, 'X'); },
       Verdict::Unknown},
      {"last byte missing", "tone.ogg", [](Bytes& b) { b.pop_back(); }, Verdict::Read, true},
      {"cut in the middle of the audio", "tone.ogg", [](Bytes& b) { Cut(b, b.size() * 2 / 3); },
       Verdict::Read, true},
      {"last page damaged", "tone.ogg", [](Bytes& b) { b[b.size() - 10] ^= std::byte{1}; },
       Verdict::Read, true},
      {"garbage after the end", "tone.ogg",
       [](Bytes& b) { b.insert(b.end(), 5000, std::byte{0x4F}); }, Verdict::Read},
      {"WAV: RIFF header cut", "tone.wav", [](Bytes& b) { Cut(b, 8); }, Verdict::Refused},
      {"WAV: ends before the fmt chunk is whole", "tone.wav", [](Bytes& b) { Cut(b, 24); },
       Verdict::Refused},
      {"WAV: no data chunk", "tone.wav", [](Bytes& b) { Cut(b, Chunk(b, "data")); },
       Verdict::Refused},
      {"WAV: no channels", "tone.wav",
       [](Bytes& b) { b[Chunk(b, "fmt ") + 10] = b[Chunk(b, "fmt ") + 11] = std::byte{0}; },
       Verdict::Refused},
      {"WAV: no sample rate", "tone.wav", [](Bytes& b) { Put32(b, Chunk(b, "fmt ") + 12, 0); },
       Verdict::Refused},
      {"WAV: data cut short", "tone.wav", [](Bytes& b) { Cut(b, b.size() - 1001); }, Verdict::Read},
      {"WAV: data size beyond the file", "tone.wav",
       [](Bytes& b) { Put32(b, Chunk(b, "data") + 4, 0x7FFFFFF0); }, Verdict::Read},
      {"WAV: not WAVE", "tone.wav", [](Bytes& b) { std::memcpy(b.data() + 8, "AVI ", 4); },
       Verdict::Unknown},
      {"FLAC: ends in STREAMINFO", "tone.flac", [](Bytes& b) { Cut(b, 20); }, Verdict::Refused},
      {"FLAC: no sample rate", "tone.flac",
       [](Bytes& b) {
         b[18] = b[19] = std::byte{0};
         b[20] &= std::byte{0x0F};
       },
       Verdict::Refused},
      {"FLAC: length not given", "tone.flac",
       [](Bytes& b) {
         b[21] &= std::byte{0xF0};
         for (int i = 22; i < 26; ++i) b[static_cast<std::size_t>(i)] = std::byte{0};
       },
       Verdict::Unknown},
      {"FLAC: audio cut short", "tone.flac", [](Bytes& b) { Cut(b, b.size() / 2); }, Verdict::Read},
      {"not a sound at all", "tone.wav",
       [](Bytes& b) { std::memcpy(b.data(), "this is no sound", 16); }, Verdict::Unknown},
  };
  // Five seconds: several audio pages, so that a damaged end leaves the start whole.
  std::map<std::string, Bytes> good;
  for (const Format& format : kFormats) good[format.file] = ReadAll(Tone(format, 44100, 2, 220500));
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    Bytes bytes = good.at(damage.file);
    damage.apply(bytes);
    const fs::path path = dir.Path() / ("damaged-" + std::string(damage.file));
    WriteAll(path, bytes);
    const Verdict verdict = ExpectAgreesWithDecoder(path);
    EXPECT_EQ(Name(verdict), Name(damage.expected));
    const engine::AudioHeader header = engine::AudioHeaderReader::FromFile(path);
    EXPECT_EQ(header.cutShort, damage.cutShort);
    if (damage.cutShort) {
      EXPECT_EQ(header.frames, FramesDecoded(path));
    }
  }
}

TEST_F(AudioHeaderReaderTest, RandomDamageNeverMisleadsTheReader) {
  std::mt19937 random(20240611);
  for (const Format& format : kFormats) {
    const Bytes good = ReadAll(Tone(format, 44100, 2, 132300));
    const fs::path path = dir.Path() / ("random-" + std::string(format.file));
    for (int round = 0; round < 150; ++round) {
      Bytes bytes = good;
      const int kind = round % 3;
      if (kind == 0) {
        Cut(bytes, random() % bytes.size());
      } else {
        // Changes among the headers, where the length is kept, and anywhere.
        const std::size_t span =
            kind == 1 ? std::min<std::size_t>(bytes.size(), 4500) : bytes.size();
        for (int n = 0; n < 1 + round % 4; ++n) {
          bytes[random() % span] ^= static_cast<std::byte>(1 + random() % 255);
        }
      }
      WriteAll(path, bytes);
      SCOPED_TRACE(std::string(format.file) + " round " + std::to_string(round));
      ExpectAgreesWithDecoder(path);
    }
  }
}

// The headless device's clips, as the game loads them.
class TimedClipTest : public AudioHeaderReaderTest {
 protected:
  TimedClipTest() {
    engine.Log().SetEcho(false);
    engine.Log().StartCapture();
    audio = &engine.AddSystem<engine::AudioSystem>(
        engine, std::make_unique<engine::NullAudioDevice>(48000));
  }

  engine::Engine engine;
  engine::AudioSystem* audio = nullptr;
};

TEST_F(TimedClipTest, AHeadlessClipLastsItsFileAtTheDeviceRate) {
  const fs::path ogg = Tone(kFormats[0], 44100, 2, 44100 * 3);
  const auto clip = audio->LoadClip(ogg);
  EXPECT_EQ(clip->Frames(), 48000 * 3);
  EXPECT_TRUE(clip->Samples().empty());
  // A format the headers are not read for is measured by the decoder, as before.
  const fs::path aiff = dir.Path() / "tone.aiff";
  ASSERT_TRUE(WriteTone(aiff, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 24000, 1, 12000));
  EXPECT_EQ(audio->LoadClip(aiff)->Frames(), 24000);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, ""), 0);
}

TEST_F(TimedClipTest, ARefusedFileIsLoggedByNameAndLastsNoTime) {
  Bytes bytes = ReadAll(Tone(kFormats[0]));
  Cut(bytes, 200);
  const fs::path cut = dir.Path() / "cut.ogg";
  WriteAll(cut, bytes);
  const auto clip = audio->LoadClip(cut);
  EXPECT_TRUE(clip->IsEmpty());
  EXPECT_EQ(clip->Name(), "cut");
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error,
                                                 "Can't decode the audio clip \"cut\""),
            1);
  EXPECT_EQ(engine.Log().CountCapturedContaining(engine::LogLevel::Error, "Vorbis headers"), 1);
}

TEST_F(TimedClipTest, AFileCutShortLastsWhatStillDecodesWithAWarning) {
  Bytes bytes = ReadAll(Tone(kFormats[0], 48000, 2, 48000 * 4));
  Cut(bytes, bytes.size() / 2);
  const fs::path cut = dir.Path() / "half.ogg";
  WriteAll(cut, bytes);
  const auto clip = audio->LoadClip(cut);
  EXPECT_EQ(clip->Frames(), FramesDecoded(cut));
  EXPECT_GT(clip->Frames(), 48000);
  EXPECT_LT(clip->Frames(), 48000 * 3);
  EXPECT_EQ(
      engine.Log().CountCapturedContaining(engine::LogLevel::Warning, "The audio clip \"half\""),
      1);
}

}  // namespace
