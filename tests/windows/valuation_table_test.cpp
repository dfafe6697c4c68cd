// Every kind, every mode and every model: the valuation of the state that the form stored
// equals the calculator called directly with the same inputs, bit for bit, and the form shows
// that value rounded. A kind joins with its rows; the coverage test fails while a mode or a
// model of a kind in the instrument table has no row.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <exception>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "analysis/chart.h"
#include "analysis/model_comparison.h"
#include "calculators/bond_arithmetic.h"
#include "calculators/bond_future.h"
#include "calculators/bond_option.h"
#include "calculators/commodity.h"
#include "calculators/currency.h"
#include "calculators/future_option.h"
#include "calculators/stock_future.h"
#include "calculators/stock_option.h"
#include "engine/calculation_guard.h"
#include "engine/text.h"
#include "form_host.h"
#include "instruments/instrument.h"
#include "instruments/stock_option.h"
#include "resources/commodity_future_ids.h"
#include "resources/commodity_option_ids.h"
#include "resources/stock_option_ids.h"
#include "resources/string_table.h"
#include "windows/bond_future_option_window.h"
#include "windows/bond_future_window.h"
#include "windows/bond_option_window.h"
#include "windows/bond_window.h"
#include "windows/commodity_future_option_window.h"
#include "windows/commodity_future_window.h"
#include "windows/commodity_option_window.h"
#include "windows/currency_future_option_window.h"
#include "windows/currency_future_window.h"
#include "windows/currency_option_window.h"
#include "windows/stock_future_option_window.h"
#include "windows/stock_future_window.h"
#include "windows/stock_option_window.h"

