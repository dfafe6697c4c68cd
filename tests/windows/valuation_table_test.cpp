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

#include "calculators/currency.h"
#include "calculators/stock_option.h"
#include "engine/calculation_guard.h"
#include "form_host.h"
#include "instruments/instrument.h"
#include "instruments/stock_option.h"
#include "windows/currency_future_window.h"
#include "windows/currency_option_window.h"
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

// ---- Currency options on the spot and on the forward rate, currency future

// Kurs (or Terminkurs) 1,6925, Basis 1,70, 01.03.1993 to 28.08.1993, 9 % and 6 %, 12 %.
template <class Inputs>
Inputs CurrencyMarket(bool put) {
  Inputs in;
  in.optionType = put ? OptionType::Put : OptionType::Call;
  in.strike = 1.70;
  in.volatility = 12.0 / 100;
  in.optionValue = 0.06;
  in.domesticRate = 9.0 / 100;
  in.calculationDate = DateToDayNumber(1, 3, 1993);
  in.expiryDate = DateToDayNumber(28, 8, 1993);
  return in;
}

struct CurrencyModel {
  std::uint8_t code;
  const char* name;
  int styleRadio;  // 145 europäisch for the closed form, 144 amerikanisch for the approximation
};
constexpr CurrencyModel kCurrencyModels[] = {
    {0, "Garman-Kohlhagen-Modell", 145},
    {3, "Analytisches Approximationsmodell", 144},
};

// The rows of one currency option kind: every model, call and put, every mode.
template <class Inputs, class Form>
std::vector<ValuationRow> CurrencyOptionRows(
    const char* kind, double Inputs::*underlying, bool foreignRate,
    const std::function<double(const Inputs&, int model, int mode)>& direct,
    const std::function<void(const Inputs&, int model, Sensitivities&)>& sensitivities) {
  struct Mode {
    int radio;
    int resultField;
  };
  const Mode modes[] = {{111, 107}, {112, 124}, {110, 154}};
  std::vector<ValuationRow> rows;
  for (const CurrencyModel& model : kCurrencyModels) {
    for (bool put : {false, true}) {
      for (const Mode& mode : modes) {
        Inputs in = CurrencyMarket<Inputs>(put);
        in.*underlying = 1.6925;
        if constexpr (requires { in.foreignRate; }) in.foreignRate = 6.0 / 100;
        if (mode.radio == 111) in.optionValue = kEmptyReal;
        if (mode.radio == 112) in.*underlying = kEmptyReal;
        if (mode.radio == 110) in.volatility = kEmptyReal / 100;
        ValuationRow row;
        row.name = std::string(kind) + ", " + model.name + (put ? ", put" : ", call") +
                   ", mode " + std::to_string(mode.radio);
        row.make = &MakeForm<Form>;
        row.resultFieldId = mode.resultField;
        row.decimals = 4;
        row.enter = [=](BasicFormHost& form) {
          form.user->Click(model.styleRadio);
          if (put) form.user->Click(160);
          form.user->Click(mode.radio);
          for (const auto& [id, text] : {std::pair<int, const char*>{124, "1,6925"},
                                         {116, "1,70"},
                                         {118, "01.03.1993"},
                                         {120, "28.08.1993"},
                                         {122, "9"},
                                         {155, "6"},
                                         {154, "12"},
                                         {107, "0,06"}}) {
            if (id != mode.resultField && (id != 155 || foreignRate)) form.Enter(id, text);
          }
          form.user->Choose(kModelComboId, model.name);
          if (mode.radio == 111) form.user->Click(kSensitivitiesCheckId);
        };
        const int code = model.code;
        const int modeRadio = mode.radio;
        row.direct = [=] { return direct(in, code, modeRadio); };
        if (mode.radio == 111) {
          row.directSensitivities = [=](Sensitivities& s) { sensitivities(in, code, s); };
        }
        rows.push_back(std::move(row));
      }
    }
  }
  return rows;
}

