/*
 * Computes how an instrument's value or one of its sensitivities changes as one input moves, and
 * writes the resulting curves as CSV text. ChartInputs offers the inputs that can move,
 * DefaultChartRequest builds a range around the present value of one of them, and ComputeCurve
 * evaluates the points of a request. For each point SetInput changes a private copy of the state
 * and QuantityOf validates and calculates it, so the caller's state is left as it was. A point
 * that cannot be calculated stays in the curve without a y, which CurveCsv writes as an empty
 * field.
 */
#include "analysis/chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/calculation_guard.h"
#include "engine/number_text.h"

namespace qvk {

namespace {

// The first mode of a definition is taken as the one that calculates the value, so the order of
// its modes matters. The list must not be empty, because front() has no element to return then;
// ChartInputs checks this before calling.
const ModeDefinition& ValueMode(const InstrumentDefinition& definition) {
  return definition.modes.front();
}

// The empty and invalid markers are compared separately, since being finite does not rule them
// out.
bool HoldsValue(double x) {
  return std::isfinite(x) && x != kEmptyReal && x != kInvalidReal;
}

// Value is not a member of Sensitivities and falls through to 0.0; QuantityOf handles it before it
// gets here.
double Pick(const Sensitivities& values, ChartQuantity quantity) {
  switch (quantity) {
    case ChartQuantity::Delta: return values.delta;
    case ChartQuantity::Gamma: return values.gamma;
    case ChartQuantity::Theta: return values.theta;
    case ChartQuantity::Vega: return values.vega;
    case ChartQuantity::Rho: return values.rho;
    case ChartQuantity::Omega: return values.omega;
    case ChartQuantity::Value: break;
  }
  return 0.0;
}

// The term the days run to: the earliest date input the state requires after its
// calculation date (an option's expiry before its bond's maturity).
std::optional<DateSlot> TermDate(const InstrumentDefinition& definition,
                                 const InstrumentState& state) {
  const DayNumber today = state.calculationDate;
  if (today == kNoDate) return std::nullopt;
  std::optional<DateSlot> term;
  for (const InputDefinition& input : definition.inputs) {
    if (input.slot.type != Slot::Type::Date) continue;
    const DateSlot date{static_cast<DateSlotName>(input.slot.index)};
    if (date.name == DateSlotName::CalculationDate) continue;
    if (UseOf(input, state) != InputUse::Required) continue;
    const DayNumber day = date.Of(state);
    // Only days after the calculation date count, so the number of days to the term found is at
    // least 1. On equal days the strict comparison below keeps the earlier input.
    if (day == kNoDate || day <= today) continue;
    if (!term || day < term->Of(state)) term = date;
  }
  return term;
}

// A field message names one quantity throughout the program ("Zins" is message 8 in every
// kind): the unit of the input with the message that some kind's implied mode solves for.
std::optional<Unit> UnitOfMessage(int messageId) {
  for (const InstrumentDefinition* other : AllInstruments()) {
    for (const InputDefinition& input : other->inputs) {
      if (input.messageId != messageId || input.slot.type != Slot::Type::Real) continue;
      for (const ModeDefinition& mode : other->modes) {
        // The slot must match as well as the message, so the unit comes from a mode that solves
        // for this very input. The first match over all instruments wins.
        if (mode.implied && mode.result == RealSlot{input.slot.index}) return mode.unit;
      }
    }
  }
  return std::nullopt;
}

std::string Number(double x, char32_t decimalSeparator) {
  char text[40];
  // Twelve significant digits; even with sign and a three-digit exponent the text stays well
  // inside the buffer.
  std::snprintf(text, sizeof text, "%.12g", x);
  std::string result;
  for (const char* c = text; *c != '\0'; ++c) {
    // With a comma as separator 1234.5 becomes "1234,5". A separator outside ASCII does not fit in
    // one char, so the point is kept.
    if (*c == '.' && decimalSeparator != U'.' && decimalSeparator < 0x80) {
      result += static_cast<char>(decimalSeparator);
    } else {
      result += *c;
    }
  }
  return result;
}

}  // namespace

std::vector<ChartInput> ChartInputs(const InstrumentDefinition& definition,
                                    const InstrumentState& state) {
  std::vector<ChartInput> inputs;
  if (definition.modes.empty()) return inputs;
  const RealSlot valueSlot = ValueMode(definition).result;
  std::vector<int> messages;
  for (const InputDefinition& input : definition.inputs) {
    if (input.slot.type != Slot::Type::Real) continue;
    const RealSlot real{input.slot.index};
    if (real == valueSlot || UseOf(input, state) == InputUse::Unused) continue;
    if (!HoldsValue(real.Of(state))) continue;
    // Inputs that share a message are one quantity, and the first usable one stands for it. Unused
    // or empty inputs were skipped above without recording their message, so they do not block a
    // later one.
    if (std::find(messages.begin(), messages.end(), input.messageId) != messages.end()) continue;
    messages.push_back(input.messageId);
    ChartInput chartInput;
    chartInput.real = real;
    chartInput.messageId = input.messageId;
    for (const ModeDefinition& mode : definition.modes) {
      if (mode.implied && mode.result == real) {
        chartInput.modeName = std::string(mode.name);
        chartInput.unit = mode.unit;
      }
    }
    // A mode of this instrument has priority; other instruments are asked only if it has none for
    // this input. The unit can still be empty afterwards.
    if (!chartInput.unit) chartInput.unit = UnitOfMessage(input.messageId);
    inputs.push_back(chartInput);
  }
  if (const std::optional<DateSlot> term = TermDate(definition, state)) {
    ChartInput days;
    days.type = ChartInput::Type::DaysToTerm;
    days.term = *term;
    inputs.push_back(days);
  }
  return inputs;
}

double InputValue(const ChartInput& input, const InstrumentState& state) {
  if (input.type == ChartInput::Type::DaysToTerm) {
    return static_cast<double>(input.term.Of(state)) - static_cast<double>(state.calculationDate);
  }
  return input.real.Of(state);
}

// Days to the term are set by moving the calculation date, not the term: with the term on day
// 1000, x = 30 gives day 970. The term stays fixed, so repeated calls on one state do not add up.
void SetInput(const ChartInput& input, double x, InstrumentState& state) {
  if (input.type == ChartInput::Type::DaysToTerm) {
    // A day outside the calendar stays outside it (the input rules then refuse it) rather
    // than wrap into it.
    const double shifted = static_cast<double>(input.term.Of(state)) - std::round(x);
    const double day =
        std::isnan(shifted) ? -2.0 : std::clamp(shifted, -2.0, static_cast<double>(kLastDay) + 1.0);
    state.calculationDate = static_cast<DayNumber>(day);
    return;
  }
  input.real.Of(state) = x;
}

std::vector<ChartQuantity> ChartQuantities(const InstrumentDefinition& definition) {
  if (definition.sensitivities == nullptr) return {ChartQuantity::Value};
  return {ChartQuantity::Value, ChartQuantity::Delta, ChartQuantity::Gamma, ChartQuantity::Theta,
          ChartQuantity::Vega,  ChartQuantity::Rho,   ChartQuantity::Omega};
}

std::string QuantityName(const InstrumentDefinition& definition, ChartQuantity quantity) {
  switch (quantity) {
    case ChartQuantity::Value: return std::string(ValueMode(definition).name);
    case ChartQuantity::Delta: return "Delta";
    case ChartQuantity::Gamma: return "Gamma";
    case ChartQuantity::Theta: return "Theta";
    case ChartQuantity::Vega: return "Vega";
    case ChartQuantity::Rho: return "Rho";
    case ChartQuantity::Omega: return "Omega";
  }
  return {};
}

std::optional<double> QuantityOf(const InstrumentDefinition& definition,
                                 const InstrumentState& state, ChartQuantity quantity) {
  const std::uint8_t valueMode = ValueMode(definition).calcMode;
  // Inputs are checked in the value mode, the same mode that is calculated below, whatever mode
  // the user has chosen.
  if (ValidateInstrument(definition, state, valueMode)) return std::nullopt;
  double result = 0.0;
  const bool passed = CalculationGuard::Run(
      [&] {
        if (quantity == ChartQuantity::Value) return CalculateMode(definition, state, valueMode);
        Sensitivities values;
        CalculateSensitivities(definition, state, values);
        return Pick(values, quantity);
      },
      result);
  if (!passed) return std::nullopt;
  return result;
}

std::vector<std::uint8_t> ChartModels(const InstrumentDefinition& definition,
                                      const InstrumentState& state) {
  std::vector<std::uint8_t> models;
  InstrumentState copy = state;
  for (const ModelDefinition& model : definition.models) {
    copy.model = model.code;
    // A model is offered only if loadModel gives back the code just set in the copy; a different
    // code means it was replaced. Without a loadModel every model is offered.
    if (definition.loadModel == nullptr || definition.loadModel(copy) == model.code) {
      models.push_back(model.code);
    }
  }
  if (models.empty()) models.push_back(state.model);
  return models;
}

ChartRequest DefaultChartRequest(const InstrumentDefinition& /*definition*/,
                                 const InstrumentState& state, const ChartInput& input) {
  ChartRequest request;
  request.input = input;
  request.model = state.model;
  const double x = InputValue(input, state);
  // Half to one and a half times zero would be a single point, hence the fixed range. For a
  // negative x the factors swap ends: -2 gives -3 to -1, which min and max put in order.
  if (x == 0.0) {
    request.low = -1.0;
    request.high = 1.0;
  } else {
    request.low = std::min(0.5 * x, 1.5 * x);
    request.high = std::max(0.5 * x, 1.5 * x);
  }
  if (input.type == ChartInput::Type::DaysToTerm) {
    request.low = std::round(request.low);
    request.high = std::round(request.high);
  }
  return request;
}

std::vector<ChartPoint> ComputeCurve(const InstrumentDefinition& definition,
                                     const InstrumentState& state, const ChartRequest& request) {
  std::vector<double> xs;
  const double low = std::min(request.low, request.high);
  const double high = std::max(request.low, request.high);
  int count = std::max(request.points, 2);
  if (!std::isfinite(low) || !std::isfinite(high)) return {};
  if (request.input.type == ChartInput::Type::DaysToTerm) {
    const double first = std::ceil(low);
    const double span = std::floor(high) - first;
    if (span < 0.0) return {};
    // Limits the points to the whole days in the range: 10.2 to 13.9 holds 11, 12 and 13, so at
    // most three. Steps are then at least one day, and rounding cannot produce the same day twice.
    // A single point is handled apart to avoid dividing by count - 1 = 0.
    count = static_cast<int>(std::min<double>(count, span + 1.0));
    if (count == 1) xs.push_back(first);
    for (int i = 0; count > 1 && i < count; ++i) {
      xs.push_back(first + std::round(span * i / (count - 1)));
    }
  } else if (low == high) {
    xs.push_back(low);
  } else {
    for (int i = 0; i < count; ++i) {
      // The last point is set to high itself, so rounding in the formula cannot miss the end of
      // the range.
      xs.push_back(i == count - 1 ? high : low + (high - low) * i / (count - 1));
    }
  }
  std::vector<ChartPoint> points;
  points.reserve(xs.size());
  InstrumentState copy = state;
  copy.model = request.model;
  const bool withPayoff = request.quantity == ChartQuantity::Value && definition.payoff != nullptr;
  for (const double x : xs) {
    SetInput(request.input, x, copy);
    ChartPoint point;
    point.x = x;
    point.y = QuantityOf(definition, copy, request.quantity);
    // Validated again because y may be missing for a failed calculation as well as for invalid
    // inputs; in the first case the payoff can still be given.
    if (withPayoff && !ValidateInstrument(definition, copy, ValueMode(definition).calcMode)) {
      const double payoff = definition.payoff(copy);
      if (std::isfinite(payoff)) point.payoff = payoff;
    }
    points.push_back(point);
  }
  return points;
}

// Rows follow the first curve, and the second is matched by index, not by x, so both need the same
// x values. A missing y leaves its field empty, as in "100;;5", which keeps the columns aligned.
// The semicolon leaves the comma free as decimal separator.
std::string CurveCsv(const CsvColumns& columns, const std::vector<ChartPoint>& points,
                     const std::vector<ChartPoint>* second, char32_t decimalSeparator) {
  const bool withPayoff = !columns.payoff.empty();
  std::string text = columns.input + ";" + columns.curve;
  if (withPayoff) text += ";" + columns.payoff;
  if (second != nullptr) text += ";" + columns.secondCurve;
  text += "\n";
  const auto field = [&](const std::optional<double>& value) {
    return value ? Number(*value, decimalSeparator) : std::string();
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    text += Number(points[i].x, decimalSeparator);
    text += ';';
    text += field(points[i].y);
    if (withPayoff) {
      text += ';';
      text += field(points[i].payoff);
    }
    if (second != nullptr) {
      text += ';';
      if (i < second->size()) text += field((*second)[i].y);
    }
    text += '\n';
  }
  return text;
}

}  // namespace qvk
