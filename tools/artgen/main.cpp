// artgen: writes the game's characters and vector art into a content root.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "ArtJob.h"
#include "Preview.h"

// Parses the command line, then takes one of two paths. With the preview subcommand it draws one
// sprite or posed character to a PNG and returns; otherwise an ArtJob built from the content and
// output folders generates everything, and its summary is printed. The exit code is 0 on success,
// 1 when an exception reaches main and 2 when a folder option is missing, while CLI11_PARSE
// returns from main itself on a bad command line or a help request.
int main(int argc, char** argv) {
  CLI::App app{"Generates the characters, sprites and app icon of Singback."};
  std::filesystem::path content;
  std::filesystem::path out;
  std::filesystem::path stamp;
  app.require_subcommand(0, 1);
  app.add_option("--content", content, "source content folder (art sources and song records)")
      ->check(CLI::ExistingDirectory);
  app.add_option("--out", out, "content root to write into");
  app.add_option("--stamp", stamp, "file touched after a complete run");

  std::filesystem::path input, png;
  std::string skin = "default", animation;
  float time = 0;
  auto* preview = app.add_subcommand("preview", "draw a sprite or a posed character as a PNG");
  preview->add_option("input", input, "*.sprite.json or *.skeleton.json")->required();
  preview->add_option("png", png, "PNG to write")->required();
  preview->add_option("--skin", skin, "character skin");
  preview->add_option("--animation", animation, "character animation (setup pose if none)");
  preview->add_option("--time", time, "seconds into the animation");
  CLI11_PARSE(app, argc, argv);

  if (preview->parsed()) {
    try {
      // The whole ending is compared because both kinds of input share the extension .json.
      if (input.string().ends_with(".skeleton.json")) {
        artgen::Preview::Character(input, skin, animation, time, png);
      } else {
        artgen::Preview::Sprite(input, png);
      }
    } catch (const std::exception& e) {
      std::cerr << "artgen: " << e.what() << '\n';
      return 1;
    }
    return 0;
  }
  // These two options can't be marked as required in the parser, since preview runs without them,
  // so they are checked once preview has returned.
  if (content.empty() || out.empty()) {
    std::cerr << "artgen: --content and --out are needed to generate\n";
    return 2;
  }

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
    // Written last, so a run that throws leaves an earlier stamp as it was. Warnings about unknown
    // paths don't hold it back.
    if (!stamp.empty()) std::ofstream(stamp) << "ok\n";
  } catch (const std::exception& e) {
    std::cerr << "artgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
