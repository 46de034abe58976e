// temset-cli code and import, run as a user runs them.
#include <gtest/gtest.h>

#include "cli/dagger_setting.h"
#include "cli/run_program.h"
#include "storage/share_code.h"

namespace temset {
namespace {

using testing::Ran;
using testing::RunProgram;

// The import folder is kept apart from temp because RunProgram writes its captured output there.
// That way the names listed in friends are the imported files alone. The members are initialised
// in order: file needs temp, and original needs file.
struct ShareCodeProgram : ::testing::Test {
  testing::TempFolder temp;  // the program's own files and the shared setting
  testing::TempFolder friends;  // the folder a code is imported into
  std::string file = testing::SaveDaggerHero(temp);
  std::string original = testing::ReadFile(file);
  // Returns the output with its closing newline and does not look at the exit status; a caller
  // that passes the code on has to drop the last character.
  std::string Code() { return RunProgram(temp, {"code", file}).out; }
};

TEST_F(ShareCodeProgram, ACodeImportsAsTheSameFileAndOnceOnly) {
  const Ran code = RunProgram(temp, {"code", file});
  ASSERT_EQ(code.status, 0) << code.err;
  EXPECT_EQ(code.err, "");
  ASSERT_TRUE(code.out.starts_with("TS1:"));
  // The first newline being the last character means there is exactly one line.
  EXPECT_EQ(code.out.find('\n'), code.out.size() - 1) << "one line";
  // The newline belongs to the output, not to the code, so it is cut before the code is used as an
  // argument.
  const std::string text = code.out.substr(0, code.out.size() - 1);

  const Ran imported = RunProgram(temp, {"import", text, friends.path()});
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_EQ(imported.out, friends.File("단검.json") + "\n");
  EXPECT_EQ(testing::ReadFile(friends.File("단검.json")), original);

  // The same name again is a clash: refused, the file as it was.
  testing::WriteFile(friends.File("단검.json"), original + " ");
  // The file now differs from the import by one trailing space, so an overwrite would show in the
  // comparison below.
  const Ran again = RunProgram(temp, {"import", text, friends.path()});
  EXPECT_EQ(again.status, 1);
  EXPECT_EQ(again.err, "temset-cli: 중복된 이름의 템셋팅이 존재합니다!\n");
  EXPECT_EQ(testing::ReadFile(friends.File("단검.json")), original + " ");

  // Under a name of its own: the stored name follows; the combat power is the dagger hero's 5502.
  const Ran named = RunProgram(temp, {"import", text, friends.path(), "--name", "보스용"});
  ASSERT_EQ(named.status, 0) << named.err;
  const auto read = ReadSettingJson(testing::ReadFile(friends.File("보스용.json")));
  ASSERT_TRUE(read.data) << read.error;
  EXPECT_EQ(read.data->settingName, "보스용");
  EXPECT_EQ(RunProgram(temp, {"power", friends.File("보스용.json")}).out, "5502\n");
  EXPECT_EQ(testing::FileNames(friends.path()), (std::vector<std::string>{"단검.json", "보스용.json"}));
}

// One failing command line with the exit status and the error text it must give.
struct Refusal {
  const char* what;
  std::vector<std::string> args;  // "CODE" and "DIR" stand for a good code and the import folder
  int status;
  std::string err;  // ending in "…": what the error line starts with
};

TEST_F(ShareCodeProgram, RefusalsWriteNothing) {
  testing::WriteFile(temp.File("broken.json"), "{");
  // Code() runs the program twice here, which relies on both runs giving a code of the same
  // length.
  const std::string good = Code().substr(0, Code().size() - 1);
  // Status 1 is for a code or name that is refused; status 2 is for wrong usage, a missing folder
  // or a file that cannot be read as a setting. The damaged code has the character at index 60
  // replaced by an exclamation mark, so its length stays the same.
  const Refusal cases[] = {
      {"no arguments", {"import"}, 2, "usage: temset-cli import CODE DIR [--name NAME]\n"},
      {"name without value", {"import", "CODE", "DIR", "--name"}, 2, "usage: temset-cli import CODE DIR [--name NAME]\n"},
      {"no folder", {"import", "CODE", friends.File("없는 폴더")}, 2,
       "temset-cli: " + friends.File("없는 폴더") + ": not a folder\n"},
      {"damaged code", {"import", good.substr(0, 60) + "!" + good.substr(61), "DIR"}, 1,
       "temset-cli: 템셋팅 코드가 손상되었습니다.\n"},
      {"foreign text", {"import", "hello", "DIR"}, 1,
       "temset-cli: 템셋팅 코드가 아닙니다. TS1: 로 시작하는 코드를 붙여 넣으시오.\n"},
      {"bad name", {"import", "CODE", "DIR", "--name", "a/b"}, 1,
       "temset-cli: 템셋팅 이름에 쓸 수 없는 문자가 있습니다.\n"},
      {"empty name", {"import", "CODE", "DIR", "--name", ""}, 1, "temset-cli: 템셋팅 이름을 입력하시오.\n"},
      {"code of no file", {"code", temp.File("없음.json")}, 2,
       "temset-cli: " + temp.File("없음.json") + ": not an item setting (cannot be read)\n"},
      {"code of a broken file", {"code", temp.File("broken.json")}, 2,
       "temset-cli: " + temp.File("broken.json") + ": not an item setting (document: …"},
      {"code of two files", {"code", file, file}, 2, "usage: temset-cli code FILE\n"},
  };
  for (const Refusal& c : cases) {
    std::vector<std::string> args = c.args;
    // Only an argument that equals CODE or DIR as a whole is replaced; the damaged code and the
    // other literal arguments pass through unchanged.
    for (std::string& a : args) a = a == "CODE" ? good : a == "DIR" ? friends.path() : a;
    const Ran ran = RunProgram(temp, args);
    EXPECT_EQ(ran.status, c.status) << c.what;
    // The closing … takes three bytes in UTF-8, hence the 3 cut from the expected text; the error
    // is then compared over that many bytes, and the parser's own detail after them is ignored.
    if (c.err.ends_with("…"))
      EXPECT_EQ(ran.err.substr(0, c.err.size() - 3), c.err.substr(0, c.err.size() - 3)) << c.what;
    else
      EXPECT_EQ(ran.err, c.err) << c.what;
    EXPECT_EQ(ran.out, "") << c.what;
  }
  // Checked once after the loop: an import that wrote a file in any of the cases would leave its
  // name here.
  EXPECT_EQ(testing::FileNames(friends.path()), std::vector<std::string>{});
  EXPECT_EQ(testing::ReadFile(file), original);
}

}  // namespace
}  // namespace temset
