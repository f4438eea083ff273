// songgen: turns the song descriptions of content/songs into charts, tracks and records, and
// synthesises the interface sounds and music.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <iostream>
#include <mutex>
#include <thread>

#include "CustomSongFolder.h"
#include "InterfaceSounds.h"
#include "OggWriter.h"
#include "SongJob.h"
#include "SongRecords.h"

namespace {

using songgen::SongDescription;
using songgen::SongPlan;

// Looks at the folder itself and does not descend into subfolders.
std::vector<std::filesystem::path> DescriptionFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting keeps the songs and their summaries in the
  // same order on each run.
  std::sort(files.begin(), files.end());
  return files;
}

// Runs the jobs on a few threads; each job owns its outputs, so nothing is shared but the errors.
std::vector<std::string> RunAll(const std::vector<std::function<void()>>& jobs, int threads) {
  std::atomic<std::size_t> next{0};
  std::mutex lock;
  std::vector<std::string> errors;
  auto worker = [&] {
    // The atomic increment hands an index to exactly one worker, so fast threads simply take more
    // jobs. A worker stops at its first index past the end: with three jobs and two threads, the
    // counter finishes at 5.
    for (std::size_t i = next++; i < jobs.size(); i = next++) {
      // An exception leaving a thread function would terminate the program. Caught here, it costs
      // one job and the worker goes on with the next.
      try {
        jobs[i]();
      } catch (const std::exception& e) {
        // Several workers may fail at once, and a vector must not be appended to concurrently. The
        // order of the messages depends on timing.
        std::lock_guard<std::mutex> guard(lock);
        errors.emplace_back(e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
  // The workers use next, lock and errors by reference, so they must have ended before this
  // function returns.
  for (std::thread& t : pool) t.join();
  return errors;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Generates Singback's song charts, tracks, records and interface sounds."};
  std::filesystem::path songsDir;
  std::filesystem::path outDir;
  std::filesystem::path recordsDir;
  std::filesystem::path customDir;
  bool sounds = false;
  bool summary = false;
  bool noAudio = false;
  int rate = 44100;
  // hardware_concurrency may return 0 when the count is unknown; at least one thread is needed for
  // any job to run.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  app.add_option("--songs", songsDir, "folder of song descriptions (<id>.json)")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--out", outDir, "content output folder (songs/<id>/..., sounds/...)");
  app.add_option("--records", recordsDir, "also write the song records into this content folder");
  app.add_option("--custom-out", customDir,
                 "write each song as a player's own song folder (<id>/song.json, charts, tracks)");
  app.add_flag("--sounds", sounds, "also synthesise the interface sounds and music");
  app.add_flag("--summary", summary, "print tempo, length and note counts of every chart as JSON");
  app.add_flag("--no-audio", noAudio, "skip the audio tracks");
  app.add_option("--rate", rate, "sample rate of the tracks")->check(CLI::Range(16000, 48000));
  app.add_option("--jobs", threads, "threads")->check(CLI::Range(1, 64));
  // The macro returns from main on a parse error or after printing help, so the code below sees
  // options that passed their checks.
  CLI11_PARSE(app, argc, argv);

  const auto started = std::chrono::steady_clock::now();
  std::vector<SongDescription> songs;
  std::vector<SongPlan> plans;
  // Loading and planning finish for the whole folder before a job starts, so one bad description
  // stops the run before any output is written.
  try {
    for (const auto& file : DescriptionFiles(songsDir)) {
      songs.push_back(songgen::LoadSongDescription(file));
      plans.push_back(songgen::BuildSongPlan(songs.back()));
    }
  } catch (const std::exception& e) {
    std::cerr << "songgen: " << e.what() << "\n";
    return 1;
  }

  // Without --out the song jobs still run, but just to count notes for the summary.
  const bool writeFiles = !outDir.empty();
  // Sized in advance so that job i can fill slot i without a lock; growing the vector from the
  // jobs would move elements under other threads.
  std::vector<nlohmann::ordered_json> summaries(songs.size());
  std::vector<std::function<void()>> jobs;
  for (std::size_t i = 0; i < songs.size(); ++i) {
    // The index is copied because the loop variable is gone by the time the job runs. The rest is
    // captured by reference and outlives RunAll.
    jobs.emplace_back([&, i] {
      songgen::SongJobOptions options{outDir, writeFiles, writeFiles && !noAudio, rate};
      summaries[i] = songgen::RunSongJob(songs[i], plans[i], options);
      // Records and custom folders have options of their own and are written even when --out is
      // absent.
      if (!recordsDir.empty()) songgen::WriteRecords(songs[i], plans[i], recordsDir);
      if (!customDir.empty()) songgen::WriteCustomSongFolder(songs[i], plans[i], customDir, rate);
    });
  }
  // Sounds have no destination but the output folder, so --sounds has no effect without --out.
  if (sounds && writeFiles) {
    for (const std::string& name : songgen::InterfaceSoundNames()) {
      // The name is copied into the job, since the loop's reference ends before the job runs.
      jobs.emplace_back([&, name] {
        songgen::WriteOgg(outDir / "sounds" / (name + ".ogg"),
                          songgen::RenderInterfaceSound(name, rate));
      });
    }
  }
  const std::vector<std::string> errors = RunAll(jobs, threads);
  for (const std::string& e : errors) std::cerr << "songgen: " << e << "\n";
  // One failed job makes the exit code 1 and suppresses the summary, whose slot for that song
  // could be empty. Files from the other jobs stay on disk.
  if (!errors.empty()) return 1;

  // The JSON goes to standard output and messages to standard error, so the summary can be piped
  // into another program.
  if (summary) std::cout << nlohmann::ordered_json(summaries).dump(2) << "\n";
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cerr << "songgen: " << songs.size() << " songs"
            << (sounds && writeFiles ? " and sounds" : "") << " in " << seconds << " s\n";
  return 0;
}
