/*
 * Builds the item-setting screen and connects its parts. The constructor creates the controllers
 * over shared widget structs, joins those that need each other by pointers, and publishes widgets,
 * tables, captions and actions in the registry under text names. From then on an action name leads
 * through a small lambda to ui, itemInfo or one of the managers, which work on the same widgets
 * that are registered here. The saved settings are loaded last, when all of this is in place.
 */
#include "screens/item_setting_screen.h"

#include <algorithm>
#include <span>

#include "enhancement/item_info_rows.h"
#include "enhancement/item_info_texts.h"
#include "enhancement/stat_layer_colors.h"
#include "evaluation/slot_places.h"
#include "model/my_extension.h"
#include "platform/files.h"
#include "platform/rich_text.h"
#include "screens/registry_tables.h"

namespace temset {

std::string SettingFolderOf(const std::string& appDataFolder) { return files::Join(appDataFolder, "ITemSettingFiles"); }

// Members are built in the order the class declares them, whatever the order of this list, and
// each is handed only members declared before it. Moving a declaration in the class, say ui above
// fileManager, would pass on an object that is not built yet.
ItemSettingScreen::ItemSettingScreen(ScreenHost& host, PanelStack& panelStack, PopUpSink& popUps,
                                     const Resources& resources, std::string settingFolder)
    : fileManager(std::move(settingFolder), settingList, popUps),
      itemSettingLogic(resources),
      setOptionManager(itemSettingLogic, setOptionContent_Tr),
      setOptionPager(host.ticker(), setOptionManager, setOptionContent_Tr),
      ui(host, panelStack, popUps, fileManager, itemSettingLogic, setOptionManager, widgets),
      itemInfo(itemSettingLogic, fileManager, ui, panelStack, popUps, infoWidgets),
      additionalManager(itemInfo, itemSettingLogic, fileManager, popUps,
                        {&additionalKinds[0], &additionalKinds[1], &additionalKinds[2], &additionalKinds[3]},
                        {&additionalValues[0], &additionalValues[1], &additionalValues[2], &additionalValues[3]},
                        {&additionalExplanations[0], &additionalExplanations[1]}),
      starForceManager(itemInfo, starForceWidgets),
      spellManager(itemInfo, popUps, spellWidgets),
      potentialLists(resources),
      cubeManager(itemInfo, itemSettingLogic, ui, popUps, potentialLists, cubeWidgets),
      exceptionalManager(itemInfo, resources, exceptionalWidgets),
      soulManager(itemInfo, soulWidgets),
      growthManager(itemInfo, growthWidgets),
      listMenu("list/menu", panelStack),
      settingMenu("setting/menu", panelStack),
      breakdownPanel(itemSettingLogic, panelStack),
      shareCodeForm(panelStack, popUps, fileManager, itemSettingLogic, host.clipboard()),
      listActions(panelStack, popUps, fileManager, itemSettingLogic, ui, widgets.itemSettingCanvas),
      backupUI(panelStack, popUps, fileManager, backupWidgets, UserHomeFolder()),
      settingComparePanel(panelStack, popUps, settingList, itemSettingLogic, compareWidgets),
      settingUndo(ui, widgets, itemInfo, popUps) {
  // itemInfo and the enhancement managers need each other. The managers take itemInfo in their
  // constructors, so it is built first and gets their addresses here, once they exist.
  itemInfo.additionalManager = &additionalManager;
  itemInfo.starForceManager = &starForceManager;
  itemInfo.spellManager = &spellManager;
  itemInfo.cubeManager = &cubeManager;
  itemInfo.exceptionalManager = &exceptionalManager;
  itemInfo.soulManager = &soulManager;
  itemInfo.growthManager = &growthManager;
  ui.openItemInfo = [this](ItemType type, int index, bool mine, bool inventory, int cell) {
    itemInfo.Init(type, index, mine, inventory, cell, true);
  };
  // The same circle as with itemInfo: ui is constructed from these two, so they can learn of it
  // only now. Both pointers have to be set before the load at the end of the constructor.
  fileManager.itemSettingUI = &ui;
  itemSettingLogic.itemSettingUI = &ui;
  ItemSettingWidgets& w = widgets;

  w.classGroupDropdown.AddOptions(ClassGroupOptions("직업군을 선택하세요"));
  w.itemClassGroupDropdown.AddOptions(ClassGroupOptions(MyExtension::ToFriendlyString(CharacterClassGroup::NULL_)));
  // Called by hand because the handler is attached only on the next line: what depends on the
  // class group then matches the dropdown's starting choice. The name field gets the same first
  // call below.
  ui.OnClassGroupValueChanged(w.classGroupDropdown);
  // This handler and the others below capture `this`, so the screen has to stay at one address for
  // as long as they can be called.
  w.classGroupDropdown.onValueChanged = [this](Dropdown& d) { ui.OnClassGroupValueChanged(d); };
  w.settingNameField.onValueChanged = [this](InputField& f) { ui.OnNameFieldChanged(f); };
  ui.OnNameFieldChanged(w.settingNameField);

  // The loop variable points to a handle, hence the two stars: the first reaches the handle, the
  // second the panel. Each panel is registered under its own name, so renaming a panel renames its
  // registry entry.
  for (auto* panel : {&w.createCanvas, &w.itemSettingCanvas, &w.itemSelectCanvas, &w.typeSelectCanvas,
                      &w.itemSelectInfoPanel, &w.trashCanPanel, &w.setOptionCanvas})
    registry.Add((*panel)->name(), **panel);
  registry.Add("settingList", settingList);
  registry.Add("setOptionContent_Tr", setOptionContent_Tr);
  registry.Add("itemListTr", w.itemListTr);
  registry.Add("inventoryTr", w.inventoryTr);
  registry.Add("settingNameInSettingCanvas", w.settingNameInSettingCanvas);
  registry.Add("classNameInSettingCanvas", w.classNameInSettingCanvas);
  registry.Add("settingNameField", w.settingNameField);
  registry.Add("settingName", w.settingName);
  registry.Add("classGroupDropdown", w.classGroupDropdown);
  registry.Add("classDropdown", w.classDropdown);
  registry.Add("itemClassGroupDropdown", w.itemClassGroupDropdown);
  registry.Add("itemSelectScrollbar", w.itemSelectScrollbar);
  registry.Add("combatPowerText", w.combatPowerText);
  registry.Add("rebootToggle", w.rebootToggle);
  registry.Add("level_text", w.level_text);
  RegisterTables();

  // The browser holds an entry for every item of the longest list.
  std::size_t longest = 0;
  // Lists of 40, 65 and 12 items give 65, enough entries for whichever list is shown; with no
  // lists it stays 0.
  for (const auto* list : itemSettingLogic.itemDictionary.itemListList) longest = std::max(longest, list->size());
  MakeBrowserEntries(w.itemListTr, longest);
  // Handlers go only to the entries that exist now, so this has to follow MakeBrowserEntries.
  for (std::size_t k = 0; k < w.itemListTr.childCount(); ++k) {
    Entry& entry = w.itemListTr.GetChild(k);
    // The capture refers to the entry in the list and not to the loop's local name, so the entry
    // has to outlive its handler and must not be moved.
    entry.onClick = [this, &entry] { ui.TurnOnItemSelectInfo(entry); };
  }
  w.itemClassGroupDropdown.onValueChanged = [this](Dropdown& d) { ui.OnItemClassChanged(d); };
  w.level_text.onEndEdit = [this](InputField& f) { ui.OnLevelFieldEndEdit(f); };

  AddCaption("listTitle", "템셋팅 목록");
  AddCaption("newSetting", "새 템셋팅");
  AddCaption("toMain", "메인으로");
  AddCaption("emptyList", "저장된 템셋팅이 없습니다.\n새 템셋팅을 만들어 보세요.");
  AddCaption("createTitle", "새 템셋팅 만들기");
  AddCaption("classGroup", "직업군");
  AddCaption("class", "직업");
  AddCaption("name", "이름");
  AddCaption("namePlaceholder", "한글, 영문, 숫자만 쓸 수 있습니다");
  AddCaption("create", "만들기");
  AddCaption("cancel", "취소");
  AddCaption("combatPower", "전투력");
  AddCaption("delete", "삭제");
  AddCaption("close", "닫기");
  AddCaption("deleteQuestion", "이 템셋팅을 삭제할까요?");
  AddCaption("deleteWarning", "삭제한 템셋팅은 되돌릴 수 없습니다.");
  AddCaption("setEffects", "세트 효과");
  AddCaption("noSetItems", "착용한 세트 아이템이 없습니다.");
  AddCaption("previous", "이전");
  AddCaption("next", "다음");
  AddCaption("addItem", "아이템 추가");
  AddCaption("typeSelectTitle", "아이템 종류");
  AddCaption("inventory", "인벤토리");
  AddCaption("inventoryHint", "추가한 아이템과 해제한 아이템이 여기에 모입니다.");
  AddCaption("plusStatsTitle", "레벨 및 추가 스탯");
  AddCaption("level", "레벨");
  AddCaption("reboot", "리부트");
  AddCaption("applyPlusStats", "적용");
  AddCaption("menu", "메뉴");
  // Every action receives one int. Those that need an argument take it from the row or button that
  // calls them, such as the slot number here; the others leave it unnamed.
  registry.AddAction("ClickEquipmentWindowBtn", [this](int idx) { ui.ClickEquipmentWindowBtn(idx); });
  registry.AddAction("TurnOnTypeSelect", [this](int) { ui.TurnOnTypeSelect(); });
  registry.AddAction("TurnOffTypeSelect", [this](int) { ui.TurnOffTypeSelect(); });
  registry.AddAction("TurnOnSelectWindowWithType", [this](int type) { ui.TurnOnSelectWindowWithType(type); });
  registry.AddAction("TurnOffSelectWindow", [this](int) { ui.TurnOffSelectWindow(); });
  registry.AddAction("TurnOnSetOption", [this](int) { ui.TurnOnSetOption(); });
  registry.AddAction("TurnOffSetOption", [this](int) { ui.TurnOffSetOption(); });
  // The pager adds its own actions, as the menus do below; it was constructed over the same
  // setOptionContent_Tr that is registered above.
  setOptionPager.Register(registry);
  registry.AddAction("SetPlusStats", [this](int) { ui.SetPlusStats(); });
  registry.AddAction("TurnOnInventoryItemInfo", [this](int index) { ui.TurnOnInventoryItemInfo(index); });
  registry.AddAction("TurnOnCreateWindow", [this](int) { ui.TurnOnCreateWindow(); });
  registry.AddAction("TurnOffCreateWindow", [this](int) { ui.TurnOffCreateWindow(); });
  registry.AddAction("CreateNewItemSetting", [this](int) { ui.CreateNewItemSetting(); });
  registry.AddAction("TurnOffItemSetting", [this](int) { ui.TurnOffItemSetting(); });
  registry.AddAction("TurnOnTrashCan", [this](int) { ui.TurnOnTrashCan(); });
  registry.AddAction("TurnOffTrashCan", [this](int) { ui.TurnOffTrashCan(); });
  registry.AddAction("DeleteCurSetting", [this](int) { ui.DeleteCurSetting(); });
  registry.AddAction("GoToMainMenu", [this](int) { ui.GoToMainMenu(); });

  RegisterItemInfo();
  RegisterStarForce();
  RegisterSpell();
  RegisterCube();
  RegisterExceptional();
  RegisterSoul();
  RegisterGrowth();
  RegisterBreakdown();
  RegisterQuestions();
  RegisterBrowser();
  RegisterUndo();
  RegisterCompare();
  RegisterBackup();
  RegisterSettingList();
  RegisterShareCode();
  // The menus register after the feature steps, by which time entries such as the two from
  // RegisterBackup have been added.
  listMenu.Register(registry);
  settingMenu.Register(registry);
  // Has to stay last: the controllers hold their pointers, the callbacks are attached and the
  // browser entries exist before any saved setting is read.
  fileManager.LoadItemSettingsFromFile();
}

void ItemSettingScreen::RegisterTables() {
  ItemSettingWidgets& w = widgets;
  std::vector<TableRow> slots;
  for (std::size_t i = 0; i < w.itemImages.size(); ++i) {
    const int slot = static_cast<int>(i);
    // `row` refers to an element of the vector, so its parts are added before the next AddRow,
    // which may move the rows. The slot number serves both as the key and as the argument: slot 3
    // has key "3" and its picture is "itemImages/3".
    TableRow& row = AddRow(slots, std::to_string(i), "slot",
                           std::string(MyExtension::ToFriendlyString(ItemSettingLogic::TypeFromIndex(slot))), slot);
    AddPart(registry, row, "picture", "itemImages/" + row.key, w.itemImages[i].picture);
    AddPart(registry, row, "frame", "itemFrames/" + row.key, w.itemImages[i].frame);
  }
  // Moved in only when the rows have all their parts; `slots` is spent afterwards.
  registry.AddTable("slots", std::move(slots));

  // The kinds the browser is opened for, as ItemType numbers.
  std::vector<TableRow> kinds;
  // Counts from 0 through Heart inclusive. A kind added to ItemType after Heart gets no row here,
  // while one inserted before it does.
  for (int k = 0; k <= static_cast<int>(ItemType::Heart); ++k)
    AddRow(kinds, std::to_string(k), "kind", std::string(MyExtension::ToFriendlyString(static_cast<ItemType>(k))), k);
  registry.AddTable("kinds", std::move(kinds));

  std::vector<TableRow> plusStats;
  for (std::size_t i = 0; i < w.plusStat_texts.size(); ++i) {
    // The caption is picked by the field's index, so kPlusStatCaptions needs a caption for each
    // field of plusStat_texts, in the same order.
    TableRow& row = AddRow(plusStats, std::to_string(i), "stat", std::string(kPlusStatCaptions[i]));
    AddPart(registry, row, "field", "plusStat_texts/" + row.key, w.plusStat_texts[i]);
  }
  // Critical damage is a field of its own outside the array, so its row comes after the loop, with
  // a word as key and a kind of its own.
  TableRow& criDamage = AddRow(plusStats, "criDamage", "criDamage", std::string(kCriDamageCaption));
  AddPart(registry, criDamage, "field", "criDamage_text", w.criDamage_text);
  registry.AddTable("plusStats", std::move(plusStats));
}

void ItemSettingScreen::RegisterItemInfo() {
  ItemInfoWidgets& w = infoWidgets;
  registry.Add("info/itemImage", w.itemImage);
  registry.Add("ringSelectPanel", *w.ringSelectPanel);
  registry.Add("pendantSelectPanel", *w.pendantSelectPanel);
  registry.Add("info/starTextParent", w.starTextParent);
  registry.Add("info/starText", w.starText);
  registry.Add("info/starForceMark", w.starImages[0]);
  registry.Add("info/starForceMark/picture", w.starPictures[0]);
  registry.Add("info/amazingMark", w.starImages[1]);
  registry.Add("info/amazingMark/picture", w.starPictures[1]);
  registry.Add("info/itemNameText", w.itemNameText);
  registry.Add("info/growthMark", w.growthMark);
  registry.Add("info/equipBtn", w.equipBtn);
  registry.Add("info/endressBtn", w.endressBtn);
  registry.Add("info/addBtn", w.addBtn);
  registry.Add("info/discardBtn", w.discardBtn);
  registry.Add("info/enforcesPanel", w.enforcesPanel);
  registry.Add("info/enforcesDropdown", w.enforcesDropdown);
  registry.Add("info/infoVerticalScrollbar", w.infoVerticalScrollbar);

  std::vector<TableRow> rows;
  for (const InfoRowEntry& entry : kInfoRows) {
    TableRow& row = AddRow(rows, std::string(entry.key), std::string(KindName(entry.kind)));
    // The row's key is the stem of three names: a key "x" gives "info/rows/x" for the panel,
    // "info/rows/x/name" and "info/rows/x/value" for its labels.
    const std::string name = "info/rows/" + row.key;
    AddPart(registry, row, "panel", name, w.parent(entry.row));
    AddPart(registry, row, "nameLabel", name + "/name", w.name(entry.row));
    AddPart(registry, row, "valueLabel", name + "/value", w.text(entry.row));
  }
  registry.AddTable("info/rows", std::move(rows));

  // Option k of the selector shows panel k, drawn as its row kind says.
  constexpr std::array<std::string_view, kEnforcePanels> kPanelKinds{
      "bonus", "scroll", "star", "cube", "exceptional", "soul", "growth"};
  std::vector<TableRow> enforce;
  // kPanelKinds is matched to these panels by position alone. Reordering one without the other
  // would have a panel drawn as the wrong kind.
  const auto panels = w.EnforcePanels();
  for (std::size_t k = 0; k < panels.size(); ++k) {
    // The last argument is the selector's option and counts from 1: panel 0, "bonus", gets 1 and
    // panel 6, "growth", gets 7.
    TableRow& row = AddRow(enforce, panels[k]->name(), std::string(kPanelKinds[k]), {}, static_cast<int>(k) + 1);
    AddPart(registry, row, "panel", "info/" + row.key, *panels[k]);
  }
  registry.AddTable("info/enforcePanels", std::move(enforce));

  // Entry k of a choice panel calls its handler with k. The entries come in the order of their slots in the
  // equipment window, top to bottom in their column, each saying which one it fills.
  const auto addChoices = [this](std::string table, std::span<Image> pictures) {
    // The shorter of the two lists sets the count, so neither is read past its end; with no
    // pictures the table is added without rows.
    const int count = static_cast<int>(std::min(pictures.size(), kSlotPlaces.size()));
    std::vector<TableRow> entries;
    // With a count of 4, place 0 makes entry 4 with pictures[3], and place 3 makes entry 1 with
    // pictures[0]. Entries count from 1 and pictures from 0, hence the 1 taken off below.
    for (int place = 0; place < count; ++place) {
      const int entry = count - place;  // entry k fills slot base − k: the topmost slot first
      TableRow& row = AddRow(entries, std::to_string(entry), "entry",
                             std::string(kSlotPlaces[static_cast<std::size_t>(place)]), entry);
      AddPart(registry, row, "picture", table + "/" + row.key, pictures[static_cast<std::size_t>(entry) - 1]);
    }
    // `table` is moved only here because the part names in the loop are still built from it.
    registry.AddTable(std::move(table), std::move(entries));
  };
  addChoices("info/ringChoices", w.ringEntryImages);
  addChoices("info/pendantChoices", w.pendantEntryImages);

  const auto kindLabels = AdditionalKindLabels();
  std::vector<TableRow> bonusLines;
  for (std::size_t i = 0; i < additionalKinds.size(); ++i) {
    // Each kind box gets the same labels; the value boxes get no options here. additionalManager
    // was given pointers to these same boxes, in this order, by the constructor.
    additionalKinds[i].AddOptions({kindLabels.begin(), kindLabels.end()});
    TableRow& row = AddRow(bonusLines, std::to_string(i), "line");
    AddPart(registry, row, "kindBox", "additional/kind/" + row.key, additionalKinds[i]);
    AddPart(registry, row, "valueBox", "additional/value/" + row.key, additionalValues[i]);
  }
  registry.AddTable("additional/lines", std::move(bonusLines));
  const auto explanations = AdditionalExplanationTexts();
  // A panel and its caption share one key. Index 0 is the possible case and index 1 the impossible
  // one, in the texts as in the panels handed to additionalManager.
  registry.Add("additional/possible", additionalExplanations[0]);
  AddCaption("additional/possible", std::string(explanations[0]));
  registry.Add("additional/impossible", additionalExplanations[1]);
  registry.Add("additional/power", additionalManager.powerText);
  AddCaption("additional/impossible", std::string(explanations[1]));
  AddCaption("itemInfoTitle", "아이템 정보");
  AddCaption("growthMark", "성장 아이템");
  AddCaption("addToSetting", "템셋팅에 추가");
  AddCaption("equip", "장착");
  AddCaption("unequip", "해제");
  AddCaption("discard", "버리기");
  AddCaption("layerLegend", ToStyledText(LayerLegendText()));
  AddCaption("chooseRingSlot", "반지를 장착할 칸을 고르세요");
  AddCaption("choosePendantSlot", "펜던트를 장착할 칸을 고르세요");
  AddCaption("applyBonus", "추가 옵션 적용");

  // Closing the detail panel goes to ui, which also opens it; what is done with the item shown
  // goes to itemInfo.
  registry.AddAction("TurnOffItemSelectInfo", [this](int) { ui.TurnOffItemSelectInfo(); });
  registry.AddAction("EquipItem", [this](int) { itemInfo.EquipItem(); });
  registry.AddAction("EndressItem", [this](int) { itemInfo.EndressItem(); });
  registry.AddAction("GetItem", [this](int) { itemInfo.GetItem(); });
  registry.AddAction("Discard", [this](int) { itemInfo.Discard(); });
  // k is the entry number from the choice table, so it starts at 1, and 1 is the lowest of the
  // listed places.
  registry.AddAction("SelectRingSlot", [this](int k) { itemInfo.SelectRingSlot(k); });
  registry.AddAction("SelectPendantSlot", [this](int k) { itemInfo.SelectPendantSlot(k); });
  registry.AddAction("TurnOffSelectRing", [this](int) { itemInfo.TurnOffSelectRing(); });
  registry.AddAction("TurnOffSelectPendant", [this](int) { itemInfo.TurnOffSelectPendant(); });
  registry.AddAction("AdditionalApply", [this](int) { additionalManager.AdditionalApply(); });
}

// Registers the star force view and the amazing view together. starForceManager was constructed
// over this same widget struct, so what it writes there shows under these names without further
// wiring.
void ItemSettingScreen::RegisterStarForce() {
  StarForceWidgets& w = starForceWidgets;
  registry.Add("star/starForcePanel", w.starForcePanel);
  registry.Add("star/amazingPanel", w.amazingPanel);
  registry.Add("star/view", w.dropdown);
  registry.Add("star/starText", w.starText);
  registry.Add("star/amazingText", w.amazingText);
  registry.Add("star/power", w.powerText);

  AddLineTable(registry, "star/lines", w.texts);

  // The bonus options of the amazing view: attack, stats, max HP.
  std::vector<TableRow> bonuses;
  // Row i stands for amazingDropdowns[i], so the order of that array decides which bonus each row
  // offers.
  for (std::size_t i = 0; i < w.amazingDropdowns.size(); ++i) {
    TableRow& row = AddRow(bonuses, std::to_string(i), "bonus");
    AddPart(registry, row, "box", "star/bonus/" + row.key, w.amazingDropdowns[i]);
  }
  registry.AddTable("star/bonuses", std::move(bonuses));

  AddCaption("starForceUp", "1성 올리기");
  AddCaption("starForceDown", "1성 내리기");
  AddCaption("amazingUp", "놀장 강화");
  AddCaption("amazingToZero", "초기화");
  AddCaption("starPreview", "다음 단계");
  // Both views share one manager: the first two actions step the star force, the last two work on
  // the amazing enhancement.
  registry.AddAction("StarForceUp", [this](int) { starForceManager.StarForceUp(); });
  registry.AddAction("StarForceDown", [this](int) { starForceManager.StarForceDown(); });
  registry.AddAction("AmazingUp", [this](int) { starForceManager.AmazingUp(); });
  registry.AddAction("AmazingToZero", [this](int) { starForceManager.AmazingToZero(); });
}

}  // namespace temset
