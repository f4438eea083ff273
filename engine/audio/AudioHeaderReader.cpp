#include "audio/AudioHeaderReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

namespace {

using Verdict = AudioHeader::Verdict;
using Buffer = std::vector<std::byte>;

AudioHeader Refuse(std::string reason) {
  AudioHeader header;
  header.verdict = Verdict::Refused;
  header.reason = std::move(reason);
  return header;
}

AudioHeader Unknown(std::string reason) {
  AudioHeader header;
  header.reason = std::move(reason);
  return header;
}

AudioHeader Length(int sampleRate, int channels, std::int64_t frames) {
  AudioHeader header;
  header.verdict = Verdict::Read;
  header.sampleRate = sampleRate;
  header.channels = channels;
  header.frames = frames;
  return header;
}

std::uint32_t Byte(const std::byte* p, int i) {
  return std::to_integer<std::uint32_t>(p[i]);
}
std::uint32_t U16(const std::byte* p) {
  return Byte(p, 0) | Byte(p, 1) << 8;
}
std::uint32_t U32(const std::byte* p) {
  return U16(p) | U16(p + 2) << 16;
}
std::uint64_t U64(const std::byte* p) {
  return U32(p) | std::uint64_t{U32(p + 4)} << 32;
}
bool Is(const std::byte* p, std::string_view tag) {
  return std::memcmp(p, tag.data(), tag.size()) == 0;
}

// The file through its reader: whole ranges or nothing, never past its end.
class File {
 public:
  File(std::int64_t size, const AudioHeaderReader::ReadAt& readAt) : size_(size), readAt_(readAt) {}

  std::int64_t Size() const { return size_; }
  // `count` bytes from `offset`; nothing when the file does not hold them all.
  std::optional<Buffer> At(std::int64_t offset, std::int64_t count) const {
    if (offset < 0 || count < 0 || offset > size_ || count > size_ - offset) return std::nullopt;
    Buffer bytes(static_cast<std::size_t>(count));
    if (readAt_(offset, bytes) != bytes.size()) return std::nullopt;
    return bytes;
  }

