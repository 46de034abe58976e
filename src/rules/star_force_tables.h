#pragma once

#include <array>
#include <limits>
#include <span>

namespace temset {

// Cumulative star-force gains: entry n is the whole gain of an item with n stars.
// Rows are laid out as stars 0-15, then stars 16 and up.

// Extra attack and magic attack of gloves.
inline constexpr std::array<int, 26> SFGloveBonus{0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 6, 7,  //
                                                  7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
// Max HP, and max MP of weapon kinds.
inline constexpr std::array<int, 26> SFHPMPBonus{
    0,   5,   10,  15,  25,  35,  50,  65,  85, 105, 130, 155, 180, 205, 230, 255,  //
    255, 255, 255, 255, 255, 255, 255, 255, 255, 255};

// Attack and magic attack of non-weapons, by level band.
inline constexpr std::array<int, 26> SF250{0,  0,  0,  0,  0,  0,  0,   0,   0,   0, 0, 0, 0, 0, 0, 0,  //
                                           14, 29, 45, 62, 80, 99, 120, 143, 168, 195};
inline constexpr std::array<int, 26> SF200{0,  0,  0,  0,  0,  0,  0,   0,   0,   0, 0, 0, 0, 0, 0, 0,  //
                                           12, 25, 39, 54, 70, 87, 106, 127, 150, 175};
inline constexpr std::array<int, 26> SF160{0,  0,  0,  0,  0,  0,  0,  0,   0,   0, 0, 0, 0, 0, 0, 0,  //
                                           10, 21, 33, 46, 60, 75, 92, 111, 132, 155};
inline constexpr std::array<int, 26> SF150{0, 0,  0,  0,  0,  0,  0,  0,   0,   0, 0, 0, 0, 0, 0, 0,  //
                                           9, 19, 30, 42, 55, 69, 85, 103, 123, 145};
inline constexpr std::array<int, 26> SF140{0, 0,  0,  0,  0,  0,  0,  0,  0,   0, 0, 0, 0, 0, 0, 0,  //
                                           8, 17, 27, 38, 50, 63, 78, 95, 114, 135};
inline constexpr std::array<int, 21> SF130{0, 0,  0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                           7, 15, 24, 34, 45};

// Attack and magic attack of weapon kinds, before the weapon's own attack growth.
// No weapon of the 250 band exists, so its row past 15 stars is a marker, never a gain.
inline constexpr std::array<int, 26> SF250W{0,   0,   0,   0,   0,   0,   0,   0,   0,   0, 0, 0, 0, 0, 0, 0,  //
                                            999, 999, 999, 999, 999, 999, 999, 999, 999, 999};
// The weapon steps double from 23 stars on; that jump is real, not a typo.
inline constexpr std::array<int, 26> SF200W{0,  0,  0,  0,  0,  0,  0,   0,   0,   0, 0, 0, 0, 0, 0, 0,  //
                                            13, 26, 40, 54, 69, 85, 102, 136, 171, 207};
inline constexpr std::array<int, 26> SF160W{0, 0,  0,  0,  0,  0,  0,  0,   0,   0, 0, 0, 0, 0, 0, 0,  //
                                            9, 18, 28, 39, 51, 64, 78, 110, 143, 177};
inline constexpr std::array<int, 26> SF150W{0, 0,  0,  0,  0,  0,  0,  0,   0,   0, 0, 0, 0, 0, 0, 0,  //
                                            8, 17, 26, 36, 47, 59, 72, 103, 135, 168};
inline constexpr std::array<int, 26> SF140W{0, 0,  0,  0,  0,  0,  0,  0,  0,   0, 0, 0, 0, 0, 0, 0,  //
                                            7, 15, 23, 32, 42, 53, 65, 95, 126, 158};
inline constexpr std::array<int, 21> SF130W{0, 0,  0,  0,  0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  //
                                            6, 13, 20, 28, 37};

// STR, DEX, INT and LUK of any item of the band, weapon kinds included; all six agree up to 15 stars.
// Past 22 stars the stats stop growing: only attack still rises.
inline constexpr std::array<int, 26> SF250S{0,  2,  4,  6,   8,   10,  13,  16,  19,  22, 25, 28, 31, 34, 37, 40,  //
                                            57, 74, 91, 108, 125, 142, 159, 159, 159, 159};
inline constexpr std::array<int, 26> SF200S{0,  2,  4,  6,   8,   10,  13,  16,  19,  22, 25, 28, 31, 34, 37, 40,  //
                                            55, 70, 85, 100, 115, 130, 145, 145, 145, 145};
inline constexpr std::array<int, 26> SF160S{0,  2,  4,  6,  8,   10,  13,  16,  19,  22, 25, 28, 31, 34, 37, 40,  //
                                            53, 66, 79, 92, 105, 118, 131, 131, 131, 131};
inline constexpr std::array<int, 26> SF150S{0,  2,  4,  6,  8,  10,  13,  16,  19,  22, 25, 28, 31, 34, 37, 40,  //
                                            51, 62, 73, 84, 95, 106, 117, 117, 117, 117};
inline constexpr std::array<int, 26> SF140S{0,  2,  4,  6,  8,  10, 13,  16,  19,  22, 25, 28, 31, 34, 37, 40,  //
                                            49, 58, 67, 76, 85, 94, 103, 103, 103, 103};
inline constexpr std::array<int, 21> SF130S{0,  2,  4,  6,  8,  10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40,  //
                                            47, 54, 61, 68, 75};

// Superior items, whatever their level: stats come in the first five stars, attack in the next ten.
inline constexpr std::array<int, 16> Superior150S{0,   19,  39,  61,  86,  115, 115, 115,
                                                  115, 115, 115, 115, 115, 115, 115, 115};
inline constexpr std::array<int, 16> Superior150{0, 0, 0, 0, 0, 0, 9, 19, 30, 42, 55, 70, 87, 106, 127, 150};

// The stat tables' common value at 15 stars: a stat that is not the class group's own gets only what lies above.
inline constexpr int kStarForceStatAt15 = 40;

// The three tables of one level band. Bands are sorted from the highest level down;
// the first whose lowest level an item reaches is its band.
struct StarForceBandTables {
  int band;      // the band's name: 250, 200, 160, 150, 140, 130
  int minLevel;  // lowest required level of the band
  std::span<const int> stat;
  std::span<const int> attack;  // non-weapons
  std::span<const int> weapon;  // weapon kinds
};

// Levels two below the round number still count as the higher band.
inline constexpr std::array<StarForceBandTables, 6> kStarForceBands{{
    {250, 248, SF250S, SF250, SF250W},
    {200, 198, SF200S, SF200, SF200W},
    {160, 158, SF160S, SF160, SF160W},
    {150, 148, SF150S, SF150, SF150W},
    {140, 138, SF140S, SF140, SF140W},
    {130, std::numeric_limits<int>::min(), SF130S, SF130, SF130W},  // every lower level
}};

// The band of an item of the given required level.
const StarForceBandTables& StarForceBandOf(int reqLev);

// Entry `stars` of a cumulative table. A star count outside the table reads its nearest end:
// negative counts read entry 0, counts past the last entry read the last entry.
int StarForceEntry(std::span<const int> table, int stars);

// The star count that StarForceEntry actually reads for `stars`.
int ClampStarsToTable(std::span<const int> table, int stars);

}  // namespace temset
