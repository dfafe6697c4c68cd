#pragma once
// The control ids of the future settlement dialog "QVK_RENTEN_FA", for its template, its form
// and their tests.

namespace qvk::future_settlement_dialog {

inline constexpr int kKindLabel = 102;
inline constexpr int kKind = 135;
inline constexpr int kFuturePriceLabel = 190;
inline constexpr int kFuturePrice = 203;
inline constexpr int kFuturePricePercent = 125;
inline constexpr int kNominalLabel = 183;
inline constexpr int kNominal = 181;
inline constexpr int kNotionalCouponLabel = 193;
inline constexpr int kNotionalCoupon = 192;
inline constexpr int kNotionalCouponPercent = 128;
inline constexpr int kCtdCouponLabel = 185;
inline constexpr int kCtdCoupon = 184;
inline constexpr int kCtdCouponPercent = 126;
inline constexpr int kCtdPriceLabel = 123;
inline constexpr int kCtdPrice = 124;
inline constexpr int kCtdPricePercent = 127;
inline constexpr int kMaturityLabel = 175;
inline constexpr int kMaturity = 176;
inline constexpr int kDeliveryDateLabel = 115;
inline constexpr int kDeliveryDate = 120;
inline constexpr int kCalculationDateLabel = 191;
inline constexpr int kCalculationDate = 202;
inline constexpr int kDeliveryDays = 240;  // days from the calculation date to the delivery

// The results, which never take the focus (ids from 900), and their captions.
inline constexpr int kResultGroup = 134;
inline constexpr int kFactorLabel = 119;
inline constexpr int kFactor = 900;
inline constexpr int kInvoiceLabel = 180;
inline constexpr int kInvoice = 901;
inline constexpr int kRepoRateLabel = 113;
inline constexpr int kRepoRate = 902;
inline constexpr int kRepoRatePercent = 129;

inline constexpr int kFrequencyGroup = 177;
inline constexpr int kAnnual = 187;  // then 188 half-yearly, 189 quarterly
inline constexpr int kExchangeGroup = 194;
inline constexpr int kDtbBund = 196;
inline constexpr int kCbotTBond = 195;
inline constexpr int kLiffeGilts = 197;

}  // namespace qvk::future_settlement_dialog