 private:
  std::int64_t size_;
  const AudioHeaderReader::ReadAt& readAt_;
};

// ---- WAV ------------------------------------------------------------------------------------

AudioHeader ReadWav(const File& file) {
  const auto riff = file.At(0, 12);
  if (!riff) return Refuse("the WAV file ends inside its RIFF header");
  if (!Is(riff->data() + 8, "WAVE")) return Unknown("a RIFF file that is not WAVE");
  std::optional<Buffer> format;
  std::int64_t dataOffset = -1;
  std::int64_t dataSize = 0;
  std::int64_t at = 12;
  while (!(format && dataOffset >= 0)) {
    const auto chunk = file.At(at, 8);
    if (!chunk) {
      return Refuse(format ? "the WAV file has no \"data\" chunk"
                           : "the WAV file has no \"fmt \" chunk");
    }
    const std::int64_t size = U32(chunk->data() + 4);
    if (Is(chunk->data(), "fmt ")) {
      if (size < 16) return Refuse("the WAV \"fmt \" chunk is too short");
      format = file.At(at + 8, std::min<std::int64_t>(size, 40));
      if (!format) return Refuse("the WAV file ends inside its \"fmt \" chunk");
    } else if (Is(chunk->data(), "data")) {
      dataOffset = at + 8;
      dataSize = size;
    }
    // Word-aligned chunks have a pad byte after an odd size; writers differ on it, the decoder
    // knows their ways.
    if (size % 2 != 0 && !(format && dataOffset >= 0)) {
      return Unknown("a WAV chunk of odd size");
    }
    at += 8 + size;
  }
  const std::byte* f = format->data();
  std::uint32_t tag = U16(f);
  const int channels = static_cast<int>(U16(f + 2));
  const auto rate = static_cast<std::int64_t>(U32(f + 4));
  const std::uint32_t blockAlign = U16(f + 12);
  const std::uint32_t bits = U16(f + 14);
  // WAVE_FORMAT_EXTENSIBLE keeps the real format in the first two bytes of its sub-format.
  if (tag == 0xFFFE) {
    if (format->size() < 40) return Unknown("a WAV extensible format without its sub-format");
    tag = U16(f + 24);
  }
  const bool pcm = tag == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
  const bool floating = tag == 3 && (bits == 32 || bits == 64);
  if (!pcm && !floating) return Unknown("a WAV codec other than PCM or float");
  if (channels <= 0 || rate <= 0 || rate > 0x7FFFFFFF) {
    return Refuse("the WAV format has no channels or no sample rate");
  }
  if (blockAlign != static_cast<std::uint32_t>(channels) * (bits / 8)) {
    return Unknown("a WAV block size other than its samples'");
  }
  if (dataSize == 0 || dataSize == 0xFFFFFFFF) return Unknown("a WAV data chunk of open size");
  // A file cut short keeps the frames it still holds whole.
  const std::int64_t held = std::min(dataSize, file.Size() - dataOffset);
  return Length(static_cast<int>(rate), channels, held / blockAlign);
}

// ---- FLAC -----------------------------------------------------------------------------------

AudioHeader ReadFlac(const File& file) {
  constexpr std::int64_t kStreamInfo = 34;
  std::int64_t at = 4;
  std::optional<Buffer> info;
  for (bool last = false; !last;) {
    const auto block = file.At(at, 4);
    if (!block) return Refuse("the FLAC file ends inside its metadata");
    const std::uint32_t type = Byte(block->data(), 0) & 0x7F;
    last = (Byte(block->data(), 0) & 0x80) != 0;
    const std::int64_t size =
        Byte(block->data(), 1) << 16 | Byte(block->data(), 2) << 8 | Byte(block->data(), 3);
    if (!info) {
      if (type != 0 || size != kStreamInfo)
        return Refuse("the FLAC file starts without STREAMINFO");
      info = file.At(at + 4, kStreamInfo);
    }
    at += 4 + size;
    if (at > file.Size()) return Refuse("the FLAC file ends inside its metadata");
  }
  if (!info) return Refuse("the FLAC file ends inside its metadata");
  const std::byte* s = info->data();
  // Sample rate 20 bits, channels - 1 3 bits, bits per sample - 1 5 bits, total samples 36 bits.
  const std::uint32_t rate = Byte(s, 10) << 12 | Byte(s, 11) << 4 | Byte(s, 12) >> 4;
  const int channels = static_cast<int>((Byte(s, 12) >> 1 & 0x07) + 1);
  const std::uint64_t total = (std::uint64_t{Byte(s, 13)} & 0x0F) << 32 | Byte(s, 14) << 24 |
                              Byte(s, 15) << 16 | Byte(s, 16) << 8 | Byte(s, 17);
  if (rate == 0) return Refuse("the FLAC STREAMINFO has no sample rate");
  if (total == 0) return Unknown("a FLAC stream that does not give its length");
  return Length(static_cast<int>(rate), channels, static_cast<std::int64_t>(total));
}

// ---- Ogg Vorbis -----------------------------------------------------------------------------

constexpr std::int64_t kPageHeader = 27;
constexpr std::int64_t kLongestPage = kPageHeader + 255 + 255 * 255;

// The page checksum: CRC-32 of polynomial 0x04C11DB7, most significant bit first, over the page
// with its checksum field as zeroes.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) != 0 ? (r << 1) ^ 0x04C11DB7u : r << 1;
    table[i] = r;
  }
  return table;
}();

struct OggPage {
  std::int64_t length = 0;  // header, lacing and body
  bool continued = false;   // the first packet goes on from the page before
  bool first = false;       // beginning of its stream
  bool last = false;        // end of its stream
  std::int64_t granule = 0;
  std::uint32_t serial = 0;
  std::uint32_t sequence = 0;
  std::vector<std::uint32_t> lacing;
  std::int64_t body = 0;  // offset of the body within the page
};

