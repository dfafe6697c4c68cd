#pragma once
// The control ids of the stock future dialog "QVK_AKTIEN_FUTURE", for its template, its form
// and their tests.

#include <array>

namespace qvk::stock_future_dialog {

// Market data and the delivery, each with its caption.
inline constexpr int kKindLabel = 102;
inline constexpr int kKind = 135;
inline constexpr int kSpotLabel = 123;  // also the caption of the implied spot
inline constexpr int kSpot = 124;
inline constexpr int kCalculationDateLabel = 113;
inline constexpr int kCalculationDate = 118;
inline constexpr int kDeliveryDateLabel = 115;
inline constexpr int kDeliveryDate = 120;
inline constexpr int kDaysToDelivery = 240;  // the days from the calculation date to delivery
inline constexpr int kRateLabel = 119;  // also the caption of the implied rate
inline constexpr int kRate = 122;
inline constexpr int kRatePercent = 166;
inline constexpr int kValueLabel = 121;  // also the caption of the theoretical value
inline constexpr int kValue = 107;

// Calculation mode.
inline constexpr int kCalculationGroup = 133;
inline constexpr int kTheoreticalValueMode = 111;
inline constexpr int kImpliedSpotMode = 112;
inline constexpr int kImpliedRateMode = 167;
inline constexpr int kSensitivities = 105;
inline constexpr int kSensitivitiesSecondLine = 168;  // "kennzahlen"
inline constexpr int kStart = 500;

// Dividends.
inline constexpr int kDividendGroup = 160;
inline constexpr int kConstantYield = 169;
inline constexpr int kDividendLabel = 161;
inline constexpr int kDividendScroll = 165;
inline constexpr int kDividendNumber = 162;
inline constexpr int kDividendPoint = 163;
inline constexpr int kDividend = 164;
inline constexpr int kNextDividendDateLabel = 159;
inline constexpr int kNextDividendDate = 155;
inline constexpr int kYieldLabel = 172;
inline constexpr int kYield = 171;
inline constexpr int kYieldPercent = 173;
inline constexpr int kFrequencyGroup = 158;
inline constexpr int kAnnual = 156;
inline constexpr int kQuarterly = 157;

// The controls of the discrete dividends, and of the constant yield that replaces them.
inline constexpr std::array kDiscreteDividendControls = {
    kDividendScroll, kDividendNumber, kDividend,         kDividendLabel,
    kDividendPoint,  kFrequencyGroup, kNextDividendDate, kNextDividendDateLabel,
    kAnnual,         kQuarterly};
inline constexpr std::array kYieldControls = {kYieldLabel, kYield, kYieldPercent};

}  // namespace qvk::stock_future_dialog
