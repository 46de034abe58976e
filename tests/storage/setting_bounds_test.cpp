#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "storage/setting_json.h"
#include "storage/setting_limits.h"

#if defined(__SANITIZE_ADDRESS__)
#define TEMSET_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEMSET_ASAN 1
#endif
#endif

// What a file may ask of memory: a count in a file is checked before it is given room, and what one
// large file took is given back.
namespace temset {
namespace {

// `{"settingName": "z", "Inventory": [E, E, ...]}` with `count` copies of `element`.
std::string WithInventory(std::size_t count, std::string_view element) {
  std::string text = R"({"settingName": "z", "Inventory": [)";
  text.reserve(text.size() + count * (element.size() + 1) + 2);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    text += element;
  }
  return text + "]}";
}

TEST(SettingBounds, ListsHoldAtMostTheirBound) {
  const auto atBound = ReadSettingJson(WithInventory(kMaxInventoryItems, "{}"));
  ASSERT_TRUE(atBound.data) << atBound.error;
  EXPECT_EQ(atBound.data->Inventory.size(), kMaxInventoryItems);
  const auto over = ReadSettingJson(WithInventory(kMaxInventoryItems + 1, "{}"));
  EXPECT_FALSE(over.data);
  EXPECT_EQ(over.error, "Inventory: too many elements");

  // Exceptional lines, in our own layout (the one-pass reader) and in any other.
  for (const std::size_t lines : {kMaxExceptionalLines, kMaxExceptionalLines + 1}) {
    ItemSettingData data("z", CharacterClassGroup::Warrior, CharacterClass::Hero);
    data.Inventory.emplace_back(ItemType::Ring, "반지");
    data.Inventory[0].exceptionalOption.assign(lines, Potential(PotentialOption::STR, 1, PP::Plus));
    CompleteForSave(data);
    const std::string text = WriteSettingJson(data);
    for (const std::string& layout : {text, text + " "}) {
      const auto read = ReadSettingJson(layout);
      EXPECT_EQ(read.data.has_value(), lines == kMaxExceptionalLines) << lines;
      if (!read.data) {
        EXPECT_EQ(read.error, "exceptionalOption: too many elements");
      }
    }
  }
}

TEST(SettingBounds, ATextLargerThanASettingFileIsRefusedUnread) {
  std::string text = WithInventory(1, "{}");
  text.resize(kMaxSettingFileBytes + 1, ' ');
  const auto read = ReadSettingJson(text);
  EXPECT_FALSE(read.data);
  EXPECT_EQ(read.error, "document: larger than a setting file may be");
}

// A child process with room for the app and a real setting, not for what a hostile count asks: 8 MB of
// "0," in the inventory were once given room for 4 million items (over 2 GB) before the first was read,
// and the failed allocation ended the program. Sanitizers reserve terabytes of address space, so the limit
// only means something in a plain build.
TEST(SettingBounds, AHugeCountAsksForNoMemory) {
#ifdef TEMSET_ASAN
  GTEST_SKIP() << "address space limits do not apply under AddressSanitizer";
#endif
  const std::string zeros = WithInventory(4'000'000, "0");
  ItemSettingData real("real", CharacterClassGroup::Warrior, CharacterClass::Hero);
  CompleteForSave(real);
  const std::string realText = WriteSettingJson(real) + " ";  // the general reader

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
      if (std::fscanf(statm, "%ld", &pages) != 1) pages = 0;
      std::fclose(statm);
    }
    // What the process has now, and 512 MiB more: the reader's buffers for this text fit, 9 GB does not.
    const rlim_t limit = static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (512u << 20);
    const rlimit r{limit, limit};
    if (pages == 0 || ::setrlimit(RLIMIT_AS, &r) != 0) ::_exit(3);
    try {
      const auto read = ReadSettingJson(zeros);
      if (read.data || read.error != "Inventory: too many elements") ::_exit(1);
      if (!ReadSettingJson(realText).data) ::_exit(2);
    } catch (...) {
      ::_exit(4);
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "the reader ended the process with signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the huge count was not refused for its count, 2: a real setting did not "
                                       "read, 3: no limit could be set, 4: an exception left the reader";
}

// One large document read by the general reader leaves no large buffers behind.
TEST(SettingBounds, ALargeDocumentsBuffersAreGivenBack) {
#ifdef TEMSET_ASAN
  GTEST_SKIP() << "AddressSanitizer's allocator is not the one mallinfo2 reports";
#endif
  const std::string item = R"({"name": ")" + std::string(300, 'x') + R"(", "basicSTR": 1})";
  const std::string text = WithInventory(kMaxInventoryItems, item);
  ASSERT_GT(text.size(), 3'000'000u);
  // A first small read makes the per-thread parser and buffer exist.
  ASSERT_TRUE(ReadSettingJson(WithInventory(1, "{}")).data);
  const std::size_t before = mallinfo2().uordblks;
  ASSERT_TRUE(ReadSettingJson(text).data);
  const std::size_t after = mallinfo2().uordblks;
  // Parsing keeps several bytes of room per byte of text (tens of MB here) until it is given back.
  EXPECT_LT(after, before + (1u << 20)) << "kept " << (after - before) << " bytes";
}

}  // namespace
}  // namespace temset
