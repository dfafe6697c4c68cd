#pragma once
// The control ids of the bond dialog "QVK_RENTEN_ANLEIHE", for its template, its form and
// their tests.

namespace qvk::bond_dialog {

inline constexpr int kKindLabel = 102;
inline constexpr int kKind = 135;
inline constexpr int kCouponLabel = 185;
inline constexpr int kCoupon = 184;
inline constexpr int kCouponPercent = 125;
inline constexpr int kMaturityLabel = 175;
inline constexpr int kMaturity = 176;
inline constexpr int kDaysToMaturity = 240;  // the days from the calculation date to maturity
inline constexpr int kCalculationDateLabel = 113;
inline constexpr int kCalculationDate = 118;
inline constexpr int kYieldLabel = 119;  // also the caption of the implied yield
inline constexpr int kYield = 173;
inline constexpr int kYieldPercent = 126;
inline constexpr int kPriceLabel = 123;  // also the caption of the theoretical price
inline constexpr int kPrice = 124;
inline constexpr int kPricePercent = 127;

inline constexpr int kFrequencyGroup = 177;
inline constexpr int kAnnual = 187;  // then 188 half-yearly, 189 quarterly
inline constexpr int kCalculationGroup = 133;
inline constexpr int kTheoreticalPriceMode = 159;
inline constexpr int kImpliedYieldMode = 161;

}  // namespace qvk::bond_dialog
