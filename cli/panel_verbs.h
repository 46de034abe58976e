#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/panel_session.h"

namespace temset::cli {

// What a row makes of its arguments: the panel operation to run, or why the arguments are not understood.
struct VerbCall {
  std::function<Outcome(PanelSession&)> run;
  std::string usage;  // not empty: the arguments are not understood
};

// One panel operation of `show` or `edit`. A new panel adds its rows here; what they do lives in the core.
struct PanelVerb {
  std::string_view words;  // the words that name it: "star up", "bonus"
  std::string_view args;   // its arguments, as the help shows them
  // The help lines: its options with the Korean labels of the panel's own lists.
  std::function<std::vector<std::string>()> labels;
  std::function<VerbCall(std::span<const std::string> args)> parse;
  // Show rows: the panel as drawn after `run`.
  std::function<std::vector<PanelLine>(PanelSession&)> draw;
};

const std::vector<PanelVerb>& ShowVerbs();
const std::vector<PanelVerb>& EditVerbs();

// The row whose words begin `action`, with the number of words they take; nullptr when none does.
const PanelVerb* FindVerb(const std::vector<PanelVerb>& verbs, std::span<const std::string> action, std::size_t& named);

// The rows with their arguments and help lines, one row after another.
void PrintVerbs(const std::vector<PanelVerb>& verbs, std::ostream& out);

}  // namespace temset::cli
