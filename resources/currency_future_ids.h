#pragma once
// The control ids of the currency future dialog "QVK_DEVISEN_FUTURE", for its template, its
// form and its tests.

namespace qvk::currency_future_dialog {

// Market data and the forward rate, each with its caption.
inline constexpr int kKindLabel = 102;
inline constexpr int kKind = 135;
inline constexpr int kSpotLabel = 123;  // also the caption of the implied spot
inline constexpr int kSpot = 124;
inline constexpr int kCalculationDateLabel = 113;
inline constexpr int kCalculationDate = 118;
inline constexpr int kDeliveryDateLabel = 115;
inline constexpr int kDeliveryDate = 120;
inline constexpr int kDaysToDelivery = 240;  // the days from the calculation date to delivery
inline constexpr int kDomesticRateLabel = 119;  // also the caption of the implied rate
inline constexpr int kDomesticRate = 122;
inline constexpr int kDomesticRatePercent = 158;
inline constexpr int kForeignRateLabel = 152;  // also the caption of the implied rate
inline constexpr int kForeignRate = 155;
inline constexpr int kForeignRatePercent = 157;
inline constexpr int kValueLabel = 121;  // the forward rate, also the caption of the value
inline constexpr int kValue = 107;

// Calculation mode, the sensitivities box with its second line, and start.
inline constexpr int kCalculationGroup = 165;  // the id of the iterations scroll bar elsewhere
inline constexpr int kTheoreticalValueMode = 162;
inline constexpr int kImpliedSpotMode = 163;
inline constexpr int kImpliedDomesticRateMode = 164;
inline constexpr int kImpliedForeignRateMode = 168;
inline constexpr int kSensitivities = 169;
inline constexpr int kSensitivitiesSecondLine = 170;
inline constexpr int kStart = 500;

}  // namespace qvk::currency_future_dialog
