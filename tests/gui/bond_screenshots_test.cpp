// Screenshots of the bond option and the bond form on the desktop: empty, after a calculation
// (with the sensitivities where the form has them) and with a validation message.

#include <QComboBox>
#include <QMessageBox>

#include "desktop_fixture.h"
#include "qt/qt_services.h"

namespace qvk {
namespace {

// Works the bond option, the bond and the option on a bond future through the real form, with a
// new window for each test. Controls are addressed by number, and their part can change with the
// form's settings: 124 is the result in one bond test and typed in the next. The tests end on a
// refused or unsolvable input, whose real message box PhotographModal closes so that the click on
// Start can return.
class BondScreenshots : public DesktopTest {
 protected:
  // Fill clicks into each field first, so the bond option form must already be on screen. The
  // dates are all typed, since the fixture's today is 24.12.2026 and this bond matures in 2002.
  void FillBondOption() {
    Fill(124, "103");
    Fill(182, "100000");
    Fill(184, "8");
    Fill(187, "15.07.2002");
    Fill(116, "102");
    Fill(118, "01.03.1993");
    Fill(120, "01.03.1994");
    Fill(173, "7");
    Fill(174, "6");
  }
};

TEST_F(BondScreenshots, TheBondOptionForm) {
  QtMessageBoxes& boxes = realBoxes_;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  frame_->MenuAction(101)->trigger();
  QTest::qWait(50);
  ASSERT_EQ(FormDialog().Template().name, "QVK_RENTEN_OPTION");
  SavePicture(WindowPicture(*frame_), "bond_option_empty");

  FillBondOption();
  QTest::mouseClick(Widget(169), Qt::LeftButton);  // european
  QTest::mouseClick(Widget(157), Qt::LeftButton);
  // Key sends Return to whatever has the focus, so a click into an edit field comes first.
  ClickInto(124);
  Key(Qt::Key_Return);
  EXPECT_EQ(Edit(107)->text(), "2522,7514");
  EXPECT_TRUE(FormDialog().Find(210)->IsVisible());
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "bond_option_sensitivities");

  // A bond that matures before the option expires.
  Fill(187, "28.02.1994");
  EXPECT_TRUE(PhotographModal(*frame_, "bond_option_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
  // The expiry 01.03.1994 is one day past the new maturity, and the focus goes to the expiry
  // field, not to the maturity that was changed.
  EXPECT_EQ(FormDialog().FocusedId(), 120);
}

TEST_F(BondScreenshots, TheBondForm) {
  QtMessageBoxes& boxes = realBoxes_;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  frame_->MenuAction(101)->trigger();
  QTest::qWait(50);
  ChooseKind(5);  // "Anleihe"
  ASSERT_EQ(FormDialog().Template().name, "QVK_RENTEN_ANLEIHE");
  SavePicture(WindowPicture(*frame_), "bond_empty");

  Fill(184, "8");
  Fill(176, "15.07.2002");
  Fill(118, "01.03.1993");
  Fill(173, "7,5");
  Key(Qt::Key_Return);
  // Above par, since the coupon of 8 exceeds the yield of 7.5.
  EXPECT_EQ(Edit(124)->text(), "103,22");
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "bond_price");

  // Maturity on the calculation date itself must already raise the message; it need not lie before
  // it.
  Fill(176, "01.03.1993");
  EXPECT_TRUE(PhotographModal(*frame_, "bond_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
}

TEST_F(BondScreenshots, TheBondFormWithoutAYield) {
  QtMessageBoxes& boxes = realBoxes_;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  frame_->MenuAction(101)->trigger();
  QTest::qWait(50);
  ChooseKind(5);
  QTest::mouseClick(Widget(161), Qt::LeftButton);
  Fill(184, "8");
  Fill(176, "15.07.2002");
  Fill(118, "01.03.1993");
  // Ten coupons of 8 and par make 180; less 5.02 accrued since 15.07.1992, the price at a yield of
  // zero is 174.98. 175 lies just above it, so no yield from zero upwards can match.
  Fill(124, "175");  // above the undiscounted coupons and par
  EXPECT_TRUE(PhotographModal(*frame_, "bond_no_solution",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
  EXPECT_TRUE(Edit(173)->text().isEmpty());
}

TEST_F(BondScreenshots, TheOptionOnABondFuture) {
  QtMessageBoxes& boxes = realBoxes_;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  frame_->MenuAction(101)->trigger();
  QTest::qWait(50);
  ChooseKind(4);  // "Option auf Future"
  ASSERT_EQ(FormDialog().Template().name, "QVK_RENTEN_OF");
  SavePicture(WindowPicture(*frame_), "bond_future_option_empty");

  Fill(124, "98,5");
  Fill(116, "100");
  Fill(118, "01.03.1993");
  Fill(120, "01.09.1993");
  Fill(122, "7");
  Fill(114, "8");
  QTest::mouseClick(Widget(105), Qt::LeftButton);
  ClickInto(124);
  Key(Qt::Key_Return);
  EXPECT_FALSE(Edit(107)->text().isEmpty());
  EXPECT_TRUE(FormDialog().Find(210)->IsVisible());
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "bond_future_option_sensitivities");

  Fill(120, "01.03.1993");  // expired
  EXPECT_TRUE(PhotographModal(*frame_, "bond_future_option_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
}

}  // namespace
}  // namespace qvk
