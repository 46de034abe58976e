// Renders every screen and panel of the app offscreen into PNG files: temset_screenshots DIR.
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <QtQml/qqmlextensionplugin.h>
#include <cstdio>

#include "app_controller.h"
#include "app_setup.h"
#include "enhancement/item_info_texts.h"
#include "screens/item_setting_screen.h"

Q_IMPORT_QML_PLUGIN(TemsetPlugin)

namespace {

using temset::qt::AppController;

// Lets the frames run for a while, as a user would wait.
void Settle(int ms = 250) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

class Tour {
 public:
  Tour(AppController& app, QQuickWindow& window, QString folder) : app_(app), window_(window), folder_(std::move(folder)) {}

  void Shot(const char* name) {
    Settle();
    const QString path = folder_ + u'/' + QString::fromUtf8(name) + QStringLiteral(".png");
    if (!window_.grabWindow().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
  }
  void Invoke(const char* action) { app_.invoke(QString::fromUtf8(action)); }
  // Scrolls a flickable of the screen to its end, or back to its start.
  void Scroll(const char* objectName, bool toEnd) {
    Settle(100);
    QObject* flick = window_.findChild<QObject*>(QString::fromUtf8(objectName));
    if (flick == nullptr) return;
    const qreal end = flick->property("contentHeight").toReal() - flick->property("height").toReal();
    flick->setProperty("contentY", toEnd ? std::max<qreal>(0, end) : 0);
  }
  // Opens a chooser's list, as a tap on the box does. Items made by a repeater are found through the
  // visual tree, not the object tree.
  void OpenChooser(const char* objectName) {
    Settle(100);
    QQuickItem* box = FindItem(window_.contentItem(), QString::fromUtf8(objectName));
    auto* popup = box ? box->property("popup").value<QObject*>() : nullptr;
    if (popup == nullptr || !QMetaObject::invokeMethod(popup, "open"))
      std::fprintf(stderr, "could not open the list of %s\n", objectName);
  }
  static QQuickItem* FindItem(QQuickItem* item, const QString& name) {
    if (item == nullptr || item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
      if (QQuickItem* found = FindItem(child, name)) return found;
    return nullptr;
  }
  temset::ItemSettingScreen& Settings() { return dynamic_cast<temset::ItemSettingScreen&>(app_.core().screen()); }
  // By name: the list is sorted, so an entry's place says nothing of which setting it is.
  void OpenSetting(const std::string& name) {
    auto& list = Settings().settingList;
    for (std::size_t k = 0; k < list.childCount(); ++k) {
      temset::Entry& entry = list.GetChild(k);
      if (!entry.labels.empty() && entry.labels[0]->text() == name) return entry.Click();
    }
    std::fprintf(stderr, "no setting named %s\n", name.c_str());
  }

  // Fills every slot of the open setting with catalogue items a warrior wears, as a player would.
  void EquipWarrior() {
    auto& screen = Settings();
    auto& logic = screen.itemSettingLogic;
    const auto& d = logic.itemDictionary;
    temset::ItemSettingData& data = logic.GetItemSettingData();
    auto take = [&](int slot, const std::vector<temset::Item>& list, const char* name) {
      for (const auto& item : list)
        if (item.name == name) data.items[static_cast<std::size_t>(slot)] = item.DeepCopy();
    };
    auto first = [&](int slot, const std::vector<temset::Item>& list) {
      for (const auto& item : list)
        if (item.reqClassGroup == temset::CharacterClassGroup::NULL_ ||
            item.reqClassGroup == temset::CharacterClassGroup::Warrior) {
          data.items[static_cast<std::size_t>(slot)] = item.DeepCopy();
          return;
        }
    };
    for (int slot = 0; slot < 25; ++slot) {
      const int list = static_cast<int>(temset::ItemSettingLogic::TypeFromIndex(slot));
      first(slot, *d.itemListList[static_cast<std::size_t>(list)]);
    }
    take(7, d.weaponList, "제네시스 투핸드소드");
    take(0, d.ringList, "실버블라썸 링");
    take(1, d.ringList, "고귀한 이피아의 반지");
    take(5, d.pendantList, "혼테일의 목걸이");
    take(6, d.pendantList, "매커네이터 펜던트");
    data.items[9].upPotentialGrade = temset::OptionGrade::Legendary;
    data.items[9].upPotential = {temset::Potential("STR : +12%"), temset::Potential("STR : +9%"),
                                 temset::Potential("올스탯 : +6%")};
    data.items[12].upPotentialGrade = temset::OptionGrade::Unique;
    // An amazing-enhanced helmet, for the other star mark.
    data.items[9].starforce = 10;
    data.items[9].isAmazing = true;
    data.items[0].upPotentialGrade = temset::OptionGrade::Legendary;
    data.items[0].upPotential = {temset::Potential("STR : +12%"), temset::Potential("올스탯 : +9%"),
                                 temset::Potential("크리티컬 확률 : +9%")};
    data.items[0].downPotentialGrade = temset::OptionGrade::Epic;
    data.items[0].downPotential = {temset::Potential("공격력 : +10"), temset::Potential("STR : +4%"),
                                   temset::Potential("최대 HP : +300")};
    data.items[14].upPotentialGrade = temset::OptionGrade::Rare;
    data.Inventory = {d.ringList.at(47).DeepCopy(), d.capeList.at(0).DeepCopy(), d.weaponList.at(11).DeepCopy()};
    screen.fileManager.SaveIs(data, logic.GetCurPath());
    screen.ui.TurnOnItemSetting(data, logic.GetCurPath());
    screen.ui.ShowCombatPower();
  }

 private:
  AppController& app_;
  QQuickWindow& window_;
  QString folder_;
};

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  QGuiApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: temset_screenshots DIR\n");
    return 2;
  }
  const QString out = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  QDir().mkpath(out);
  temset::qt::SetUpLooks(application);

