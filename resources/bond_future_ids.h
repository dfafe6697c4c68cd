#pragma once
// The control ids of the bond future dialog "QVK_RENTEN_FUTURE", for its template, its form and
// their tests.

namespace qvk::bond_future_dialog {

inline constexpr int kKindLabel = 102;
inline constexpr int kKind = 135;
inline constexpr int kPriceLabel = 123;  // also the caption of the implied bond price
inline constexpr int kPrice = 124;
inline constexpr int kPricePercent = 125;
inline constexpr int kNominalLabel = 183;
inline constexpr int kNominal = 181;
inline constexpr int kCouponLabel = 185;
inline constexpr int kCoupon = 184;
inline constexpr int kCouponPercent = 126;
inline constexpr int kRateLabel = 119;  // also the caption of the implied rate
inline constexpr int kRate = 173;
inline constexpr int kRatePercent = 127;
inline constexpr int kValueLabel = 180;  // also the caption of the theoretical value
inline constexpr int kValue = 179;
inline constexpr int kMaturityLabel = 175;
inline constexpr int kMaturity = 176;
inline constexpr int kCalculationDateLabel = 113;
inline constexpr int kCalculationDate = 118;
inline constexpr int kDeliveryDateLabel = 115;
inline constexpr int kDeliveryDate = 120;
inline constexpr int kDeliveryDays = 240;  // days from the calculation date to the delivery

inline constexpr int kFrequencyGroup = 177;
inline constexpr int kAnnual = 187;  // then 188 half-yearly, 189 quarterly
inline constexpr int kCalculationGroup = 133;
inline constexpr int kTheoreticalValueMode = 159;
inline constexpr int kImpliedRateMode = 161;
inline constexpr int kImpliedPriceMode = 160;
inline constexpr int kSensitivities = 157;
inline constexpr int kSensitivitiesSecondLine = 158;  // "kennzahlen"

}  // namespace qvk::bond_future_dialog
