#pragma once
// The layout the two currency option forms share: the market data and contract terms on the
// left, one row each; option type, exercise style and the calculation mode on the right; model
// and start at the bottom; the sensitivities to the right, outside the window until they are
// asked for. The option on the spot rate has a row for the foreign interest rate that the
// option on the forward rate lacks.

#include <array>
#include <cstddef>
#include <string_view>

#include "resources/dialog_controls.h"

namespace qvk::dialog {

struct CurrencyOptionTexts {
  std::string_view underlying;         // caption 123 of field 124
  std::string_view value;              // caption 121 of field 107
  std::string_view impliedUnderlying;  // mode radio 112
};

inline constexpr int kCurrencyOptionWidth = 326;

template <bool kForeignRate>
constexpr auto CurrencyOptionControls(const CurrencyOptionTexts& texts) {
  constexpr std::size_t kCount = kForeignRate ? 46 : 43;
  std::array<ControlTemplate, kCount> controls{};
  std::size_t n = 0;
  int y = 6;
  const auto row = [&](int captionId, std::string_view caption, int fieldId, int percentId) {
    controls[n++] = Label(captionId, caption, {6, y, 76, 8});
    controls[n++] = Field(fieldId, {84, y - 2, 54, 12});
    if (percentId != 0) controls[n++] = Label(percentId, "%", {140, y, 8, 8});
    y += 14;
  };
  controls[n++] = Label(102, "Art", {6, y, 76, 8});
  controls[n++] = Combo(135, {84, y - 2, 96, 12});
  y += 16;
  row(123, texts.underlying, 124, 0);
  row(108, "Basis", 116, 0);
  row(113, "Ber.datum", 118, 0);
  row(115, "Verfalldatum", 120, 0);
  row(119, "inländischer Zins", 122, 156);
  if (kForeignRate) row(152, "ausländischer Zins", 155, 157);
  row(153, "Devisenkursvolatilität", 154, 158);
  row(121, texts.value, 107, 0);

  controls[n++] = Frame(146, "Optionstyp", {154, 20, 96, 46});
  controls[n++] = FirstRadio(159, "Call", {160, 30, 36, 10});
  controls[n++] = NextRadio(160, "Put", {202, 30, 36, 10});
  controls[n++] = FirstRadio(144, "amerikanisch", {160, 42, 84, 10});
  controls[n++] = NextRadio(145, "europäisch", {160, 53, 84, 10});
  controls[n++] = Frame(133, "Berechnung", {154, 70, 96, 46});
  controls[n++] = FirstRadio(111, "Theoretischer Wert", {160, 80, 88, 10});
  controls[n++] = NextRadio(112, texts.impliedUnderlying, {160, 91, 88, 10});
  controls[n++] = NextRadio(110, "Implizite Volatilität", {160, 102, 88, 10});
  controls[n++] = Check(105, "Sensitivitätskennzahlen", {154, 120, 96, 10});

  const int bottom = y < 136 ? 142 : y + 6;
  controls[n++] = Label(134, "Modell", {6, bottom, 40, 8});
  controls[n++] = Combo(101, {48, bottom - 2, 156, 12});
  controls[n++] = Button(500, "Start", {210, bottom - 5, 40, 18}, kStyleDefaultButton);

  for (const ControlTemplate& c : SensitivityColumn(258)) controls[n++] = c;
  return controls;
}

// The height of the form with these controls.
template <std::size_t N>
constexpr int CurrencyOptionHeight(const std::array<ControlTemplate, N>& controls) {
  return controls[N - 13].y + 18 + 7;  // the start button, then a margin
}

}  // namespace qvk::dialog
