// Screenshots of the three commodity forms on the desktop: each empty, after a calculation with
// sensitivities, with a validation message, and the absolute carry mode.

#include <QComboBox>

#include "desktop_fixture.h"
#include "resources/commodity_future_ids.h"
#include "resources/commodity_option_ids.h"
#include "resources/stock_future_option_ids.h"

namespace qvk {
namespace {

namespace fd = commodity_future_dialog;
namespace od = commodity_option_dialog;
namespace ofd = future_option_dialog;

// Walks one window through the commodity option, the future and the option on a future, in an
// order that matters. What is typed in one form lives on in the shared state and is expected in
// the next, until the "Neu" command empties it. Each form is filled, started with Return and then
// given an input it must refuse. The refusal opens a real box that PhotographModal closes, after
// which the frame has to be active again before more typing.
TEST_F(DesktopTest, ScreenshotsOfTheCommodityForms) {
  QtMessageBoxes& boxes = realBoxes_;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  frame_->MenuAction(103)->trigger();
  QTest::qWait(50);
  ASSERT_EQ(state_.module, 2);
  ASSERT_EQ(state_.kind, 0);
  SavePicture(WindowPicture(*frame_), "commodity_option_empty");

  Fill(od::kSpot, "380");
  Fill(od::kStrike, "400");
  Fill(od::kCalculationDate, "01.03.1993");
  Fill(od::kExpiryDate, "01.03.1994");
  Fill(od::kRate, "6");
  Fill(od::kVolatility, "18");
  Fill(od::kCarryCost, "2");
  Fill(od::kConvenienceYield, "1");
  QTest::mouseClick(Widget(od::kSensitivities), Qt::LeftButton);
  ClickInto(od::kSpot);
  Key(Qt::Key_Return);
  EXPECT_EQ(FormDialog().Find(od::kModel)->Text(), "Analytisches Approximationsmodell");
  EXPECT_FALSE(Edit(od::kValue)->text().isEmpty());
  EXPECT_TRUE(FormDialog().Find(kFirstSensitivityValueId)->IsVisible());
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_option_sensitivities");

  // Fill turns an empty text into a backspace over the selected contents, so the field is emptied
  // the way a user would do it.
  Fill(od::kStrike, "");
  EXPECT_TRUE(PhotographModal(*frame_, "commodity_option_validation",
                              [&] { QTest::mouseClick(Widget(od::kStart), Qt::LeftButton); }));
  // The window is active again once the box has gone.
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  // With the absolute mode on, 8 and 3 are amounts that change the price directly, as the future's
  // value further down bears out.
  QTest::mouseClick(Widget(od::kAbsolute), Qt::LeftButton);
  Fill(od::kCarryCost, "8");
  Fill(od::kConvenienceYield, "3");
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_option_absolute");

  // The future keeps what the option form held; "Neu" empties it.
  ChooseKind(1, od::kKind);
  ASSERT_EQ(state_.kind, 1);
  // Typed as 380 in the option form, the spot comes back with four decimals, so it was formatted
  // anew and not copied as text.
  EXPECT_EQ(Edit(fd::kSpot)->text(), "380,0000");
  EXPECT_TRUE(FormDialog().Find(fd::kAbsolute)->IsChecked());
  frame_->MenuAction(108)->trigger();
  QTest::qWait(50);
  EXPECT_TRUE(Edit(fd::kSpot)->text().isEmpty());
  SavePicture(WindowPicture(*frame_), "commodity_future_empty");
  Fill(fd::kSpot, "380");
  Fill(fd::kCalculationDate, "01.03.1993");
  Fill(fd::kDeliveryDate, "01.03.1994");
  Fill(fd::kRate, "6");
  QTest::mouseClick(Widget(fd::kAbsolute), Qt::LeftButton);
  Fill(fd::kCarryCost, "8");
  Fill(fd::kConvenienceYield, "3");
  QTest::mouseClick(Widget(fd::kSensitivities), Qt::LeftButton);
  ClickInto(fd::kSpot);
  Key(Qt::Key_Return);
  // The figure agrees with (380 + 8 - 3) times 1.06 to the power 365/365.25, which is 385 times
  // 1.0599577.
  EXPECT_EQ(Edit(fd::kValue)->text(), "408,0837");
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_future_sensitivities");
  // Delivery on the calculation date itself must raise the message.
  Fill(fd::kDeliveryDate, "01.03.1993");
  EXPECT_TRUE(PhotographModal(*frame_, "commodity_future_validation",
                              [&] { QTest::mouseClick(Widget(fd::kStart), Qt::LeftButton); }));
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));

  // The option on a commodity future, in the stock dialog.
  Fill(fd::kDeliveryDate, "01.03.1994");
  ChooseKind(2, fd::kKind);
  // Entry 2 of the list leads to kind 3, so a list index must not be taken for the kind; the
  // module stays 2 although the dialog is the stock one.
  ASSERT_EQ(state_.kind, 3);
  ASSERT_EQ(state_.module, 2);
  frame_->MenuAction(108)->trigger();
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_future_option_empty");
  Fill(ofd::kFuturePrice, "406,7692");
  Fill(ofd::kStrike, "400");
  Fill(ofd::kCalculationDate, "01.03.1993");
  Fill(ofd::kExpiryDate, "01.03.1994");
  Fill(ofd::kRate, "6");
  Fill(ofd::kVolatility, "18");
  QTest::mouseClick(Widget(ofd::kSensitivities), Qt::LeftButton);
  ClickInto(ofd::kFuturePrice);
  Key(Qt::Key_Return);
  // Only a filled result is asked for here; the exact figure in this test is the future's.
  EXPECT_FALSE(Edit(ofd::kValue)->text().isEmpty());
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_future_option_sensitivities");
  Fill(ofd::kVolatility, "");
  EXPECT_TRUE(PhotographModal(*frame_, "commodity_future_option_validation",
                              [&] { QTest::mouseClick(Widget(ofd::kStart), Qt::LeftButton); }));

  // Closed while its message boxes still exist: a message at the end has its owner.
  window_.reset();
}

}  // namespace
}  // namespace qvk
