#pragma once
// The control ids of the bond option dialog "QVK_RENTEN_OPTION", for its template, its form
// and their tests.

namespace qvk::bond_option_dialog {

// The bond and the option's terms, each with its caption.
inline constexpr int kKindLabel = 102;
inline constexpr int kKind = 135;
inline constexpr int kPriceLabel = 123;  // also the caption of the implied bond price
inline constexpr int kPrice = 124;
inline constexpr int kPricePercent = 125;
inline constexpr int kNominalLabel = 183;
inline constexpr int kNominal = 182;
inline constexpr int kCouponLabel = 185;
inline constexpr int kCoupon = 184;
inline constexpr int kCouponPercent = 126;
inline constexpr int kMaturityLabel = 186;
inline constexpr int kMaturity = 187;
inline constexpr int kStrikeLabel = 108;
inline constexpr int kStrike = 116;
inline constexpr int kStrikePercent = 127;
inline constexpr int kCalculationDateLabel = 113;
inline constexpr int kCalculationDate = 118;
inline constexpr int kExpiryDateLabel = 115;
inline constexpr int kExpiryDate = 120;
inline constexpr int kDaysToExpiry = 240;  // the days from the calculation date to expiry
inline constexpr int kRateLabel = 119;
inline constexpr int kRate = 173;
inline constexpr int kRatePercent = 128;
inline constexpr int kVolatilityLabel = 153;  // also the caption of the implied volatility
inline constexpr int kVolatility = 174;
inline constexpr int kVolatilityPercent = 129;
inline constexpr int kValueLabel = 121;  // also the caption of the theoretical value
inline constexpr int kValue = 107;

// Option type, coupon frequency and calculation mode.
inline constexpr int kOptionTypeGroup = 154;
inline constexpr int kCall = 171;
inline constexpr int kPut = 172;
inline constexpr int kAmerican = 168;
inline constexpr int kEuropean = 169;
inline constexpr int kFrequencyGroup = 177;
inline constexpr int kAnnual = 178;  // then 179 half-yearly, 180 quarterly
inline constexpr int kCalculationGroup = 133;
inline constexpr int kTheoreticalValueMode = 159;
inline constexpr int kImpliedPriceMode = 160;
inline constexpr int kImpliedVolatilityMode = 161;
inline constexpr int kSensitivities = 157;

// Model and start.
inline constexpr int kModelLabel = 134;
inline constexpr int kModel = 156;

}  // namespace qvk::bond_option_dialog
