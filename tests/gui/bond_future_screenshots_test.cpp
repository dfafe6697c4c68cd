// Screenshots of the three bond future forms on the desktop: empty, after a calculation (with
// the sensitivities where the form has them) and with a validation message.

#include <QMessageBox>

#include "desktop_fixture.h"
#include "qt/qt_services.h"
#include "resources/bond_future_ids.h"
#include "resources/future_settlement_ids.h"
#include "resources/notional_future_ids.h"

namespace qvk {
namespace {

namespace bf = bond_future_dialog;
namespace nf = notional_future_dialog;
namespace fs = future_settlement_dialog;

// Takes the forms through an empty picture, a calculation checked against fixed texts and a
// refused input. OpenKind comes first, since it builds the window that Fill, Edit and Widget reach
// into. The message boxes are real because PhotographModal needs a modal widget to find and close.
// The tests share one bond, 8 % to 15.07.2002 at 103, calculated for 01.03.1993 and delivered on
// 10.06.1993, so their results can be checked against one another.
class BondFutureScreenshots : public DesktopTest {
 protected:
  // The bond module, then the kind of the list's entry `index`.
  void OpenKind(QtMessageBoxes& boxes, int index, std::string_view dialog) {
    Open(&boxes);
    // The frame exists only after Open, so the owner cannot be set earlier.
    boxes.SetOwner(frame_.get());
    frame_->MenuAction(101)->trigger();
    QTest::qWait(50);
    ChooseKind(index);
    ASSERT_EQ(FormDialog().Template().name, dialog);
  }
};

TEST_F(BondFutureScreenshots, TheBondFutureForm) {
  QtMessageBoxes& boxes = realBoxes_;
  OpenKind(boxes, 1, "QVK_RENTEN_FUTURE");
  SavePicture(WindowPicture(*frame_), "bond_future_empty");

  Fill(bf::kPrice, "103");
  Fill(bf::kNominal, "100000");
  Fill(bf::kCoupon, "8");
  Fill(bf::kMaturity, "15.07.2002");
  Fill(bf::kCalculationDate, "01.03.1993");
  Fill(bf::kDeliveryDate, "10.06.1993");
  Fill(bf::kRate, "7");
  QTest::mouseClick(Widget(bf::kSensitivities), Qt::LeftButton);
  ClickInto(bf::kPrice);
  Key(Qt::Key_Return);
  // The figure agrees with this sum: 103 plus 5.0222 accrued (226 of 360 days) is 108.0222; times
  // 1.07 to the power 101/365.25 it is 110.0623; less 7.2222 accrued at delivery it is 102.8400
  // per 100.
  EXPECT_EQ(Edit(bf::kValue)->text(), "102840,03");
  EXPECT_TRUE(FormDialog().Find(kFirstSensitivityValueId)->IsVisible());
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "bond_future_sensitivities");

  // The day before the calculation date; the focus is expected to land in this field once the box
  // has closed.
  Fill(bf::kDeliveryDate, "28.02.1993");
  EXPECT_TRUE(PhotographModal(*frame_, "bond_future_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
  EXPECT_EQ(FormDialog().FocusedId(), bf::kDeliveryDate);
}

TEST_F(BondFutureScreenshots, TheNotionalFutureForm) {
  QtMessageBoxes& boxes = realBoxes_;
  OpenKind(boxes, 2, "QVK_RENTEN_FFA");
  EXPECT_EQ(Edit(nf::kNotionalCoupon)->text(), "6,0000");
  SavePicture(WindowPicture(*frame_), "notional_future_empty");

  Fill(nf::kPrice, "103");
  Fill(nf::kCtdCoupon, "8");
  Fill(nf::kMaturity, "15.07.2002");
  Fill(nf::kCalculationDate, "01.03.1993");
  Fill(nf::kDeliveryDate, "10.06.1993");
  Fill(nf::kRate, "7");
  QTest::mouseClick(Widget(nf::kSensitivities), Qt::LeftButton);
  ClickInto(nf::kPrice);
  Key(Qt::Key_Return);
  // The 102.8400 of the bond future form divided by the factor 1.1368101 of the settlement form
  // gives 90.4637.
  EXPECT_EQ(Edit(nf::kValue)->text(), "90,46");
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "notional_future_sensitivities");

  Fill(nf::kMaturity, "09.06.1993");
  EXPECT_TRUE(PhotographModal(*frame_, "notional_future_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
  EXPECT_EQ(FormDialog().FocusedId(), nf::kMaturity);
}

TEST_F(BondFutureScreenshots, TheSettlementForm) {
  QtMessageBoxes& boxes = realBoxes_;
  OpenKind(boxes, 3, "QVK_RENTEN_FA");
  SavePicture(WindowPicture(*frame_), "future_settlement_empty");

  Fill(fs::kFuturePrice, "90,46");
  Fill(fs::kCtdCoupon, "8");
  Fill(fs::kCtdPrice, "103");
  Fill(fs::kMaturity, "15.07.2002");
  Fill(fs::kDeliveryDate, "10.06.1993");
  Fill(fs::kCalculationDate, "01.03.1993");
  Key(Qt::Key_Return);
  EXPECT_EQ(Edit(fs::kFactor)->text(), "1,1368101");
  // 90.46 times the factor is 102.8358; with 7.2222 accrued it is 110.0581 per 100, and the
  // invoice is 2500 times that.
  EXPECT_EQ(Edit(fs::kInvoice)->text(), "275145,15");
  // 110.0581 against 108.0222 paid is a gain of 1.8847 % in 99 days; times 360/99 that is 6.85,
  // simple interest and not compounded.
  EXPECT_EQ(Edit(fs::kRepoRate)->text(), "6,85");
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "future_settlement_results");

  Fill(fs::kDeliveryDate, "28.02.1993");
  EXPECT_TRUE(PhotographModal(*frame_, "future_settlement_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
  EXPECT_EQ(FormDialog().FocusedId(), fs::kDeliveryDate);
}

}  // namespace
}  // namespace qvk
