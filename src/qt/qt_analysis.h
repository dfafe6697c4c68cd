#pragma once
// The chart window and the model comparison on the desktop. Both compute through src/analysis
// and only draw: a chart of a quantity against one input (with the payoff at expiry, a marker
// at the form's input, the values under the mouse, PNG and CSV export), and the table of every
// model of the kind with the value against the step count of the lattice models.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "analysis/chart.h"
#include "analysis/model_comparison.h"
#include "platform/analysis_service.h"
#include "platform/services.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace qvk {

class QtChartWindow final : public QWidget {
 public:
  QtChartWindow(const AnalysisSubject& subject, MessageBoxService& messages,
                QWidget* parent = nullptr);

  // The choices of the window, as the user makes them (for tests as well).
  void SelectQuantity(ChartQuantity quantity);
  void SelectInput(int index);          // index into the subject's inputs; resets the range
  void SelectSecondModel(int modelCode);  // -1: none
  void SetRange(double low, double high);
  // Computes and draws the curves of the choices; false (after a message) when the range is
  // not two numbers.
  bool Draw();
  bool SavePng(const QString& path);
  bool SaveCsv(const QString& path);
  // The text under the chart (hover values).
  QString HoverText() const;
  // Shows the values of the curve's point nearest to x, as hovering there does.
  void HoverAt(double x);
  const std::vector<ChartPoint>& Points() const { return points_; }

 private:
  ChartRequest Request(std::uint8_t model) const;
  QString InputName() const;
  QString CurveName(std::uint8_t model) const;
  void ExportPng();
  void ExportCsv();

  AnalysisSubject subject_;
  MessageBoxService& messages_;
  std::vector<ChartQuantity> quantities_;
  std::vector<std::uint8_t> models_;
  QComboBox* quantityBox_;
  QComboBox* inputBox_;
  QLineEdit* lowEdit_;
  QLineEdit* highEdit_;
  QSpinBox* pointsBox_;
  QComboBox* modelBox_;
  QComboBox* secondModelBox_;
  QChartView* view_;
  QLabel* hover_;
  std::vector<ChartPoint> points_;
  std::vector<ChartPoint> secondPoints_;
  bool secondDrawn_ = false;
};

class QtModelComparisonWindow final : public QWidget {
 public:
  explicit QtModelComparisonWindow(const AnalysisSubject& subject, QWidget* parent = nullptr);
  const std::vector<ComparisonRow>& Rows() const { return rows_; }
  QTableWidget* Table() const { return table_; }

 private:
  std::vector<ComparisonRow> rows_;
  QTableWidget* table_;
};

// The service: each request opens a window of its own over `owner`.
class QtAnalysis final : public AnalysisService {
 public:
  QtAnalysis(MessageBoxService& messages, QWidget* owner) : messages_(messages), owner_(owner) {}
  void ShowChart(const AnalysisSubject& subject) override;
  void ShowModelComparison(const AnalysisSubject& subject) override;
  // The window opened last (nullptr: none yet).
  QWidget* LastWindow() const { return last_; }

 private:
  MessageBoxService& messages_;
  QWidget* owner_;
  QPointer<QWidget> last_;
};

}  // namespace qvk
