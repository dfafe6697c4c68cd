/*
 * Shows an instrument under analysis in two windows: a curve of one quantity against one input,
 * and a table comparing its models with a chart of their values over the step count. In the chart
 * window, Draw() reads the controls through Request(), has the points computed, keeps them in
 * points_ and secondPoints_ and rebuilds axes and series. Hovering and the CSV export work on
 * those kept points but take their names from the boxes, so a selection changed in code needs a
 * Draw() before either is used. The comparison window computes its rows once, in its constructor.
 * Both windows delete themselves when closed.
 */
#include "qt/qt_analysis.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/number_text.h"
#include "qt/qt_dialog.h"

namespace qvk {

namespace {

QString Text(std::string_view text) {
  // The length is passed along because a string_view need not end in a zero byte.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Looks the code up by linear search; an unknown code gives an empty name, which CurveName() takes
// as "no model to mention". The result is a view, not a copy, so it must not outlive the
// definition.
std::string_view ModelName(const InstrumentDefinition& definition, std::uint8_t code) {
  for (const ModelDefinition& model : definition.models) {
    if (model.code == code) return model.name;
  }
  return {};
}

// The locale of the axis labels: the user's decimal separator, no grouping.
QLocale ChartLocale() {
  // A comma selects the German locale; any other separator gives labels with a point.
  QLocale locale = DecimalSeparator() == U',' ? QLocale(QLocale::German, QLocale::Germany)
                                               : QLocale(QLocale::English, QLocale::UnitedStates);
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

// Enough decimals that the ticks of a span differ.
int TickDecimals(double span) {
  // Written as a negation so that NaN lands here too, as well as zero and negative spans: none of
  // them has a logarithm to count decimals from.
  if (!(span > 0.0)) return 2;
  // Counts the decimals of a fifth of the span and adds one. A span of 0.1 gives 0.02, -log10 is
  // about 1.7, rounded up 2, so 3 decimals; a span of 1000 gives 200, then -2, then -1, which the
  // clamp lifts to 0.
  return std::clamp(static_cast<int>(std::ceil(-std::log10(span / 5.0))) + 1, 0, 6);
}

// Builds an axis that belongs to nobody until the caller hands it to a chart with addAxis(). With
// whole the labels carry no decimals; with nice false the range stays exactly as given.
QValueAxis* Axis(const QString& title, double low, double high, bool whole, bool nice = true) {
  auto* axis = new QValueAxis;
  axis->setTitleText(title);
  // A range of one value has no extent to draw, so it is widened by one on each side: 5 to 5
  // becomes 4 to 6.
  if (low == high) {
    low -= 1.0;
    high += 1.0;
  }
  axis->setRange(low, high);
  if (nice) axis->applyNiceNumbers();
  // Taken from the axis and not from low and high, because applyNiceNumbers() may have widened the
  // range.
  const int decimals = whole ? 0 : TickDecimals(axis->max() - axis->min());
  // Builds a printf format: 2 decimals give "%.2f".
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
  QFont font = DialogFont();
  axis->setLabelsFont(font);
  font.setBold(true);
  axis->setTitleFont(font);
  return axis;
}

QChart* NewChart() {
  auto* chart = new QChart;
  // Without this the chart would ignore the locale set next and label the axes with a decimal
  // point.
  chart->setLocalizeNumbers(true);
  chart->setLocale(ChartLocale());
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->legend()->setFont(DialogFont());
  QFont title = DialogFont();
  title.setBold(true);
  title.setPointSizeF(title.pointSizeF() * 1.2);
  chart->setTitleFont(title);
  return chart;
}

// The order is fixed: a series can be attached to an axis only once it is in the chart, and both
// axes must have been added to the chart before this call. The chart owns the series from
// addSeries() on.
void Attach(QChart* chart, QAbstractSeries* series, QValueAxis* x, QValueAxis* y) {
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
}

// The points as line segments between gaps; only the first segment is in the legend.
std::vector<QLineSeries*> Segments(const std::vector<ChartPoint>& points,
                                   std::optional<double> ChartPoint::*member, const QString& name,
                                   const QPen& pen) {
  // The series created here have no owner yet; the caller passes each one to Attach(). Points with
  // values at x = 1 and 2, none at 3 and values again at 4 and 5 give two series, so no line is
  // drawn across x = 3.
  std::vector<QLineSeries*> segments;
  QLineSeries* current = nullptr;
  for (const ChartPoint& point : points) {
    const std::optional<double>& y = point.*member;
    if (!y) {
      // Ends the segment; the next point that has a value starts a new series.
      current = nullptr;
      continue;
    }
    if (current == nullptr) {
      current = new QLineSeries;
      current->setName(name);
      current->setPen(pen);
      segments.push_back(current);
    }
    current->append(point.x, *y);
  }
  return segments;
}

// Only ever widens low and high, so that several curves can be gathered in successive calls.
// Starting from +infinity and -infinity, the two stay infinite when no point has a value, which
// Draw() checks for.
void Bounds(const std::vector<ChartPoint>& points, std::optional<double> ChartPoint::*member,
            double& low, double& high) {
  for (const ChartPoint& point : points) {
    if (const std::optional<double>& y = point.*member) {
      low = std::min(low, *y);
      high = std::max(high, *y);
    }
  }
}

// Decimals of computed figures, in the hover line and in the comparison table.
constexpr int kFigureDecimals = 4;
// Decimals of the Von and Bis fields, unless the input is a number of days, which is shown whole.
constexpr int kRangeDecimals = 2;

}  // namespace

// ---- The chart window

QtChartWindow::QtChartWindow(const AnalysisSubject& subject, MessageBoxService& messages,
                             QWidget* parent)
    : QWidget(parent, Qt::Window),
      subject_(subject),
      messages_(messages),
      quantities_(ChartQuantities(*subject.definition)),
      models_(ChartModels(*subject.definition, subject.state)) {
  // The window is created with new and kept by no owner that would delete it on closing, so it
  // must delete itself.
  setAttribute(Qt::WA_DeleteOnClose);
  CloseOnEscape(*this);
  setWindowTitle(QStringLiteral("Grafik - %1 - %2").arg(Text(subject.definition->name), Text(subject.title)));
  setFont(DialogFont());
  const InstrumentDefinition& definition = *subject.definition;

  // Entry i of the box stands for quantities_[i]; SelectQuantity(), Request() and SaveCsv()
  // convert between the two by index, so the box must be filled in this order and not sorted.
  quantityBox_ = new QComboBox;
  for (const ChartQuantity quantity : quantities_) {
    quantityBox_->addItem(Text(QuantityName(definition, quantity)));
  }
  // Likewise entry i stands for subject.inputs[i], which requires inputNames and inputs to run in
  // parallel.
  inputBox_ = new QComboBox;
  for (const std::string& name : subject.inputNames) inputBox_->addItem(Text(name));
  lowEdit_ = new QLineEdit;
  lowEdit_->setObjectName(QStringLiteral("low"));
  highEdit_ = new QLineEdit;
  highEdit_->setObjectName(QStringLiteral("high"));
  pointsBox_ = new QSpinBox;
  pointsBox_->setRange(2, 2000);
  pointsBox_->setValue(200);
  modelBox_ = new QComboBox;
  secondModelBox_ = new QComboBox;
  // The data -1 means no second curve. It cannot collide with a model code, since those are
  // unsigned, and it is the selection that remains when the instrument has no models.
  secondModelBox_->addItem(QStringLiteral("(keines)"), -1);
  for (const std::uint8_t model : models_) {
    modelBox_->addItem(Text(ModelName(definition, model)), model);
    secondModelBox_->addItem(Text(ModelName(definition, model)), model);
  }
  const auto current = std::find(models_.begin(), models_.end(), subject.state.model);
  // If the state's model is not among those on offer, the first entry stays selected.
  if (current != models_.end()) modelBox_->setCurrentIndex(static_cast<int>(current - models_.begin()));
  modelBox_->setEnabled(models_.size() > 1);
  secondModelBox_->setEnabled(models_.size() > 1);

  auto* controls = new QGridLayout;
  // The buddy receives the focus when the user presses the caption's mnemonic, the letter after
  // the "&".
  const auto label = [](const char* text, QWidget* buddy) {
    auto* caption = new QLabel(QString::fromUtf8(text));
    caption->setBuddy(buddy);
    return caption;
  };
  controls->addWidget(label("&Größe:", quantityBox_), 0, 0);
  controls->addWidget(quantityBox_, 0, 1);
  controls->addWidget(label("&Eingabe:", inputBox_), 0, 2);
  controls->addWidget(inputBox_, 0, 3);
  controls->addWidget(label("&Punkte:", pointsBox_), 0, 4);
  controls->addWidget(pointsBox_, 0, 5);
  controls->addWidget(label("&Von:", lowEdit_), 1, 0);
  controls->addWidget(lowEdit_, 1, 1);
  controls->addWidget(label("&Bis:", highEdit_), 1, 2);
  controls->addWidget(highEdit_, 1, 3);
  // A kind without models (the bond) has no model to choose.
  if (!definition.models.empty()) {
    controls->addWidget(label("&Modell:", modelBox_), 2, 0);
    controls->addWidget(modelBox_, 2, 1);
    controls->addWidget(label("Ver&gleichsmodell:", secondModelBox_), 2, 2);
    controls->addWidget(secondModelBox_, 2, 3);
  } else {
    modelBox_->hide();
    secondModelBox_->hide();
  }
  controls->setColumnStretch(1, 1);
  controls->setColumnStretch(3, 1);

  view_ = new QChartView(NewChart());
  view_->setRenderHint(QPainter::Antialiasing);
  view_->setMinimumSize(640, 420);
  hover_ = new QLabel(QStringLiteral(" "));

  auto* draw = new QPushButton(QStringLiteral("&Zeichnen"));
  draw->setDefault(true);
  auto* png = new QPushButton(QStringLiteral("Als P&NG speichern..."));
  auto* csv = new QPushButton(QStringLiteral("Als &CSV speichern..."));
  auto* close = new QPushButton(QStringLiteral("&Schließen"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(draw);
  buttons->addStretch();
  buttons->addWidget(png);
  buttons->addWidget(csv);
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(view_, 1);
  layout->addWidget(hover_);
  layout->addLayout(buttons);

  connect(draw, &QPushButton::clicked, this, [this] { Draw(); });
  connect(png, &QPushButton::clicked, this, [this] { ExportPng(); });
  connect(csv, &QPushButton::clicked, this, [this] { ExportCsv(); });
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  // activated is sent for a choice by the user and not for setCurrentIndex(). SelectInput() can
  // therefore set the index again without calling itself, and the Select functions do not redraw
  // by themselves. The range is renewed before drawing because limits for one input say nothing
  // about another.
  connect(inputBox_, &QComboBox::activated, this, [this](int index) {
    SelectInput(index);
    Draw();
  });
  connect(quantityBox_, &QComboBox::activated, this, [this] { Draw(); });
  connect(modelBox_, &QComboBox::activated, this, [this] { Draw(); });
  connect(secondModelBox_, &QComboBox::activated, this, [this] { Draw(); });

  // Must come before Draw(): it fills Von and Bis, which Draw() would otherwise find empty and
  // report as an invalid range. Without any inputs both calls return early and no message appears.
  SelectInput(0);
  Draw();
  resize(820, 640);
}

// Changes the box alone; the caller follows it with Draw(). A quantity this instrument does not
// offer leaves the selection as it was.
void QtChartWindow::SelectQuantity(ChartQuantity quantity) {
  const auto it = std::find(quantities_.begin(), quantities_.end(), quantity);
  if (it != quantities_.end()) quantityBox_->setCurrentIndex(static_cast<int>(it - quantities_.begin()));
}

void QtChartWindow::SelectInput(int index) {
  if (index < 0 || index >= static_cast<int>(subject_.inputs.size())) return;
  // Set before SetRange(), which looks at the selected input to decide on the decimals.
  inputBox_->setCurrentIndex(index);
  const ChartRequest request =
      DefaultChartRequest(*subject_.definition, subject_.state, subject_.inputs[static_cast<std::size_t>(index)]);
  SetRange(request.low, request.high);
}

// Passing -1 selects "(keines)" and so ends the comparison; a code that is not on offer changes
// nothing. The drawing follows with the next Draw().
void QtChartWindow::SelectSecondModel(int modelCode) {
  const int index = secondModelBox_->findData(modelCode);
  if (index >= 0) secondModelBox_->setCurrentIndex(index);
}

// Writes the limits as text, so Request() later reads them back rounded to the decimals shown.
void QtChartWindow::SetRange(double low, double high) {
  const bool days = inputBox_->currentIndex() >= 0 &&
                    subject_.inputs[static_cast<std::size_t>(inputBox_->currentIndex())].type ==
                        ChartInput::Type::DaysToTerm;
  lowEdit_->setText(Text(FormatReal(low, days ? 0 : kRangeDecimals)));
  highEdit_->setText(Text(FormatReal(high, days ? 0 : kRangeDecimals)));
}

QString QtChartWindow::InputName() const {
  const int index = inputBox_->currentIndex();
  return index < 0 ? QString() : Text(subject_.inputNames[static_cast<std::size_t>(index)]);
}

QString QtChartWindow::CurveName(std::uint8_t model) const {
  const std::string_view name = ModelName(*subject_.definition, model);
  const QString quantity = quantityBox_->currentText();
  return name.empty() ? quantity : QStringLiteral("%1 (%2)").arg(quantity, Text(name));
}

// Needs a selected input and quantity: an index of -1 would turn into a huge position in the
// vectors. Draw() therefore tests for empty inputs first. The limits are passed on as parsed,
// possibly as one of ParseReal's markers, which the caller has to check.
ChartRequest QtChartWindow::Request(std::uint8_t model) const {
  ChartRequest request;
  request.input = subject_.inputs[static_cast<std::size_t>(inputBox_->currentIndex())];
  request.quantity = quantities_[static_cast<std::size_t>(quantityBox_->currentIndex())];
  request.low = ParseReal(lowEdit_->text().toStdString());
  request.high = ParseReal(highEdit_->text().toStdString());
  request.points = pointsBox_->value();
  request.model = model;
  return request;
}

// Returns whether a chart was drawn. The old points and series go first, so that after an early
// return the chart is empty and HoverAt() finds no points of an earlier selection.
bool QtChartWindow::Draw() {
  points_.clear();
  secondPoints_.clear();
  secondDrawn_ = false;
  QChart* chart = view_->chart();
  chart->removeAllSeries();
  for (QAbstractAxis* axis : chart->axes()) chart->removeAxis(axis);
  if (subject_.inputs.empty()) return false;
  // With no models the box is empty and has no data to read, so the state's own model code is
  // used.
  const std::uint8_t model =
      models_.empty() ? subject_.state.model : static_cast<std::uint8_t>(modelBox_->currentData().toInt());
  const ChartRequest request = Request(model);
  // ParseReal's markers for an empty or a malformed text are no range.
  const auto isNumber = [](double x) { return x != kEmptyReal && x != kInvalidReal; };
  if (!isNumber(request.low) || !isNumber(request.high)) {
    messages_.Show("Der Bereich ist ungültig. Geben Sie bitte für Von und Bis gültige Zahlen ein.",
                   "Grafik", MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
  }
  const InstrumentDefinition& definition = *subject_.definition;
  points_ = ComputeCurve(definition, subject_.state, request);
  const int second = secondModelBox_->currentData().toInt();
  // The second curve repeats the request with nothing but the model changed. Sharing input, range
  // and point count lets HoverAt() use one index for both curves.
  if (second >= 0) {
    ChartRequest secondRequest = request;
    secondRequest.model = static_cast<std::uint8_t>(second);
    secondPoints_ = ComputeCurve(definition, subject_.state, secondRequest);
    secondDrawn_ = true;
  }

  // The user may type the limits in either order: 120 to 80 still gives an axis from 80 to 120.
  double xLow = std::min(request.low, request.high);
  double xHigh = std::max(request.low, request.high);
  double yLow = std::numeric_limits<double>::infinity();
  double yHigh = -yLow;
  Bounds(points_, &ChartPoint::y, yLow, yHigh);
  Bounds(points_, &ChartPoint::payoff, yLow, yHigh);
  Bounds(secondPoints_, &ChartPoint::y, yLow, yHigh);
  // A copy of the form's state with the model chosen in this window, so that the marker belongs to
  // the first curve and subject_ stays unchanged.
  InstrumentState current = subject_.state;
  current.model = model;
  const ChartInput& input = request.input;
  const double x0 = InputValue(input, current);
  const std::optional<double> y0 = QuantityOf(definition, current, request.quantity);
  // The marker widens the vertical range only if it will be drawn; the same condition decides that
  // further down, and the two must stay alike.
  if (y0 && x0 >= xLow && x0 <= xHigh) {
    yLow = std::min(yLow, *y0);
    yHigh = std::max(yHigh, *y0);
  }
  // No curve and no marker supplied a value: an arbitrary range from 0 to 1 keeps infinities away
  // from the axis.
  if (!std::isfinite(yLow)) {
    yLow = 0.0;
    yHigh = 1.0;
  }
  // Five percent of room above and below: values from 10 to 30 give 9 to 31 before rounding to
  // nice numbers. For a constant curve the margin is zero and Axis() widens the range instead.
  const double margin = (yHigh - yLow) * 0.05;
  QString yTitle = quantityBox_->currentText();
  if (request.quantity == ChartQuantity::Value && definition.modes.front().unit == Unit::Percent) {
    yTitle += QStringLiteral(" (%)");
  }
  const bool days = input.type == ChartInput::Type::DaysToTerm;
  QValueAxis* xAxis = Axis(InputName(), xLow, xHigh, days);
  QValueAxis* yAxis = Axis(yTitle, yLow - margin, yHigh + margin, false);
  // Both axes have to be in the chart before the first Attach() below.
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  chart->setTitle(QStringLiteral("%1 gegen %2").arg(quantityBox_->currentText(), InputName()));

  const auto add = [&](const std::vector<QLineSeries*>& segments) {
    for (std::size_t i = 0; i < segments.size(); ++i) {
      Attach(chart, segments[i], xAxis, yAxis);
      // A curve with gaps consists of several series of the same name; hiding the markers of all
      // but the first leaves one legend entry. The markers exist only once Attach() has added the
      // series.
      if (i > 0) {
        for (QLegendMarker* marker : chart->legend()->markers(segments[i])) marker->setVisible(false);
      }
      // Sent with state true when the mouse enters the line and false when it leaves; ignoring the
      // latter keeps the last reading in place.
      connect(segments[i], &QLineSeries::hovered, this, [this](const QPointF& point, bool state) {
        if (state) HoverAt(point.x());
      });
    }
  };
  add(Segments(points_, &ChartPoint::y, CurveName(model), QPen(QColor(0, 70, 160), 2.0)));
  if (secondDrawn_) {
    add(Segments(secondPoints_, &ChartPoint::y, CurveName(static_cast<std::uint8_t>(second)),
                 QPen(QColor(200, 90, 0), 2.0)));
  }
  if (request.quantity == ChartQuantity::Value && definition.payoff != nullptr) {
    QPen pen(QColor(90, 90, 90), 1.5);
    pen.setStyle(Qt::DashLine);
    add(Segments(points_, &ChartPoint::payoff, QStringLiteral("Wert bei Fälligkeit"), pen));
  }
  if (y0 && x0 >= xLow && x0 <= xHigh) {
    auto* marker = new QScatterSeries;
    marker->setName(QStringLiteral("Eingabe im Formular: %1").arg(Text(FormatReal(x0, days ? 0 : 2))));
    marker->setMarkerSize(10.0);
    marker->setColor(QColor(200, 0, 0));
    marker->setBorderColor(QColor(120, 0, 0));
    marker->append(x0, *y0);
    Attach(chart, marker, xAxis, yAxis);
  }
  // Removes the reading that belonged to the previous curves.
  hover_->setText(QStringLiteral(" "));
  return true;
}

void QtChartWindow::HoverAt(double x) {
  // Compares horizontal distance only, so hovering over the second curve or the payoff line also
  // leads to a point of the first. With points at 100, 101 and 102, x = 101.3 finds 101; on a tie
  // the earlier point wins.
  const auto nearest = std::min_element(points_.begin(), points_.end(),
                                        [x](const ChartPoint& a, const ChartPoint& b) {
                                          return std::abs(a.x - x) < std::abs(b.x - x);
                                        });
  // Reached when there are no points at all.
  if (nearest == points_.end()) return;
  const bool days = subject_.inputs[static_cast<std::size_t>(inputBox_->currentIndex())].type ==
                    ChartInput::Type::DaysToTerm;
  const auto figure = [](const std::optional<double>& y) {
    return y ? Text(FormatReal(*y, kFigureDecimals)) : QStringLiteral("nicht berechenbar");
  };
  QString text = QStringLiteral("%1: %2    %3: %4")
                     .arg(InputName(), Text(FormatReal(nearest->x, days ? 0 : 2)),
                          quantityBox_->currentText(), figure(nearest->y));
  if (nearest->payoff) {
    text += QStringLiteral("    Wert bei Fälligkeit: %1").arg(figure(nearest->payoff));
  }
  if (secondDrawn_) {
    // The second curve is read at the same position, not searched by x; the test below covers a
    // shorter list.
    const auto index = static_cast<std::size_t>(nearest - points_.begin());
    if (index < secondPoints_.size()) {
      text += QStringLiteral("    %1: %2")
                  .arg(secondModelBox_->currentText(), figure(secondPoints_[index].y));
    }
  }
  hover_->setText(text);
}

QString QtChartWindow::HoverText() const { return hover_->text(); }

// Saves the view as it is on screen, so the picture's size follows the window's.
bool QtChartWindow::SavePng(const QString& path) {
  return view_->grab().save(path, "PNG");
}

// Writes the points of the last Draw() and computes nothing anew. The column names come from the
// boxes as they stand now.
bool QtChartWindow::SaveCsv(const QString& path) {
  const InstrumentDefinition& definition = *subject_.definition;
  const bool withPayoff = quantities_[static_cast<std::size_t>(quantityBox_->currentIndex())] ==
                              ChartQuantity::Value &&
                          definition.payoff != nullptr;
  const std::uint8_t model =
      models_.empty() ? subject_.state.model : static_cast<std::uint8_t>(modelBox_->currentData().toInt());
  CsvColumns columns{InputName().toStdString(), CurveName(model).toStdString(),
                     withPayoff ? "Wert bei Fälligkeit" : "", {}};
  // The name is set under the same condition as the pointer passed to CurveCsv(), so heading and
  // values come or stay away together.
  if (secondDrawn_) {
    columns.secondCurve =
        CurveName(static_cast<std::uint8_t>(secondModelBox_->currentData().toInt())).toStdString();
  }
  const std::string text =
      CurveCsv(columns, points_, secondDrawn_ ? &secondPoints_ : nullptr, DecimalSeparator());
  QFile file(path);
  // Truncating empties an existing file at once; its old content is gone even if the writing below
  // fails.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const auto size = static_cast<qint64>(text.size());
  // A short write or an error (-1) differs from the full size. The flush pushes buffered bytes out
  // here, so that a full disk, for instance, shows up in the result and not unnoticed when the
  // file is closed.
  return file.write(text.data(), size) == size && file.flush();
}

void QtChartWindow::ExportPng() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Grafik als PNG speichern"), QStringLiteral("grafik.png"),
      QStringLiteral("PNG-Bilder (*.png)"));
  // An empty path means that the user cancelled, which is no error and needs no message.
  if (path.isEmpty()) return;
  if (!SavePng(path)) {
    messages_.Show("Die Datei konnte nicht geschrieben werden.", "Grafik", MessageIcon::Exclamation,
                   MessageButtons::Ok);
  }
}

void QtChartWindow::ExportCsv() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Punkte als CSV speichern"), QStringLiteral("grafik.csv"),
      QStringLiteral("CSV-Dateien (*.csv)"));
  // As in ExportPng(), cancelling ends quietly.
  if (path.isEmpty()) return;
  if (!SaveCsv(path)) {
    messages_.Show("Die Datei konnte nicht geschrieben werden.", "Grafik", MessageIcon::Exclamation,
                   MessageButtons::Ok);
  }
}

// ---- The model comparison

QtModelComparisonWindow::QtModelComparisonWindow(const AnalysisSubject& subject, QWidget* parent)
    : QWidget(parent, Qt::Window), rows_(CompareModels(*subject.definition, subject.state)) {
  setAttribute(Qt::WA_DeleteOnClose);
  CloseOnEscape(*this);
  setWindowTitle(QStringLiteral("Modellvergleich - %1 - %2")
                     .arg(Text(subject.definition->name), Text(subject.title)));
  setFont(DialogFont());
  const InstrumentDefinition& definition = *subject.definition;
  // An instrument without a sensitivity function gets the first four columns alone.
  const bool sensitivities = definition.sensitivities != nullptr;
  QStringList headers{QStringLiteral("Modell"), QStringLiteral("Ausübung"),
                      Text(definition.modes.front().name), QStringLiteral("Differenz")};
  if (sensitivities) {
    headers << QStringLiteral("Delta") << QStringLiteral("Gamma") << QStringLiteral("Theta")
            << QStringLiteral("Vega") << QStringLiteral("Rho") << QStringLiteral("Omega");
  }
  table_ = new QTableWidget(static_cast<int>(rows_.size()), static_cast<int>(headers.size()));
  table_->setHorizontalHeaderLabels(headers);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  // A dash stands for a value that could not be given, so that it is not mistaken for zero.
  const auto figure = [](const std::optional<double>& value) {
    return value ? Text(FormatReal(*value, kFigureDecimals)) : QStringLiteral("–");
  };
  // The first row shows a dash in the difference column in place of a figure.
  for (std::size_t r = 0; r < rows_.size(); ++r) {
    const ComparisonRow& row = rows_[r];
    const auto set = [&](int column, const QString& text, bool number) {
      auto* item = new QTableWidgetItem(text);
      if (number) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      table_->setItem(static_cast<int>(r), column, item);
    };
    set(0, row.modelName.empty() ? QStringLiteral("–") : Text(row.modelName), false);
    set(1,
        row.exerciseStyle ? (*row.exerciseStyle == 1 ? QStringLiteral("europäisch")
                                                     : QStringLiteral("amerikanisch"))
                          : QStringLiteral("–"),
        false);
    set(2, figure(row.value), true);
    set(3, r == 0 ? QStringLiteral("–") : figure(row.difference), true);
    if (sensitivities) {
      const std::optional<Sensitivities>& s = row.sensitivities;
      // The order must match the headings added above: member i goes to column 4 + i, from delta
      // in column 4 to omega in column 9.
      const double Sensitivities::*members[] = {&Sensitivities::delta, &Sensitivities::gamma,
                                                &Sensitivities::theta, &Sensitivities::vega,
                                                &Sensitivities::rho,   &Sensitivities::omega};
      for (int i = 0; i < 6; ++i) {
        set(4 + i, s ? figure((*s).*members[i]) : QStringLiteral("–"), true);
      }
    }
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
  // The fixed height is the header, the rows and both frame edges, which leaves further window
  // height to the chart below.
  int height = table_->horizontalHeader()->height() + 2 * table_->frameWidth();
  for (int r = 0; r < table_->rowCount(); ++r) height += table_->rowHeight(r);
  table_->setFixedHeight(height);
  table_->setMinimumWidth(table_->horizontalHeader()->length() + 2 * table_->frameWidth());

  // The value against the step count of the lattice models, with the other models' values as
  // lines across.
  QChart* chart = NewChart();
  chart->setTitle(QStringLiteral("%1 gegen Iterationen").arg(Text(definition.modes.front().name)));
  // Keeps pointers into rows_, which therefore must not grow or be reordered while the chart is
  // built. An empty step list marks a model that has no step count to vary.
  std::vector<std::pair<const ComparisonRow*, std::vector<StepPoint>>> series;
  double low = std::numeric_limits<double>::infinity();
  double high = -low;
  for (const ComparisonRow& row : rows_) {
    std::vector<StepPoint> steps = StepSeries(definition, subject.state, row);
    for (const StepPoint& point : steps) {
      if (point.value) {
        low = std::min(low, *point.value);
        high = std::max(high, *point.value);
      }
    }
    // Such a model counts with its one value, so that its line across lies within the vertical
    // range.
    if (steps.empty() && row.value) {
      low = std::min(low, *row.value);
      high = std::max(high, *row.value);
    }
    series.emplace_back(&row, std::move(steps));
  }
  const bool anyLattice = std::any_of(series.begin(), series.end(),
                                      [](const auto& entry) { return !entry.second.empty(); });
  if (!std::isfinite(low)) {
    low = 0.0;
    high = 1.0;
  }
  // Eight percent of room, but never zero: values from 5.0 to 5.5 get 0.04. If all values are
  // equal, the tiny minimum keeps low and high apart, so that Axis() does not widen the range by a
  // whole unit on each side.
  const double margin = std::max((high - low) * 0.08, 1e-6);
  QValueAxis* xAxis =
      Axis(QStringLiteral("Iterationen"), kMinIterations, kMaxIterations, true, false);
  xAxis->setTickCount(9);  // every fifth step count
  QValueAxis* yAxis = Axis(Text(definition.modes.front().name), low - margin, high + margin, false);
  chart->addAxis(xAxis, Qt::AlignBottom);
  chart->addAxis(yAxis, Qt::AlignLeft);
  const QColor colours[] = {QColor(0, 70, 160), QColor(200, 90, 0), QColor(0, 130, 60),
                            QColor(150, 0, 150), QColor(90, 90, 90)};
  // Advances for every row, even one that is then skipped, so a model's colour depends on its
  // position alone. The sixth row begins the colours again.
  int colour = 0;
  bool firstLattice = true;
  for (const auto& [row, steps] : series) {
    auto* line = new QLineSeries;
    line->setName(Text(row->modelName));
    // The first lattice model's line is wider than the later ones, so that lattice models
    // with equal values both stay visible; the other models are dashed lines across.
    QPen pen(colours[colour++ % 5], steps.empty() ? 2.0 : (firstLattice ? 3.5 : 1.5));
    // Has to follow the pen, which still needs to know whether this is the first lattice model.
    if (!steps.empty()) firstLattice = false;
    if (steps.empty()) {
      if (!row->value) {
        // The line is not in the chart yet and has no owner, so it is freed here.
        delete line;
        continue;
      }
      pen.setStyle(Qt::DashLine);
      // Two points at the ends of the axis make a horizontal line over its full width, as the axis
      // was built without nice rounding.
      line->append(kMinIterations, *row->value);
      line->append(kMaxIterations, *row->value);
    } else {
      for (const StepPoint& point : steps) {
        // Step counts without a value are left out and the line joins their neighbours, unlike
        // Segments(), which breaks the curve there.
        if (point.value) line->append(point.steps, *point.value);
      }
    }
    line->setPen(pen);
    Attach(chart, line, xAxis, yAxis);
  }
  // The view takes ownership of the chart, and through it of the axes and series.
  auto* view = new QChartView(chart);
  view->setRenderHint(QPainter::Antialiasing);
  view->setMinimumSize(640, 360);
  view->setVisible(anyLattice);

  auto* close = new QPushButton(QStringLiteral("&Schließen"));
  connect(close, &QPushButton::clicked, this, &QWidget::close);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_);
  layout->addWidget(view, 1);
  layout->addLayout(buttons);
}

// ---- The service

void QtAnalysis::ShowChart(const AnalysisSubject& subject) {
  // show() does not wait for the window to be closed, so several charts can be open side by side.
  // As a child of owner_ a window still open is deleted together with it.
  auto* window = new QtChartWindow(subject, messages_, owner_);
  last_ = window;
  window->show();
}

void QtAnalysis::ShowModelComparison(const AnalysisSubject& subject) {
  auto* window = new QtModelComparisonWindow(subject, owner_);
  last_ = window;
  window->show();
}

}  // namespace qvk
