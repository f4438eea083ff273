#pragma once

#include <string>

#include "charts/ChartSchedule.h"

namespace chart_tool {

// The schedule of one read as one JSON object: bpm, speed, the sections' sides and each side's
// notes in queue order with the spawn time that belongs to each. Floats are written in their
// shortest form that reads back as the same single-precision value; a non-finite one (a chart
// number beyond the single-precision range) is written as null, JSON having no infinity.
std::string ScheduleJson(const game::ChartSchedule& schedule);

}  // namespace chart_tool
