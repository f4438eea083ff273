/*
 * Turns each event into one line of JSON for the log and, when a path is set, the events file.
 * Both LogEvent overloads meet in the second, which builds the line and passes it to Append. A
 * failed write leads to a warning in the log, not an error to the caller.
 */
#include "services/AnalyticsService.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "core/Logger.h"
#include "core/Time.h"

namespace engine {

AnalyticsService::AnalyticsService(Logger& log, const Time& time, std::filesystem::path eventsFile)
    : log_(log), time_(time), file_(std::move(eventsFile)) {}

void AnalyticsService::CheckAndFixDependencies(
    const std::function<void(DependencyStatus)>& done) const {
  if (done) done(status_);
}

void AnalyticsService::LogEvent(std::string_view name) {
  LogEvent(name, {});
}

void AnalyticsService::LogEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::ordered_json line;
  line["time"] = time_.realtimeExact;
  line["event"] = name;
  if (!parameters.empty()) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : parameters) {
      // Assigns whichever type is held, so numbers stay JSON numbers; a name given twice keeps its
      // first position and its last value.
      std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    }
    line["params"] = std::move(params);
  }
  // Names and values come from content and ad networks: invalid UTF-8 must not stop the event.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  log_.Info("Analytics event " + text);
  Append(text);
}

void AnalyticsService::Append(const std::string& line) {
  if (file_.empty()) return;
  std::error_code ec;
  // The error code is not inspected: if the folder is missing, the open below fails and is counted
  // there.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  std::ofstream out(file_, std::ios::app | std::ios::binary);
  out << line << '\n';
  out.flush();
  // One check covers open, write and flush, since a stream keeps its failure state.
  const bool failed = !out;
  // One warning per run of failures, not one per event.
  if (failed && !writeFailing_) {
    log_.Warning("Analytics events cannot be written to " + file_.string() +
                 "; they stay in the log only");
  }
  writeFailing_ = failed;
}

}  // namespace engine
