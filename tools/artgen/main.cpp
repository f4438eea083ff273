// artgen: writes the game's characters and vector art into a content root.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "ArtJob.h"

int main(int argc, char** argv) {
  CLI::App app{"Generates the characters, sprites and app icon of Singback."};
  std::filesystem::path content;
  std::filesystem::path out;
  std::filesystem::path stamp;
  app.add_option("--content", content, "source content folder (art sources and song records)")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "content root to write into")->required();
  app.add_option("--stamp", stamp, "file touched after a complete run");
  CLI11_PARSE(app, argc, argv);

  const auto start = std::chrono::steady_clock::now();
  try {
    artgen::ArtJob job(content, out);
    const auto summary = job.Run();
    for (const auto& path : summary.unknown) {
      std::cerr << "artgen: warning: a record names \"" << path
                << "\", which is not a kind of art this tool makes\n";
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "artgen: " << summary.skeletons << " skeletons, " << summary.sprites
              << " sprites, " << summary.images << " images in " << seconds << " s\n";
    if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
