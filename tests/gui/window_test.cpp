// The window as a user meets it on the desktop: faults inside a handler, focus after a field
// message, colours that follow the mode, texts in German, visible focus, copying results.

#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <new>
#include <stdexcept>

#include "desktop_fixture.h"
#include "resources/help_topics.h"
#include "resources/string_table.h"
#include "shell/instance_lock.h"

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


class WindowTest : public DesktopTest {
 protected:
  // What the screen shows of the main window, without drawing anything anew (a grab of the
  // widgets would repaint them).
  void SaveScreen(const char* name) {
    QScreen* screen = frame_->screen();
    const QPixmap shown = screen->grabWindow(frame_->winId());
    SavePicture(shown.toImage(), name);
  }
  // The reference stock option: European, 500 against 550, 10.11.1991 to 31.12.1992.
  void ReferenceCase() {
    QTest::mouseClick(Widget(153), Qt::LeftButton);
    Fill(124, "500");
    Fill(116, "550");
    Fill(118, "10.11.1991");
    Fill(120, "31.12.1992");
    Fill(122, "10.505");
    Fill(114, "25,38");
  }
  // Whether the control was last drawn in the result colour.
  bool DrawnRed(int id) {
    QWidget* widget = Widget(id);
    const QPalette::ColorRole role =
        qobject_cast<QLineEdit*>(widget) ? QPalette::Text : QPalette::WindowText;
    return widget->palette().color(QPalette::Active, role) == QColor(255, 0, 0);
  }
};

TEST_F(WindowTest, FocusGoesToTheFieldTheMessageNamesAndStaysThere) {
  // Runs under the offscreen platform and, started by its own test entry, on an X server with a
  // window manager, where closing the box activates the main window again.
  QtMessageBoxes& boxes = realBoxes_;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  Fill(124, "500");
  Fill(122, "10");
  // The user reads the box and presses Enter on it.
  QTimer answer;
  answer.setInterval(50);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isActiveWindow()) return;
    SavePicture(WindowPicture(*frame_), "window_1_message_up");
    QTest::keyClick(box, Qt::Key_Return);
  });
  answer.start();
  Key(Qt::Key_Return);  // Enter in Zins; Basispreis is empty
  answer.stop();
  // A window manager activates the main window again after the box has gone; without one
  // the user clicks on it.
  QTest::qWait(300);
  if (!frame_->isActiveWindow()) frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  QTest::qWait(100);  // the window manager's activation comes after the box has gone
  EXPECT_EQ(FormDialog().FocusedId(), 116);
  EXPECT_EQ(Focused(), Widget(116));
  SavePicture(WindowPicture(*frame_), "window_1_focus_after_message");
  Type("7");
  EXPECT_EQ(Edit(116)->text(), "7");
  EXPECT_EQ(Edit(122)->text(), "10,0000");
}

TEST_F(WindowTest, TheResultColourFollowsTheMode) {
  Open();
  ReferenceCase();
  struct Mode {
    int radio;
    int field;
    int caption;
    const char* picture;
  };
  // Each mode computes from the figures the one before left.
  const Mode modes[] = {{111, 107, 121, "window_3_theoretical_value"},
                        {110, 114, 117, "window_3_implied_volatility"},
                        {112, 124, 123, "window_3_implied_price"}};
  for (const Mode& mode : modes) {
    QTest::mouseClick(Widget(mode.radio), Qt::LeftButton);
    ClickInto(116);
    Key(Qt::Key_Return);
    ASSERT_TRUE(platform_.Messages().empty()) << mode.radio;
    ASSERT_FALSE(Edit(mode.field)->text().isEmpty()) << mode.radio;
    QTest::qWait(30);  // whatever was asked to redraw has been drawn; nothing is forced
    for (const Mode& other : modes) {
      const bool current = &other == &mode;
      EXPECT_EQ(DrawnRed(other.field), current) << mode.radio << " field " << other.field;
      EXPECT_EQ(DrawnRed(other.caption), current) << mode.radio << " caption " << other.caption;
    }
    SaveScreen(mode.picture);
  }
}

TEST_F(WindowTest, SensitivityValuesFitTheirStatics) {
  Open();
  ReferenceCase();
  QTest::mouseClick(Widget(105), Qt::LeftButton);
  ClickInto(124);
  Key(Qt::Key_Return);
  ASSERT_EQ(FormDialog().Find(213)->Text(), "208,7164");
  QTest::qWait(30);
  SavePicture(WindowPicture(*frame_), "window_2_sensitivities");
  for (int id = 210; id <= 215; ++id) {
    auto* value = qobject_cast<QLabel*>(Widget(id));
    const QFontMetrics metrics(value->font());
    // The widest text a value can have: ten characters with a sign and the separator.
    for (const QString& text : {value->text(), QStringLiteral("-8888,8888")}) {
      EXPECT_LE(metrics.horizontalAdvance(text), value->contentsRect().width()) << id;
    }
    // Inside the window.
    EXPECT_LE(value->geometry().right(), FormDialog().width()) << id;
  }
}

