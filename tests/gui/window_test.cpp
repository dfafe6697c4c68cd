// The window as a user meets it on the desktop: faults inside a handler, focus after a field
// message, colours that follow the mode, texts in German, visible focus, copying results.

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <new>
#include <stdexcept>

#include "desktop_fixture.h"
#include "resources/string_table.h"

namespace qvk {
namespace {

// A cursor that throws, once, when the hourglass is asked for: a fault in the middle of a
// form's Start handler.
class FailingCursor final : public CursorService {
 public:
  std::function<void()> fail;
  void SetCursor(Cursor cursor) override {
    if (cursor != Cursor::Hourglass || !fail) return;
    const std::function<void()> once = std::move(fail);
    fail = nullptr;
    once();
  }
};

std::string String(int id) { return std::string(LoadString(id).value_or("")); }

TEST_F(DesktopTest, AFaultInAFormHandlerLeavesTheWindowAndTheInputs) {
  FailingCursor cursor;
  Open(nullptr, &cursor);
  FillOption();
  // Through the Start button (a widget's signal) and through Enter (an accelerator).
  const std::function<void()> starts[] = {
      [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); },
      [&] { Key(Qt::Key_Return); },
  };
  for (const auto& start : starts) {
    platform_.ClearMessages();
    ClickInto(124);
    cursor.fail = [] { throw std::runtime_error("a fault"); };
    start();
    ASSERT_EQ(platform_.Messages().size(), 1u);
    EXPECT_EQ(platform_.Messages()[0].text, String(121));
    EXPECT_EQ(platform_.Messages()[0].caption, String(110));
    EXPECT_TRUE(window_->IsOpen());
    EXPECT_TRUE(frame_->isVisible());
    EXPECT_EQ(Edit(124)->text(), "100,00");
    EXPECT_EQ(Edit(114)->text(), "25,0000");
    // The window goes on working: the next Start computes.
    platform_.ClearMessages();
    QTest::mouseClick(Widget(500), Qt::LeftButton);
    EXPECT_TRUE(platform_.Messages().empty());
    EXPECT_FALSE(Edit(107)->text().isEmpty());
    Fill(116, "95");  // clears the result for the next round
  }
}

TEST_F(DesktopTest, RunningOutOfMemoryInAHandlerSaysSoAndEndsTheProgram) {
  FailingCursor cursor;
  Open(nullptr, &cursor);
  FillOption();
  cursor.fail = [] { throw std::bad_alloc(); };
  QTest::mouseClick(Widget(500), Qt::LeftButton);
  ASSERT_EQ(platform_.Messages().size(), 1u);
  EXPECT_EQ(platform_.Messages()[0].text, String(112));
  EXPECT_FALSE(window_->IsOpen());
}

}  // namespace
}  // namespace qvk
