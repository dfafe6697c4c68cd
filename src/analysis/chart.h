#pragma once
// The data of the chart window: a quantity of an instrument (its theoretical value or one of
// its sensitivities) against one of its inputs, point by point through the instrument's
// definition. Nothing here knows a kind: the inputs a chart can vary, the quantities it can
// draw and the payoff come from the definition, so every kind in the instrument table charts
// without code of its own.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "instruments/instrument.h"

namespace qvk {

// An input the chart can vary: a real input of the kind, or the days from the calculation
// date to the kind's term (expiry, delivery or maturity), varied by moving the calculation
// date.
struct ChartInput {
  enum class Type : std::uint8_t { Real, DaysToTerm } type = Type::Real;
  RealSlot real;      // Type::Real
  DateSlot term;      // Type::DaysToTerm: the date the days run to
  int messageId = 0;  // the field message of the input (its name is in it); 0 for the days
  std::string modeName;  // the implied mode that solves for the input, if any
  // Known where an implied mode solves for the input, in this kind or, for the same field
  // message, in another.
  std::optional<Unit> unit;
};

// The inputs of the state a chart can vary, in the order of the kind's inputs, then the days
// to the term: every real input the state uses that holds a value and is not the result of the
// first mode (one per field message, so the dividend field counts once), and the days when the
// state has a term date after its calculation date.
std::vector<ChartInput> ChartInputs(const InstrumentDefinition& definition,
                                    const InstrumentState& state);

// The current value of the input in the state.
double InputValue(const ChartInput& input, const InstrumentState& state);
// The state with the input set to x (days are rounded to whole days).
void SetInput(const ChartInput& input, double x, InstrumentState& state);

// What a chart draws against the input.
enum class ChartQuantity : std::uint8_t { Value, Delta, Gamma, Theta, Vega, Rho, Omega };

// The quantities the kind has: the value, and the six sensitivities where the kind has them.
std::vector<ChartQuantity> ChartQuantities(const InstrumentDefinition& definition);
// "Delta", ...; the value is named by the kind's first mode.
std::string QuantityName(const InstrumentDefinition& definition, ChartQuantity quantity);

// The quantity of the state in state.model, under the calculation guard and after the input
// rules of the first mode; nothing when the rules or the calculation fail.
std::optional<double> QuantityOf(const InstrumentDefinition& definition,
                                 const InstrumentState& state, ChartQuantity quantity);

// The models the state can be valued in: those of the kind that the kind keeps for the
// state's exercise style (its loadModel), in the kind's order.
std::vector<std::uint8_t> ChartModels(const InstrumentDefinition& definition,
                                      const InstrumentState& state);

struct ChartRequest {
  ChartInput input;
  ChartQuantity quantity = ChartQuantity::Value;
  double low = 0.0;
  double high = 0.0;
  int points = 200;
  std::uint8_t model = 0;
};

// The default range: 50 % below to 50 % above the input's current value (an input at 0 gets
// -1 .. 1), 200 points.
ChartRequest DefaultChartRequest(const InstrumentDefinition& definition,
                                 const InstrumentState& state, const ChartInput& input);

// One point of a curve; a value that could not be computed is a gap.
struct ChartPoint {
  double x = 0.0;
  std::optional<double> y;
  std::optional<double> payoff;  // options, for the value: the payoff at expiry at x
};

// The points of the request, evenly spaced from low to high (whole days for the days, each
// day once); at least two points unless low == high. Each y is QuantityOf the state with the
// input at x and the request's model.
std::vector<ChartPoint> ComputeCurve(const InstrumentDefinition& definition,
                                     const InstrumentState& state, const ChartRequest& request);

// The points as text for a spreadsheet: a header line, then one line per point, fields
// separated by ";", reals with `decimalSeparator`, a gap as an empty field. `columns` names
// the input, the curve and the payoff (an empty payoff name leaves that column out); a second
// curve, when given, adds its column.
struct CsvColumns {
  std::string input;
  std::string curve;
  std::string payoff;
  std::string secondCurve;
};
std::string CurveCsv(const CsvColumns& columns, const std::vector<ChartPoint>& points,
                     const std::vector<ChartPoint>* second, char32_t decimalSeparator);

}  // namespace qvk
