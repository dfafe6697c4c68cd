#include "calculators/currency.h"

#include "calculators/commodity.h"

namespace qvk {

namespace {

// Holding the foreign currency earns the foreign interest rate, as holding a commodity earns
// its convenience yield; with no cost of carry the forward is priced like a commodity future.
CommodityFutureInputs AsCommodityFuture(const CurrencyForwardInputs& in) {
  CommodityFutureInputs future;
  future.spot = in.spot;
  future.futurePrice = in.forwardRate;
  future.rate = in.domesticRate;
  future.carryCost = 0.0;
  future.convenienceYield = in.foreignRate;
  future.calcDate = in.calcDate;
  future.deliveryDate = in.deliveryDate;
  future.carryCostIsRate = true;
  future.convenienceYieldIsRate = true;
  return future;
}

}  // namespace

double CurrencyForwardRate(const CurrencyForwardInputs& inputs) {
  return CommodityFutureFairPrice(AsCommodityFuture(inputs));
}

double CurrencyForwardImpliedSpot(const CurrencyForwardInputs& inputs) {
  return CommodityFutureImpliedSpot(AsCommodityFuture(inputs));
}

double CurrencyForwardImpliedDomesticRate(const CurrencyForwardInputs& inputs) {
  return CommodityFutureImpliedRate(AsCommodityFuture(inputs));
}

double CurrencyForwardImpliedForeignRate(const CurrencyForwardInputs& inputs) {
  return CommodityFutureImpliedConvenienceYield(AsCommodityFuture(inputs));
}

double CurrencyForwardSensitivities(const CurrencyForwardInputs& inputs,
                                    Sensitivities& sensitivities) {
  const double forward = CommodityFutureSensitivities(AsCommodityFuture(inputs), sensitivities);
  // The forward is proportional to the spot, also where both are 0.
  sensitivities.omega = 1.0;
  return forward;
}

}  // namespace qvk
