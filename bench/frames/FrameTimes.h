#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace bench {

// Times every frame of a benchmark loop on its own and reports percentiles as counters
// (milliseconds): a frame goal is about the slow frames, which an average over several frames
// hides. CPU time is the calling thread's (what the frame costs on a busy machine); wall time is
// reported beside it.
class FrameTimes {
 public:
  void Start() {
    cpuStart_ = ThreadCpuSeconds();
    wallStart_ = std::chrono::steady_clock::now();
  }
  void Stop() {
    cpu_.push_back((ThreadCpuSeconds() - cpuStart_) * 1e3);
    wall_.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart_)
            .count());
  }

  // Counters p50, p99 and max of the CPU times, wall_p50 and wall_p99 of the wall times.
  void Report(benchmark::State& state) const {
    if (cpu_.empty()) return;
    std::vector<double> cpu = cpu_;
    std::vector<double> wall = wall_;
    std::sort(cpu.begin(), cpu.end());
    std::sort(wall.begin(), wall.end());
    state.counters["frames"] = static_cast<double>(cpu.size());
    state.counters["p50_ms"] = Percentile(cpu, 0.50);
    state.counters["p99_ms"] = Percentile(cpu, 0.99);
    state.counters["max_ms"] = cpu.back();
    state.counters["wall_p50_ms"] = Percentile(wall, 0.50);
    state.counters["wall_p99_ms"] = Percentile(wall, 0.99);
  }

 private:
  // Nearest rank: the smallest time at or above the share `p` of the frames.
  static double Percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
  }
  static double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
  }

  double cpuStart_ = 0.0;
  std::chrono::steady_clock::time_point wallStart_;
  std::vector<double> cpu_;
  std::vector<double> wall_;
};

}  // namespace bench