namespace qvk {
namespace {

// Rows pair a script that fills in a form with a closure that calls the calculator on hand-built
// inputs. The builder functions expand nested loops over variants, models, call or put and modes
// into such rows, and AllRows joins their lists. The tests below share nothing but these rows:
// they rebuild the list and open a new BasicFormHost for a row, so no form state passes from one
// row to the next. Within a row the order is fixed: the script runs first, then Start, and only
// then are the mode in the state and the result text read. A row's closures copy what they need,
// because they run long after the builder's loops have ended.
struct ValuationRow {
  std::string name;
  // The hostile-input sweep puts this into the key of a std::set, so the type must stay ordered as
  // well as callable.
  FormConstructor make;
  std::function<void(BasicFormHost&)> enter;  // types the inputs, chooses model and mode
  // The builders that type texts by a list skip this field, so the form has to fill it itself. The
  // comparison reads its text after Start.
  int resultFieldId = 0;
  // Passed to FormatReal when the expected text is built, so it must equal the number of decimals
  // the form itself shows in the result field.
  int decimals = 0;
  // Returns the value in the unit of the result field. A calculator that gives a rate or
  // volatility as a fraction is therefore multiplied by 100 inside the closure.
  std::function<double()> direct;  // the calculator called directly
  // The direct sensitivities; empty where the row does not ask for them.
  std::function<void(Sensitivities&)> directSensitivities;
  // A form whose Start computes every mode at once: the mode of the row's result field, and
  // the result every valid Start shows (the hostile-input sweep looks at that one).
  std::optional<std::uint8_t> calcMode;
  // Zero means that the result field is also the shown field. The sweep replaces it by
  // resultFieldId then.
  int shownFieldId = 0;
};

// ---- Stock option

namespace ids = stock_option_dialog;

StockOptionInputs StockInputs(bool put, bool dividends, bool quarterly, double yieldPercent) {
  StockOptionInputs in;
  in.optionType = put ? OptionType::Put : OptionType::Call;
  in.spot = 500.0;
  in.strike = 550.0;
  in.volatility = 25.38 / 100;
  in.rate = 10.505 / 100;
  in.optionValue = 60.0;
  // Without dividends both amounts are -1 and the date is kNoDate. A row without a constant yield
  // passes yieldPercent as -1, which is stored as -0.01.
  in.dividends.dividend1 = dividends ? 2.5 : -1.0;
  in.dividends.dividend2 = dividends ? 3.0 : -1.0;
  in.dividends.dividendYield = yieldPercent / 100;
  in.dividends.nextDividendDate = dividends ? DateToDayNumber(15, 12, 1991) : kNoDate;
  in.dividends.dividendFrequency =
      quarterly ? DividendFrequency::Quarterly : DividendFrequency::Annual;
  in.calculationDate = DateToDayNumber(10, 11, 1991);
  in.expiryDate = DateToDayNumber(31, 12, 1992);
  // No script sets a number of steps, so the binomial rows agree only while the form's side also
  // works with 30.
  in.steps = 30;
  return in;
}

// One signature for four models whose calculators are shaped differently. Only value gets the put
// flag, because the binomial calculators have separate functions for call and put; the other
// functions read the option type from the inputs.
struct StockModel {
  std::uint8_t code;
  const char* name;
  double (*value)(const StockOptionInputs&, bool put);
  double (*impliedPrice)(const StockOptionInputs&);
  double (*impliedVolatility)(const StockOptionInputs&);
  double (*sensitivities)(const StockOptionInputs&, Sensitivities&);
};

// The names are the texts chosen in the form's model list, so they must match its entries letter
// for letter. Codes 1 and 2 share their implied and sensitivity calculators and differ there in
// the bool argument alone: false for the plain binomial model, true for the one with a constant
// dividend yield.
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

// Two dividend variants run with four models and the constant yield with two, which makes ten
// combinations. With call and put and three modes this gives 10 * 2 * 3 = 60 rows.
std::vector<ValuationRow> StockOptionRows() {
  struct Mode {
    int radio;
    int resultField;
    int decimals;
  };
  // The radio that selects a mode, the field that then receives the result, and the decimals shown
  // there: two for amounts and prices, four for the volatility in percent.
  const Mode modes[] = {{ids::kTheoreticalValueMode, ids::kValue, 2},
                        {ids::kImpliedPriceMode, ids::kSpot, 2},
                        {ids::kImpliedVolatilityMode, ids::kVolatility, 4}};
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
      // Codes 1 and 2 are the two binomial models. A row for them here would try to choose a model
      // that the form does not offer together with a constant yield.
      if (variant.constantYield && (model.code == 1 || model.code == 2)) continue;
      for (bool put : {false, true}) {
        for (const Mode& mode : modes) {
          StockOptionInputs in =
              StockInputs(put, variant.dividends, variant.quarterly, variant.constantYield ? 3.0 : -1.0);
          // The result field is left empty (the form does not let the user into it).
          if (mode.radio == ids::kTheoreticalValueMode) in.optionValue = kEmptyReal;
          if (mode.radio == ids::kImpliedPriceMode) in.spot = kEmptyReal;
          // The volatility is entered in percent and passed on as a fraction, so the marker of an
          // empty field is divided by 100 just as a typed number would be.
          if (mode.radio == ids::kImpliedVolatilityMode) in.volatility = kEmptyReal / 100;
          ValuationRow row;
          row.name = std::string("stock option, ") + variant.name + ", " + model.name +
                     (put ? ", put" : ", call") + ", mode " + std::to_string(mode.radio);
          row.make = &ConstructForm<StockOptionWindow>;
          row.resultFieldId = mode.resultField;
          row.decimals = mode.decimals;
          // Captured by value: variant, model and mode are loop references, and the script runs
          // only after the builder has returned. The captures copy the objects referred to, not
          // the references.
          row.enter = [=](BasicFormHost& form) {
            // A call row clicks nothing and relies on the option type the form starts with.
            if (put) form.user->Click(ids::kPut);
            form.user->Click(mode.radio);
            // The first pair names its type so that the list has an element type to deduce; the
            // bare braces after it are converted to that type.
            for (const auto& [id, text] : {std::pair<int, const char*>{ids::kSpot, "500"},
                                           {ids::kStrike, "550"},
                                           {ids::kCalculationDate, "10.11.1991"},
                                           {ids::kExpiryDate, "31.12.1992"},
                                           {ids::kRate, "10,505"},
                                           {ids::kVolatility, "25,38"},
                                           {ids::kValue, "60"}}) {
              // Skips the field that the chosen mode computes. In the implied volatility mode, for
              // example, "25,38" is not typed and the form has to arrive at its own number.
              if (id != mode.resultField) form.Enter(id, text);
            }
            if (variant.quarterly) form.user->Click(ids::kQuarterly);
            if (variant.dividends) {
              form.Enter(ids::kDividend, "2,5");
              form.Enter(ids::kNextDividendDate, "15.12.1991");
              // The same edit field serves both dividends, and the scroll bar decides which one it
              // shows. Without this step the text "3" would replace "2,5" in the first dividend
              // instead of filling the second.
              form.user->Scroll(ids::kDividendScroll, ScrollAction::LineUp);
              form.Enter(ids::kDividend, "3");
            }
            if (variant.constantYield) {
              form.user->Click(ids::kConstantYield);
              form.Enter(ids::kYield, "3");
            }
            form.user->Choose(kModelComboId, model.name);
            // Sensitivities are asked for in the theoretical value mode only, which is also the
            // only mode that gets directSensitivities below. The two conditions must stay in step,
            // or the test would compare values that the form was never asked to show.
            if (mode.radio == ids::kTheoreticalValueMode) form.user->Click(kSensitivitiesCheckId);
          };
          // Picks the calculator that solves for the field left empty. The default branch is the
          // implied volatility, returned as a fraction and scaled to percent for its field.
          switch (mode.radio) {
            case ids::kTheoreticalValueMode: row.direct = [=] { return model.value(in, put); }; break;
            case ids::kImpliedPriceMode: row.direct = [=] { return model.impliedPrice(in); }; break;
            default: row.direct = [=] { return model.impliedVolatility(in) * 100; }; break;
          }
          if (mode.radio == ids::kTheoreticalValueMode) {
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

// Texts and values describe the same carry twice and must be changed together. The future form and
// the option form have their own radio ids, so each entry holds one for either form.
const CommodityCarry kCommodityCarries[] = {
    {"relative carries", commodity_future_dialog::kRelative, commodity_option_dialog::kRelative,
     "2", "1", true, 0.02, 0.01},
    {"absolute carries", commodity_future_dialog::kAbsolute, commodity_option_dialog::kAbsolute,
     "8", "3", false, 8.0, 3.0},
};

// Types the pairs, except into the mode's result field.
void EnterAllBut(BasicFormHost& form, int resultField,
                 std::initializer_list<std::pair<int, const char*>> entries) {
  for (const auto& [id, text] : entries) {
    // The result field is passed over by id, so a builder can hand over one full list of texts for
    // all of its modes.
    if (id != resultField) form.Enter(id, text);
  }
}

// Two kinds of carry with five modes each give ten rows. Besides price, spot and rate, a mode can
// solve for either of the two carries.
std::vector<ValuationRow> CommodityFutureRows() {
  using namespace commodity_future_dialog;
  struct Mode {
    int radio;
    int resultField;
    double (*operation)(const CommodityFutureInputs&);
    double scale;  // percent of a rate, of a relative carry
  };
  std::vector<ValuationRow> rows;
  for (const CommodityCarry& carry : kCommodityCarries) {
    // Percent per unit of the calculator's carry. A relative carry of 0.02 appears in its field as
    // 0.02 * 100 = 2, while an absolute carry of 8 stays 8.
    const double carryScale = carry.relative ? 100.0 : 1.0;
    // Built anew inside the carry loop because the scale of the last two modes depends on the kind
    // of carry. Each entry gives the mode's radio, its result field, the calculator and the scale.
    const Mode modes[] = {
        {124, 106, &CommodityFutureFairPrice, 1.0},
        {125, 102, &CommodityFutureImpliedSpot, 1.0},
        {126, 105, &CommodityFutureImpliedRate, 100.0},
        {130, 114, &CommodityFutureImpliedCostOfCarry, carryScale},
        {131, 116, &CommodityFutureImpliedConvenienceYield, carryScale},
    };
    for (const Mode& mode : modes) {
      CommodityFutureInputs in;
      // From here on the quantity the mode solves for holds the marker of an empty field, and the
      // others hold the numbers typed below.
      in.spot = mode.resultField == kSpot ? kEmptyReal : 380.0;
      in.futurePrice = mode.resultField == kValue ? kEmptyReal : 407.5;
      in.rate = mode.resultField == kRate ? kEmptyReal / 100 : 0.06;
      // The marker is divided by the same scale as a typed carry: by 100 for a relative carry, by
      // 1 and thus unchanged for an absolute one.
      in.carryCost = mode.resultField == kCarryCost ? kEmptyReal / carryScale : carry.carryCostValue;
      in.convenienceYield =
          mode.resultField == kConvenienceYield ? kEmptyReal / carryScale : carry.convenienceYieldValue;
      in.calculationDate = DateToDayNumber(1, 3, 1993);
      in.deliveryDate = DateToDayNumber(1, 3, 1994);
      // Both carries use the same unit in a row; a relative cost combined with an absolute yield
      // is not among the cases.
      in.carryCostIsRate = in.convenienceYieldIsRate = carry.relative;
      ValuationRow row;
      row.name = std::string("commodity future, ") + carry.name + ", mode " +
                 std::to_string(mode.radio);
      row.make = &MakeForm<CommodityFutureWindow>;
      row.resultFieldId = mode.resultField;
      row.decimals = 4;
      row.enter = [=](BasicFormHost& form) {
        // The kind of carry is set before the carry texts are typed, so that "2" is entered as a
        // percentage and "8" as an amount.
        form.user->Click(carry.futureRadio);
        form.user->Click(mode.radio);
        EnterAllBut(form, mode.resultField,
                    {{102, "380"}, {103, "01.03.1993"}, {104, "01.03.1994"}, {105, "6"},
                     {106, "407,5"}, {114, carry.carryCost}, {116, carry.convenienceYield}});
        if (mode.radio == kTheoreticalValueMode) form.user->Click(kSensitivities);
      };
      // One expression can serve modes with and without percent, because multiplying by 1.0 leaves
      // the bits of a finite value unchanged.
      row.direct = [=] { return mode.operation(in) * mode.scale; };
      if (mode.radio == kTheoreticalValueMode) {
        row.directSensitivities = [=](Sensitivities& s) { CommodityFutureSensitivities(in, s); };
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// Two kinds of carry, two models, call and put, and three modes give 2 * 2 * 2 * 3 = 24 rows.
std::vector<ValuationRow> CommodityOptionRows() {
  using namespace commodity_option_dialog;
  // No put flag is needed here, unlike in StockModel: each of these calculators takes the option
  // type from its inputs.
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
        // Pairs each mode's radio with the field it computes. The same constants drive the empty
        // markers below, the skipped text and the choice of calculator.
        for (const auto& [radio, resultField] :
             {std::pair{kTheoreticalValueMode, kValue}, {kImpliedPriceMode, kSpot},
              {kImpliedVolatilityMode, kVolatility}}) {
          CommodityOptionInputs in;
          in.optionType = put ? OptionType::Put : OptionType::Call;
          in.spot = resultField == kSpot ? kEmptyReal : 380.0;
          in.strike = 400.0;
          in.volatility = resultField == kVolatility ? kEmptyReal / 100 : 0.18;
          in.optionValue = resultField == kValue ? kEmptyReal : 27.5;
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
          // Structured bindings could not be captured by a lambda before C++20. The init captures
          // turn them into ordinary copies, which works under either rule and keeps them alive
          // after the loop.
          row.enter = [=, radio = radio, resultField = resultField](BasicFormHost& form) {
            if (put) form.user->Click(kPut);
            form.user->Click(carry.optionRadio);
            form.user->Click(radio);
            EnterAllBut(form, resultField,
                        {{168, "380"}, {169, "400"}, {170, "01.03.1993"}, {171, "01.03.1994"},
                         {172, "6"}, {183, "18"}, {173, "27,5"}, {190, carry.carryCost},
                         {192, carry.convenienceYield}});
            form.user->Choose(156, model.name);
            if (radio == kTheoreticalValueMode) form.user->Click(kSensitivities);
          };
          // Follows the mode radio. The implied price comes back in the unit of its field and
          // needs no scaling, whereas the volatility is a fraction and becomes percent.
          switch (radio) {
            case kTheoreticalValueMode: row.direct = [=] { return model.value(in); }; break;
            case kImpliedPriceMode: row.direct = [=] { return model.impliedPrice(in); }; break;
            default: row.direct = [=] { return model.impliedVolatility(in) * 100; }; break;
          }
          if (radio == kTheoreticalValueMode) {
            row.directSensitivities = [=](Sensitivities& s) { model.sensitivities(in, s); };
          }
          rows.push_back(std::move(row));
        }
      }
    }
  }
  return rows;
}

// ---- Bond option and bond

std::vector<ValuationRow> BondOptionRows() {
  struct Mode {
    int radio;
    int resultField;
    int decimals;
  };
  // Radio 159 computes the option value in field 107, 160 the bond price in 124 and 161 the
  // volatility in 174. The switch below and the lines that empty an input use the same numbers.
  const Mode modes[] = {{159, 107, 4}, {160, 124, 2}, {161, 174, 4}};
  struct Model {
    const char* name;
    // Changes the clicks and the row's name, but not the calculator's inputs: the first two models
    // use the same functions, so for equal inputs an european and an american row expect the same
    // number.
    bool european;
    double (*value)(const BondOptionInputs&);
    double (*impliedPrice)(const BondOptionInputs&);
    double (*impliedVolatility)(const BondOptionInputs&);
    double (*sensitivities)(const BondOptionInputs&, Sensitivities&);
  };
  // The closed form as the european list offers it and as the american list does.
  const Model models[] = {
      {"Garman-Kohlhagen-Modell", true, &BondOptionValue, &BondOptionImpliedPrice,
       &BondOptionImpliedVolatility, &BondOptionSensitivities},
      {"Garman-Kohlhagen-Modell", false, &BondOptionValue, &BondOptionImpliedPrice,
       &BondOptionImpliedVolatility, &BondOptionSensitivities},
      {"Analytisches Approximationsmodell", false, &ApproximationBondOptionValue,
       &ApproximationBondOptionImpliedPrice, &ApproximationBondOptionImpliedVolatility,
       &ApproximationBondOptionSensitivities},
  };
  // Three model entries, call and put, two coupon frequencies and three modes give 3 * 2 * 2 * 3 =
  // 36 rows.
  std::vector<ValuationRow> rows;
  for (const Model& model : models) {
    for (bool put : {false, true}) {
      for (const bool semiAnnual : {false, true}) {
        for (const Mode& mode : modes) {
          BondOptionInputs in;
          in.optionType = put ? OptionType::Put : OptionType::Call;
          // The bond price and the strike are quoted per 100 and passed as fractions: the text
          // "103" becomes 1.03. The nominal and the option value are amounts and are passed as
          // typed.
          in.price = 103.0 / 100;
          in.nominal = 100000.0;
          in.coupon = 8.0 / 100;
          in.strike = 102.0 / 100;
          in.volatility = 6.0 / 100;
          in.rate = 7.0 / 100;
          // Must agree with the text prepared for field 107 below, which is "2100" for a put and
          // "2600" for a call.
          in.optionValue = put ? 2100.0 : 2600.0;
          in.calcDate = DateToDayNumber(1, 3, 1993);
          in.expiryDate = DateToDayNumber(1, 3, 1994);
          in.maturity = DateToDayNumber(15, 7, 2002);
          in.frequency = semiAnnual ? CouponFrequency::SemiAnnual : CouponFrequency::Annual;
          // The inputs are filled completely first, then the one the mode solves for is replaced
          // by the empty marker. Price and volatility are fractions, so their marker is divided by
          // 100.
          if (mode.radio == 159) in.optionValue = kEmptyReal;
          if (mode.radio == 160) in.price = kEmptyReal / 100;
          if (mode.radio == 161) in.volatility = kEmptyReal / 100;
          ValuationRow row;
          row.name = std::string("bond option, ") + model.name +
                     (model.european ? ", european" : ", american") + (put ? ", put" : ", call") +
                     (semiAnnual ? ", half-yearly" : ", yearly") + ", mode " +
                     std::to_string(mode.radio);
          row.make = &MakeForm<BondOptionWindow>;
          row.resultFieldId = mode.resultField;
          row.decimals = mode.decimals;
          // A std::string of its own, which the script copies, so the text lives as long as the
          // row does.
          const std::string value = put ? "2100" : "2600";
          row.enter = [=](BasicFormHost& form) {
            if (put) form.user->Click(172);
            // Only the european entry clicks a style; the american ones keep the style the form
            // starts with. The click comes before the model is chosen, because the two styles
            // offer different model lists.
            if (model.european) form.user->Click(169);
            if (semiAnnual) form.user->Click(179);
            form.user->Click(mode.radio);
            for (const auto& [id, text] : {std::pair<int, std::string>{124, "103"},
                                           {182, "100000"},
                                           {184, "8"},
                                           {187, "15.07.2002"},
                                           {116, "102"},
                                           {118, "01.03.1993"},
                                           {120, "01.03.1994"},
                                           {173, "7"},
                                           {174, "6"},
                                           {107, value}}) {
              if (id != mode.resultField) form.Enter(id, text);
            }
            form.user->Choose(156, model.name);
            // Asks for the sensitivities in mode 159 only, matching the condition that fills
            // directSensitivities below.
            if (mode.radio == 159) form.user->Click(157);
          };
          switch (mode.radio) {
            case 159: row.direct = [=] { return model.value(in); }; break;
            // The calculator returns the price as a fraction and the field shows it per 100, so
            // 1.03 would appear as 103.
            case 160: row.direct = [=] { return model.impliedPrice(in) * 100; }; break;
            default: row.direct = [=] { return model.impliedVolatility(in) * 100; }; break;
          }
          if (mode.radio == 159) {
            row.directSensitivities = [=](Sensitivities& s) { model.sensitivities(in, s); };
          }
          rows.push_back(std::move(row));
        }
      }
    }
  }
  return rows;
}

// A bond has two directions, price from yield and yield from price. With three coupon frequencies
// this gives six rows, none of which asks for sensitivities.
std::vector<ValuationRow> BondRows() {
  std::vector<ValuationRow> rows;
  const DayNumber calculation = DateToDayNumber(1, 3, 1993);
  const DayNumber maturity = DateToDayNumber(15, 7, 2002);
  // The loop number is used twice: cast to CouponFrequency for the calculator and added to 187 for
  // the radio. The enumerators and the radio ids must therefore run in the same order.
  for (int frequency = 0; frequency < 3; ++frequency) {
    const auto coupons = static_cast<CouponFrequency>(frequency);
    for (const bool yieldMode : {false, true}) {
      ValuationRow row;
      row.name = "bond, frequency " + std::to_string(frequency) + (yieldMode ? ", yield" : ", price");
      row.make = &MakeForm<BondWindow>;
      row.resultFieldId = yieldMode ? 173 : 124;
      row.decimals = yieldMode ? 4 : 2;
      row.enter = [=](BasicFormHost& form) {
        form.user->Click(187 + frequency);
        if (yieldMode) form.user->Click(161);
        form.Enter(184, "8");
        form.Enter(176, "15.07.2002");
        form.Enter(118, "01.03.1993");
        // Fills the one of the two fields that is not the result: the price 103,22 when the yield
        // is wanted, the yield 7,5 when the price is.
        form.Enter(yieldMode ? 124 : 173, yieldMode ? "103,22" : "7,5");
      };
      if (yieldMode) {
        // The argument lists differ. The implied yield takes price and then coupon, the price
        // takes coupon and then yield; all are plain doubles, so swapped arguments would compile
        // without complaint.
        row.direct = [=] { return BondImpliedYield(1.0322, 0.08, calculation, maturity, coupons) * 100; };
      } else {
        row.direct = [=] { return BondPriceFromYield(0.08, 0.075, calculation, maturity, coupons) * 100; };
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// ---- Bond future, future on a notional bond, future settlement

// An 8 % bond maturing 15.07.2002 at 103, valued on 01.03.1993 for delivery on 10.06.1993 at
// 7 %; the notional bond pays 6 %. Modes by radio: 159 value, 161 rate, 160 price.
constexpr std::pair<int, int> kBondFutureModes[] = {{159, 179}, {161, 173}, {160, 124}};

// The calculators of one bond future kind.
template <class Inputs>
struct BondFutureCalculators {
  double (*fairPrice)(const Inputs&);
  double (*impliedRate)(const Inputs&);
  double (*impliedPrice)(const Inputs&);
  double (*sensitivities)(const Inputs&, Sensitivities&);
};

// A row for each mode of a bond future form: the radios clicked first, the texts typed (but
// not into the mode's result field), the inputs of the direct calculation.
template <class Inputs>
void AddBondFutureRows(std::vector<ValuationRow>& rows, const std::string& name,
                       FormConstructor make, const std::vector<int>& clicks,
                       const std::vector<std::pair<int, std::string>>& texts, const Inputs& in,
                       const BondFutureCalculators<Inputs>& calculators) {
  // Three rows per call, one for each mode. The radios are the same for both kinds of bond future,
  // so only the clicks, texts, inputs and calculators come from the caller.
  for (const auto& [radio, resultField] : kBondFutureModes) {
    ValuationRow row;
    row.name = name + ", mode " + std::to_string(radio);
    row.make = make;
    row.resultFieldId = resultField;
    // Field 179 holds the future's value and shows two decimals. Rate and price show four, so
    // field 124 has a different format here than in BondRows, where it shows two.
    row.decimals = resultField == 179 ? 2 : 4;
    row.enter = [=, radio = radio, resultField = resultField](BasicFormHost& form) {
      // The caller's choices, coupon frequency and exchange, are made before the mode is selected
      // and before any text is typed.
      for (int id : clicks) form.user->Click(id);
      form.user->Click(radio);
      for (const auto& [id, text] : texts) {
        if (id != resultField) form.Enter(id, text);
      }
      if (radio == 159) form.user->Click(157);
    };
    switch (radio) {
      case 159:
        // The inputs are passed on as the caller filled them, with no empty marker for the
        // quantity sought. With 102500 in futureValue, for example, the fair price must come out
        // the same as from the form, where that field is empty. The rows thus also require that a
        // calculator does not read the quantity it solves for.
        row.direct = [=] { return calculators.fairPrice(in); };
        row.directSensitivities = [=](Sensitivities& s) { calculators.sensitivities(in, s); };
        break;
      // Rate and price are fractions in the calculator and are scaled to percent, or to a price
      // per 100, for their fields.
      case 161: row.direct = [=] { return calculators.impliedRate(in) * 100; }; break;
      default: row.direct = [=] { return calculators.impliedPrice(in) * 100; }; break;
    }
    rows.push_back(std::move(row));
  }
}

std::vector<ValuationRow> BondFutureRows() {
  std::vector<ValuationRow> rows;
  // Used as enumerator and as radio offset: 0 clicks radio 187, 1 clicks 188. With three modes
  // each this gives six rows.
  for (int frequency : {0, 1}) {
    BondFutureInputs in;
    in.price = 1.03;
    in.nominal = 100000.0;
    in.coupon = 0.08;
    in.rate = 0.07;
    // An amount for the nominal of 100000, so it is typed and passed as 102500 without scaling.
    in.futureValue = 102500.0;
    in.calcDate = DateToDayNumber(1, 3, 1993);
    in.deliveryDate = DateToDayNumber(10, 6, 1993);
    in.maturity = DateToDayNumber(15, 7, 2002);
    in.frequency = static_cast<CouponFrequency>(frequency);
    AddBondFutureRows(rows, "bond future, frequency " + std::to_string(frequency),
                      &ConstructForm<BondFutureWindow>, {187 + frequency},
                      {{124, "103"}, {181, "100000"}, {184, "8"}, {173, "7"}, {179, "102500"},
                       {176, "15.07.2002"}, {118, "01.03.1993"}, {120, "10.06.1993"}},
                      in,
                      BondFutureCalculators<BondFutureInputs>{
                          &BondFutureFairPrice, &BondFutureImpliedRate, &BondFutureImpliedPrice,
                          &BondFutureSensitivities});
  }
  return rows;
}

// The exchange radios and the conversion factor mode each stands for.
constexpr std::pair<int, ConversionFactorMode> kExchanges[] = {
    {196, ConversionFactorMode::DtbBund},
    {195, ConversionFactorMode::CbotTBond},
    {197, ConversionFactorMode::LiffeGilts}};

// Three exchanges with three modes each give nine rows. The exchange changes only the conversion
// factor mode in the inputs; the bond and the dates stay the same.
std::vector<ValuationRow> NotionalFutureRows() {
  std::vector<ValuationRow> rows;
  for (const auto& [exchangeRadio, mode] : kExchanges) {
    NotionalFutureInputs in;
    in.price = 1.03;
    // None of the texts below contains the notional coupon, so the form has to supply 6 % by
    // itself for each of the three exchanges.
    in.notionalCoupon = 0.06;
    in.coupon = 0.08;
    in.rate = 0.07;
    // Quoted per 100 and passed as typed, unlike the bond price next to it, which is passed as the
    // fraction 1.03.
    in.futureValue = 90.0;
    in.calcDate = DateToDayNumber(1, 3, 1993);
    in.deliveryDate = DateToDayNumber(10, 6, 1993);
    in.maturity = DateToDayNumber(15, 7, 2002);
    // Goes with radio 188 in the clicks below, the same pairing of radio and frequency as in
    // BondFutureRows.
    in.frequency = CouponFrequency::SemiAnnual;
    in.mode = mode;
    AddBondFutureRows(rows, "notional future, exchange " + std::to_string(exchangeRadio),
                      &ConstructForm<NotionalFutureWindow>, {188, exchangeRadio},
                      {{124, "103"}, {184, "8"}, {173, "7"}, {179, "90"}, {176, "15.07.2002"},
                       {118, "01.03.1993"}, {120, "10.06.1993"}},
                      in,
                      BondFutureCalculators<NotionalFutureInputs>{
                          &NotionalFutureFairPrice, &NotionalFutureImpliedRate,
                          &NotionalFutureImpliedPrice, &NotionalFutureSensitivities});
  }
  return rows;
}

// The three results of one Start: conversion factor (900), invoice (901), repo rate (902).
std::vector<ValuationRow> SettlementRows() {
  // Three exchanges with three results each give nine rows. The three rows of an exchange run the
  // same script and differ only in the result they look at.
  std::vector<ValuationRow> rows;
  for (const auto& [exchangeRadio, mode] : kExchanges) {
    FutureSettlementInputs in;
    in.futurePrice = 0.9046;
    // Neither the nominal nor the notional coupon is typed, nor is a coupon frequency clicked, so
    // these three inputs must agree with what the form uses on its own.
    in.nominal = 250000.0;
    in.notionalCoupon = 0.06;
    in.coupon = 0.08;
    in.ctdPrice = 1.03;
    in.calcDate = DateToDayNumber(1, 3, 1993);
    in.deliveryDate = DateToDayNumber(10, 6, 1993);
    in.maturity = DateToDayNumber(15, 7, 2002);
    in.frequency = CouponFrequency::Annual;
    in.mode = mode;
    for (int result = 0; result < 3; ++result) {
      ValuationRow row;
      row.name = "future settlement, exchange " + std::to_string(exchangeRadio) + ", result " +
                 std::to_string(900 + result);
      row.make = &ConstructForm<FutureSettlementWindow>;
      row.resultFieldId = 900 + result;
      // The conversion factor needs seven decimals; the invoice amount and the repo rate are shown
      // with two.
      row.decimals = result == 0 ? 7 : 2;
      // The state cannot tell which of the three results a row means, so the row names the mode
      // itself. The tests prefer it to the mode in the state.
      row.calcMode = static_cast<std::uint8_t>(result);
      // The sweep watches the conversion factor for each of these rows, whichever result the row
      // itself compares.
      row.shownFieldId = 900;
      row.enter = [exchangeRadio = exchangeRadio](BasicFormHost& form) {
        form.user->Click(exchangeRadio);
        form.Enter(203, "90,46");
        form.Enter(184, "8");
        form.Enter(124, "103");
        form.Enter(176, "15.07.2002");
        form.Enter(120, "10.06.1993");
        form.Enter(202, "01.03.1993");
      };
      switch (result) {
        case 0:
          // The conversion factor takes its inputs one by one, whereas the other two calculators
          // take the whole struct. Only the repo rate is a fraction that has to be scaled to
          // percent.
          row.direct = [=] {
            return ConversionFactor(in.notionalCoupon, in.coupon, in.deliveryDate, in.maturity,
                                    in.mode);
          };
          break;
        case 1: row.direct = [=] { return InvoiceAmount(in); }; break;
        default: row.direct = [=] { return ImpliedRepoRate(in) * 100; }; break;
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// ---- Currency options on the spot and on the forward rate, currency future

// Kurs (or Terminkurs) 1,6925, Basis 1,70, 01.03.1993 to 28.08.1993, 9 % and 6 %, 12 %.
template <class Inputs>
Inputs CurrencyMarket(bool put) {
  // Fills what both kinds of input have in common. The underlying rate has a different member name
  // in each kind, and only one kind has a foreign rate, so CurrencyOptionRows sets those two.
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
// The codes are also handed to the direct closures in CurrencyRows, which take 0 as the closed
// form and anything else as the approximation.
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
  // Radio 111 computes the option value in field 107, 112 the underlying rate in 124 and 110 the
  // volatility in 154.
  const Mode modes[] = {{111, 107}, {112, 124}, {110, 154}};
  std::vector<ValuationRow> rows;
  for (const CurrencyModel& model : kCurrencyModels) {
    for (bool put : {false, true}) {
      for (const Mode& mode : modes) {
        Inputs in = CurrencyMarket<Inputs>(put);
        // The member pointer lets one body serve both kinds: it refers to spot for options on the
        // spot rate and to forwardRate for options on the forward rate.
        in.*underlying = 1.6925;
        // Compiled only for inputs that have such a member. The options on the forward rate have
        // none, and a plain assignment would not compile for them.
        if constexpr (requires { in.foreignRate; }) in.foreignRate = 6.0 / 100;
        if (mode.radio == 111) in.optionValue = kEmptyReal;
        if (mode.radio == 112) in.*underlying = kEmptyReal;
        if (mode.radio == 110) in.volatility = kEmptyReal / 100;
        ValuationRow row;
        row.name = std::string(kind) + ", " + model.name + (put ? ", put" : ", call") +
                   ", mode " + std::to_string(mode.radio);
        row.make = &ConstructForm<Form>;
        row.resultFieldId = mode.resultField;
        row.decimals = 4;
        row.enter = [=](BasicFormHost& form) {
          // The style is selected before the model is chosen further down: european with the
          // closed form, american with the approximation.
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
            // Field 155 takes the foreign rate and is skipped where the kind has none. The flag
            // passed by the caller must therefore agree with the presence of the member tested
            // above.
            if (id != mode.resultField && (id != 155 || foreignRate)) form.Enter(id, text);
          }
          form.user->Choose(kModelComboId, model.name);
          if (mode.radio == 111) form.user->Click(kSensitivitiesCheckId);
        };
        const int code = model.code;
        const int modeRadio = mode.radio;
        // Copies the std::function out of the reference parameter. The caller passes a lambda, so
        // the parameter refers to a temporary that is gone once this builder returns; a captured
        // reference would dangle.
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
  // Two models, call and put, and three modes give twelve rows for each of the two option kinds;
  // the four modes of the future bring the list to 28. The template arguments are given explicitly
  // because the form type appears in no parameter.
  std::vector<ValuationRow> rows = CurrencyOptionRows<CurrencyOptionInputs, CurrencyOptionWindow>(
      "currency option", &CurrencyOptionInputs::spot, true,
      [](const CurrencyOptionInputs& in, int model, int mode) {
        const bool closedForm = model == 0;
        switch (mode) {
          // Selects by mode and then by model. The mode numbers are the radio ids from
          // CurrencyOptionRows, where the default branch stands for 110, the implied volatility in
          // percent.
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
  // The loop runs over a temporary vector, which lives until the loop has ended, so its rows can
  // be moved out instead of copied.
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
    // Factor from the calculator's unit to the field's: 1 for the two exchange rates, 100 for the
    // two interest rates. A domestic rate of 0.09 is shown as 9.
    double unit;
  } futureModes[] = {{162, 107, &CurrencyForwardRate, 1.0},
                     {163, 124, &CurrencyForwardImpliedSpot, 1.0},
                     {164, 122, &CurrencyForwardImpliedDomesticRate, 100.0},
                     {168, 155, &CurrencyForwardImpliedForeignRate, 100.0}};
  for (const auto& mode : futureModes) {
    CurrencyForwardInputs in;
    // The quantity sought gets the empty marker, divided by 100 for the two interest rates because
    // their fields hold percent.
    in.spot = mode.resultField == 124 ? kEmptyReal : 1.6925;
    in.forwardRate = mode.resultField == 107 ? kEmptyReal : 1.72;
    in.domesticRate = mode.resultField == 122 ? kEmptyReal / 100 : 9.0 / 100;
    in.foreignRate = mode.resultField == 155 ? kEmptyReal / 100 : 6.0 / 100;
    in.calculationDate = DateToDayNumber(1, 3, 1993);
    in.deliveryDate = DateToDayNumber(28, 8, 1993);
    ValuationRow row;
    row.name = "currency future, mode " + std::to_string(mode.radio);
    row.make = &ConstructForm<CurrencyFutureWindow>;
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
      // This form has its own id for the sensitivities box, so the shared constant of the option
      // forms is not used here.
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

// ---- Stock future

std::vector<ValuationRow> StockFutureRows() {
  struct Mode {
    int radio;
    int resultField;
    int decimals;
  };
  // Radio 111 computes the future price in field 107, 112 the spot in 124 and 167 the rate in 122.
  // The rate is the only one shown with four decimals.
  const Mode modes[] = {{111, 107, 2}, {112, 124, 2}, {167, 122, 4}};
  enum class Dividends { None, TwoQuarterly, ConstantYield };
  const std::pair<Dividends, const char*> variants[] = {
      {Dividends::None, "no dividends"},
      {Dividends::TwoQuarterly, "two quarterly dividends"},
      {Dividends::ConstantYield, "constant yield"}};
  std::vector<ValuationRow> rows;
  // Three dividend variants with three modes each give nine rows.
  for (const auto& [dividends, name] : variants) {
    for (const Mode& mode : modes) {
      StockFutureInputs in;
      in.spot = mode.radio == 112 ? kEmptyReal : 500.0;
      in.futurePrice = mode.radio == 111 ? kEmptyReal : 560.0;
      in.rate = mode.radio == 167 ? kEmptyReal / 100 : 10.505 / 100;
      // In the other two variants the dividend amounts, the date and the frequency keep the
      // defaults of StockFutureInputs.
      if (dividends == Dividends::TwoQuarterly) {
        in.dividends.dividend1 = 2.5;
        in.dividends.dividend2 = 3.0;
        in.dividends.nextDividendDate = DateToDayNumber(15, 12, 1991);
        in.dividends.dividendFrequency = DividendFrequency::Quarterly;
      }
      // Set in each variant: 0.03 for the text "3", otherwise -0.01, the same value that
      // StockInputs gets from -1 / 100.
      in.dividends.dividendYield = dividends == Dividends::ConstantYield ? 0.03 : -0.01;
      in.calculationDate = DateToDayNumber(10, 11, 1991);
      in.deliveryDate = DateToDayNumber(31, 12, 1992);
      ValuationRow row;
      row.name = std::string("stock future, ") + name + ", mode " + std::to_string(mode.radio);
      row.make = &ConstructForm<StockFutureWindow>;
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
          // As in the stock option form, one edit field shows the dividends in turn. The scroll
          // step moves it to the second one before "3" is typed.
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

// ---- Option on a future (the stock form and the forms built on it)

std::vector<ValuationRow> FutureOptionRows(const std::string& kind, FormConstructor make) {
  // Two models, call and put, and three modes give twelve rows per call. AllRows calls this for
  // four forms with the same ids, texts and expected values, so those forms must keep these
  // control ids and this behaviour in common.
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
  // Radio 111 computes the option value in field 107, 112 the future price in 124 and 110 the
  // volatility in 114.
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
        // A put with strike 550 on a future at 500 is 50 in the money, and an american put worth
        // less than that would have no implied volatility; 80 lies above this bound. The call is
        // out of the money and is given 40. The same two numbers appear as texts for field 107.
        in.optionValue = radio == 111 ? kEmptyReal : (put ? 80.0 : 40.0);
        in.calculationDate = DateToDayNumber(10, 11, 1991);
        in.expiryDate = DateToDayNumber(31, 12, 1992);
        ValuationRow row;
        row.name = kind + ", " + model.name +
                   (put ? ", put" : ", call") + ", mode " + std::to_string(radio);
        row.make = make;
        row.resultFieldId = resultField;
        row.decimals = 4;
        row.enter = [=, radio = radio, resultField = resultField](BasicFormHost& form) {
          if (put) form.user->Click(157);
          // Model code 0 goes with radio 153 and the approximation with 152. The click precedes
          // the choice of the model by name.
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
  // The builders only create closures and open no form, so calling this once per test is cheap.
  // Together they yield 245 rows, 60 of them for the stock option.
  std::vector<ValuationRow> rows = StockOptionRows();
  // A new builder takes effect only when it is listed here; the coverage test reports what a
  // missing list leaves open. The elements of an initializer list are const, hence the copy into
  // more.
  for (auto more : {BondOptionRows(), BondRows(), BondFutureRows(), NotionalFutureRows(),
                     SettlementRows(), CommodityFutureRows(), CommodityOptionRows(),
                     CurrencyRows(), StockFutureRows(),
                     FutureOptionRows("option on a stock future",
                                      &ConstructForm<StockFutureOptionWindow>),
                     FutureOptionRows("option on a currency future",
                                      &ConstructForm<CurrencyFutureOptionWindow>),
                     FutureOptionRows("option on a commodity future",
                                      &ConstructForm<CommodityFutureOptionWindow>),
                     FutureOptionRows("option on a bond future",
                                      &ConstructForm<BondFutureOptionWindow>)}) {
    rows.insert(rows.end(), more.begin(), more.end());
  }
  return rows;
}

// Stricter than ==, which would accept 0.0 for -0.0. It also treats two NaN values with the same
// bits as equal, where == would not.
bool SameBits(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

// Compares the six numbers in the order in which they are listed. The index in a failure message
// is the position in that list, so 3 means vega.
void ExpectSameBits(const Sensitivities& a, const Sensitivities& b) {
  const double left[] = {a.delta, a.gamma, a.theta, a.vega, a.rho, a.omega};
  const double right[] = {b.delta, b.gamma, b.theta, b.vega, b.rho, b.omega};
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(SameBits(left[i], right[i])) << i << ": " << left[i] << " " << right[i];
}

// Three numbers must agree for a row: the calculator's, the one computed from the stored state,
// and the text on screen. Start has to come before the last two are read.
TEST(ValuationTable, TheLayerEqualsTheCalculatorAndTheFormShowsItRounded) {
  for (const ValuationRow& row : AllRows()) {
    SCOPED_TRACE(row.name);
    BasicFormHost form(row.make);
    row.enter(form);
    form.Start();
    // A message means that the form refused a valid case. ASSERT leaves the whole test, so later
    // rows are not tried after such a failure. The streamed text is evaluated only on failure,
    // hence front() is not called on an empty list.
    ASSERT_TRUE(form.Messages().empty()) << form.Messages().front().text;

    double direct = 0.0;
    // The direct call runs under the same guard as the call through the layer, so both results are
    // obtained under the same conditions.
    ASSERT_TRUE(CalculationGuard::Run(row.direct, direct));
    // The form's own kind: the host does not set the kind as the main window does.
    const InstrumentDefinition* definition =
        FindInstrument(form.form->Description().module, form.form->Description().kind);
    ASSERT_NE(definition, nullptr);
    double layered = 0.0;
    // Works from the state the form has stored and not from the inputs built by the row, so a
    // wrongly read or wrongly scaled field shows up as a difference. Rows that name their own mode
    // override the one in the state.
    ASSERT_TRUE(CalculationGuard::Run(
        [&] { return CalculateMode(*definition, form.state, row.calcMode.value_or(form.state.calcMode)); },
        layered));
    EXPECT_TRUE(SameBits(layered, direct)) << layered << " " << direct;
    // The expected text is made from the direct value, so the screen is checked against the
    // calculator and not against the layer's result.
    EXPECT_EQ(form.Text(row.resultFieldId), FormatReal(direct, row.decimals));

    if (row.directSensitivities) {
      Sensitivities expected;
      Sensitivities values;
      // The expected sensitivities come from the row's calculator, and the others from the state
      // through the layer. The guard has a form without a result for calls that fill a struct.
      ASSERT_TRUE(CalculationGuard::Run([&] { row.directSensitivities(expected); }));
      ASSERT_TRUE(CalculationGuard::Run([&] { CalculateSensitivities(*definition, form.state, values); }));
      ExpectSameBits(values, expected);
      // The value fields have consecutive ids in the order used by ExpectSameBits: delta is the
      // first, and vega, three places on, the fourth.
      EXPECT_EQ(form.Text(kFirstSensitivityValueId), InstrumentWindow::FormatSensitivity(expected.delta));
      EXPECT_EQ(form.Text(kFirstSensitivityValueId + 3), InstrumentWindow::FormatSensitivity(expected.vega));
    }
  }
}

// Runs the scripts and records where each form really ends up, so a row whose clicks select a
// different mode or model than its name says does not count for the named one.
TEST(ValuationTable, EveryModeAndModelOfEveryKindHasARow) {
  // Module, kind, mode and model, widened to int. Rows that differ only in their inputs fall
  // together in the set.
  std::set<std::tuple<int, int, int, int>> covered;
  for (const ValuationRow& row : AllRows()) {
    BasicFormHost form(row.make);
    row.enter(form);
    form.Start();
    const FormDescription& description = form.form->Description();
    // Taken from the state after Start, except for the mode of rows that name their own. Without
    // that exception the three settlement results would all count as one mode.
    covered.insert({description.module, description.kind, row.calcMode.value_or(form.state.calcMode),
                    form.state.model});
  }
  for (const InstrumentDefinition* definition : AllInstruments()) {
    for (const ModeDefinition& mode : definition->modes) {
      // With an empty model list the loop over the models further down does nothing, so such a
      // kind is checked by mode alone.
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
        // Each combination of mode and model in the definition needs its own row. A new model for
        // a kind with three modes therefore calls for at least three rows.
        EXPECT_TRUE(covered.count({definition->module, definition->kind, mode.calcMode, model.code}))
            << definition->name << " module " << int(definition->module) << " mode "
            << int(mode.calcMode) << " model " << model.name;
      }
    }
  }
}

// ---- Chart and model comparison
//
// Every row in the first mode of its kind: the form's inputs for a valuation pass; the chart
// offers inputs, and at the form's own input each of them gives the value the form computed;
// options have their payoff; the comparison's row of the form's model is that value too.
TEST(ValuationTable, EveryKindChartsAndComparesWhatTheFormComputes) {
  // Collects the kinds that got through the checks. It is compared with the instrument table at
  // the end, because the skip below could otherwise drop a kind unnoticed.
  std::set<std::pair<int, int>> kinds;
  for (const ValuationRow& row : AllRows()) {
    BasicFormHost form(row.make);
    row.enter(form);
    const FormDescription& description = form.form->Description();
    const InstrumentDefinition* definition = FindInstrument(description.module, description.kind);
    ASSERT_NE(definition, nullptr);
    // The first mode in the definition is taken as the one that values the instrument. The order
    // of that list therefore matters here.
    const std::uint8_t valueMode = definition->modes.front().calcMode;
    form.Start();
    // Must follow Start, since it reads the mode from the state. Rows for implied quantities stop
    // here, as do the settlement rows for the second and third result.
    if (row.calcMode.value_or(form.state.calcMode) != valueMode) continue;
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(form.Messages().empty()) << form.Messages().front().text;
    InstrumentState inputs;
    // Asks the form for its inputs after Start has already run. This must succeed, raise no
    // message and report the valuation mode.
    ASSERT_TRUE(form.form->ValuationInputs(inputs));
    EXPECT_TRUE(form.Messages().empty());
    EXPECT_EQ(inputs.calcMode, valueMode);
    double shown = 0.0;
    // The unrounded value computed from the form's state. Chart and comparison work from the
    // separately obtained inputs and have to reach the same bits.
    ASSERT_TRUE(CalculationGuard::Run(
        [&] { return CalculateMode(*definition, form.state, valueMode); }, shown));

    const std::vector<ChartInput> chartInputs = ChartInputs(*definition, inputs);
    ASSERT_GE(chartInputs.size(), 2u);
    for (const ChartInput& input : chartInputs) {
      ChartRequest request = DefaultChartRequest(*definition, inputs, input);
      // Setting both ends of the range to the form's own input reduces the curve to a single
      // point, whose value can be compared directly with the form's.
      request.low = request.high = InputValue(input, inputs);
      const std::vector<ChartPoint> points = ComputeCurve(*definition, inputs, request);
      ASSERT_EQ(points.size(), 1u);
      ASSERT_TRUE(points[0].y) << input.messageId;
      EXPECT_TRUE(SameBits(*points[0].y, shown)) << input.messageId << ": " << *points[0].y;
      // A point carries a payoff exactly when the definition has a payoff function. This also
      // catches a payoff on a kind that should have none.
      EXPECT_EQ(points[0].payoff.has_value(), definition->payoff != nullptr);
    }
    bool compared = false;
    for (const ComparisonRow& comparison : CompareModels(*definition, inputs)) {
      // The closed form values the european style whatever the form's style says.
      if (comparison.model != inputs.model) continue;
      ASSERT_TRUE(comparison.value);
      EXPECT_TRUE(SameBits(*comparison.value, shown));
      compared = true;
    }
    // Holds for kinds without a model list too: the comparison must return at least one row whose
    // model equals the one in the inputs.
    EXPECT_TRUE(compared);
    kinds.insert({description.module, description.kind});
  }
  // Fails for a kind that has no row in its first mode, so no kind escapes the checks above by
  // being skipped.
  for (const InstrumentDefinition* definition : AllInstruments()) {
    EXPECT_TRUE(kinds.count({definition->module, definition->kind})) << definition->name;
  }
}

// ---- Hostile input
//
// From the valid case of each row (one row for each form, mode, model and set of fields the
// user can reach): each input field in turn gets texts no field expects, typed key by key and
// pasted, then Start. Every case ends in a German message (a string of the table or a field's
// error box) on a field the user can reach, or a finite result on screen; no exception leaves
// the form, and the valid text computes again afterwards.

constexpr const char* kHostileTexts[] = {
    "",           "abc",        "1e308",         "-5",          "--5",
    "12345678901234567890",     ",",             "1,2,3",       "äöüß",
    "\x01\x07\x1b", "31.02.1993", "29.02.1900",   "01.01.10000", "1e-320",
    "9999999999999", "0",
};

// The field classes that take a typed number or date. Fields of any other class get no hostile
// text.
bool IsInputField(const FieldDefinition& field) {
  return field.fieldClass == FieldClass::Real || field.fieldClass == FieldClass::Dividend ||
         field.fieldClass == FieldClass::Date;
}

// The letters are searched first, then the text must parse to a number that is neither of the two
// markers. An empty result field fails through kEmptyReal, so a Start that shows nothing does not
// pass as a result.
bool IsFiniteText(const std::string& text) {
  if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) return false;
  const double value = ParseReal(text);
  return value != kInvalidReal && value != kEmptyReal && std::isfinite(value);
}

bool IsGermanMessage(const RecordedMessage& message) {
  // The two error boxes of the fields are recognised by their caption and need only some text. Any
  // other message must match an entry of the string table exactly.
  if (message.caption == kRealFieldErrorCaption || message.caption == kDateFieldErrorCaption) {
    return !message.text.empty();
  }
  // Tries the ids from 1 to 999 and skips those without a string. A message stored under a higher
  // id would not be found.
  for (int id = 1; id < 1000; ++id) {
    if (const auto text = LoadString(id); text && *text == message.text) return true;
  }
  return false;
}

// Brings a text into a field in one of two ways, because typing and pasting can take different
// paths through the field. Typing is left to the host; pasting replaces the whole content.
void Put(BasicFormHost& form, int id, const std::string& text, bool paste) {
  if (!paste) return form.Enter(id, text);
  form.user->Click(id);
  // The length is counted in decoded characters, not in bytes: "äöüß" takes eight bytes in UTF-8
  // but is four characters long. Selecting everything makes the paste replace the old text instead
  // of inserting into it.
  form[id].SetSelection({0, static_cast<int>(DecodeUtf8(form.Text(id)).size())});
  form.platform.Clipboard() = text;
  // An empty text has nothing to paste, so the selected content is removed by the clear command.
  form[id].RunEditOperation(text.empty() ? EditOperation::Clear : EditOperation::Paste);
}

// Lists the fields a user could type into in the form's present state. The answer depends on the
// mode, the style and the dividend choice, so it is asked for after the row's script has run.
std::vector<int> ReachableInputs(BasicFormHost& form) {
  std::vector<int> ids;
  for (const FieldDefinition& field : form.form->Description().fields) {
    // The result field is left out because the form fills it, and disabled or hidden fields
    // because the user cannot get at them.
    if (IsInputField(field) && field.id != form.form->ResultFieldId() &&
        form[field.id].IsEnabled() && form[field.id].IsVisible()) {
      ids.push_back(field.id);
    }
  }
  return ids;
}

TEST(HostileInput, EveryFieldOfEveryFormEndsInAMessageOrAFiniteResult) {
  struct Counts {
    int inputs = 0;
    int messages = 0;
    int results = 0;
  };
  std::map<std::string, Counts> counts;  // by dialog
  // Keys of the cases already swept: form, shown field, model and reachable fields. Rows that
  // agree in all four, such as a call and a put with the same fields, are swept once, which keeps
  // the number of forms opened down.
  std::set<std::tuple<FormConstructor, int, int, std::vector<int>>> done;
  for (const ValuationRow& row : AllRows()) {
    const int shown = row.shownFieldId != 0 ? row.shownFieldId : row.resultFieldId;
    std::vector<int> fields;
    std::string dialog;
    {
      // This form serves only to find the fields and the dialog's name. It is never started, and
      // it is closed at the end of the block before the sweep opens its own.
      BasicFormHost form(row.make);
      row.enter(form);
      fields = ReachableInputs(form);
      dialog = form.form->Description().dialog.name;
      // The insertion fails when an earlier row had the same key. The settlement rows, for
      // example, all look at field 900, so neither the result nor the exchange makes a new key by
      // itself.
      if (!done.insert({row.make, shown, form.state.model, fields}).second) continue;
    }
    SCOPED_TRACE(row.name);
    for (int id : fields) {
      // Sixteen texts in two ways give 32 forms per field. Among them are dates that do not exist,
      // such as 29.02.1900, since 1900 was no leap year, and 1e-320, which is below the smallest
      // normal double and loses precision.
      for (const char* text : kHostileTexts) {
        for (bool paste : {false, true}) {
          SCOPED_TRACE(testing::Message() << "field " << id << (paste ? ", pasted \"" : ", typed \"")
                                          << text << "\"");
          // A new form for each case, so that what one text leaves behind cannot affect the next.
          BasicFormHost form(row.make);
          row.enter(form);
          // Read back from the form before the hostile text goes in, as it is needed to restore
          // the valid case at the end.
          const std::string valid = form.Text(id);
          Counts& count = counts[dialog];
          ++count.inputs;
          // Both steps belong inside: a field can react while it is being typed into, and the
          // calculation follows only at Start.
          try {
            Put(form, id, text, paste);
            form.Start();
          } catch (const std::exception& e) {
            ADD_FAILURE() << "an exception left the form: " << e.what();
            // Goes on with the next text. This case counts as tried, but neither as a message nor
            // as a result.
            continue;
          }
          if (!form.Messages().empty()) {
            ++count.messages;
            // One bad field must give exactly one message. A second one, say from the field and
            // again from Start, is a failure.
            EXPECT_EQ(form.Messages().size(), 1u);
            EXPECT_TRUE(IsGermanMessage(form.Messages().front())) << form.Messages().front().text;
            // After the message the focus must be on a control that can be used, otherwise the
            // user could not correct the input.
            const int focused = form.user->FocusedId();
            EXPECT_TRUE(form[focused].IsEnabled() && form[focused].IsVisible()) << focused;
          } else {
            ++count.results;
            // Without a message the text was accepted, so the shown field must hold a finite
            // number. An extreme but valid input may end here as well.
            EXPECT_TRUE(IsFiniteText(form.Text(shown))) << form.Text(shown);
            for (int k = 0; k < 6; ++k) {
              const int value = kFirstSensitivityValueId + k;
              // Not every form has the six sensitivity fields, and they may be hidden. The lookup
              // comes first, so that a missing control is not accessed.
              if (form.user->Dialog().Find(value) != nullptr && form[value].IsVisible()) {
                EXPECT_TRUE(IsFiniteText(form.Text(value))) << value << " " << form.Text(value);
              }
            }
          }
          // Forgets the recorded message, so that the check after the second Start sees only new
          // ones.
          form.platform.ClearMessages();
          // The valid text is typed even after a paste, since only the way back to a computable
          // form matters here. It also shows that the bad text left nothing behind that blocks the
          // next calculation.
          Put(form, id, valid, false);
          form.Start();
          EXPECT_TRUE(form.Messages().empty()) << form.Messages().front().text;
          EXPECT_TRUE(IsFiniteText(form.Text(shown))) << form.Text(shown);
        }
      }
    }
  }
  Counts total;
  // The figures are printed for information, by dialog name, so forms that share a dialog are
  // added together.
  for (const auto& [dialog, count] : counts) {
    std::cout << "hostile input, " << dialog << ": " << count.inputs << " inputs tried, "
              << count.messages << " messages, " << count.results << " results\n";
    total.inputs += count.inputs;
    total.messages += count.messages;
    total.results += count.results;
  }
  std::cout << "hostile input, every form: " << total.inputs << " inputs tried, " << total.messages
            << " messages, " << total.results << " results\n";
  // Guards against a sweep that tried nothing, for instance because no field was found reachable;
  // without it such a run would pass.
  EXPECT_GT(total.inputs, 0);
}

}  // namespace
}  // namespace qvk
