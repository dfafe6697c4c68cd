// Screenshots of the four currency forms for a person to look at: each empty, after a calculation
// with sensitivities, and with a validation message.

#include <QComboBox>

#include "desktop_fixture.h"
#include "qt/qt_services.h"

namespace qvk {
namespace {

class CurrencyScreenshots : public DesktopTest {
 protected:
  // The market of the examples, in the fields the form has.
  void FillMarket() {
    const auto isField = [&](int id) {
      const Control* control = FormDialog().Find(id);
      return control != nullptr && control->Class() == ControlClass::Edit;
    };
    for (const auto& [id, text] : {std::pair<int, const char*>{124, "1,6925"},
                                   {116, "1,70"},
                                   {118, "01.03.1993"},
                                   {120, "28.08.1993"},
                                   {122, "9"},
                                   {155, "6"},
                                   {154, "12"},
                                   {114, "12"}}) {
      if (isField(id)) Fill(id, text);
    }
  }

  // Empty, calculated with sensitivities, and with the message of an empty Kurs.
  void Photograph(const std::string& name, int sensitivitiesBox) {
    QTest::qWait(50);
    SavePicture(WindowPicture(*frame_), (name + "_empty").c_str());
    FillMarket();
    QTest::mouseClick(Widget(sensitivitiesBox), Qt::LeftButton);
    QTest::mouseClick(Widget(500), Qt::LeftButton);
    EXPECT_FALSE(Edit(107)->text().isEmpty()) << name;
    EXPECT_TRUE(FormDialog().Find(210)->IsVisible()) << name;
    QTest::qWait(50);
    SavePicture(WindowPicture(*frame_), (name + "_sensitivities").c_str());
    Fill(124, "");
    EXPECT_TRUE(PhotographModal(*frame_, (name + "_validation").c_str(),
                                [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));
    frame_->activateWindow();
    QTest::qWait(50);
  }
};

TEST_F(CurrencyScreenshots, TheFourCurrencyForms) {
  QtMessageBoxes& boxes = realBoxes_;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  frame_->MenuAction(102)->trigger();
  QTest::qWait(50);
  ASSERT_EQ(FormDialog().Template().name, "QVK_DEVISEN_OPTION");
  Photograph("currency_option", 105);

  ChooseKind(1);
  ASSERT_EQ(FormDialog().Template().name, "QVK_DEVISEN_TERMIN");
  Photograph("currency_forward_rate_option", 105);

  ChooseKind(2);
  ASSERT_EQ(FormDialog().Template().name, "QVK_DEVISEN_FUTURE");
  Photograph("currency_future", 169);

  ChooseKind(3);
  ASSERT_EQ(FormDialog().Template().name, "QVK_DEVISEN_OF");
  Photograph("currency_future_option", 105);
  // The window may still speak while it closes: before the boxes go.
  window_.reset();
}

}  // namespace
}  // namespace qvk
