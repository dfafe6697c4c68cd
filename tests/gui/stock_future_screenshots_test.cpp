// Screenshots of the stock future and the option on a stock future, for a person to look at:
// each form empty, after a calculation with sensitivities, and with a validation message.

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>

#include "desktop_fixture.h"

namespace qvk {
namespace {

class StockFutureScreenshots : public DesktopTest {
 protected:
  void OpenKind(std::uint8_t kind) {
    state_.kind = kind;
    Open(&boxes_);
    boxes_.SetOwner(frame_.get());
    QTest::qWait(50);
  }
  void Photograph(const char* name) {
    QTest::qWait(50);
    SavePicture(WindowPicture(*frame_), name);
  }

  QtMessageBoxes boxes_;
};

TEST_F(StockFutureScreenshots, StockFuture) {
  OpenKind(1);
  ASSERT_EQ(FormDialog().Template().name, "QVK_AKTIEN_FUTURE");
  Photograph("stock_future_empty");

  Fill(124, "500");
  Fill(118, "10.11.1991");
  Fill(120, "31.12.1992");
  Fill(122, "10,505");
  Fill(164, "2,5");
  Fill(155, "15.05.1992");
  QTest::mouseClick(Widget(105), Qt::LeftButton);
  ClickInto(124);
  Key(Qt::Key_Return);
  EXPECT_EQ(Edit(107)->text(), "557,74");
  EXPECT_TRUE(FormDialog().Find(210)->IsVisible());
  Photograph("stock_future_sensitivities");

  // The constant yield in place of the dividends, the implied rate in the rate field.
  QTest::mouseClick(Widget(169), Qt::LeftButton);
  Fill(171, "3");
  QTest::mouseClick(Widget(167), Qt::LeftButton);
  Fill(107, "541,80");
  Key(Qt::Key_Return);
  EXPECT_EQ(Edit(122)->text(), "10,5042");  // from the rounded 541,80
  Photograph("stock_future_yield_implied_rate");

  QTest::mouseClick(Widget(111), Qt::LeftButton);
  Fill(120, "10.11.1991");
  EXPECT_TRUE(PhotographModal(*frame_, "stock_future_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
}

TEST_F(StockFutureScreenshots, OptionOnAStockFuture) {
  OpenKind(3);
  ASSERT_EQ(FormDialog().Template().name, "QVK_AKTIEN_OF");
  Photograph("stock_future_option_empty");

  Fill(124, "500");
  Fill(116, "550");
  Fill(118, "10.11.1991");
  Fill(120, "31.12.1992");
  Fill(122, "10,505");
  Fill(114, "25,38");
  QTest::mouseClick(Widget(105), Qt::LeftButton);
  ClickInto(124);
  Key(Qt::Key_Return);
  EXPECT_EQ(Edit(107)->text(), "32,5964");
  EXPECT_TRUE(FormDialog().Find(210)->IsVisible());
  Photograph("stock_future_option_sensitivities");

  Fill(114, "");
  EXPECT_TRUE(PhotographModal(*frame_, "stock_future_option_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
}

}  // namespace
}  // namespace qvk
