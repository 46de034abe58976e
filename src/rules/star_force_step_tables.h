#pragma once

#include <array>
#include <cstddef>

#include "rules/star_force_tables.h"

namespace temset {

// The per-step tables of the star panel: entry k is the gain of the step from k to k + 1 stars.
// Amazing enhancement stores these gains step by step; the superior steps only preview what the cumulative
// superior tables already give.
struct StarForceStepTables {
  using Steps = std::array<int, 15>;

  // Amazing stats: steps 1 to 5, then nothing.
  static constexpr Steps AZ150S{19, 20, 22, 25, 29};
  static constexpr Steps AZ145S{18, 19, 21, 24, 28};
  static constexpr Steps AZ140S{17, 18, 20, 23, 27};
  static constexpr Steps AZ135S{15, 16, 18, 21, 25};
  static constexpr Steps AZ130S{14, 15, 17, 20, 24};
  static constexpr Steps AZ125S{13, 14, 16, 19, 23};
  static constexpr Steps AZ120S{12, 13, 15, 18, 22};
  static constexpr Steps AZ115S{10, 11, 13, 16, 20};
  static constexpr Steps AZ110S{9, 10, 12, 15, 19};
  static constexpr Steps AZ105S{8, 9, 11, 14, 18};
  static constexpr Steps AZ100S{7, 8, 10, 13, 17};
  static constexpr Steps AZ95S{5, 6, 8, 11, 15};
  static constexpr Steps AZ90S{4, 5, 7, 10, 14};
  static constexpr Steps AZ85S{3, 4, 6, 9, 13};
  static constexpr Steps AZ80S{2, 3, 5, 8, 12};
  static constexpr Steps AZ75S{1, 2, 4, 7, 11};

  // Amazing attack and magic attack: nothing in steps 1 to 5, then steps 6 to 15.
  static constexpr Steps AZ150{0, 0, 0, 0, 0, 9, 10, 11, 12, 13, 14, 16, 18, 20, 22};
  static constexpr Steps AZ140{0, 0, 0, 0, 0, 8, 9, 10, 11, 12, 13, 15, 17, 19, 21};
  static constexpr Steps AZ130{0, 0, 0, 0, 0, 7, 8, 9, 10, 11, 12, 14, 16, 18, 20};
  static constexpr Steps AZ120{0, 0, 0, 0, 0, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19};
  static constexpr Steps AZ110{0, 0, 0, 0, 0, 5, 6, 7, 8, 9, 10, 12, 14, 16, 18};
  static constexpr Steps AZ100{0, 0, 0, 0, 0, 4, 5, 6, 7, 8, 9, 11, 13, 15, 17};
  static constexpr Steps AZ90{0, 0, 0, 0, 0, 3, 4, 5, 6, 7, 8, 10, 12, 14, 16};
  static constexpr Steps AZ80{0, 0, 0, 0, 0, 2, 3, 4, 5, 6, 7, 9, 11, 13, 15};
  static constexpr Steps AZ75{0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 8, 10, 12, 14};

  // Star-force steps of a superior item.
  static constexpr Steps Superior150S{19, 20, 22, 25, 29};
  static constexpr Steps Superior150{0, 0, 0, 0, 0, 9, 10, 11, 12, 13, 15, 17, 19, 21, 23};
};

// The amazing tables of one level group.
struct AmazingLevelGroup {
  const StarForceStepTables::Steps& stat;
  const StarForceStepTables::Steps& attack;
};

// Only items of level 150 or lower take amazing enhancement; every lower level has a group.
AmazingLevelGroup AmazingLevelGroupOf(int reqLev);

// Entry `step` of a step table; 0 outside it (a star count from a file may be anything).
constexpr int StepGain(const StarForceStepTables::Steps& table, int step) {
  return step >= 0 && static_cast<std::size_t>(step) < table.size() ? table[static_cast<std::size_t>(step)] : 0;
}

namespace star_force_step_checks {

// Each superior step is the difference of two neighbouring entries of its cumulative table.
template <std::size_t N>
constexpr bool AreStepsOf(const StarForceStepTables::Steps& steps, const std::array<int, N>& cumulative) {
  static_assert(N == std::tuple_size_v<StarForceStepTables::Steps> + 1);
  for (std::size_t k = 0; k < steps.size(); ++k)
    if (steps[k] != cumulative[k + 1] - cumulative[k]) return false;
  return true;
}
static_assert(AreStepsOf(StarForceStepTables::Superior150S, Superior150S));
static_assert(AreStepsOf(StarForceStepTables::Superior150, Superior150));

// Amazing stats come in the first five steps and attack in the last ten; both rise step by step.
constexpr bool IsAmazingShape(const StarForceStepTables::Steps& t, bool attack) {
  for (std::size_t k = 0; k < t.size(); ++k) {
    const bool inOwnSteps = attack ? k >= 5 : k < 5;
    if (inOwnSteps ? t[k] <= 0 : t[k] != 0) return false;
    if (inOwnSteps && k > (attack ? 5u : 0u) && t[k] <= t[k - 1]) return false;
  }
  return true;
}
static_assert(IsAmazingShape(StarForceStepTables::AZ150S, false) && IsAmazingShape(StarForceStepTables::AZ145S, false) &&
              IsAmazingShape(StarForceStepTables::AZ140S, false) && IsAmazingShape(StarForceStepTables::AZ135S, false) &&
              IsAmazingShape(StarForceStepTables::AZ130S, false) && IsAmazingShape(StarForceStepTables::AZ125S, false) &&
              IsAmazingShape(StarForceStepTables::AZ120S, false) && IsAmazingShape(StarForceStepTables::AZ115S, false) &&
              IsAmazingShape(StarForceStepTables::AZ110S, false) && IsAmazingShape(StarForceStepTables::AZ105S, false) &&
              IsAmazingShape(StarForceStepTables::AZ100S, false) && IsAmazingShape(StarForceStepTables::AZ95S, false) &&
              IsAmazingShape(StarForceStepTables::AZ90S, false) && IsAmazingShape(StarForceStepTables::AZ85S, false) &&
              IsAmazingShape(StarForceStepTables::AZ80S, false) && IsAmazingShape(StarForceStepTables::AZ75S, false));
static_assert(IsAmazingShape(StarForceStepTables::AZ150, true) && IsAmazingShape(StarForceStepTables::AZ140, true) &&
              IsAmazingShape(StarForceStepTables::AZ130, true) && IsAmazingShape(StarForceStepTables::AZ120, true) &&
              IsAmazingShape(StarForceStepTables::AZ110, true) && IsAmazingShape(StarForceStepTables::AZ100, true) &&
              IsAmazingShape(StarForceStepTables::AZ90, true) && IsAmazingShape(StarForceStepTables::AZ80, true) &&
              IsAmazingShape(StarForceStepTables::AZ75, true));

}  // namespace star_force_step_checks

}  // namespace temset
