#pragma once
// The control ids of the two currency option dialogs, "QVK_DEVISEN_OPTION" and
// "QVK_DEVISEN_TERMIN" (which has no foreign rate), for their templates, forms and tests.

namespace qvk::currency_option_dialog {

// Market data and contract terms, each with its caption.
inline constexpr int kKindLabel = 102;
inline constexpr int kKind = 135;
inline constexpr int kUnderlyingLabel = 123;  // "Kurs" or "Terminkurs", also of the implied value
inline constexpr int kUnderlying = 124;
inline constexpr int kStrikeLabel = 108;
inline constexpr int kStrike = 116;
inline constexpr int kCalculationDateLabel = 113;
inline constexpr int kCalculationDate = 118;
inline constexpr int kExpiryDateLabel = 115;
inline constexpr int kExpiryDate = 120;
inline constexpr int kDaysToExpiry = 240;  // the days from the calculation date to expiry
inline constexpr int kDomesticRateLabel = 119;
inline constexpr int kDomesticRate = 122;
inline constexpr int kDomesticRatePercent = 156;
inline constexpr int kForeignRateLabel = 152;
inline constexpr int kForeignRate = 155;
inline constexpr int kForeignRatePercent = 157;
inline constexpr int kVolatilityLabel = 153;  // also the caption of the implied volatility
inline constexpr int kVolatility = 154;
inline constexpr int kVolatilityPercent = 158;
inline constexpr int kValueLabel = 121;  // also the caption of the theoretical value
inline constexpr int kValue = 107;

// Option type, exercise style and calculation mode.
inline constexpr int kOptionTypeGroup = 146;
inline constexpr int kCall = 159;
inline constexpr int kPut = 160;
inline constexpr int kAmerican = 144;
inline constexpr int kEuropean = 145;
inline constexpr int kCalculationGroup = 133;
inline constexpr int kTheoreticalValueMode = 111;
inline constexpr int kImpliedUnderlyingMode = 112;
inline constexpr int kImpliedVolatilityMode = 110;
inline constexpr int kSensitivities = 105;

// Model and start.
inline constexpr int kModelLabel = 134;
inline constexpr int kModel = 101;
inline constexpr int kStart = 500;

}  // namespace qvk::currency_option_dialog
