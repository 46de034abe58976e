// Writes the fuzz targets' seed corpus from the app's own files: settings as the app saves them (every
// member set, every class group, values outside the tables, other layouts), the shipped potential
// lines and lists, the set-card table and the catalogue in pieces, and the CLI's own commands.
// Usage: fuzz_make_corpus OUTPUT_FOLDER (the folder's old seeds are replaced).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/item_dictionary.h"
#include "evaluation/slots.h"
#include "rules/star_force_stats.h"
#include "storage/setting_json.h"
#include "storage/share_code.h"

using namespace temset;
namespace fs = std::filesystem;

namespace {

// Fixed at build time, so the program finds the app's resources from any working directory, as
// long as the source tree is still at that path.
const fs::path kSource = TEMSET_SOURCE_DIR;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, not as an error; PotentialListSeeds relies on that to skip a list.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// One fuzz target's seed folder. Constructing it empties the folder, so each target needs a single
// Seeds object for all its seeds: a second one for the same name would delete what the first had
// written. Adding a name twice keeps only the later bytes.
class Seeds {
 public:
  Seeds(const fs::path& root, const std::string& target) : folder_(root / target) {
    // Removing the folder first keeps seeds that are no longer generated from lingering. Whatever
    // else was put into it goes too.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void Add(const std::string& name, std::string_view bytes) {
    std::ofstream(folder_ / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

 private:
  fs::path folder_;
};

// A catalogue item of the slot's kind, enhanced in every way a setting stores.
Item FilledItem(const ItemDictionary& catalogue, int slot) {
  const ItemType kind = TypeFromIndex(slot);
  Item item;
  // The first catalogue item of the kind wins: once it is copied, item is no longer empty and
  // later candidates are passed over.
  for (const auto* list : catalogue.itemListList)
    for (const Item& candidate : *list)
      if (candidate.type == kind && item.IsEmpty()) item = candidate;
  // A kind without a catalogue item still gets a named item, so the slot is not left empty.
  if (item.IsEmpty()) item = Item(kind, "이름 없는 아이템");
  item.starforce = 17;
  item.upPotentialGrade = OptionGrade::Legendary;
  item.downPotentialGrade = OptionGrade::Unique;
  item.upPotential = {Potential("공격력 : +12%"), Potential("보스 몬스터 공격 시 데미지 : +40%"),
                      Potential("캐릭터 기준 9레벨 당 STR : +2")};
  item.downPotential = {Potential("최대 HP : +2000"), Potential("크리티컬 데미지 : +8%"), Potential("HP : +180")};
  item.additionalSTR = 60;
  item.additionalATK = 30;
  item.spellATK = 9;
  item.soul = "위대한 카링의 소울";
  item.soulOption = Potential("공격력 : +20");
  // Slots 0, 5, 10, 15 and 20 carry exceptional lines, so a full setting holds items both with and
  // without them.
  if (slot % 5 == 0) item.exceptionalOption = {Potential("STR : +15"), Potential("마력 : +10")};
  item.isLucky = slot == 9;
  // Runs after starforce is set, because it works from the item as it stands at the call.
  UpdateStarForceStats(item);
  return item;
}

ItemSettingData FullSetting(const ItemDictionary& catalogue, std::string name, CharacterClassGroup group,
                            CharacterClass cls) {
  ItemSettingData data(std::move(name), group, cls);
  for (int slot = 0; slot < 25; ++slot) data.items[static_cast<std::size_t>(slot)] = FilledItem(catalogue, slot);
  data.Inventory = {FilledItem(catalogue, 0), FilledItem(catalogue, 3)};
  data.plusStat.isReboot = true;
  data.plusStat.Level = 275;
  // Each stat gets its own value (0, 11, 22 and so on), so two stats that change places give a
  // different setting.
  for (std::size_t i = 0; i < data.plusStat.stats.size(); ++i) data.plusStat.stats[i] = static_cast<int>(i * 11);
  data.plusStat.criDamage = 12.5f;
  CompleteForSave(data);
  return data;
}

void SettingSeeds(const fs::path& root) {
  Seeds seeds(root, "setting_reader");
  const ItemDictionary catalogue;
  ItemSettingData fresh("새 템셋", CharacterClassGroup::Pirate, CharacterClass::Eunwol);
  CompleteForSave(fresh);
  const std::string freshText = WriteSettingJson(fresh);
  seeds.Add("new.json", freshText);
  // The three bytes are the UTF-8 byte order mark; the rest equals new.json.
  seeds.Add("bom.json", "\xEF\xBB\xBF" + freshText);
  // Ends the document after 2000 bytes, wherever that falls. A shorter text would be kept whole,
  // since substr clamps the length.
  seeds.Add("cut.json", freshText.substr(0, 2000));
  struct Class {
    const char* file;
    CharacterClassGroup group;
    CharacterClass cls;
  };
  // The file name also serves as the setting's name.
  for (const Class& c : {Class{"warrior.json", CharacterClassGroup::Warrior, CharacterClass::Zero},
                         Class{"magician.json", CharacterClassGroup::Magician, CharacterClass::Bishop},
                         Class{"thief.json", CharacterClassGroup::Thief, CharacterClass::Shadower},
                         Class{"pirate.json", CharacterClassGroup::Pirate, CharacterClass::Captain},
                         Class{"xenon.json", CharacterClassGroup::Hybrid, CharacterClass::Xenon}})
    seeds.Add(c.file, WriteSettingJson(FullSetting(catalogue, c.file, c.group, c.cls)));

  // Grades, set names, groups, classes and line kinds outside their tables: read, shown as NULL.
  ItemSettingData outside = FullSetting(catalogue, "표 밖의 값", static_cast<CharacterClassGroup>(200),
                                        static_cast<CharacterClass>(5009));
  // These values are set after FullSetting has already called CompleteForSave, and it is not
  // called again, so they reach the writer just as assigned here.
  outside.items[3].upPotentialGrade = static_cast<OptionGrade>(9);
  outside.items[3].downPotentialGrade = static_cast<OptionGrade>(255);
  outside.items[3].setName = static_cast<SetName>(30);
  outside.items[4].setName = static_cast<SetName>(-7);
  outside.items[5].reqClassGroup = static_cast<CharacterClassGroup>(8);
  outside.items[5].reqClass = static_cast<CharacterClass>(-1);
  outside.items[6].upPotential[0] = Potential(static_cast<PotentialOption>(23), 7, PP::Plus);
  outside.items[6].soulOption = Potential(static_cast<PotentialOption>(255), -3, PP::Percent);
  // Negative zero compares equal to zero, so only its sign can tell whether it survived being
  // written and read.
  outside.plusStat.criDamage = -0.0f;
  seeds.Add("outside_tables.json", WriteSettingJson(outside));

  // Other layouts of the same document, read by the general reader.
  seeds.Add("general.json",
            R"({"settingName":"general","charaacterClassGroup":5,"charaacterClass":5006,)"
            R"("plusStat":{"isReboot":true,"Level":200,"stats":[0,0,0,0,0,0,0,0,0,0,0,0,0,0,0],"criDamage":-0.0},)"
            R"("Inventory":[{"type":0,"name":"링","upPotential":[{"potentialOption":7,"potentialValue":3,"percentOrPlus":1}]}]})");
  // Valid JSON that has none of a setting's keys.
  seeds.Add("not_a_setting.json", R"({"theme": "dark", "fontSize": 14})");
}

// Codes as players paste them: whole, wrapped by a chat, cut off, of another version, and not codes at all.
void ShareCodeSeeds(const fs::path& root) {
  Seeds seeds(root, "share_code");
  const ItemDictionary catalogue;
  ItemSettingData fresh("새 템셋", CharacterClassGroup::Pirate, CharacterClass::Eunwol);
  CompleteForSave(fresh);
  const std::string freshCode = WriteShareCode(fresh).code;
  const std::string fullCode =
      WriteShareCode(FullSetting(catalogue, "가득 찬 템셋", CharacterClassGroup::Warrior, CharacterClass::Zero)).code;
  seeds.Add("new.code", freshCode);
  seeds.Add("full.code", fullCode);
  std::string wrapped = " ";
  // Breaks the code every 70 characters: 150 characters would give lines of 70, 70 and 10. The
  // last line ends in a line break too, and the text starts with a space.
  for (std::size_t at = 0; at < freshCode.size(); at += 70) wrapped += freshCode.substr(at, 70) + "\r\n";
  seeds.Add("wrapped.code", wrapped);
  seeds.Add("cut.code", fullCode.substr(0, fullCode.size() / 2));
  // Swaps the first four characters for another prefix and leaves the rest of the code unchanged.
  seeds.Add("version2.code", "TS2:" + freshCode.substr(4));
  seeds.Add("not_a_code.code", "https://example.com/?build=1");
}

void LineSeeds(const fs::path& root) {
  Seeds seeds(root, "line_parser");
  // A set drops lines repeated between lists and sorts them, so the numbering below does not
  // depend on the order in which the folders are walked.
  std::set<std::string> lines{"잠재능력이 봉인되어 있습니다.",
                              "모든 스킬의 재사용 대기시간 : -2초(10초 이하는 5%감소, 5초 미만으로 감소 불가)",
                              "HP : +180", "ALL : +2", ": +3", "STR : +4 : 5", "STR : +2.5%", "STR : +-7", "-잡옵-"};
  for (const char* folder : {"UpCube", "DownCube"})
    for (const auto& e : fs::recursive_directory_iterator(kSource / "resources" / folder)) {
      if (!e.is_regular_file()) continue;
      std::istringstream in(ReadAll(e.path()));
      for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.insert(line);
    }
  int n = 0;
  for (const std::string& line : lines) seeds.Add("line-" + std::to_string(++n), line);
}

// A table in pieces of whole lines, each with the table's header comment lines.
void TablePieces(Seeds& seeds, const std::string& prefix, const std::string& table, std::size_t linesPerPiece) {
  // Comment lines gather in header and do not count as rows. One in the middle of the table goes
  // into the piece being filled and all later ones, ahead of their rows. With 40 lines per piece,
  // 100 rows give pieces of 40, 40 and 20.
  std::istringstream in(table);
  std::string header, piece;
  std::size_t count = 0;
  int n = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#", 0) == 0) {
      header += line + "\n";
      continue;
    }
    piece += line + "\n";
    if (++count == linesPerPiece) {
      seeds.Add(prefix + std::to_string(++n), header + piece);
      piece.clear();
      count = 0;
    }
  }
  // Writes the shorter remainder; a table that divides evenly leaves nothing here, so no piece
  // without rows is added.
  if (!piece.empty()) seeds.Add(prefix + std::to_string(++n), header + piece);
}

void TableSeeds(const fs::path& root) {
  {
    Seeds seeds(root, "set_cards");
    const std::string cards = ReadAll(kSource / "resources/SetOption/set_cards.tsv");
    seeds.Add("set_cards.tsv", cards);
    TablePieces(seeds, "piece-", cards, 40);
  }
  Seeds seeds(root, "catalogue_row");
  TablePieces(seeds, "rows-", ReadAll(kSource / "src/catalogue/data/items.tsv"), 25);
  // A row with too few columns, then one whose last column is a bare word without a value.
  seeds.Add("bad-columns", "Ring\t반지\t10\n");
  seeds.Add("bad-assignment", "Ring\t반지\t10\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\tstarforce\n");
}

// Side, grade, kind, block, level (little-endian), then a shipped list.
void PotentialListSeeds(const fs::path& root) {
  Seeds seeds(root, "potential_lists");
  struct List {
    const char* path;
    unsigned char side, grade, kind, block;
    int level;
  };
  for (const List& l : {List{"UpCube/Weapon/L/250", 0, 4, 3, 0, 250}, List{"UpCube/Ring/E/120", 0, 2, 0, 1, 140},
                        List{"DownCube/Belt/L/120", 1, 4, 4, 1, 150}, List{"DownCube/Cape/U/90", 1, 3, 19, 2, 85}}) {
    // The braces build the string from four separate chars, so zero bytes are kept as data and do
    // not end it.
    std::string bytes{static_cast<char>(l.side), static_cast<char>(l.grade), static_cast<char>(l.kind),
                      static_cast<char>(l.block)};
    // Lowest byte first: level 250 becomes FA 00 00 00.
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((static_cast<unsigned>(l.level) >> (8 * i)) & 0xFF);
    const std::string list = ReadAll(kSource / "resources" / l.path);
    // The name joins the path's first folder, kind and grade, as in UpCube-3-4. Block and level
    // are not part of it, so two entries differing only in those would overwrite each other.
    if (!list.empty()) seeds.Add(std::string(l.path).substr(0, std::string(l.path).find('/')) + "-" +
                                     std::to_string(l.kind) + "-" + std::to_string(l.grade), bytes + list);
  }
}

void CliSeeds(const fs::path& root) {
  Seeds seeds(root, "cli");
  int n = 0;
  // One argument per line, as the cli target splits its input. It writes a.json (a setting) and
  // b.json (broken) before each run, while missing.json is in neither. No argument may contain a
  // '/', or the target skips the whole input. The empty text becomes one empty argument.
  for (const char* args :
       {"catalogue\nRing", "catalogue\n--json", "catalogue\nWeapon", "power\na.json\nb.json", "power\nmissing.json",
        "show\na.json\nslot\n3\nstar", "show\na.json\ninventory\n0\nbonus", "show\na.json\nslot\n3\namazing\natk",
        "show\n--help", "edit\n--help", "edit\na.json\nslot\n3\nstar\nup\n--dry-run",
        "edit\na.json\nslot\n3\nstar\nup\n,\nstar\nup\n--json", "edit\na.json\nslot\n3\nbonus\n1:2\n13:4",
        "edit\nb.json\nslot\n0\nstar\nup", "", "help"})
    seeds.Add("args-" + std::to_string(++n), args);
}

void TextSeeds(const fs::path& root) {
  Seeds seeds(root, "text_helpers");
  int n = 0;
  // Covers bytes that are not valid UTF-8, a syllable spelled as separate jamo, a zero-width
  // space, a four-byte character, and numbers at and just past the 32-bit limits. The space after
  // \xD1 must stay: the E that follows is a hex digit and would be read into the escape.
  for (const char* text : {"<color=#FF0000>빨강</color> 보통", "<color=#12345>", "</color>", "a<b>&c\nd", "템셋팅 이름",
                           "\xC7\xD1 EUC-KR", "\u1112\u1161\u11AB", "+123", "-2147483648", "2147483648", "\u200B",
                           "\xF0\x9F\x98\x80 wide"})
    seeds.Add("text-" + std::to_string(++n), text);
}

}  // namespace

// The steps can run in any order, since each fills its own folders under the root.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: fuzz_make_corpus OUTPUT_FOLDER\n";
    return 2;
  }
  const fs::path root = argv[1];
  SettingSeeds(root);
  ShareCodeSeeds(root);
  LineSeeds(root);
  TableSeeds(root);
  PotentialListSeeds(root);
  CliSeeds(root);
  TextSeeds(root);
  return 0;
}
