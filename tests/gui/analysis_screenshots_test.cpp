// The chart window and the model comparison on the desktop, opened from the main window's
// menu and accelerators: screenshots for a person to look at, the hover text and the exports.

#include <QComboBox>
#include <QFile>
#include <QPointer>
#include <QTableWidget>

#include "desktop_fixture.h"
#include "qt/qt_analysis.h"
#include "resources/main_window.h"

namespace qvk {
namespace {

// Drives the real chart and comparison windows from the main window's keys and menu. The tests
// hand a QtAnalysis to Open, so requests reach it instead of the recorder, while messages still go
// to platform_ and can be read without a box to close. Opened then fetches the window QtAnalysis
// made last and waits until it is on screen. The checks read points, rows and exported files; the
// pictures are only saved.
class AnalysisScreenshots : public DesktopTest {
 protected:
  template <class Window>
  Window& Opened(QtAnalysis& analysis) {
    auto* window = dynamic_cast<Window*>(analysis.LastWindow());
    // Throws because gtest's fatal assertions need a function returning void, and this one returns
    // a reference. A window of another type ends here too, as the cast then gives null.
    if (window == nullptr) throw std::runtime_error("no window opened");
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(100);
    return *window;
  }
};

TEST_F(AnalysisScreenshots, EscapeClosesTheChartAndTheComparison) {
  QtAnalysis analysis(platform_, nullptr);
  Open(nullptr, nullptr, &analysis);
  FillOption();
  for (const Qt::Key key : {Qt::Key_G, Qt::Key_M}) {
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
    ClickInto(124);
    Key(key, Qt::ControlModifier);
    // A QPointer turns null when its widget is deleted, so the check below holds both for a window
    // that is gone and for one that is only hidden.
    QPointer<QWidget> window = analysis.LastWindow();
    ASSERT_FALSE(window.isNull());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused != nullptr ? focused : window.data(), Qt::Key_Escape);
    QTest::qWait(20);  // the window deletes itself once it is closed
    EXPECT_TRUE(window.isNull() || !window->isVisible()) << key;
  }
}

TEST_F(AnalysisScreenshots, TheStockOptionChartAndComparison) {
  QtAnalysis analysis(platform_, nullptr);
  Open(nullptr, nullptr, &analysis);
  FillOption();  // the reference option: price 100, strike 95, a year, 5 %, 25 %
  Key(Qt::Key_G, Qt::ControlModifier);
  auto& chart = Opened<QtChartWindow>(analysis);
  // The curve runs from 50 to 150 in 200 points, a step of 100/199 or about 0.5025. Point 100
  // therefore lies at 100.2513 and point 99 at 99.7487, which makes the former the nearest to
  // 100.1.
  ASSERT_EQ(chart.Points().size(), 200u);
  EXPECT_EQ(chart.Points().front().x, 50.0);
  ASSERT_TRUE(chart.Points().back().payoff);
  EXPECT_DOUBLE_EQ(*chart.Points().back().payoff, 55.0);  // call: 150 - 95
  chart.HoverAt(100.1);  // the nearest point is 100.2513
  EXPECT_TRUE(chart.HoverText().startsWith(QStringLiteral("Aktienkurs: 100,25    Theoretischer Wert: ")))
      << chart.HoverText().toStdString();
  SavePicture(WindowPicture(chart), "chart_stock_value_against_spot");

  const QString csv = QString::fromStdString((directory_ / "punkte.csv").string());
  ASSERT_TRUE(chart.SaveCsv(csv));
  QFile file(csv);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.startsWith(QStringLiteral(
      "Aktienkurs;Theoretischer Wert (Binomialmodell);Wert bei Fälligkeit\n50;")))
      << text.left(120).toStdString();
  // One header line and 200 points, each ended by a newline, the last one too.
  EXPECT_EQ(text.count(QLatin1Char('\n')), 201);
  const QString png = QString::fromStdString((directory_ / "grafik.png").string());
  ASSERT_TRUE(chart.SavePng(png));
  EXPECT_FALSE(QImage(png).isNull());

  chart.SelectQuantity(ChartQuantity::Vega);
  chart.SelectInput(3);  // Volatilität
  chart.SelectSecondModel(3);  // the approximation beside the binomial model
  ASSERT_TRUE(chart.Draw());
  QTest::qWait(100);
  SavePicture(WindowPicture(chart), "chart_stock_vega_against_volatility");

  // A range that is no number: a message, and the window stays usable.
  auto* low = chart.findChild<QLineEdit*>(QStringLiteral("low"));
  ASSERT_NE(low, nullptr);
  // Draw returns false and reports through platform_, so the count of one also shows that no
  // earlier step raised a message.
  low->setText(QStringLiteral("abc"));
  EXPECT_FALSE(chart.Draw());
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text,
            "Der Bereich ist ungültig. Geben Sie bitte für Von und Bis gültige Zahlen ein.");
  low->setText(QStringLiteral("10"));
  EXPECT_TRUE(chart.Draw());
  EXPECT_EQ(chart.Points().front().x, 10.0);
  chart.close();
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));

  // The put, whose american value carries an early-exercise premium.
  QTest::mouseClick(Widget(157), Qt::LeftButton);
  ClickInto(124);
  Key(Qt::Key_M, Qt::ControlModifier);
  auto& comparison = Opened<QtModelComparisonWindow>(analysis);
  ASSERT_EQ(comparison.Rows().size(), 4u);
  EXPECT_EQ(comparison.Table()->item(0, 1)->text(), QStringLiteral("europäisch"));
  // A put can be worth exercising early, so the american value must lie above the european one;
  // equal values would fail here.
  EXPECT_GT(*comparison.Rows()[1].difference, 0.0);
  EXPECT_TRUE(comparison.Table()->item(1, 3)->text().contains(QLatin1Char(',')));
  SavePicture(WindowPicture(comparison), "model_comparison_stock_put");
  comparison.close();
}

TEST_F(AnalysisScreenshots, TheBondPriceAgainstItsYield) {
  QtAnalysis analysis(platform_, nullptr);
  Open(nullptr, nullptr, &analysis);
  frame_->MenuAction(101)->trigger();
  QTest::qWait(50);
  auto* kinds = qobject_cast<QComboBox*>(Widget(135));
  ASSERT_NE(kinds, nullptr);
  kinds->setCurrentIndex(5);
  // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so the test
  // emits it by hand; the wait lets the posted command build the bond form.
  emit kinds->activated(5);  // "Anleihe"
  QTest::qWait(50);
  ASSERT_EQ(FormDialog().Template().name, "QVK_RENTEN_ANLEIHE");
  Fill(184, "8");
  Fill(176, "15.07.2032");
  Fill(173, "7,5");
  frame_->MenuAction(kChartCommand)->trigger();
  auto& chart = Opened<QtChartWindow>(analysis);
  chart.SelectInput(1);  // Rendite
  ASSERT_TRUE(chart.Draw());
  ASSERT_EQ(chart.Points().size(), 200u);
  EXPECT_FALSE(chart.Points().front().payoff);
  QTest::qWait(100);
  SavePicture(WindowPicture(chart), "chart_bond_price_against_yield");
  chart.close();
}

}  // namespace
}  // namespace qvk
