#include "rules/star_force_step_tables.h"

namespace temset {

AmazingLevelGroup AmazingLevelGroupOf(int reqLev) {
  using T = StarForceStepTables;
  // A round level has a table of its own; the levels just below it share the next group's stats.
  if (reqLev >= 150) return {T::AZ150S, T::AZ150};
  if (reqLev > 140) return {T::AZ145S, T::AZ140};
  if (reqLev == 140) return {T::AZ140S, T::AZ140};
  if (reqLev > 130) return {T::AZ135S, T::AZ130};
  if (reqLev == 130) return {T::AZ130S, T::AZ130};
  if (reqLev > 120) return {T::AZ125S, T::AZ120};
  if (reqLev == 120) return {T::AZ120S, T::AZ120};
  if (reqLev > 110) return {T::AZ115S, T::AZ110};
  if (reqLev == 110) return {T::AZ110S, T::AZ110};
  if (reqLev > 100) return {T::AZ105S, T::AZ100};
  if (reqLev == 100) return {T::AZ100S, T::AZ100};
  if (reqLev > 90) return {T::AZ95S, T::AZ90};
  if (reqLev == 90) return {T::AZ90S, T::AZ90};
  if (reqLev > 80) return {T::AZ85S, T::AZ80};
  if (reqLev == 80) return {T::AZ80S, T::AZ80};
  return {T::AZ75S, T::AZ75};
}

}  // namespace temset