TEST_F(WindowTest, QtsOwnTextsAreGermanWhateverTheLocale) {
  Open();
  std::unique_ptr<QMenu> menu(Edit(124)->createStandardContextMenu());
  QStringList texts;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text().remove('&').section('\t', 0, 0);
  }
  EXPECT_EQ(texts, (QStringList{"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                                "Einfügen", "Löschen", "Alles auswählen"}));
}

TEST_F(WindowTest, EveryControlShowsItsFocus) {
  Open();
  FillOption();
  // A radio, a check box, a combo box, a scroll bar and the Start button, each drawn with and
  // without the focus.
  for (const int id : {156, 105, 101, 165, 500}) {
    ClickInto(124);
    const QImage unfocused = Widget(id)->grab().toImage();
    Widget(id)->setFocus(Qt::OtherFocusReason);  // as the form moves it on Tab
    ASSERT_TRUE(Widget(id)->hasFocus()) << id;
    const QImage focused = Widget(id)->grab().toImage();
    EXPECT_NE(focused, unfocused) << id;
    if (id == 156) SavePicture(WindowPicture(*frame_), "window_7_focus_on_call");
    if (id == 101) SavePicture(WindowPicture(*frame_), "window_7_focus_on_model");
  }
}

}  // namespace
}  // namespace qvk

namespace qvk {
namespace {

TEST_F(WindowTest, SmallThingsOfTheWindow) {
  QtMessageBoxes& boxes = realBoxes_;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  // Fixed-size windows offer no maximise button.
  EXPECT_TRUE(frame_->windowFlags() & Qt::CustomizeWindowHint);
  EXPECT_FALSE(frame_->windowFlags() & Qt::WindowMaximizeButtonHint);
  bool aboutSeen = false;
  QTimer aboutPoll;
  WhenModalIsUp(aboutPoll, [&](QWidget& about) {
    aboutSeen = true;
    EXPECT_TRUE(about.windowFlags() & Qt::CustomizeWindowHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMaximizeButtonHint);
    about.close();
  });
  frame_->MenuAction(307)->trigger();
  EXPECT_TRUE(aboutSeen);

  // The lowest row keeps a margin to the window's bottom edge.
  const int bottom = Widget(165)->geometry().bottom();
  EXPECT_GE(FormDialog().height() - bottom, 8);

  // A field's error box has its icon, with or without an icon theme.
  bool hadIcon = false;
  EXPECT_TRUE(PhotographModal(
      *frame_, "window_11_message_icon", [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); },
      [&](QWidget& box) {
        auto* message = qobject_cast<QMessageBox*>(&box);
        hadIcon = message != nullptr && !message->iconPixmap().isNull();
      }));
  EXPECT_TRUE(hadIcon);
}

TEST_F(WindowTest, ARefusedSecondStartBringsTheWindowToTheFront) {
  Open();
  const std::filesystem::path lock = directory_ / "qvk.lock";
  const auto held = InstanceLock::Acquire(lock);
  frame_->WatchForCalls(lock);
  frame_->showMinimized();
  QTRY_VERIFY(frame_->isMinimized());
  ASSERT_FALSE(InstanceLock::Acquire(lock));
  InstanceLock::CallHolder(lock);
  QTRY_VERIFY(!frame_->isMinimized());
}

}  // namespace
}  // namespace qvk