  QTemporaryDir data;
  AppController app(data.path());
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/"));
  engine.load(QUrl(QStringLiteral("qrc:/Temset/Main.qml")));
  auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  if (window == nullptr) return 1;

  Tour tour(app, *window, out);
  tour.Shot("01_title");
  tour.Invoke("TurnOnExitBox");
  tour.Shot("02_quit_box");
  tour.Invoke("TurnOffExitBox");

  tour.Invoke("GoToITemSetting");
  Settle();
  tour.Shot("03_setting_list_empty");

  auto& w = tour.Settings().widgets;
  const struct {
    int group, cls;
    const char* name;
  } settings[] = {{5, 6, "은월보스셋"}, {1, 1, "히어로사냥셋"}, {2, 7, "루미너스"}, {4, 8, "호영"}};
  for (const auto& s : settings) {
    tour.Invoke("TurnOnCreateWindow");
    w.classGroupDropdown.SetValue(s.group);
    w.classDropdown.SetValue(s.cls);
    w.settingNameField.SetText(s.name);
    tour.Invoke("CreateNewItemSetting");
  }
  Settle(2500);  // let the confirmations fade
  tour.Shot("04_setting_list");

  tour.Invoke("TurnOnCreateWindow");
  w.classGroupDropdown.SetValue(5);
  w.classDropdown.SetValue(6);
  w.settingNameField.SetText("테스트1");
  tour.Shot("05_create_panel");
  tour.Invoke("CreateNewItemSetting");
  tour.Invoke("TurnOnCreateWindow");
  tour.Invoke("CreateNewItemSetting");
  tour.Shot("06_duplicate_message");
  tour.Invoke("TurnOffCreateWindow");
  Settle(2500);

  tour.OpenSetting("히어로사냥셋");
  tour.Shot("07_open_setting");
  tour.Invoke("TurnOnTrashCan");
  tour.Shot("08_delete_confirmation");
  tour.Invoke("TurnOffTrashCan");