// The whole, intact page at `at` of `bytes`, or nothing.
std::optional<OggPage> PageIn(std::span<const std::byte> bytes, std::size_t at) {
  if (bytes.size() < at + kPageHeader) return std::nullopt;
  const std::byte* p = bytes.data() + at;
  if (!Is(p, "OggS") || Byte(p, 4) != 0) return std::nullopt;
  OggPage page;
  const std::uint32_t type = Byte(p, 5);
  page.continued = (type & 0x01) != 0;
  page.first = (type & 0x02) != 0;
  page.last = (type & 0x04) != 0;
  page.granule = static_cast<std::int64_t>(U64(p + 6));
  page.serial = U32(p + 14);
  page.sequence = U32(p + 18);
  const std::size_t segments = Byte(p, 26);
  if (bytes.size() < at + kPageHeader + segments) return std::nullopt;
  std::int64_t bodySize = 0;
  for (std::size_t i = 0; i < segments; ++i) {
    page.lacing.push_back(Byte(p, static_cast<int>(kPageHeader + i)));
    bodySize += page.lacing.back();
  }
  page.body = kPageHeader + static_cast<std::int64_t>(segments);
  page.length = page.body + bodySize;
  if (static_cast<std::int64_t>(bytes.size() - at) < page.length) return std::nullopt;
  std::uint32_t crc = 0;
  for (std::int64_t i = 0; i < page.length; ++i) {
    const std::uint32_t byte = i >= 22 && i < 26 ? 0u : Byte(p, static_cast<int>(i));
    crc = (crc << 8) ^ kCrcTable[((crc >> 24) ^ byte) & 0xFF];
  }
  if (crc != U32(p + 22)) return std::nullopt;
  return page;
}

// The stream's first three packets (identification, comment, setup), gathered across pages.
struct VorbisHeaders {
  std::uint32_t serial = 0;
  std::vector<Buffer> packets;
  std::int64_t audioAt = 0;        // the page after the one that ends the setup header
  std::uint32_t lastSequence = 0;  // of that page
  std::uint32_t largeBlock = 0;
};

AudioHeader ReadVorbisIdentification(const Buffer& id, int& rate, int& channels,
                                     std::uint32_t& largeBlock) {
  if (id.size() < 30 || Byte(id.data(), 0) != 1 || !Is(id.data() + 1, "vorbis")) {
    return Unknown("an Ogg stream other than Vorbis");
  }
  const std::byte* p = id.data();
  const std::uint32_t version = U32(p + 7);
  channels = static_cast<int>(Byte(p, 11));
  const std::uint32_t sampleRate = U32(p + 12);
  const std::uint32_t small = 1u << (Byte(p, 28) & 0x0F);
  const std::uint32_t large = 1u << (Byte(p, 28) >> 4);
  const bool framed = (Byte(p, 29) & 0x01) != 0;
  if (version != 0 || channels == 0 || sampleRate == 0 || sampleRate > 0x7FFFFFFF || small < 64 ||
      large < small || large > 8192 || !framed) {
    return Refuse("the Vorbis identification header is corrupt");
  }
  rate = static_cast<int>(sampleRate);
  largeBlock = large;
  return Length(rate, channels, 0);
}

// Reads pages from the start until the stream's three header packets are whole.
AudioHeader ReadVorbisHeaders(const File& file, VorbisHeaders& headers, int& rate, int& channels) {
  std::int64_t at = 0;
  Buffer partial;
  bool haveStream = false;
  while (headers.packets.size() < 3) {
    const auto window = file.At(at, std::min(kLongestPage, file.Size() - at));
    const auto page = window ? PageIn(*window, 0) : std::nullopt;
    if (!page) {
      return Refuse(at == 0 ? "the Ogg file does not start with a whole page"
                            : "the Ogg file ends or breaks inside its Vorbis headers");
    }
    if (!haveStream) {
      if (!page->first) return Unknown("an Ogg file whose first page starts no stream");
      headers.serial = page->serial;
      haveStream = true;
    }
    if (page->serial == headers.serial) {
      if (page->continued == partial.empty()) {
        return Refuse("the Ogg file's Vorbis headers are out of order");
      }
      std::int64_t offset = page->body;
      for (const std::uint32_t lace : page->lacing) {
        const auto from = window->begin() + offset;
        partial.insert(partial.end(), from, from + lace);
        offset += lace;
        if (lace < 255 && headers.packets.size() < 3) {
          headers.packets.push_back(std::move(partial));
          partial.clear();
          if (headers.packets.size() == 1) {
            AudioHeader id =
                ReadVorbisIdentification(headers.packets[0], rate, channels, headers.largeBlock);
            if (id.verdict != Verdict::Read) return id;
          }
        }
      }
      headers.lastSequence = page->sequence;
    }
    at += page->length;
  }
  headers.audioAt = at;
  const auto starts = [](const Buffer& packet, std::string_view tag) {
    return packet.size() >= tag.size() && Is(packet.data(), tag);
  };
  if (!starts(headers.packets[1], "\x03vorbis") || !starts(headers.packets[2], "\x05vorbis")) {
    return Refuse("the Ogg file's Vorbis comment or setup header is missing");
  }
  return Length(rate, channels, 0);
}

