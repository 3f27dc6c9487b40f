#pragma once
// The date a lottery's next draw is expected on, from the weekdays its recent draws fell on:
// a lottery drawn on Wednesdays and Saturdays is next drawn on the first of those after its
// latest draw, a daily one the day after.
#include <optional>
#include <vector>

#include "common/draw_date.h"
#include "common/drawfile.h"

namespace numora {

// How many of the latest draws show the lottery's weekdays.
inline constexpr int kDrawsForSpacing = 30;

// nullopt when the latest draw's date cannot be read.
std::optional<DrawDate> NextDrawDate(const std::vector<DrawRecord>& draws);

}  // namespace numora