std::vector<ValuationRow> CurrencyRows() {
  std::vector<ValuationRow> rows = CurrencyOptionRows<CurrencyOptionInputs, CurrencyOptionWindow>(
      "currency option", &CurrencyOptionInputs::spot, true,
      [](const CurrencyOptionInputs& in, int model, int mode) {
        const bool closedForm = model == 0;
        switch (mode) {
          case 111: return closedForm ? GarmanKohlhagenValue(in) : ApproximationCurrencyValue(in);
          case 112:
            return closedForm ? GarmanKohlhagenImpliedPrice(in)
                              : ApproximationCurrencyImpliedPrice(in);
          default:
            return (closedForm ? GarmanKohlhagenImpliedVolatility(in)
                               : ApproximationCurrencyImpliedVolatility(in)) *
                   100;
        }
      },
      [](const CurrencyOptionInputs& in, int model, Sensitivities& s) {
        if (model == 0) {
          GarmanKohlhagenSensitivities(in, s);
        } else {
          ApproximationCurrencySensitivities(in, s);
        }
      });
  for (ValuationRow& row : CurrencyOptionRows<ForwardRateOptionInputs, ForwardRateOptionWindow>(
           "forward-rate option", &ForwardRateOptionInputs::forwardRate, false,
           [](const ForwardRateOptionInputs& in, int model, int mode) {
             const bool closedForm = model == 0;
             switch (mode) {
               case 111:
                 return closedForm ? ForwardRateOptionValue(in)
                                   : ApproximationForwardRateOptionValue(in);
               case 112:
                 return closedForm ? ForwardRateOptionImpliedPrice(in)
                                   : ApproximationForwardRateOptionImpliedPrice(in);
               default:
                 return (closedForm ? ForwardRateOptionImpliedVolatility(in)
                                    : ApproximationForwardRateOptionImpliedVolatility(in)) *
                        100;
             }
           },
           [](const ForwardRateOptionInputs& in, int model, Sensitivities& s) {
             if (model == 0) {
               ForwardRateOptionSensitivities(in, s);
             } else {
               ApproximationForwardRateOptionSensitivities(in, s);
             }
           })) {
    rows.push_back(std::move(row));
  }

  // The future: every mode; the sensitivities with the theoretical value.
  const struct {
    int radio;
    int resultField;
    double (*operation)(const CurrencyForwardInputs&);
    double unit;
  } futureModes[] = {{162, 107, &CurrencyForwardRate, 1.0},
                     {163, 124, &CurrencyForwardImpliedSpot, 1.0},
                     {164, 122, &CurrencyForwardImpliedDomesticRate, 100.0},
                     {168, 155, &CurrencyForwardImpliedForeignRate, 100.0}};
  for (const auto& mode : futureModes) {
    CurrencyForwardInputs in;
    in.spot = mode.resultField == 124 ? kEmptyReal : 1.6925;
    in.forwardRate = mode.resultField == 107 ? kEmptyReal : 1.72;
    in.domesticRate = mode.resultField == 122 ? kEmptyReal / 100 : 9.0 / 100;
    in.foreignRate = mode.resultField == 155 ? kEmptyReal / 100 : 6.0 / 100;
    in.calculationDate = DateToDayNumber(1, 3, 1993);
    in.deliveryDate = DateToDayNumber(28, 8, 1993);
    ValuationRow row;
    row.name = "currency future, mode " + std::to_string(mode.radio);
    row.make = &MakeForm<CurrencyFutureWindow>;
    row.resultFieldId = mode.resultField;
    row.decimals = 4;
    row.enter = [=](BasicFormHost& form) {
      form.user->Click(mode.radio);
      for (const auto& [id, text] : {std::pair<int, const char*>{124, "1,6925"},
                                     {118, "01.03.1993"},
                                     {120, "28.08.1993"},
                                     {122, "9"},
                                     {155, "6"},
                                     {107, "1,72"}}) {
        if (id != mode.resultField) form.Enter(id, text);
      }
      if (mode.radio == 162) form.user->Click(169);
    };
    row.direct = [=] { return mode.operation(in) * mode.unit; };
    if (mode.radio == 162) {
      row.directSensitivities = [=](Sensitivities& s) { CurrencyForwardSensitivities(in, s); };
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// ---- Every kind

std::vector<ValuationRow> AllRows() {
  std::vector<ValuationRow> rows = StockOptionRows();
  for (ValuationRow& row : CurrencyRows()) rows.push_back(std::move(row));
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
