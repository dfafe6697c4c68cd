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

#include "calculators/commodity.h"
#include "calculators/stock_option.h"
#include "engine/calculation_guard.h"
#include "form_host.h"
#include "instruments/instrument.h"
#include "instruments/stock_option.h"
#include "windows/commodity_future_window.h"
#include "windows/commodity_option_window.h"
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

// ---- Commodity future and option: both carry modes

struct CommodityCarry {
  const char* name;
  int futureRadio;
  int optionRadio;
  const char* carryCost;
  const char* convenienceYield;
  bool relative;
  double carryCostValue;  // as the calculator takes it
  double convenienceYieldValue;
};

const CommodityCarry kCommodityCarries[] = {
    {"relative carries", 120, 198, "2", "1", true, 0.02, 0.01},
    {"absolute carries", 121, 199, "8", "3", false, 8.0, 3.0},
};

// Types the pairs, except into the mode's result field.
void EnterAllBut(BasicFormHost& form, int resultField,
                 std::initializer_list<std::pair<int, const char*>> entries) {
  for (const auto& [id, text] : entries) {
    if (id != resultField) form.Enter(id, text);
  }
}

std::vector<ValuationRow> CommodityFutureRows() {
  struct Mode {
    int radio;
    int resultField;
    double (*operation)(const CommodityFutureInputs&);
    double scale;  // percent of a rate, of a relative carry
  };
  std::vector<ValuationRow> rows;
  for (const CommodityCarry& carry : kCommodityCarries) {
    const double carryScale = carry.relative ? 100.0 : 1.0;
    const Mode modes[] = {
        {124, 106, &CommodityFutureFairPrice, 1.0},
        {125, 102, &CommodityFutureImpliedSpot, 1.0},
        {126, 105, &CommodityFutureImpliedRate, 100.0},
        {130, 114, &CommodityFutureImpliedCostOfCarry, carryScale},
        {131, 116, &CommodityFutureImpliedConvenienceYield, carryScale},
    };
    for (const Mode& mode : modes) {
      CommodityFutureInputs in;
      in.spot = mode.resultField == 102 ? kEmptyReal : 380.0;
      in.futurePrice = mode.resultField == 106 ? kEmptyReal : 407.5;
      in.rate = mode.resultField == 105 ? kEmptyReal / 100 : 0.06;
      in.carryCost = mode.resultField == 114 ? kEmptyReal / carryScale : carry.carryCostValue;
      in.convenienceYield =
          mode.resultField == 116 ? kEmptyReal / carryScale : carry.convenienceYieldValue;
      in.calculationDate = DateToDayNumber(1, 3, 1993);
      in.deliveryDate = DateToDayNumber(1, 3, 1994);
      in.carryCostIsRate = in.convenienceYieldIsRate = carry.relative;
      ValuationRow row;
      row.name = std::string("commodity future, ") + carry.name + ", mode " +
                 std::to_string(mode.radio);
      row.make = &MakeForm<CommodityFutureWindow>;
      row.resultFieldId = mode.resultField;
      row.decimals = 4;
      row.enter = [=](BasicFormHost& form) {
        form.user->Click(carry.futureRadio);
        form.user->Click(mode.radio);
        EnterAllBut(form, mode.resultField,
                    {{102, "380"}, {103, "01.03.1993"}, {104, "01.03.1994"}, {105, "6"},
                     {106, "407,5"}, {114, carry.carryCost}, {116, carry.convenienceYield}});
        if (mode.radio == 124) form.user->Click(123);
      };
      row.direct = [=] { return mode.operation(in) * mode.scale; };
      if (mode.radio == 124) {
        row.directSensitivities = [=](Sensitivities& s) { CommodityFutureSensitivities(in, s); };
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<ValuationRow> CommodityOptionRows() {
  struct Model {
    const char* name;
    double (*value)(const CommodityOptionInputs&);
    double (*impliedPrice)(const CommodityOptionInputs&);
    double (*impliedVolatility)(const CommodityOptionInputs&);
    double (*sensitivities)(const CommodityOptionInputs&, Sensitivities&);
  };
  const Model models[] = {
      {"Garman-Kohlhagen-Modell", &CommodityOptionValue, &CommodityOptionImpliedPrice,
       &CommodityOptionImpliedVolatility, &CommodityOptionSensitivities},
      {"Analytisches Approximationsmodell", &ApproximationCommodityOptionValue,
       &ApproximationCommodityOptionImpliedPrice, &ApproximationCommodityOptionImpliedVolatility,
       &ApproximationCommodityOptionSensitivities},
  };
  std::vector<ValuationRow> rows;
  for (const CommodityCarry& carry : kCommodityCarries) {
    for (const Model& model : models) {
      for (bool put : {false, true}) {
        for (const auto& [radio, resultField] : {std::pair{159, 173}, {160, 168}, {161, 183}}) {
          CommodityOptionInputs in;
          in.optionType = put ? OptionType::Put : OptionType::Call;
          in.spot = resultField == 168 ? kEmptyReal : 380.0;
          in.strike = 400.0;
          in.volatility = resultField == 183 ? kEmptyReal / 100 : 0.18;
          in.optionValue = resultField == 173 ? kEmptyReal : 27.5;
          in.rate = 0.06;
          in.carryCost = carry.carryCostValue;
          in.convenienceYield = carry.convenienceYieldValue;
          in.carryCostIsRate = in.convenienceYieldIsRate = carry.relative;
          in.calculationDate = DateToDayNumber(1, 3, 1993);
          in.expiryDate = DateToDayNumber(1, 3, 1994);
          ValuationRow row;
          row.name = std::string("commodity option, ") + carry.name + ", " + model.name +
                     (put ? ", put" : ", call") + ", mode " + std::to_string(radio);
          row.make = &MakeForm<CommodityOptionWindow>;
          row.resultFieldId = resultField;
          row.decimals = 4;
          row.enter = [=, radio = radio, resultField = resultField](BasicFormHost& form) {
            if (put) form.user->Click(188);
            form.user->Click(carry.optionRadio);
            form.user->Click(radio);
            EnterAllBut(form, resultField,
                        {{168, "380"}, {169, "400"}, {170, "01.03.1993"}, {171, "01.03.1994"},
                         {172, "6"}, {183, "18"}, {173, "27,5"}, {190, carry.carryCost},
                         {192, carry.convenienceYield}});
            form.user->Choose(156, model.name);
            if (radio == 159) form.user->Click(157);
          };
          switch (radio) {
            case 159: row.direct = [=] { return model.value(in); }; break;
            case 160: row.direct = [=] { return model.impliedPrice(in); }; break;
            default: row.direct = [=] { return model.impliedVolatility(in) * 100; }; break;
          }
          if (radio == 159) {
            row.directSensitivities = [=](Sensitivities& s) { model.sensitivities(in, s); };
          }
          rows.push_back(std::move(row));
        }
      }
    }
  }
  return rows;
}

// ---- Every kind

std::vector<ValuationRow> AllRows() {
  std::vector<ValuationRow> rows = StockOptionRows();
  for (auto more : {&CommodityFutureRows, &CommodityOptionRows}) {
    for (ValuationRow& row : more()) rows.push_back(std::move(row));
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
    const InstrumentDefinition* definition = FindInstrument(form.state.module, form.state.kind);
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
    covered.insert({form.state.module, form.state.kind, form.state.calcMode, form.state.model});
  }
  for (const InstrumentDefinition* definition : AllInstruments()) {
    for (const ModeDefinition& mode : definition->modes) {
      if (definition->models.empty()) {
        // A kind without models: any model byte the form leaves.
        bool any = false;
        for (const auto& [module, kind, calcMode, model] : covered) {
          any = any || (module == definition->module && kind == definition->kind &&
                        calcMode == mode.calcMode);
        }
        EXPECT_TRUE(any) << definition->name << " mode " << int(mode.calcMode);
      }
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
