#pragma once
// The control ids of the stock option dialog "QVK_AKTIEN_OPTION", for its template, its form
// and their tests.

#include <array>

namespace qvk::stock_option_dialog {

// Market data and contract terms, each with its caption.
inline constexpr int kKindLabel = 102;
inline constexpr int kKind = 135;
inline constexpr int kSpotLabel = 123;  // also the caption of the implied price
inline constexpr int kSpot = 124;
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
inline constexpr int kProtected = 155;
inline constexpr int kCalculationGroup = 133;
inline constexpr int kTheoreticalValueMode = 111;
inline constexpr int kImpliedPriceMode = 112;
inline constexpr int kImpliedVolatilityMode = 110;
inline constexpr int kSensitivities = 105;

// Dividends.
inline constexpr int kDividendGroup = 143;
inline constexpr int kConstantYield = 167;
inline constexpr int kDividendLabel = 160;
inline constexpr int kDividendScroll = 166;
inline constexpr int kDividendNumber = 161;
inline constexpr int kDividendPoint = 162;
inline constexpr int kDividend = 164;
inline constexpr int kNextDividendDateLabel = 142;
inline constexpr int kNextDividendDate = 136;
inline constexpr int kYieldLabel = 168;
inline constexpr int kYield = 169;
inline constexpr int kYieldPercent = 170;
inline constexpr int kFrequencyGroup = 141;
inline constexpr int kAnnual = 138;
inline constexpr int kQuarterly = 139;

// Model and start.
inline constexpr int kModelLabel = 134;
inline constexpr int kModel = 101;
inline constexpr int kIterationsLabel = 150;
inline constexpr int kIterations = 149;
inline constexpr int kIterationsScroll = 165;
inline constexpr int kStart = 500;

// The controls of the discrete dividends, and of the constant yield that replaces them.
inline constexpr std::array kDiscreteDividendControls = {
    kDividendScroll, kDividendNumber, kDividend,        kDividendLabel,   kDividendPoint,
    kFrequencyGroup, kNextDividendDate, kNextDividendDateLabel, kAnnual, kQuarterly};
inline constexpr std::array kYieldControls = {kYieldLabel, kYield, kYieldPercent};

}  // namespace qvk::stock_option_dialog
