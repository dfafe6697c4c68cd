// Every kind, every mode and every model: the valuation of the state that the form stored
// equals the calculator called directly with the same inputs, bit for bit, and the form shows
// that value rounded. A kind joins with its rows; the coverage test fails while a mode or a
// model of a kind in the instrument table has no row.

#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "calculators/future_option.h"
#include "calculators/stock_future.h"
#include "calculators/stock_option.h"
#include "engine/calculation_guard.h"
#include "form_host.h"
#include "instruments/instrument.h"
#include "instruments/stock_option.h"
#include "windows/stock_future_option_window.h"
#include "windows/stock_future_window.h"
#include "windows/stock_option_window.h"

namespace qvk {
namespace {

struct ValuationRow {
  std::string name;
  FormMaker make;
  std::function<void(BasicFormHost&)> enter;  // types the inputs, chooses model and mode
  int resultFieldId = 0;
  int decimals = 0;
  std::function<double()> direct;  // the calculator called directly
  // The direct sensitivities; empty where the row does not ask for them.
  std::function<void(Sensitivities&)> directSensitivities;
};

// ---- Stock option

StockOptionInputs StockInputs(bool put, bool dividends, bool quarterly, double yieldPercent) {
  StockOptionInputs in;
  in.optionType = put ? OptionType::Put : OptionType::Call;
  in.spot = 500.0;
  in.strike = 550.0;
  in.volatility = 25.38 / 100;
  in.rate = 10.505 / 100;
  in.optionValue = 60.0;
  in.dividends.dividend1 = dividends ? 2.5 : -1.0;
  in.dividends.dividend2 = dividends ? 3.0 : -1.0;
  in.dividends.dividendYield = yieldPercent / 100;
  in.dividends.nextDividendDate = dividends ? DateToDayNumber(15, 12, 1991) : kNoDate;
  in.dividends.dividendFrequency =
      quarterly ? DividendFrequency::Quarterly : DividendFrequency::Annual;
  in.calculationDate = DateToDayNumber(10, 11, 1991);
  in.expiryDate = DateToDayNumber(31, 12, 1992);
  in.steps = 30;
  return in;
}

struct StockModel {
  std::uint8_t code;
  const char* name;
  double (*value)(const StockOptionInputs&, bool put);
  double (*impliedPrice)(const StockOptionInputs&);
  double (*impliedVolatility)(const StockOptionInputs&);
  double (*sensitivities)(const StockOptionInputs&, Sensitivities&);
};

const StockModel kStockModels[] = {
    {0, "Black/Scholes-Modell",
     [](const StockOptionInputs& in, bool) { return BlackScholesStockValue(in); },
     &BlackScholesStockImpliedPrice, &BlackScholesStockImpliedVolatility,
     &BlackScholesStockSensitivities},
    {1, "Binomialmodell",
     [](const StockOptionInputs& in, bool put) {
       return put ? BinomialPutValue(in) : BinomialCallValue(in);
     },
     [](const StockOptionInputs& in) { return BinomialImpliedPrice(in, false); },
     [](const StockOptionInputs& in) { return BinomialImpliedVolatility(in, false); },
     [](const StockOptionInputs& in, Sensitivities& s) { return BinomialSensitivities(in, false, s); }},
    {2, "Binomialmodell mit konstanter Dividendenrendite",
     [](const StockOptionInputs& in, bool put) {
       return put ? YieldBinomialPutValue(in) : YieldBinomialCallValue(in);
     },
     [](const StockOptionInputs& in) { return BinomialImpliedPrice(in, true); },
     [](const StockOptionInputs& in) { return BinomialImpliedVolatility(in, true); },
     [](const StockOptionInputs& in, Sensitivities& s) { return BinomialSensitivities(in, true, s); }},
    {3, "Analytisches Approximationsmodell",
     [](const StockOptionInputs& in, bool) { return ApproximationStockValue(in); },
     &ApproximationStockImpliedPrice, &ApproximationStockImpliedVolatility,
     &ApproximationStockSensitivities},
};

std::vector<ValuationRow> StockOptionRows() {
  struct Mode {
    int radio;
    int resultField;
    int decimals;
  };
  const Mode modes[] = {{111, 107, 2}, {112, 124, 2}, {110, 114, 4}};
  // Two annual dividends before expiry: the binomial model values them as cash, the yield
  // model as a proportion; quarterly, five dividends fall before expiry. The constant yield
  // is offered with the approximation and the closed form only.
  struct Variant {
    const char* name;
    bool dividends;
    bool quarterly;
    bool constantYield;
  };
  const Variant variants[] = {{"two annual dividends", true, false, false},
                              {"quarterly dividends", true, true, false},
                              {"constant yield", false, false, true}};
  std::vector<ValuationRow> rows;
  for (const Variant& variant : variants) {
    for (const StockModel& model : kStockModels) {
      if (variant.constantYield && (model.code == 1 || model.code == 2)) continue;
      for (bool put : {false, true}) {
        for (const Mode& mode : modes) {
          StockOptionInputs in =
              StockInputs(put, variant.dividends, variant.quarterly, variant.constantYield ? 3.0 : -1.0);
          // The result field is left empty (the form does not let the user into it).
          if (mode.radio == 111) in.optionValue = kEmptyReal;
          if (mode.radio == 112) in.spot = kEmptyReal;
          if (mode.radio == 110) in.volatility = kEmptyReal / 100;
          ValuationRow row;
          row.name = std::string("stock option, ") + variant.name + ", " + model.name +
                     (put ? ", put" : ", call") + ", mode " + std::to_string(mode.radio);
          row.make = &MakeForm<StockOptionWindow>;
          row.resultFieldId = mode.resultField;
          row.decimals = mode.decimals;
          row.enter = [=](BasicFormHost& form) {
            if (put) form.user->Click(157);
            form.user->Click(mode.radio);
            for (const auto& [id, text] : {std::pair<int, const char*>{124, "500"},
                                           {116, "550"},
                                           {118, "10.11.1991"},
                                           {120, "31.12.1992"},
                                           {122, "10,505"},
                                           {114, "25,38"},
                                           {107, "60"}}) {
              if (id != mode.resultField) form.Enter(id, text);
            }
            if (variant.quarterly) form.user->Click(139);
            if (variant.dividends) {
              form.Enter(164, "2,5");
              form.Enter(136, "15.12.1991");
              form.user->Scroll(166, ScrollAction::LineUp);
              form.Enter(164, "3");
            }
            if (variant.constantYield) {
              form.user->Click(167);
              form.Enter(169, "3");
            }
            form.user->Choose(kModelComboId, model.name);
            if (mode.radio == 111) form.user->Click(kSensitivitiesCheckId);
          };
          switch (mode.radio) {
            case 111: row.direct = [=] { return model.value(in, put); }; break;
            case 112: row.direct = [=] { return model.impliedPrice(in); }; break;
            default: row.direct = [=] { return model.impliedVolatility(in) * 100; }; break;
          }
          if (mode.radio == 111) {
            row.directSensitivities = [=](Sensitivities& s) { model.sensitivities(in, s); };
          }
          rows.push_back(std::move(row));
        }
      }
    }
  }
  return rows;
}

// ---- Stock future

std::vector<ValuationRow> StockFutureRows() {
  struct Mode {
    int radio;
    int resultField;
    int decimals;
  };
  const Mode modes[] = {{111, 107, 2}, {112, 124, 2}, {167, 122, 4}};
  enum class Dividends { None, TwoQuarterly, ConstantYield };
  const std::pair<Dividends, const char*> variants[] = {
      {Dividends::None, "no dividends"},
      {Dividends::TwoQuarterly, "two quarterly dividends"},
      {Dividends::ConstantYield, "constant yield"}};
  std::vector<ValuationRow> rows;
  for (const auto& [dividends, name] : variants) {
    for (const Mode& mode : modes) {
      StockFutureInputs in;
      in.spot = mode.radio == 112 ? kEmptyReal : 500.0;
      in.futurePrice = mode.radio == 111 ? kEmptyReal : 560.0;
      in.rate = mode.radio == 167 ? kEmptyReal / 100 : 10.505 / 100;
      if (dividends == Dividends::TwoQuarterly) {
        in.dividends.dividend1 = 2.5;
        in.dividends.dividend2 = 3.0;
        in.dividends.nextDividendDate = DateToDayNumber(15, 12, 1991);
        in.dividends.dividendFrequency = DividendFrequency::Quarterly;
      }
      in.dividends.dividendYield = dividends == Dividends::ConstantYield ? 0.03 : -0.01;
      in.calculationDate = DateToDayNumber(10, 11, 1991);
      in.deliveryDate = DateToDayNumber(31, 12, 1992);
      ValuationRow row;
      row.name = std::string("stock future, ") + name + ", mode " + std::to_string(mode.radio);
      row.make = &MakeForm<StockFutureWindow>;
      row.resultFieldId = mode.resultField;
      row.decimals = mode.decimals;
      row.enter = [=, dividends = dividends](BasicFormHost& form) {
        form.user->Click(mode.radio);
        for (const auto& [id, text] : {std::pair<int, const char*>{124, "500"},
                                       {118, "10.11.1991"},
                                       {120, "31.12.1992"},
                                       {122, "10,505"},
                                       {107, "560"}}) {
          if (id != mode.resultField) form.Enter(id, text);
        }
        if (dividends == Dividends::TwoQuarterly) {
          form.user->Click(157);
          form.Enter(164, "2,5");
          form.Enter(155, "15.12.1991");
          form.user->Scroll(165, ScrollAction::LineUp);
          form.Enter(164, "3");
        }
        if (dividends == Dividends::ConstantYield) {
          form.user->Click(169);
          form.Enter(171, "3");
        }
        if (mode.radio == 111) form.user->Click(kSensitivitiesCheckId);
      };
      switch (mode.radio) {
        case 111: row.direct = [=] { return StockFutureFairPrice(in); }; break;
        case 112: row.direct = [=] { return StockFutureImpliedSpot(in); }; break;
        default: row.direct = [=] { return StockFutureImpliedRate(in) * 100; }; break;
      }
      if (mode.radio == 111) {
        row.directSensitivities = [=](Sensitivities& s) { StockFutureSensitivities(in, s); };
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// ---- Option on a stock future

std::vector<ValuationRow> StockFutureOptionRows() {
  struct Model {
    std::uint8_t code;
    const char* name;
    double (*value)(const FutureOptionInputs&);
    double (*impliedPrice)(const FutureOptionInputs&);
    double (*impliedVolatility)(const FutureOptionInputs&);
    double (*sensitivities)(const FutureOptionInputs&, Sensitivities&);
  };
  const Model models[] = {
      {0, "Black-Modell", &BlackFutureOptionValue, &BlackFutureOptionImpliedPrice,
       &BlackFutureOptionImpliedVolatility, &BlackFutureOptionSensitivities},
      {3, "Analytisches Approximationsmodell", &ApproximationFutureOptionValue,
       &ApproximationFutureOptionImpliedPrice, &ApproximationFutureOptionImpliedVolatility,
       &ApproximationFutureOptionSensitivities},
  };
  const std::pair<int, int> modes[] = {{111, 107}, {112, 124}, {110, 114}};
  std::vector<ValuationRow> rows;
  for (const Model& model : models) {
    for (bool put : {false, true}) {
      for (const auto& [radio, resultField] : modes) {
        FutureOptionInputs in;
        in.optionType = put ? OptionType::Put : OptionType::Call;
        in.futurePrice = radio == 112 ? kEmptyReal : 500.0;
        in.strike = 550.0;
        in.volatility = radio == 110 ? kEmptyReal / 100 : 25.38 / 100;
        in.rate = 10.505 / 100;
        in.optionValue = radio == 111 ? kEmptyReal : (put ? 80.0 : 40.0);
        in.calculationDate = DateToDayNumber(10, 11, 1991);
        in.expiryDate = DateToDayNumber(31, 12, 1992);
        ValuationRow row;
        row.name = std::string("option on a stock future, ") + model.name +
                   (put ? ", put" : ", call") + ", mode " + std::to_string(radio);
        row.make = &MakeForm<StockFutureOptionWindow>;
        row.resultFieldId = resultField;
        row.decimals = 4;
        row.enter = [=, radio = radio, resultField = resultField](BasicFormHost& form) {
          if (put) form.user->Click(157);
          form.user->Click(model.code == 0 ? 153 : 152);
          form.user->Choose(kModelComboId, model.name);
          form.user->Click(radio);
          for (const auto& [id, text] : {std::pair<int, const char*>{124, "500"},
                                         {116, "550"},
                                         {118, "10.11.1991"},
                                         {120, "31.12.1992"},
                                         {122, "10,505"},
                                         {114, "25,38"},
                                         {107, put ? "80" : "40"}}) {
            if (id != resultField) form.Enter(id, text);
          }
          if (radio == 111) form.user->Click(kSensitivitiesCheckId);
        };
        switch (radio) {
          case 111: row.direct = [=] { return model.value(in); }; break;
          case 112: row.direct = [=] { return model.impliedPrice(in); }; break;
          default: row.direct = [=] { return model.impliedVolatility(in) * 100; }; break;
        }
        if (radio == 111) {
          row.directSensitivities = [=](Sensitivities& s) { model.sensitivities(in, s); };
        }
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

// ---- Every kind

std::vector<ValuationRow> AllRows() {
  std::vector<ValuationRow> rows = StockOptionRows();
  for (auto more : {StockFutureRows(), StockFutureOptionRows()}) {
    for (ValuationRow& row : more) rows.push_back(std::move(row));
  }
  return rows;
}

bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

void ExpectSameBits(const Sensitivities& a, const Sensitivities& b) {
  const double left[] = {a.delta, a.gamma, a.theta, a.vega, a.rho, a.omega};
  const double right[] = {b.delta, b.gamma, b.theta, b.vega, b.rho, b.omega};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(SameBits(left[i], right[i])) << i << ": " << left[i] << " " << right[i];
}

TEST(ValuationTable, TheLayerEqualsTheCalculatorAndTheFormShowsItRounded) {
  for (const ValuationRow& row : AllRows()) {
    SCOPED_TRACE(row.name);
    BasicFormHost form(row.make);
    row.enter(form);
    form.Start();
    ASSERT_TRUE(form.Messages().empty()) << form.Messages().front().text;

    double direct = 0.0;
    ASSERT_TRUE(CalculationGuard::Run(row.direct, direct));
    // The main window sets the kind of the form it builds; the host does not.
    const FormDescription& description = form.form->Description();
    const InstrumentDefinition* definition = FindInstrument(description.module, description.kind);
    ASSERT_NE(definition, nullptr);
    double layered = 0.0;
    ASSERT_TRUE(CalculationGuard::Run(
        [&] { return CalculateMode(*definition, form.state, form.state.calcMode); }, layered));
    EXPECT_TRUE(SameBits(layered, direct)) << layered << " " << direct << [&] {
      std::string t;
      for (double r : form.state.reals) t += std::to_string(r) + " ";
      return t + std::to_string(form.state.date1) + " " + std::to_string(form.state.calculationDate) + " " + std::to_string(form.state.date3) + " it" + std::to_string(form.state.iterations) + " f9 " + std::to_string(form.state.Flag(9));
    }();
    EXPECT_EQ(form.Text(row.resultFieldId), FormatReal(direct, row.decimals));

    if (row.directSensitivities) {
      Sensitivities expected;
      Sensitivities values;
      ASSERT_TRUE(CalculationGuard::Run([&] { row.directSensitivities(expected); }));
      ASSERT_TRUE(CalculationGuard::Run([&] { CalculateSensitivities(*definition, form.state, values); }));
      ExpectSameBits(values, expected);
      EXPECT_EQ(form.Text(kFirstSensitivityValueId), InstrumentWindow::FormatSensitivity(expected.delta));
      EXPECT_EQ(form.Text(kFirstSensitivityValueId + 3), InstrumentWindow::FormatSensitivity(expected.vega));
    }
  }
}

TEST(ValuationTable, EveryModeAndModelOfEveryKindHasARow) {
  std::set<std::tuple<int, int, int, int>> covered;
  for (const ValuationRow& row : AllRows()) {
    BasicFormHost form(row.make);
    row.enter(form);
    form.Start();
    const FormDescription& description = form.form->Description();
    covered.insert({description.module, description.kind, form.state.calcMode, form.state.model});
  }
  for (const InstrumentDefinition* definition : AllInstruments()) {
    for (const ModeDefinition& mode : definition->modes) {
      for (const ModelDefinition& model : definition->models) {
        EXPECT_TRUE(covered.count({definition->module, definition->kind, mode.calcMode, model.code}))
            << definition->name << " module " << int(definition->module) << " mode "
            << int(mode.calcMode) << " model " << model.name;
      }
    }
  }
}

}  // namespace
}  // namespace qvk
