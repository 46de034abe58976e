#pragma once

#include <vector>

namespace temset {

// A curve of keys joined by cubic Hermite pieces, as an animation curve of a layout: the value at a time
// between two keys follows their values and tangents; before the first key and after the last the curve
// holds their values.
class EasingCurve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it
  };

  // Keys in rising time; keys out of order or at one time are sorted and the later of two equal times is
  // dropped, so every piece has a length above zero.
  explicit EasingCurve(std::vector<Key> keys);
  // A straight line from (0, 0) to (1, 1).
  static EasingCurve Linear();

  // 0 with no keys.
  float Evaluate(float time) const;
  const std::vector<Key>& keys() const { return keys_; }

 private:
  std::vector<Key> keys_;
};

}  // namespace temset
