/*
 * Writes a complete WAV file by hand, the 44-byte header first and then one zeroed block of
 * samples.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// A silent 16-bit mono WAV file of `seconds` at `rate`.
inline void WriteSilentWav(const std::filesystem::path& file, float seconds, int rate) {
  const auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first eight bytes: 36 header bytes plus two per frame, so ten
  // seconds at 48000 give 960036.
  u32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(frames * 2);
  const std::vector<char> silence(frames * 2, 0);
  out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
}
