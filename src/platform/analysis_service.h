#pragma once
// The chart window and the model comparison as the main window asks for them: the instrument
// on screen, its inputs as the form validated them, and the German names of the inputs a chart
// can vary. The desktop opens a window that computes through src/analysis; the headless
// platform records the requests.

#include <string>
#include <vector>

#include "analysis/chart.h"
#include "instruments/instrument.h"
#include "state/instrument_state.h"

namespace qvk {

struct AnalysisSubject {
  const InstrumentDefinition* definition = nullptr;
  InstrumentState state;  // valid inputs of the first mode; calcMode is the first mode
  std::vector<ChartInput> inputs;  // ChartInputs of the state
  std::vector<std::string> inputNames;  // German axis titles, one per input
  std::string title;  // the instrument's title, for the window's caption
};

class AnalysisService {
 public:
  virtual ~AnalysisService() = default;
  // The chart window for the subject (value against its first input).
  virtual void ShowChart(const AnalysisSubject& subject) = 0;
  // The table of the subject's value and sensitivities in every model of its kind.
  virtual void ShowModelComparison(const AnalysisSubject& subject) = 0;
};

}  // namespace qvk
