// Every name the QML screens ask the core for resolves in the registry of the screen that draws them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "screens/app_fixture.h"

namespace temset {
namespace {

namespace fs = std::filesystem;

// How QML names something of the core: App.<function>(…), or a name property of a component that
// passes its value to such a call.
struct Use {
  std::string file;
  std::string function;  // panel, label, …, caption, table, invoke
  std::string name;
};

// A part of a table row that QML reads (modelData.picture) and hands to App.<function>.
struct RoleUse {
  std::string file;
  std::string function;
  std::string role;
};

struct QmlFile {
  std::string name;
  std::string text;
};

std::vector<QmlFile> ReadQml() {
  std::vector<QmlFile> files;
  for (const auto& entry : fs::directory_iterator(TEMSET_SOURCE_DIR "/app/qml")) {
    if (entry.path().extension() != ".qml") continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    files.push_back({entry.path().filename().string(), text.str()});
  }
  return files;
}

// The screen whose registry a file's names belong to: the title screen's own file, else the item-setting
// screen (the shared components name nothing themselves).
std::string_view ScreenOf(const std::string& file) { return file == "MainScreen.qml" ? kMainScreen : kItemSettingScreen; }

const std::regex kCall(R"re(App\.(panel|label|dropdown|field|toggle|image|scrollBar|scrollRect|list|caption|table|invoke)\(([^()]*)\))re");
const std::regex kStringProperty(R"re(property\s+string\s+(\w+))re");
const std::regex kLiteral(R"re(^\s*"([^"]*)"\s*$)re");
const std::regex kMember(R"re(^\s*(?:\w+\.)*(\w+)\s*$)re");
// "name: value" at the start of a line or after "{" or ";".
const std::regex kAssignment(R"re([\n{;][ \t]*(\w+)[ \t]*:[ \t]*([^;\n}]+))re");

struct Collected {
  std::vector<Use> uses;
  std::vector<RoleUse> roles;
  std::vector<std::string> builtNames;  // "file: call" of a name QML concatenates
};

Collected Collect(const std::vector<QmlFile>& files) {
  Collected c;
  // A component's name property and the function its value goes to: Chooser's dropdownName → dropdown.
  std::map<std::string, std::string> nameProperties;
  std::map<std::string, std::set<std::string>> declared;  // file → its string properties
  for (const QmlFile& f : files)
    for (std::sregex_iterator it(f.text.begin(), f.text.end(), kStringProperty), end; it != end; ++it)
      declared[f.name].insert((*it)[1]);

  for (const QmlFile& f : files) {
    for (std::sregex_iterator it(f.text.begin(), f.text.end(), kCall), end; it != end; ++it) {
      const std::string function = (*it)[1];
      std::string argument = (*it)[2];
      // invoke's second argument is a number, not a name.
      if (function == "invoke") argument = argument.substr(0, argument.find(','));
      std::smatch m;
      if (std::regex_match(argument, m, kLiteral)) {
        c.uses.push_back({f.name, function, m[1]});
      } else if (std::regex_match(argument, m, kMember)) {
        if (declared[f.name].contains(m[1]))
          nameProperties[m[1]] = function;
        else
          c.roles.push_back({f.name, function, m[1]});
      } else {
        c.builtNames.push_back(f.name + ": " + it->str());
      }
    }
  }
  // Values given to the name properties, wherever the component is used.
  for (const QmlFile& f : files) {
    const std::string text = "\n" + f.text;
    for (std::sregex_iterator it(text.begin(), text.end(), kAssignment), end; it != end; ++it) {
      const auto property = nameProperties.find((*it)[1]);
      if (property == nameProperties.end()) continue;
      const std::string value = (*it)[2];
      std::smatch m;
      if (std::regex_match(value, m, kLiteral)) {
        if (!m[1].str().empty()) c.uses.push_back({f.name, property->second, m[1]});  // "" is a default
      } else if (std::regex_match(value, m, kMember)) {
        if (!declared[f.name].contains(m[1])) c.roles.push_back({f.name, property->second, m[1]});
      } else {
        c.builtNames.push_back(f.name + ": " + it->str());
      }
    }
  }
  return c;
}

bool Resolves(const WidgetRegistry& r, const std::string& function, const std::string& name) {
  if (function == "panel") return r.Find<Panel>(name) != nullptr;
  if (function == "label") return r.Find<Label>(name) != nullptr;
  if (function == "dropdown") return r.Find<Dropdown>(name) != nullptr;
  if (function == "field") return r.Find<InputField>(name) != nullptr;
  if (function == "toggle") return r.Find<Toggle>(name) != nullptr;
  if (function == "image") return r.Find<Image>(name) != nullptr;
  if (function == "scrollBar") return r.Find<ScrollBar>(name) != nullptr;
  if (function == "scrollRect") return r.Find<ScrollRect>(name) != nullptr;
  if (function == "list") return r.Find<Container>(name) != nullptr;
  if (function == "caption") return r.Find<Label>("caption/" + name) != nullptr;
  if (function == "table") return r.FindTable(name) != nullptr;
  if (function == "invoke") return r.HasAction(name);
  return false;
}

struct QmlNames : testing::AppFixture {
  std::vector<QmlFile> files = ReadQml();
  Collected collected = Collect(files);

  // Checks what the files of the loaded screen ask for.
  void CheckScreen() {
    const WidgetRegistry& registry = app.screen().registry;
    const std::string_view screen = app.screen().name();
    std::set<std::string> tables;
    for (const Use& use : collected.uses) {
      if (ScreenOf(use.file) != screen) continue;
      EXPECT_TRUE(Resolves(registry, use.function, use.name))
          << use.file << ": App." << use.function << "(\"" << use.name << "\") is not on the screen " << screen;
      if (use.function == "table") tables.insert(use.name);
    }
    // The parts QML reads from table rows: every row of the screen's tables that has the part resolves it
    // as QML uses it, and some row has it.
    for (const RoleUse& use : collected.roles) {
      if (ScreenOf(use.file) != screen) continue;
      bool found = false;
      for (const std::string& table : tables) {
        const std::vector<TableRow>* rows = registry.FindTable(table);
        if (rows == nullptr) continue;
        for (const TableRow& row : *rows)
          for (const auto& [part, name] : row.models) {
            if (part != use.role) continue;
            found = true;
            EXPECT_TRUE(Resolves(registry, use.function, name))
                << use.file << ": App." << use.function << "(…" << use.role << ") gets \"" << name << "\" from table "
                << table << ", which is not on the screen";
          }
      }
      EXPECT_TRUE(found) << use.file << ": no table row of " << screen << " has the part \"" << use.role << "\"";
    }
    for (const std::string& table : tables) {
      const std::vector<TableRow>* rows = registry.FindTable(table);
      if (rows == nullptr) continue;
      std::set<std::string> keys;
      for (const TableRow& row : *rows) {
        EXPECT_TRUE(keys.insert(row.key).second) << table << ": key " << row.key << " twice";
        // QML reads the row as one map: a part must not hide the row's own fields.
        for (const auto& [part, name] : row.models)
          EXPECT_FALSE(part == "key" || part == "kind" || part == "caption" || part == "argument") << table << ": " << part;
      }
    }
  }
};

TEST_F(QmlNames, EveryNameTheScreensAskForIsOnTheirScreen) {
  EXPECT_TRUE(collected.builtNames.empty()) << "QML builds a name: " << ::testing::PrintToString(collected.builtNames);
  // So that a parser that sees nothing cannot pass.
  EXPECT_GT(collected.uses.size(), 80u);
  EXPECT_GT(collected.roles.size(), 10u);

  ASSERT_EQ(app.screen().name(), kMainScreen);
  CheckScreen();
  OpenItemSettingScreen();
  ASSERT_EQ(app.screen().name(), kItemSettingScreen);
  CheckScreen();
}

// The names the detail panel's QML draws its rows by come from the row table, one set per row.
TEST_F(QmlNames, TheDetailPanelRowsAreTheRowTable) {
  OpenItemSettingScreen();
  const WidgetRegistry& registry = app.screen().registry;
  const std::vector<TableRow>* rows = registry.FindTable("info/rows");
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), kInfoRowCount);
  ItemInfoWidgets& w = settingScreen().infoWidgets;
  for (std::size_t i = 0; i < kInfoRowCount; ++i) {
    const TableRow& row = (*rows)[i];
    const InfoRowEntry& entry = kInfoRows[i];
    SCOPED_TRACE(row.key);
    EXPECT_EQ(row.key, entry.key);
    EXPECT_EQ(row.kind, KindName(entry.kind));
    std::map<std::string, std::string> parts(row.models.begin(), row.models.end());
    EXPECT_EQ(registry.Find<Panel>(parts["panel"]), &w.parent(entry.row));
    EXPECT_EQ(registry.Find<Label>(parts["nameLabel"]), &w.name(entry.row));
    EXPECT_EQ(registry.Find<Label>(parts["valueLabel"]), &w.text(entry.row));
  }
}

}  // namespace
}  // namespace temset
