#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/widget_registry.h"

// Building a screen's declared tables: each row names the models it is drawn from.
namespace temset {

// Registers `model` as `name` and notes the name in `row` as what the row's `part` is.
template <class T>
void AddPart(WidgetRegistry& registry, TableRow& row, std::string part, std::string name, T& model) {
  row.models.emplace_back(std::move(part), registry.Add(std::move(name), model));
}

inline TableRow& AddRow(std::vector<TableRow>& rows, std::string key, std::string kind, std::string caption = {},
                        int argument = 0) {
  return rows.emplace_back(TableRow{std::move(key), std::move(kind), std::move(caption), argument, {}});
}

// A panel's column of text lines, drawn in order: table `name`, row k's label registered as "name/k".
inline void AddLineTable(WidgetRegistry& registry, const std::string& name, std::span<Label> labels) {
  std::vector<TableRow> lines;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    TableRow& row = AddRow(lines, std::to_string(i), "line", {}, static_cast<int>(i));
    AddPart(registry, row, "valueLabel", name + "/" + row.key, labels[i]);
  }
  registry.AddTable(name, std::move(lines));
}

}  // namespace temset
