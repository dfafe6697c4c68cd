#pragma once
// The main window with the real forms, driven headless as a user would: the comma locale, a
// fixed today, a directory of its own for the data and defaults files.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/calendar.h"
#include "engine/number_text.h"
#include "platform/headless/headless_frame.h"
#include "platform/headless/user_driver.h"
#include "shell/instrument_forms.h"
#include "shell/main_window.h"

namespace qvk {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const LocaleSettings german{",", ".", "dd.MM.yyyy"};
    FixToday(DateToDayNumber(24, 12, 2026));
    InitCalendar(german, Today());
    InitNumberText(german);
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    directory_ = std::filesystem::temp_directory_path() /
                 ("qvk-shell-" + std::string(test->test_suite_name()) + "-" + test->name());
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    state_.Reset(Today());
    window_ =
        std::make_unique<MainWindow>(ShellServices{frame_, platform_, platform_, platform_, platform_}, state_,
                                     InstrumentForms(platform_.Services(), state_), directory_);
  }
  void TearDown() override {
    window_.reset();
    std::filesystem::remove_all(directory_);
    FixToday(kNoDate);
  }

  // The user at the form on screen; keyboard commands go through the main window.
  UserDriver User() {
    return UserDriver(*platform_.LastDialog(), [this](int command) {
      window_->OnFrameCommand(command);
      frame_.PumpPostedCommands();
    });
  }

  // Price 100, strike 95, expiry a year ahead, rate 5 %, volatility 25 %.
  static void FillStockOption(UserDriver& user) {
    for (const auto& [id, text] : std::vector<std::pair<int, std::string>>{
             {124, "100"}, {116, "95"}, {120, "24.12.2027"}, {122, "5"}, {114, "25"}}) {
      user.Click(id);
      user.Type(text);
    }
  }

  std::filesystem::path directory_;
  HeadlessPlatform platform_;
  HeadlessFrame frame_{platform_};
  InstrumentState state_;
  std::unique_ptr<MainWindow> window_;
};

}  // namespace qvk
