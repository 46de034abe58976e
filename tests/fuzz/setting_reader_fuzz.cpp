// A setting file's text, read by both readers: they agree, and what was read is written back the same.
#include <string>

#include "fuzz_support.h"
#include "storage/setting_json.h"
#include "storage/setting_json_layout_reader.h"

using namespace temset;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  fuzz::QuietLogs();
  const std::string text(fuzz::Text(data, size));
  const SettingReadResult read = ReadSettingJson(text);
  // A space after the document is the same JSON but never our layout: the general reader's answer.
  const SettingReadResult general = ReadSettingJson(text + " ");
  fuzz::Check(read.data.has_value() == general.data.has_value(), "the readers disagree on whether it reads");
  fuzz::Check(read.error == general.error, "the readers give different reasons");
  if (!read.data) return 0;
  const std::string written = WriteSettingJson(*read.data);
  fuzz::Check(WriteSettingJson(*general.data) == written, "the readers read different records");

  // What we write is our layout, reads back by the one-pass reader, and is written again byte for byte.
  ItemSettingData again;
  fuzz::Check(setting_json::ReadOurLayout(written, again), "our own output is not our layout");
  CompleteForSave(again);
  fuzz::Check(WriteSettingJson(again) == written, "write(read(x)) does not round-trip");
  const SettingReadResult reread = ReadSettingJson(written);
  fuzz::Check(reread.data && WriteSettingJson(*reread.data) == written, "write(read(x)) does not read back");
  return 0;
}