// Whether the stream's first audio page is whole, follows the headers and starts the sound at
// frame 0. The decoder counts a stream's frames from where its first readable audio page says
// the sound starts: past a damaged first page, or in a stream cut from a longer one, that is not
// 0 and only the decoder can tell where it is.
bool StartsAtZero(const File& file, const VorbisHeaders& headers) {
  for (std::int64_t at = headers.audioAt; at < file.Size();) {
    const auto window = file.At(at, std::min(kLongestPage, file.Size() - at));
    const auto page = window ? PageIn(*window, 0) : std::nullopt;
    if (!page) return false;
    at += page->length;
    if (page->serial != headers.serial) continue;
    if (page->continued || page->sequence != headers.lastSequence + 1) return false;
    if (page->granule == -1) return true;
    // Each packet gives at most half a long block of sound.
    const auto packets = std::count_if(page->lacing.begin(), page->lacing.end(),
                                       [](std::uint32_t lace) { return lace < 255; });
    return page->granule <= packets * static_cast<std::int64_t>(headers.largeBlock / 2);
  }
  return false;
}

// The stream's last whole page that ends a packet, searching back from the end of the file (a
// cut or damaged tail is passed over, as the decoder does).
std::optional<OggPage> LastPage(const File& file, std::uint32_t serial) {
  // Pages starting at or after `searched` are done. Each window reaches a longest page past the
  // positions it searches, so a page is only ever cut by the end of the file.
  std::int64_t searched = file.Size();
  while (searched > 0) {
    const std::int64_t start = std::max<std::int64_t>(0, searched - kLongestPage);
    const std::int64_t end = std::min(file.Size(), start + 2 * kLongestPage);
    const auto window = file.At(start, end - start);
    if (!window) return std::nullopt;
    for (std::int64_t at = std::min(searched, end - kPageHeader) - 1; at >= start; --at) {
      const auto page = PageIn(*window, static_cast<std::size_t>(at - start));
      if (!page || page->serial != serial || page->granule == -1) continue;
      return page;
    }
    searched = start;
  }
  return std::nullopt;
}

AudioHeader ReadOggVorbis(const File& file) {
  VorbisHeaders headers;
  int rate = 0;
  int channels = 0;
  AudioHeader read = ReadVorbisHeaders(file, headers, rate, channels);
  if (read.verdict != Verdict::Read) return read;
  if (!StartsAtZero(file, headers)) {
    return Unknown("an Ogg Vorbis stream whose first audio page does not start its sound");
  }
  const std::optional<OggPage> last = LastPage(file, headers.serial);
  if (!last || last->granule < 0) {
    return Unknown("an Ogg Vorbis stream without a last granule position");
  }
  AudioHeader length = Length(rate, channels, last->granule);
  length.cutShort = !last->last;
  return length;
}

}  // namespace

AudioHeader AudioHeaderReader::Read(std::int64_t size, const ReadAt& readAt) {
  const File file(size, readAt);
  const auto magic = file.At(0, 4);
  if (!magic) return Unknown("too short for a known header");
  if (Is(magic->data(), "RIFF")) return ReadWav(file);
  if (Is(magic->data(), "fLaC")) return ReadFlac(file);
  if (Is(magic->data(), "OggS")) return ReadOggVorbis(file);
  return Unknown("not a WAV, FLAC or Ogg header");
}

AudioHeader AudioHeaderReader::FromBytes(std::span<const std::byte> bytes) {
  return Read(static_cast<std::int64_t>(bytes.size()),
              [bytes](std::int64_t offset, std::span<std::byte> out) {
                const auto from = static_cast<std::size_t>(offset);
                const std::size_t n = std::min(out.size(), bytes.size() - from);
                std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(from), n, out.begin());
                return n;
              });
}

AudioHeader AudioHeaderReader::FromFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (!in || error) return Unknown("cannot be read");
  return Read(
      static_cast<std::int64_t>(size), [&in](std::int64_t offset, std::span<std::byte> out) {
        in.clear();
        in.seekg(offset);
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        return static_cast<std::size_t>(std::max<std::streamsize>(0, in.gcount()));
      });
}

}  // namespace engine
