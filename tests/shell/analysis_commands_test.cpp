// "&Grafik..." and "&Modellvergleich..." from the main window: the form's validation first,
// then the inputs on screen to the chart or comparison service.

#include <gtest/gtest.h>

#include "instruments/stock_option.h"
#include "resources/main_window.h"
#include "resources/stock_option_ids.h"
#include "tests/shell/shell_host.h"

namespace qvk {
namespace {

using AnalysisCommandsTest = ShellTest;

TEST_F(AnalysisCommandsTest, InvalidInputsShowTheFormsMessageAndOpenNothing) {
  UserDriver user = User();
  user.Click(124);
  user.Type("100");
  window_->OnFrameCommand(kChartCommand);
  // The strike is the first missing input, as Start reports it.
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text,
            "Der Wert für den Basispreis ist ungültig. Geben Sie bitte einen gültigen Wert ein. ");
  EXPECT_TRUE(platform_.AnalysisRequests().empty());
  window_->OnFrameCommand(kModelComparisonCommand);
  EXPECT_EQ(platform_.Messages().size(), 2u);
  EXPECT_TRUE(platform_.AnalysisRequests().empty());
}

TEST_F(AnalysisCommandsTest, ValidInputsGoToTheChartAndTheComparisonByMenuAndAccelerator) {
  UserDriver user = User();
  FillStockOption(user);
  EXPECT_TRUE(frame_.PressAccelerator(AcceleratorKey::Character, U'G', kControl));
  EXPECT_TRUE(frame_.PressAccelerator(AcceleratorKey::Character, U'M', kControl));
  EXPECT_TRUE(platform_.Messages().empty());
  ASSERT_EQ(platform_.AnalysisRequests().size(), 2u);
  EXPECT_EQ(platform_.AnalysisRequests()[0].kind, AnalysisRequestKind::Chart);
  EXPECT_EQ(platform_.AnalysisRequests()[1].kind, AnalysisRequestKind::ModelComparison);
  const AnalysisSubject& subject = platform_.AnalysisRequests()[0].subject;
  EXPECT_EQ(subject.definition, &stock_option::Definition());
  EXPECT_EQ(stock_option::kSpot.Of(subject.state), 100.0);
  EXPECT_EQ(stock_option::kVolatility.Of(subject.state), 25.0);
  EXPECT_EQ(subject.state.calcMode, stock_option::kTheoreticalValue);
  EXPECT_EQ(subject.inputNames,
            (std::vector<std::string>{"Aktienkurs", "Basispreis", "Zins (%)", "Volatilität (%)",
                                      "Restlaufzeit (Tage)"}));
  // Nothing on the form changed: no result is shown.
  EXPECT_EQ(platform_.LastDialog()->Find(stock_option_dialog::kValue)->Text(), "");
}

TEST_F(AnalysisCommandsTest, AnImpliedModeComputesItsResultBeforeTheAnalysis) {
  UserDriver user = User();
  FillStockOption(user);
  // "Implizite Volatilität": the volatility is the result, a field the user cannot type into,
  // the option price an input. The chart values the theoretical value, which needs the
  // volatility: Start implies it first, and no message names the field out of reach.
  user.Click(stock_option_dialog::kImpliedVolatilityMode);
  user.Click(stock_option_dialog::kValue);
  user.Type("15");
  window_->OnFrameCommand(kChartCommand);
  EXPECT_TRUE(platform_.Messages().empty()) << platform_.Messages()[0].text;
  ASSERT_EQ(platform_.AnalysisRequests().size(), 1u);
  const InstrumentState& inputs = platform_.AnalysisRequests()[0].subject.state;
  EXPECT_EQ(inputs.calcMode, stock_option::kTheoreticalValue);
  EXPECT_GT(stock_option::kVolatility.Of(inputs), 0.0);
  EXPECT_FALSE(user[stock_option_dialog::kVolatility].Text().empty());  // shown, as by Start
  // Where Start cannot compute it, its message is the only one, and nothing opens.
  user.Click(stock_option_dialog::kSpot);
  user[stock_option_dialog::kSpot].SetSelection({0, 20});
  user.Type("\b");
  window_->OnFrameCommand(kModelComparisonCommand);
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text,
            "Der Wert für den Aktienkurs ist ungültig. Geben Sie bitte einen gültigen Wert ein. ");
  EXPECT_EQ(platform_.AnalysisRequests().size(), 1u);
}

TEST_F(AnalysisCommandsTest, HelpModeShowsTheTopicsOfTheAnalysisItems) {
  window_->OnMenuHelpKey();
  window_->OnFrameCommand(kChartCommand);
  window_->OnMenuHelpKey();
  window_->OnFrameCommand(kModelComparisonCommand);
  ASSERT_EQ(platform_.HelpRequests().size(), 2u);
  EXPECT_EQ(platform_.HelpRequests()[0].context, 980);
  EXPECT_EQ(platform_.HelpRequests()[1].context, 990);
}

}  // namespace
}  // namespace qvk
