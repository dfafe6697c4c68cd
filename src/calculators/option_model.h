#pragma once
// The option operations of the calculators are thin layers over the engine: a calculator fills
// PricingInputs with the settings of its instrument, and the model chooses the engine entries
// that value, invert and differentiate the option. Each entry expects its own three leading
// reals; the functions here place them, so that a calculator names its quantities only.

#include "engine/pricing_inputs.h"
#include "engine/sensitivities.h"

namespace qvk {

enum class OptionModel {
  ClosedForm,     // the European closed form
  Approximation,  // the American quadratic approximation
};

// `settings` holds everything but the three leading reals, which these functions overwrite.
double ModelValue(OptionModel model, const PricingInputs& settings, double spot, double strike,
                  double volatility);
double ModelImpliedPrice(OptionModel model, const PricingInputs& settings, double optionValue,
                         double strike, double volatility);
double ModelImpliedVolatility(OptionModel model, const PricingInputs& settings, double optionValue,
                              double spot, double strike);
// Returns the value and sets the six sensitivities.
double ModelSensitivities(OptionModel model, const PricingInputs& settings, double spot,
                          double strike, double volatility, Sensitivities& sensitivities);

}  // namespace qvk