namespace qvk {
namespace {

TEST_F(WindowTest, AMessageAlwaysNamesAFieldTheUserCanReach) {
  QtMessageBoxes& boxes = realBoxes_;
  Open(&boxes);
  boxes.SetOwner(frame_.get());
  FillOption();
  // "abc" pasted past the field's filter into "Dividende".
  ClickInto(164);
  QApplication::clipboard()->setText(QStringLiteral("abc"));
  Edit(164)->paste();
  ASSERT_EQ(Edit(164)->text(), "abc");
  std::string shown;
  EXPECT_TRUE(PhotographModal(
      *frame_, "window_4_dividend_message", [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); },
      [&](QWidget& box) {
        if (auto* message = qobject_cast<QMessageBox*>(&box)) shown = message->text().toStdString();
      }));
  EXPECT_EQ(shown, String(12));
  const int focused = FormDialog().FocusedId();
  EXPECT_EQ(focused, 164);
  EXPECT_TRUE(Widget(focused)->isEnabled() && Widget(focused)->isVisible());
}

TEST_F(WindowTest, ANumberTheFieldCannotShowIsRefusedWhicheverWayStartIsReached) {
  Open();
  const std::function<void()> starts[] = {
      [&] { Key(Qt::Key_Return); },                            // Enter in the field
      [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); },  // the button
      [&] {  // Tab first, then the button
        Key(Qt::Key_Tab);
        QTest::mouseClick(Widget(500), Qt::LeftButton);
      },
  };
  const QString huge[] = {"1e308", "99999999999999", "1e11"};
  int round = 0;
  for (const QString& text : huge) {
    for (const auto& start : starts) {
      FillOption();
      Fill(124, text);
      platform_.ClearMessages();
      start();
      ASSERT_EQ(platform_.Messages().size(), 1u) << text.toStdString() << " " << round;
      EXPECT_EQ(platform_.Messages()[0].text, String(3)) << text.toStdString() << " " << round;
      EXPECT_EQ(FormDialog().FocusedId(), 124);
      EXPECT_EQ(Edit(124)->text(), text);  // left as typed, never expanded
      EXPECT_TRUE(Edit(107)->text().isEmpty());
      ++round;
    }
  }
  SavePicture(WindowPicture(*frame_), "window_8_huge_number");
  // The largest number the field shows is taken and keeps its text.
  FillOption();
  Fill(124, "99999999999");
  Key(Qt::Key_Tab);
  EXPECT_EQ(Edit(124)->text(), "99999999999,00");
  platform_.ClearMessages();
  QTest::mouseClick(Widget(500), Qt::LeftButton);
  EXPECT_TRUE(platform_.Messages().empty());
  // Every text in the form fits its field.
  for (QLineEdit* edit : FormDialog().findChildren<QLineEdit*>()) {
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(edit->text()), edit->width()) << edit->text().toStdString();
  }
}

}  // namespace
}  // namespace qvk

namespace qvk {
namespace {

TEST_F(WindowTest, ResultsAreCopiedForASpreadsheet) {
  Open();
  ReferenceCase();
  QTest::mouseClick(Widget(105), Qt::LeftButton);
  ClickInto(124);
  // Nothing computed yet: nothing to copy.
  QApplication::clipboard()->setText(QStringLiteral("before"));
  const int beeps = platform_.Beeps();
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "before");
  EXPECT_EQ(platform_.Beeps(), beeps + 1);
  Key(Qt::Key_Return);
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(),
            "Theor. Wert\t58,19\nDelta\t0,5811\nGamma\t0,0029\nTheta\t46,4086\n"
            "Vega\t208,7164\nRho\t240,0514\nOmega\t4,9926\n");
  // The menu item does the same, and the values can be selected with the mouse.
  QApplication::clipboard()->clear();
  frame_->MenuAction(401)->trigger();
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Theor. Wert\t58,19\n"));
  EXPECT_TRUE(qobject_cast<QLabel*>(Widget(213))->textInteractionFlags() &
              Qt::TextSelectableByMouse);
  // A click into the result field keeps the result, and its text can be selected there,
  // though the field takes no focus.
  QTest::mouseDClick(Widget(107), Qt::LeftButton);
  EXPECT_EQ(Edit(107)->text(), "58,19");
  EXPECT_FALSE(Edit(107)->selectedText().isEmpty());
  EXPECT_NE(FormDialog().FocusedId(), 107);
}

TEST_F(WindowTest, TheStatusLineAndTheDaysToExpiry) {
  Open();
  ClickInto(116);
  // The hint, cut with an ellipsis where the window is narrower.
  QString shown = frame_->statusBar()->currentMessage();
  if (shown.endsWith(QChar(0x2026))) shown.chop(1);
  EXPECT_GT(shown.size(), 20);
  EXPECT_TRUE(QString::fromStdString(HelpHint(320)).startsWith(shown)) << shown.toStdString();
  Fill(120, "24.12.2027");
  EXPECT_EQ(Edit(120)->text(), "24.12.2027");
  EXPECT_EQ(qobject_cast<QLabel*>(Widget(240))->text(), "365 Tage");
  // A pasted date counts as well.
  Edit(120)->selectAll();
  QApplication::clipboard()->setText(QStringLiteral("24.12.2028"));
  Edit(120)->paste();
  EXPECT_EQ(qobject_cast<QLabel*>(Widget(240))->text(), "731 Tage");
  SavePicture(WindowPicture(*frame_), "window_days_and_status_line");
}

}  // namespace
}  // namespace qvk