  tour.EquipWarrior();
  tour.Shot("09_equipment_window");
  tour.Scroll("settingScroll", true);
  tour.Shot("09b_inventory_and_extra_stats");
  tour.Scroll("settingScroll", false);
  tour.Invoke("TurnOnSetOption");
  tour.Shot("10_set_effect_card");
  tour.Invoke("ShowNext");
  tour.Shot("11_set_effect_next_card");
  tour.Invoke("TurnOffSetOption");
  tour.Invoke("TurnOnTypeSelect");
  tour.Shot("12_type_select");
  app.invoke(QStringLiteral("TurnOnSelectWindowWithType"), static_cast<int>(temset::ItemType::Weapon));
  tour.Shot("13_item_browser");
  tour.Settings().widgets.itemClassGroupDropdown.SetValue(1);
  tour.Shot("14_item_browser_warrior");
  for (std::size_t k = 0; k < tour.Settings().widgets.itemListTr.childCount(); ++k) {
    temset::Entry& entry = tour.Settings().widgets.itemListTr.GetChild(k);
    if (entry.labels[0]->text() == "제네시스 투핸드소드") {
      entry.Click();
      break;
    }
  }
  tour.Shot("15_detail_catalogue_weapon");
  tour.Invoke("TurnOffItemSelectInfo");
  tour.Invoke("TurnOffSelectWindow");
  tour.Invoke("TurnOffTypeSelect");

