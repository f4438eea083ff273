#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "core/EngineSystem.h"
#include "services/AnalyticsParameter.h"
#include "services/DependencyStatus.h"

namespace engine {

class Logger;
struct Time;

// The analytics stand-in: every event becomes one JSON line appended to a file in the data
// folder ({"time": real seconds, "event": name, "params": {...}} with the parameters in the
// order given) and an info line in the log. The file is opened per event so that a crash loses
// nothing already logged. An empty path keeps events in the log only. A system of the Engine so
// that any component can reach it through GetEngine().GetSystem<AnalyticsService>().
class AnalyticsService : public EngineSystem {
 public:
  AnalyticsService(Logger& log, const Time& time, std::filesystem::path eventsFile);

  // Completes at once; the local stand-in always reports the status it was given (Available).
  void CheckAndFixDependencies(const std::function<void(DependencyStatus)>& done) const;
  void SetDependencyStatus(DependencyStatus status) { status_ = status; }

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters);

  const std::filesystem::path& EventsFile() const { return file_; }
  Logger& Log() const { return log_; }

 private:
  void Append(const std::string& line);

  Logger& log_;
  const Time& time_;
  std::filesystem::path file_;
  DependencyStatus status_ = DependencyStatus::Available;
  bool writeFailing_ = false;
};

}  // namespace engine
