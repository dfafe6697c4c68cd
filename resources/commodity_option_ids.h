#pragma once
// The control ids of the commodity option dialog "QVK_WAREN_OPTION", for its template, its
// form and their tests.

namespace qvk::commodity_option_dialog {

// Market data and contract terms, each with its caption (a result's caption too).
inline constexpr int kKindLabel = 174;
inline constexpr int kKind = 181;
inline constexpr int kSpotLabel = 180;
inline constexpr int kSpot = 168;
inline constexpr int kStrikeLabel = 175;
inline constexpr int kStrike = 169;
inline constexpr int kCalculationDateLabel = 176;
inline constexpr int kCalculationDate = 170;
inline constexpr int kExpiryDateLabel = 177;
inline constexpr int kExpiryDate = 171;
inline constexpr int kDaysToExpiry = 240;  // the days from the calculation date to expiry
inline constexpr int kRateLabel = 178;
inline constexpr int kRate = 172;
inline constexpr int kRatePercent = 194;
inline constexpr int kVolatilityLabel = 182;
inline constexpr int kVolatility = 183;
inline constexpr int kVolatilityPercent = 196;
inline constexpr int kValueLabel = 179;
inline constexpr int kValue = 173;
inline constexpr int kCarryCostLabel = 189;
inline constexpr int kCarryCost = 190;
inline constexpr int kCarryCostPercent = 193;
inline constexpr int kConvenienceYieldLabel = 191;
inline constexpr int kConvenienceYield = 192;
inline constexpr int kConvenienceYieldPercent = 195;

// Option type, carry mode of both carries, calculation mode.
inline constexpr int kOptionTypeGroup = 186;
inline constexpr int kCall = 187;
inline constexpr int kPut = 188;
inline constexpr int kAmerican = 184;
inline constexpr int kEuropean = 185;
inline constexpr int kCarryGroup = 197;
inline constexpr int kRelative = 198;
inline constexpr int kAbsolute = 199;
inline constexpr int kCalculationGroup = 162;
inline constexpr int kTheoreticalValueMode = 159;
inline constexpr int kImpliedPriceMode = 160;
inline constexpr int kImpliedVolatilityMode = 161;
inline constexpr int kSensitivities = 157;

// Model and start.
inline constexpr int kModelLabel = 163;
inline constexpr int kModel = 156;
inline constexpr int kStart = 500;

// Widths of the carry fields in dialog units: beside their "%" captions, and over them.
inline constexpr int kRelativeCarryWidth = 62;
inline constexpr int kAbsoluteCarryWidth = 72;

}  // namespace qvk::commodity_option_dialog
