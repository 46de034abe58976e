/*
 * Interpolates between keys that the constructor has filtered, sorted and stripped of equal times;
 * Evaluate relies on that order for its binary search and its division by the piece's length.
 */
#include "platform/easing_curve.h"

#include <algorithm>
#include <cmath>

namespace temset {

EasingCurve::EasingCurve(std::vector<Key> keys) {
  // A key that is not a number in time or value would make every piece around it undefined.
  std::erase_if(keys, [](const Key& k) {
    return !std::isfinite(k.time) || !std::isfinite(k.value) || !std::isfinite(k.inTangent) ||
           !std::isfinite(k.outTangent);
  });
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  // unique keeps the first of equal times, which after the stable sort is the one given first.
  keys.erase(std::unique(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time == b.time; }),
             keys.end());
  keys_ = std::move(keys);
}

EasingCurve EasingCurve::Linear() { return EasingCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

float EasingCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (!(time > keys_.front().time)) return keys_.front().value;  // NaN lands here too
  if (time >= keys_.back().time) return keys_.back().value;
  // The two returns above guarantee a key on each side of time.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Key& k) { return t < k.time; });
  const Key& a = *(next - 1);
  const Key& b = *next;
  const float length = b.time - a.time;
  const float t = (time - a.time) / length;
  const float t2 = t * t, t3 = t2 * t;
  const float h00 = 2 * t3 - 3 * t2 + 1;
  const float h10 = t3 - 2 * t2 + t;
  const float h01 = -2 * t3 + 3 * t2;
  const float h11 = t3 - t2;
  // Tangents are slopes per unit of time, so length scales them to the 0 to 1 range of t. Linear
  // at 0.5 gives 0.125 + 0.5 - 0.125 = 0.5.
  return h00 * a.value + h10 * length * a.outTangent + h01 * b.value + h11 * length * b.inTangent;
}

}  // namespace temset
