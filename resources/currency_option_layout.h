#pragma once
// The layout the two currency option forms share: the market data and contract terms on the
// left, one row each; option type, exercise style and the calculation mode on the right; model
// and start at the bottom; the sensitivities to the right, outside the window until they are
// asked for. The option on the spot rate has a row for the foreign interest rate that the
// option on the forward rate lacks.

#include <array>
#include <cstddef>
#include <string_view>

#include "resources/currency_option_ids.h"
#include "resources/dialog_controls.h"

namespace qvk::dialog {

struct CurrencyOptionTexts {
  std::string_view underlying;         // caption 123 of field 124
  std::string_view value;              // caption 121 of field 107
  std::string_view impliedUnderlying;  // mode radio 112
};

inline constexpr int kCurrencyOptionWidth = 290 + kSensitivityColumnWidth;

template <bool kForeignRate>
constexpr auto CurrencyOptionControls(const CurrencyOptionTexts& texts) {
  namespace ids = currency_option_dialog;
  constexpr std::size_t kCount = kForeignRate ? 47 : 44;
  std::array<ControlTemplate, kCount> controls{};
  std::size_t n = 0;
  int y = 6;
  const auto row = [&](int captionId, std::string_view caption, int fieldId, int percentId) {
    controls[n++] = Label(captionId, caption, {6, y, 72, 8});
    controls[n++] = Field(fieldId, {80, y - 2, 62, 12});
    if (percentId != 0) controls[n++] = Label(percentId, "%", {144, y, 8, 8});
    y += 14;
  };
  controls[n++] = Label(ids::kKindLabel, "Art", {6, y, 72, 8});
  controls[n++] = Combo(ids::kKind, {80, y - 2, 96, 12});
  y += 16;
  row(ids::kUnderlyingLabel, texts.underlying, ids::kUnderlying, 0);
  row(ids::kStrikeLabel, "Basis", ids::kStrike, 0);
  row(ids::kCalculationDateLabel, "Ber.datum", ids::kCalculationDate, 0);
  row(ids::kExpiryDateLabel, "Verfalldatum", ids::kExpiryDate, 0);
  controls[n++] = Label(ids::kDaysToExpiry, "", {144, y - 14, 38, 8});
  row(ids::kDomesticRateLabel, "inländischer Zins", ids::kDomesticRate, ids::kDomesticRatePercent);
  if (kForeignRate) {
    row(ids::kForeignRateLabel, "ausländischer Zins", ids::kForeignRate, ids::kForeignRatePercent);
  }
  row(ids::kVolatilityLabel, "Devisenkursvolatilität", ids::kVolatility, ids::kVolatilityPercent);
  row(ids::kValueLabel, texts.value, ids::kValue, 0);

  controls[n++] = Frame(ids::kOptionTypeGroup, "Optionstyp", {186, 20, 96, 46});
  controls[n++] = FirstRadio(ids::kCall, "Call", {192, 30, 36, 10});
  controls[n++] = NextRadio(ids::kPut, "Put", {234, 30, 36, 10});
  controls[n++] = FirstRadio(ids::kAmerican, "amerikanisch", {192, 42, 84, 10});
  controls[n++] = NextRadio(ids::kEuropean, "europäisch", {192, 53, 84, 10});
  controls[n++] = Frame(ids::kCalculationGroup, "Berechnung", {186, 70, 96, 46});
  controls[n++] = FirstRadio(ids::kTheoreticalValueMode, "Theoretischer Wert", {192, 80, 88, 10});
  controls[n++] = NextRadio(ids::kImpliedUnderlyingMode, texts.impliedUnderlying, {192, 91, 88, 10});
  controls[n++] = NextRadio(ids::kImpliedVolatilityMode, "Implizite Volatilität", {192, 102, 88, 10});
  controls[n++] = Check(ids::kSensitivities, "Sensitivitätskennzahlen", {186, 120, 96, 10});

  const int bottom = y < 136 ? 142 : y + 6;
  controls[n++] = Label(ids::kModelLabel, "Modell", {6, bottom, 40, 8});
  controls[n++] = Combo(ids::kModel, {48, bottom - 2, 188, 12});
  controls[n++] = Button(ids::kStart, "Start", {242, bottom - 5, 40, 18}, kStyleDefaultButton);

  for (const ControlTemplate& c : SensitivityColumn(290)) controls[n++] = c;
  return controls;
}

// The height of the form with these controls.
template <std::size_t N>
constexpr int CurrencyOptionHeight(const std::array<ControlTemplate, N>& controls) {
  return controls[N - 13].y + 18 + 7;  // the start button, then a margin
}

}  // namespace qvk::dialog
