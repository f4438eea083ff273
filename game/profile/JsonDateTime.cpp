/*
 * Converts a DateTime to its packed number and back, and carries that number through JSON. The
 * constructor encodes and Decode decodes, with the conversion operator as a lenient wrapper; both
 * ask LocalTimeZone about local times alone, so those results depend on the zone at the moment of
 * the call. FromJson and from_json share Check and differ in how they report a refusal. Neither
 * looks at the date range, which is left to Decode.
 */
#include "profile/JsonDateTime.h"

#include <limits>

#include "profile/LocalTimeZone.h"

namespace game {

namespace {

// Why `json` cannot be a stored date-time, or empty; `value` receives its number.
std::string Check(const nlohmann::json& json, std::int64_t& value) {
  if (!json.is_object()) return "not a JSON object";
  const auto it = json.find("value");
  value = 0;
  if (it == json.end()) return {};
  // The parser stores non-negative literals as unsigned, so -5 is taken here and 5 below.
  // 9223372036854775808 fits only unsigned and is refused.
  if (it->is_number_integer() && !it->is_number_unsigned()) {
    value = it->get<std::int64_t>();
    return {};
  }
  if (it->is_number_unsigned() &&
      it->get<std::uint64_t>() <=
          static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    value = static_cast<std::int64_t>(it->get<std::uint64_t>());
    return {};
  }
  return "\"value\" is not a 64-bit integer";
}

}  // namespace

JsonDateTime::JsonDateTime(const DateTime& dateTime) {
  const std::int64_t ticks = dateTime.Ticks();
  switch (dateTime.Kind()) {
    case DateTimeKind::Unspecified:
      value = ticks;
      break;
    case DateTimeKind::Utc:
      value = static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kUtcBit);
      break;
    case DateTimeKind::Local: {
      std::int64_t utc = ticks - LocalTimeZone::OffsetAtLocal(ticks);
      // Local 01:00 on 0001-01-01 at UTC+2 is minus one hour in UTC. Adding 2^62 keeps the sign
      // bits of a negative number out of the flag bits.
      if (utc < 0) utc += kTicksCeiling;
      value = static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalBit);
      break;
    }
  }
}

JsonDateTime::operator DateTime() const {
  return Decode().value_or(DateTime());
}

std::optional<DateTime> JsonDateTime::Decode() const {
  const auto bits = static_cast<std::uint64_t>(value);
  std::int64_t ticks = value & kTicksMask;
  // Bit 63 is tested first, so bit 62 is ignored once it is set.
  if ((bits & kLocalBit) == 0) {
    return DateTime::FromTicks(ticks,
                               (bits & kUtcBit) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  }
  // An instant just before year 1 was stored wrapped by 2^62; unwrap it.
  if (ticks > kTicksCeiling - DateTime::kTicksPerDay) ticks -= kTicksCeiling;
  ticks += LocalTimeZone::OffsetAtUtc(ticks);
  // Still negative when the zone now has a smaller offset than at encoding: minus one hour read at
  // UTC becomes 23:00 on 0001-01-01.
  if (ticks < 0) ticks += DateTime::kTicksPerDay;
  return DateTime::FromTicks(ticks, DateTimeKind::Local);
}

std::string JsonDateTime::ToJson() const {
  return nlohmann::json(*this).dump();
}

std::optional<JsonDateTime> JsonDateTime::FromJson(std::string_view text, std::string& error) {
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  std::int64_t value = 0;
  error = Check(json, value);
  if (!error.empty()) return std::nullopt;
  return JsonDateTime(value);
}

void to_json(nlohmann::json& json, const JsonDateTime& dateTime) {
  json = nlohmann::json{{"value", dateTime.value}};
}

void from_json(const nlohmann::json& json, JsonDateTime& dateTime) {
  std::int64_t value = 0;
  const std::string error = Check(json, value);
  // Throwing before the assignment leaves `dateTime` unchanged on bad input.
  if (!error.empty()) throw nlohmann::json::type_error::create(302, error, &json);
  dateTime.value = value;
}

}  // namespace game
