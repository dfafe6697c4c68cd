#pragma once
// The control ids of the commodity future dialog "QVK_WAREN_FUTURE", for its template, its
// form and their tests.

namespace qvk::commodity_future_dialog {

// Market data and terms, each with its caption (a result's caption too).
inline constexpr int kKindLabel = 127;
inline constexpr int kKind = 122;
inline constexpr int kSpotLabel = 112;
inline constexpr int kSpot = 102;
inline constexpr int kCalculationDateLabel = 128;
inline constexpr int kCalculationDate = 103;
inline constexpr int kDeliveryDateLabel = 129;
inline constexpr int kDeliveryDate = 104;
inline constexpr int kDaysToDelivery = 240;  // the days from the calculation date to delivery
inline constexpr int kRateLabel = 110;
inline constexpr int kRate = 105;
inline constexpr int kRatePercent = 132;
inline constexpr int kCarryCostLabel = 113;
inline constexpr int kCarryCost = 114;
inline constexpr int kCarryCostPercent = 117;
inline constexpr int kConvenienceYieldLabel = 115;
inline constexpr int kConvenienceYield = 116;
inline constexpr int kConvenienceYieldPercent = 119;
inline constexpr int kValueLabel = 111;
inline constexpr int kValue = 106;

// The carry mode of both carries, and the calculation mode.
inline constexpr int kCarryGroup = 134;
inline constexpr int kRelative = 120;
inline constexpr int kAbsolute = 121;
inline constexpr int kCalculationGroup = 133;
inline constexpr int kTheoreticalValueMode = 124;
inline constexpr int kImpliedSpotMode = 125;
inline constexpr int kImpliedRateMode = 126;
inline constexpr int kImpliedCarryCostMode = 130;
inline constexpr int kImpliedConvenienceYieldMode = 131;
inline constexpr int kSensitivities = 123;
inline constexpr int kSensitivitiesSecondLine = 118;  // "kennzahlen"
inline constexpr int kStart = 500;

// Widths of the carry fields in dialog units: beside their "%" captions, and over them.
inline constexpr int kRelativeCarryWidth = 62;
inline constexpr int kAbsoluteCarryWidth = 72;

}  // namespace qvk::commodity_future_dialog
