/*
 * Builds display text and picture paths for exceptional enhancement from constant tables.
 */
#include "rules/exceptional_parts.h"

namespace temset {

std::string ExceptionalLinesText(const ExceptionalRow& row) {
  std::string text;
  for (const std::string_view line : row.lines) {
    // Breaking before each later line leaves none at the end.
    if (!text.empty()) text += '\n';
    text += line;
  }
  return text;
}

std::string ExceptionalPartSpritePath(int part) {
  for (const ExceptionalRow& row : kExceptionalRows)
    if (row.part == part) return "Image/ExceptionalPart/" + std::string(row.partName);
  return {};
}

}  // namespace temset
