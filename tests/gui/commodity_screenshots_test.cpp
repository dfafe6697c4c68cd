// Screenshots of the three commodity forms on the desktop: each empty, after a calculation with
// sensitivities, with a validation message, and the absolute carry mode.

#include <QComboBox>

#include "desktop_fixture.h"

namespace qvk {
namespace {

// Chooses an "Art" entry as the user does; the main window rebuilds the form.
void ChooseKind(QWidget* combo, int index) {
  auto* box = qobject_cast<QComboBox*>(combo);
  ASSERT_NE(box, nullptr);
  box->setCurrentIndex(index);
  emit box->activated(index);
  QTest::qWait(50);
}

TEST_F(DesktopTest, ScreenshotsOfTheCommodityForms) {
  QtMessageBoxes boxes;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  frame_->MenuAction(103)->trigger();
  QTest::qWait(50);
  ASSERT_EQ(state_.module, 2);
  ASSERT_EQ(state_.kind, 0);
  SavePicture(WindowPicture(*frame_), "commodity_option_empty");

  Fill(168, "380");
  Fill(169, "400");
  Fill(170, "01.03.1993");
  Fill(171, "01.03.1994");
  Fill(172, "6");
  Fill(183, "18");
  Fill(190, "2");
  Fill(192, "1");
  QTest::mouseClick(Widget(157), Qt::LeftButton);
  ClickInto(168);
  Key(Qt::Key_Return);
  EXPECT_EQ(FormDialog().Find(156)->Text(), "Analytisches Approximationsmodell");
  EXPECT_FALSE(Edit(173)->text().isEmpty());
  EXPECT_TRUE(FormDialog().Find(210)->IsVisible());
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_option_sensitivities");

  Fill(169, "");
  EXPECT_TRUE(PhotographModal(*frame_, "commodity_option_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
  // The window is active again once the box has gone.
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  QTest::mouseClick(Widget(199), Qt::LeftButton);
  Fill(190, "8");
  Fill(192, "3");
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_option_absolute");

  // The future keeps what the option form held; "Neu" empties it.
  ChooseKind(Widget(181), 1);
  ASSERT_EQ(state_.kind, 1);
  EXPECT_EQ(Edit(102)->text(), "380,0000");
  EXPECT_TRUE(FormDialog().Find(121)->IsChecked());
  frame_->MenuAction(108)->trigger();
  QTest::qWait(50);
  EXPECT_TRUE(Edit(102)->text().isEmpty());
  SavePicture(WindowPicture(*frame_), "commodity_future_empty");
  Fill(102, "380");
  Fill(103, "01.03.1993");
  Fill(104, "01.03.1994");
  Fill(105, "6");
  QTest::mouseClick(Widget(121), Qt::LeftButton);
  Fill(114, "8");
  Fill(116, "3");
  QTest::mouseClick(Widget(123), Qt::LeftButton);
  ClickInto(102);
  Key(Qt::Key_Return);
  EXPECT_EQ(Edit(106)->text(), "408,0837");
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_future_sensitivities");
  Fill(104, "01.03.1993");
  EXPECT_TRUE(PhotographModal(*frame_, "commodity_future_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));

  // The option on a commodity future, in the stock dialog.
  Fill(104, "01.03.1994");
  ChooseKind(Widget(122), 2);
  ASSERT_EQ(state_.kind, 3);
  ASSERT_EQ(state_.module, 2);
  frame_->MenuAction(108)->trigger();
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_future_option_empty");
  Fill(124, "406,7692");
  Fill(116, "400");
  Fill(118, "01.03.1993");
  Fill(120, "01.03.1994");
  Fill(122, "6");
  Fill(114, "18");
  QTest::mouseClick(Widget(105), Qt::LeftButton);
  ClickInto(124);
  Key(Qt::Key_Return);
  EXPECT_FALSE(Edit(107)->text().isEmpty());
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "commodity_future_option_sensitivities");
  Fill(114, "");
  EXPECT_TRUE(PhotographModal(*frame_, "commodity_future_option_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));

  // Closed while its message boxes still exist: a message at the end has its owner.
  window_.reset();
}

}  // namespace
}  // namespace qvk
