/*
 * Times three pieces of the core's work with no window and gives the median of repeated samples.
 * Sampled builds a new HeadlessApp for each sample and hands it to a callback, which does its
 * preparation first and then returns what Ms measured around the one step of interest. Building
 * the app and preparing it therefore stay out of the figures.
 */
#include "ui/ui_core_figures.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "platform/log.h"
#include "platform/resources.h"
#include "screens/item_setting_screen.h"
#include "screens/temset_app.h"

namespace temset::bench {
namespace {

constexpr int kSamples = 9;

// Takes a copy because it sorts. Of 9 samples it returns index 9 / 2 = 4, the fifth smallest, so a
// few slow ones do not move the figure.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// A fresh app for every sample, so each one is a first time as in the timed screens.
struct HeadlessApp {
  log::ScopedSinks quiet{{}, {}};
  FolderResources resources{TEMSET_SOURCE_DIR "/resources"};
  // Must stay below `resources`: members are built in order of declaration, and the app's
  // constructor takes it.
  TemsetApp app;
  explicit HeadlessApp(const std::string& appData) : app(appData, resources) {}
  void ToSettings() {
    app.LoadScreen(kItemSettingScreen);
    app.Tick(0);
  }
  // Throws std::bad_cast while another screen is up, so ToSettings has to come first.
  ItemSettingScreen& screen() { return dynamic_cast<ItemSettingScreen&>(app.screen()); }
};

double Ms(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Sampled(const std::string& appData, const std::function<double(HeadlessApp&)>& sample) {
  std::vector<double> times;
  for (int i = 0; i < kSamples; ++i) {
    HeadlessApp a(appData);
    times.push_back(sample(a));
  }
  return Median(times);
}

}  // namespace

double CoreOpenSettingMs(const std::string& appData) {
  return Sampled(appData, [](HeadlessApp& a) {
    a.ToSettings();
    return Ms([&] { a.screen().settingList.GetChild(0).Click(); });
  });
}

double CoreChangeMs(const std::string& appData) {
  return Sampled(appData, [](HeadlessApp& a) {
    a.ToSettings();
    ItemSettingScreen& s = a.screen();
    s.settingList.GetChild(0).Click();
    // The same slot and choices as TimeChange makes on the real screens, so that both figures
    // cover the same apply.
    s.registry.Invoke("ClickEquipmentWindowBtn", 7);
    s.infoWidgets.enforcesDropdown.SetValue(1);
    s.additionalKinds[0].SetValue(13);
    s.additionalValues[0].SetValue(4);
    return Ms([&] { s.registry.Invoke("AdditionalApply"); });
  });
}

double CoreListMs(const std::string& appData) {
  return Sampled(appData, [](HeadlessApp& a) { return Ms([&] { a.ToSettings(); }); });
}

}  // namespace temset::bench