  app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 7);
  tour.Shot("16_detail_genesis_weapon");
  auto& info = tour.Settings().infoWidgets;
  info.enforcesDropdown.SetValue(1);
  auto& kinds = tour.Settings().additionalKinds;
  auto& values = tour.Settings().additionalValues;
  kinds[0].SetValue(13);
  values[0].SetValue(4);
  kinds[1].SetValue(1);
  values[1].SetValue(3);
  kinds[2].SetValue(16);
  values[2].SetValue(2);
  tour.Scroll("infoScroll", true);
  tour.Shot("17_bonus_stat_panel");
  tour.Invoke("AdditionalApply");
  app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 7);  // opens at the top again
  tour.Shot("18_detail_after_bonus_stats");
  tour.Invoke("TurnOffItemSelectInfo");

  app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 0);
  Settle(2200);  // the confirmation of the bonus stats fades first
  tour.Shot("19_detail_ring_with_potential");
  tour.Invoke("TurnOffItemSelectInfo");
  app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 9);
  tour.Shot("19b_detail_amazing_helmet");
  tour.Invoke("TurnOffItemSelectInfo");
  app.invoke(QStringLiteral("TurnOnInventoryItemInfo"), 0);  // 이터널 플레임 링 in the inventory
  tour.Shot("20_detail_inventory_ring");
  tour.Invoke("EquipItem");
  tour.Shot("21_ring_choice_panel");
  app.invoke(QStringLiteral("SelectRingSlot"), 2);
  tour.Shot("22_equipment_after_ring");

  // The star panel: a high-level item raised star by star, then a ring of level 150 or lower made amazing.
  const auto& items = tour.Settings().itemSettingLogic.GetItemSettingData().items;
  const auto slotWhere = [&](auto wanted) {
    for (std::size_t k = 0; k < items.size(); ++k)
      if (!items[k].IsEmpty() && wanted(items[k])) return static_cast<int>(k);
    return -1;
  };
  const int starSlot = slotWhere([](const temset::Item& i) { return i.isStarForce && !i.isAmazing && i.reqLev >= 138; });
  const int ringSlot = slotWhere([](const temset::Item& i) {
    return i.type == temset::ItemType::Ring && i.isStarForce && temset::AmazingRefusal(i).empty();
  });
  if (starSlot >= 0) {
    app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), starSlot);
    info.enforcesDropdown.SetValue(temset::kStarForceOption);
    for (int k = 0; k < 12; ++k) tour.Invoke("StarForceUp");
    tour.Scroll("infoScroll", true);
    tour.Shot("23_star_force_midway");
    for (int k = 0; k < 13; ++k) tour.Invoke("StarForceUp");
    tour.Scroll("infoScroll", true);
    tour.Shot("24_star_force_maximum");
    tour.Invoke("TurnOffItemSelectInfo");
  }
  if (ringSlot >= 0) {
    app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), ringSlot);
    info.enforcesDropdown.SetValue(temset::kStarForceOption);
    tour.Settings().starForceWidgets.dropdown.SetValue(1);
    tour.Invoke("AmazingUp");
    tour.Invoke("AmazingUp");
    tour.Scroll("infoScroll", true);
    tour.OpenChooser("amazingBonus1");
    tour.Shot("25_amazing_with_bonus_options");
  }

  // The potential panel on the weapon: a legendary upper and a unique lower potential, then the frame.
  tour.Invoke("TurnOffItemSelectInfo");
  app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 7);
  info.enforcesDropdown.SetValue(temset::kCubeOption);
  auto& cube = tour.Settings().cubeWidgets;
  const auto pick = [](temset::Dropdown& line, const char* text) {
    const auto& options = line.options();
    const auto at = std::find(options.begin(), options.end(), std::string(text));
    if (at != options.end()) line.SetValue(static_cast<int>(at - options.begin()));
  };
  cube.upP_Dropdowns[0].SetValue(static_cast<int>(temset::OptionGrade::Legendary));
  pick(cube.upP_Dropdowns[1], "공격력 : +12%");
  pick(cube.upP_Dropdowns[2], "보스 몬스터 공격 시 데미지 : +40%");
  pick(cube.upP_Dropdowns[3], "몬스터 방어율 무시 : +40%");
  cube.downP_Dropdowns[0].SetValue(static_cast<int>(temset::OptionGrade::Unique));
  pick(cube.downP_Dropdowns[1], "보스 몬스터 공격 시 데미지 : +12%");
  pick(cube.downP_Dropdowns[2], "공격력 : +11");
  pick(cube.downP_Dropdowns[3], "데미지 : +4%");
  tour.Scroll("infoScroll", true);
  tour.Shot("26_potential_panel");
  tour.Invoke("CubePotentialApply");
  tour.Invoke("TurnOffItemSelectInfo");
  Settle(2200);  // the confirmation fades first
  tour.Shot("27_equipment_potential_frames");

  // The scroll panel: the helmet's fourth graded scroll with its bonus line, the chaos scroll on a ring and
  // a family the helmet refuses.
  {
    tour.Invoke("TurnOffItemSelectInfo");
    auto& spell = tour.Settings().spellWidgets;
    app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 9);
    info.enforcesDropdown.SetValue(temset::kSpellOption);
    spell.spellDropdown1.SetValue(2);
    for (int k = 0; k < 3; ++k) tour.Invoke("SpellApply");
    tour.Scroll("infoScroll", true);
    Settle(2200);  // the confirmations fade first
    tour.Shot("32_scroll_graded_preview");
    spell.spellDropdown1.SetValue(6);
    tour.Shot("34_scroll_refused");
    tour.Invoke("TurnOffItemSelectInfo");
    app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 3);
    info.enforcesDropdown.SetValue(temset::kSpellOption);
    spell.spellDropdown1.SetValue(5);
    spell.chaosSpellDropdowns[0].SetValue(3);
    spell.chaosSpellDropdowns[1].SetValue(9);
    spell.chaosSpellDropdowns[6].SetValue(2);
    tour.Scroll("infoScroll", true);
    Settle(2200);
    tour.Shot("33_scroll_chaos_panel");
    tour.Invoke("TurnOffItemSelectInfo");
  }
  // The app's 9:16 frame on three phone screens, drawn as a phone of 2.4 pixels a point draws it: exactly
  // 9:16, taller (bars above and below) and wider (bars at the sides); the set cards' paged view on page 2.
  tour.Invoke("TurnOffItemSelectInfo");
  tour.Invoke("TurnOnSetOption");
  tour.Invoke("NextSnap");
  const QSize windowSize = window->size();
  for (const QSize phone : {QSize(1080, 1920), QSize(1080, 2400), QSize(1200, 1920)}) {
    window->resize(qRound(phone.width() / 2.4), qRound(phone.height() / 2.4));
    Settle();
    const QSharedPointer<QQuickItemGrabResult> grab = window->contentItem()->grabToImage(phone);
    QEventLoop loop;
    if (grab) QObject::connect(grab.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
    if (grab) loop.exec();
    const QString path = out + QStringLiteral("/80_frame_%1x%2.png").arg(phone.width()).arg(phone.height());
    if (!grab || !grab->image().save(path)) std::fprintf(stderr, "could not save %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
  }
  window->resize(windowSize);
  tour.Invoke("TurnOffSetOption");
  // The soul panel on the weapon: a soul of the flat list, applied.
  tour.Invoke("TurnOffItemSelectInfo");
  app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 7);
  info.enforcesDropdown.SetValue(temset::kSoulOption);
  auto& soul = tour.Settings().soulWidgets;
  soul.soulDropdown.SetValue(13);
  soul.soulOptionDropdown.SetValue(4);
  tour.Invoke("ApplySoul");
  Settle(2200);  // the confirmation fades first
  tour.Scroll("infoScroll", true);
  tour.Shot("28_soul_panel");
  tour.Invoke("TurnOffItemSelectInfo");

  // The exceptional and growth panels on a belt and a pendant that take them.
  {
    auto& screen = tour.Settings();
    auto& logic = screen.itemSettingLogic;
    temset::ItemSettingData data = logic.GetItemSettingData();
    const auto put = [&](std::size_t slot, const std::vector<temset::Item>& list, const char* name) {
      for (const auto& item : list)
        if (item.name == name) data.items[slot] = item.DeepCopy();
    };
    put(8, logic.itemDictionary.beltList, "몽환의 벨트");
    put(6, logic.itemDictionary.pendantList, "피어리스 펜던트");
    screen.fileManager.SaveIs(data, logic.GetCurPath());
    screen.ui.TurnOnItemSetting(data, logic.GetCurPath());
    screen.ui.ShowCombatPower();
  }
  app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 8);
  info.enforcesDropdown.SetValue(temset::kExceptionalOption);
  tour.Scroll("infoScroll", true);
  tour.Shot("29_exceptional_panel");
  tour.Invoke("ApplyExceptional");
  Settle(2200);
  tour.Scroll("infoScroll", true);
  tour.Shot("30_exceptional_applied");
  tour.Invoke("TurnOffItemSelectInfo");
  app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 6);
  info.enforcesDropdown.SetValue(temset::kGrowthOption);
  auto& growth = tour.Settings().growthWidgets;
  growth.option_Dropdowns[0].SetValue(10);
  growth.option_Dropdowns[1].SetValue(3);
  tour.Invoke("ApplyGrowth");
  Settle(2200);
  tour.Scroll("infoScroll", true);
  tour.Shot("31_growth_panel");
  // The open setting's header with both undo buttons live: the growth just applied taken back, then made
  // again for the shots after.
  tour.Invoke("TurnOffItemSelectInfo");
  tour.Invoke("Undo");
  Settle(2200);
  tour.Scroll("settingScroll", false);
  tour.Shot("31b_undo_redo_header");
  tour.Invoke("Redo");
  Settle(2200);
  {
    // Two settings side by side: the open one beside a copy with a two-handed sword and no belt.
    auto& screen = tour.Settings();
    tour.Invoke("TurnOffItemSelectInfo");
    temset::ItemSettingData other = screen.itemSettingLogic.GetItemSettingData();
    other.settingName = "비교용셋";
    for (const auto& item : screen.itemSettingLogic.itemDictionary.weaponList)
      if (item.name == "아케인셰이드 투핸드소드") other.items[7] = item.DeepCopy();
    other.items[8] = temset::Item();
    screen.fileManager.CreateISToJson(other);
    Settle(2500);  // the confirmation fades first
    tour.Invoke("compare/withOpen");
    auto& compare = screen.compareWidgets;
    const auto& names = compare.second.options();
    compare.second.SetValue(static_cast<int>(std::find(names.begin(), names.end(), other.settingName) - names.begin()));
    tour.Shot("35_compare_pick");
    tour.Invoke("compare/show");
    tour.Shot("36_compare_figures");
    tour.Scroll("compareScroll", true);
    tour.Shot("37_compare_slots");
    compare.onlyDifferences.SetIsOn(true);
    tour.Scroll("compareScroll", false);
    tour.Shot("38_compare_only_differences");
    tour.Invoke("compare/close");
  }
  {
    // Backup and restore from the list's menu: the form, a name the list already has, the report.
    auto& screen = tour.Settings();
    while (!app.core().backStack().OpenPanels().empty()) app.core().backStack().PopAndSetFalse();  // to the list
    Settle(2500);
    tour.Invoke("TurnOnBackup");
    screen.backupWidgets.backupPath.SetText((data.path() + QStringLiteral("/temset-백업-20261224.zip")).toStdString());
    tour.Shot("40_backup_form");
    tour.Invoke("BackUpAll");
    Settle(2500);
    tour.Invoke("TurnOnRestore");
    tour.Invoke("RestoreFromArchive");
    tour.Shot("41_restore_clash");
    tour.Invoke("RestoreKeepBoth");
    while (screen.backupWidgets.clashPanel->shown()) tour.Invoke("RestoreSkip");
    tour.Shot("42_restore_report");
    tour.Invoke("TurnOffRestoreReport");
  }
  {
    // A share code: copied from the open setting's menu, pasted into the list's import form under a new name.
    auto& form = tour.Settings().shareCodeForm;
    tour.Invoke("setting/menu/open");
    tour.Shot("45_setting_menu");
    tour.Invoke("setting/menu/close");
    tour.Invoke("CopyShareCode");
    Settle(2500);  // the confirmation fades first
    // Back to the list, whatever the shots before left on the back stack.
    while (!app.core().backStack().OpenPanels().empty()) app.core().backStack().PopAndSetFalse();
    tour.Invoke("list/menu/open");
    tour.Shot("46_list_menu");
    tour.Invoke("list/menu/close");
    tour.Invoke("TurnOnImportCode");
    form.codeField.SetText(app.core().clipboard().Text());
    form.nameField.SetText("히어로공유셋");
    tour.Shot("47_import_code");
    tour.Invoke("ImportCode");
    tour.Shot("48_imported");
  }
  {
    // The settings list: by name with each entry's class and combat power, the setting just made marked and
    // in view, the most recently changed first, the name filter, an entry's menu and the rename form.
    auto& screen = tour.Settings();
    auto& list = screen.fileManager.list();
    while (!app.core().backStack().OpenPanels().empty()) app.core().backStack().PopAndSetFalse();  // to the list
    for (const char* name : {"보스용", "10층", "Zeta", "사냥용"})
      screen.fileManager.CreateISToJson(
          temset::ItemSettingData(name, temset::CharacterClassGroup::Warrior, temset::CharacterClass::Hero));
    tour.Shot("60_list_by_name");
    list.recentFirst.SetIsOn(true);
    tour.Shot("61_list_recent_first");
    list.recentFirst.SetIsOn(false);
    list.filterField.SetText("ㅂㅅ");
    tour.Shot("62_list_filter");
    list.filterField.SetText("");
    app.invoke(QStringLiteral("settingList/manage"), list.RowOf(screen.fileManager.folder() + "/보스용.json"));
    tour.Shot("63_list_entry_menu");
    app.invoke(QStringLiteral("settingList/entryMenu/choose"), 0);  // 이름 바꾸기, as tapped
    tour.Shot("64_list_rename_form");
    tour.Invoke("CancelSettingName");
  }
  {
    // The item browser from the weapon slot of the level-180 호영 (a thief): the empty first option with its
    // way to the thief's weapons, those by level (the level-200 ones marked red) with what each would do,
    // then best first, then a search.
    auto& screen = tour.Settings();
    if (screen.widgets.itemSettingCanvas->shown()) tour.Invoke("TurnOffItemSetting");
    Settle(2500);
    for (std::size_t k = 0; k < screen.settingList.childCount(); ++k) {
      temset::Entry& entry = screen.settingList.GetChild(k);
      if (!entry.labels.empty() && entry.labels[0]->text() == "호영") {
        entry.Click();
        break;
      }
    }
    if (screen.widgets.itemSettingCanvas->shown()) {
      screen.widgets.level_text.SetText("180");
      tour.Invoke("SetPlusStats");
      Settle(2500);
      app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 7);
      tour.Shot("50_browser_weapon_slot_empty");
      tour.Invoke("ShowOwnClassGroup");
      tour.Shot("51_browser_own_group_by_level");
      screen.widgets.itemPowerOrderToggle.SetIsOn(true);
      tour.Shot("52_browser_power_order");
      screen.widgets.itemSearchField.SetText("제네시스");
      tour.Shot("53_browser_search");
      tour.Invoke("TurnOffSelectWindow");
      tour.Invoke("TurnOffItemSetting");
    }
  }
  {
    // The combat power's breakdown, a new item shown in the inventory, and the questions asked before work is
    // lost, on the hero's setting.
    auto& screen = tour.Settings();
    while (!app.core().backStack().OpenPanels().empty()) app.core().backStack().PopAndSetFalse();  // to the list
    Settle(2500);
    for (std::size_t k = 0; k < screen.settingList.childCount(); ++k)
      if (screen.settingList.GetChild(k).labels[0]->text() == "히어로사냥셋") screen.settingList.GetChild(k).Click();
    tour.Invoke("breakdown/open");
    tour.Shot("60_breakdown_factors");
    tour.Scroll("breakdownScroll", true);
    tour.Shot("61_breakdown_shares");
    tour.Invoke("breakdown/close");
    app.invoke(QStringLiteral("TurnOnSelectWindowWithType"), static_cast<int>(temset::ItemType::Ring));
    for (std::size_t k = 0; k < screen.widgets.itemListTr.childCount(); ++k)
      if (screen.widgets.itemListTr.GetChild(k).shown()) {
        screen.widgets.itemListTr.GetChild(k).Click();
        break;
      }
    tour.Invoke("GetItem");
    Settle(400);  // the grid scrolls to the new item
    tour.Shot("62_inventory_item_added");
    Settle(2500);
    app.invoke(QStringLiteral("ClickEquipmentWindowBtn"), 7);
    tour.Invoke("Discard");
    tour.Shot("63_discard_question");
    tour.Invoke("CancelDiscard");
    tour.Invoke("TurnOffItemSelectInfo");
    screen.widgets.plusStat_texts[0].SetText("500");
    tour.Invoke("TurnOffItemSetting");
    tour.Shot("64_plus_stats_question");
    tour.Invoke("LeaveWithoutPlusStats");
    Settle(2500);
    for (std::size_t k = 0; k < screen.settingList.childCount(); ++k)
      if (screen.settingList.GetChild(k).labels[0]->text() == "히어로사냥셋") screen.settingList.GetChild(k).Click();
    tour.Scroll("settingScroll", true);
    screen.widgets.plusStat_texts[0].SetText("9999999999");
    tour.Invoke("SetPlusStats");
    tour.Shot("65_value_too_large");
    screen.widgets.plusStat_texts[0].SetText("0");
  }
  return 0;
}
