#pragma once
// The control ids of the option-on-future dialog "QVK_AKTIEN_OF", which the options on a future
// of every module share, for its templates, its forms and their tests.

namespace qvk::future_option_dialog {

// Market data and contract terms, each with its caption.
inline constexpr int kKindLabel = 102;
inline constexpr int kKind = 135;
inline constexpr int kFuturePriceLabel = 123;  // also the caption of the implied future price
inline constexpr int kFuturePrice = 124;
inline constexpr int kStrikeLabel = 108;
inline constexpr int kStrike = 116;
inline constexpr int kCalculationDateLabel = 113;
inline constexpr int kCalculationDate = 118;
inline constexpr int kExpiryDateLabel = 115;
inline constexpr int kExpiryDate = 120;
inline constexpr int kDaysToExpiry = 240;  // the days from the calculation date to expiry
inline constexpr int kRateLabel = 119;
inline constexpr int kRate = 122;
inline constexpr int kRatePercent = 158;
inline constexpr int kVolatilityLabel = 117;  // also the caption of the implied volatility
inline constexpr int kVolatility = 114;
inline constexpr int kVolatilityPercent = 159;
inline constexpr int kValueLabel = 121;  // also the caption of the theoretical value
inline constexpr int kValue = 107;

// Option type and calculation mode.
inline constexpr int kOptionTypeGroup = 154;
inline constexpr int kCall = 156;
inline constexpr int kPut = 157;
inline constexpr int kAmerican = 152;
inline constexpr int kEuropean = 153;
inline constexpr int kCalculationGroup = 133;
inline constexpr int kTheoreticalValueMode = 111;
inline constexpr int kImpliedPriceMode = 112;
inline constexpr int kImpliedVolatilityMode = 110;
inline constexpr int kSensitivities = 105;

// Model and start; the iterations controls stay hidden (both models are closed-form).
inline constexpr int kModelLabel = 134;
inline constexpr int kModel = 101;
inline constexpr int kIterationsLabel = 150;
inline constexpr int kIterations = 149;
inline constexpr int kIterationsScroll = 165;
inline constexpr int kStart = 500;

}  // namespace qvk::future_option_dialog
