// The catalogue's rows: a malformed row is refused with the reader's own exception, nothing else.
#include <stdexcept>
#include <string>

#include "catalogue/catalogue_row.h"
#include "fuzz_support.h"
#include "storage/setting_json.h"

using namespace temset;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  try {
    ForEachCatalogueRow(fuzz::Text(data, size), [](Item&& item, const auto&) {
      // Every row becomes an item the setting file can hold in some form.
      fuzz::Check(!WriteItemJson(item, true).empty(), "an item writes nothing");
    });
  } catch (const std::invalid_argument& e) {
    fuzz::Check(std::string_view(e.what()).find("line") != std::string_view::npos, "a refusal names no line");
  }
  return 0;
}
