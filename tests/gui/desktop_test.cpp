// The desktop front end with real widgets: keys typed into the line edits reach the fields'
// filters, the accelerators arrive while a field has the focus, results are drawn red, and
// screenshots of the stock option form for a person to look at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <functional>

#include "engine/calendar.h"
#include "platform/headless/headless_platform.h"
#include "qt/qt_dialog.h"
#include "qt/qt_frame.h"
#include "qt/qt_services.h"
#include "resources/dialog_templates.h"
#include "resources/help_topics.h"
#include "resources/program_icon.h"
#include "shell/instrument_forms.h"
#include "shell/main_window.h"
#include "engine/number_text.h"
#include "desktop_fixture.h"

#include <QStatusBar>

namespace qvk {
namespace {

// One QApplication for the whole test program.
class QtEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    // The C locale: the program's texts, Qt's own ones included, are German all the same.
    setenv("LC_ALL", "C", 1);
    application_ = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SetProgramIcon(ProgramIconPng());
    PrepareDesktop();
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QApplication> application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

TEST_F(DesktopTest, TypedKeysGoThroughTheFieldFilters) {
  Open();
  ClickInto(124);
  Type("1a2.5x");
  EXPECT_EQ(Edit(124)->text(), "12,5");  // letters refused, "." became the separator
  EXPECT_EQ(platform_.Beeps(), 2);
  // "+" raises the value by one.
  Type("+");
  EXPECT_EQ(Edit(124)->text(), "13,50");
  // Umlauts arrive as characters too and are refused in a number field.
  Type("ä");
  EXPECT_EQ(Edit(124)->text(), "13,50");
}

TEST_F(DesktopTest, TheFormOpensWithTheKeyboardFocusInIt) {
  Open();
  // The first tab stop, the "Art" list, has the keyboard focus: Down picks the next kind.
  EXPECT_EQ(FormDialog().FocusedId(), 135);
  EXPECT_EQ(Focused(), Widget(135));
  // After a module switch the new form has it again.
  window_->OnFrameCommand(101);
  EXPECT_EQ(FormDialog().FocusedId(), 135);
  EXPECT_EQ(Focused(), Widget(135));
  Key(Qt::Key_Tab);
  Type("7");
  EXPECT_EQ(Edit(FormDialog().FocusedId())->text(), "7");
}

TEST_F(DesktopTest, AHintTooLongForTheStatusLineEndsInAnEllipsisAndShowsWholeAsATip) {
  Open();
  QStatusBar* bar = frame_->statusBar();
  // The room the status bar draws its message in: 6 pixels in from the left, 12 from the right.
  const int room = bar->width() - 18;
  QString hint = QStringLiteral("Basispreis");
  while (bar->fontMetrics().horizontalAdvance(hint) <= room) hint += QLatin1Char('i');
  frame_->SetStatusText(hint.toStdString());
  EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->currentMessage()), room);
  EXPECT_TRUE(bar->currentMessage().endsWith(QChar(0x2026))) << bar->currentMessage().toStdString();
  // The pointer over the status line shows the whole hint; a hint that fits needs no tip.
  EXPECT_EQ(bar->toolTip(), hint);
  frame_->SetStatusText("Basispreis");
  EXPECT_EQ(bar->currentMessage(), QStringLiteral("Basispreis"));
  EXPECT_TRUE(bar->toolTip().isEmpty());
}

TEST_F(DesktopTest, TheFieldHintComesBackAfterTheMenu) {
  Open();
  ClickInto(116);
  QStatusBar* bar = frame_->statusBar();
  const QString hint = bar->currentMessage();
  ASSERT_FALSE(hint.isEmpty());
  // What a menu item sends when the pointer passes over it, and when the menu closes.
  QStatusTipEvent passing(QString{});
  QApplication::sendEvent(frame_.get(), &passing);
  EXPECT_EQ(bar->currentMessage(), hint);
}

TEST_F(DesktopTest, TabSkipsTheResultField) {
  Open();
  ClickInto(114);
  Key(Qt::Key_Tab);
  EXPECT_NE(FormDialog().FocusedId(), 107);
  EXPECT_NE(FormDialog().FocusedId(), 114);
  Key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(FormDialog().FocusedId(), 114);
  EXPECT_EQ(Focused(), Widget(114));
  // A click into the result field leaves the focus where it was.
  QTest::mouseClick(Widget(107), Qt::LeftButton);
  EXPECT_EQ(FormDialog().FocusedId(), 114);
  EXPECT_EQ(Focused(), Widget(114));
}

TEST_F(DesktopTest, EnterRunsStartAndTheResultIsRed) {
  Open();
  FillOption();
  Key(Qt::Key_Return);
  ASSERT_TRUE(platform_.Messages().empty()) << platform_.Messages()[0].text;
  EXPECT_FALSE(Edit(107)->text().isEmpty());
  Edit(107)->grab();  // drawn, so that the colour has been asked
  EXPECT_EQ(Edit(107)->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_NE(Edit(124)->palette().color(QPalette::Text), QColor(255, 0, 0));
  EXPECT_EQ(platform_.CursorHistory(), (std::vector<Cursor>{Cursor::Hourglass, Cursor::Arrow}));
}

TEST_F(DesktopTest, F1OpensTheHelpOfTheFocusedField) {
  Open();
  ClickInto(116);
  Key(Qt::Key_F1);
  ASSERT_FALSE(platform_.HelpRequests().empty());
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 320}));
}

TEST_F(DesktopTest, AcceleratorsArriveWhileAFieldHasTheFocus) {
  Open();
  ClickInto(124);
  Type("100");
  const QtDialog* before = &FormDialog();
  Key(Qt::Key_N, Qt::ShiftModifier);  // "&Neu": a fresh, empty form
  EXPECT_NE(&FormDialog(), before);
  EXPECT_TRUE(Edit(124)->text().isEmpty());
  EXPECT_EQ(frame_->windowTitle(), "QVK: AKTIEN - <unbenannt>");

  // "&Aktien" names the form on screen: the form and its values stay, whether Shift+A is
  // pressed or a capital "A" typed into a field.
  ClickInto(124);
  Type("100");
  before = &FormDialog();
  Key(Qt::Key_A, Qt::ShiftModifier);
  QTest::sendKeyEvent(QTest::KeyAction::Click, Focused(), Qt::Key_A, QStringLiteral("A"),
                      Qt::ShiftModifier);
  frame_->MenuAction(100)->trigger();
  EXPECT_EQ(&FormDialog(), before);
  EXPECT_EQ(Edit(124)->text(), "100");
  EXPECT_TRUE(frame_->MenuAction(100)->isChecked());

  // Ctrl+F1 is "&Bedienung"; Shift+I is "&Importieren...": its file dialog opens, and
  // cancelling it changes nothing.
  Key(Qt::Key_F1, Qt::ControlModifier);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 10}));
  before = &FormDialog();
  QString fileDialogTitle;
  std::function<void()> cancel = [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) {
      QTimer::singleShot(20, cancel);
      return;
    }
    fileDialogTitle = modal->windowTitle();
    modal->close();
  };
  QTimer::singleShot(20, cancel);
  Key(Qt::Key_I, Qt::ShiftModifier);
  EXPECT_EQ(fileDialogTitle, "Importieren");
  EXPECT_EQ(&FormDialog(), before);
  EXPECT_TRUE(frame_->MenuAction(110)->isEnabled());
  frame_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  ClickInto(124);
  // Shift+R is "&Renten": the bond option form.
  Key(Qt::Key_R, Qt::ShiftModifier);
  EXPECT_NE(&FormDialog(), before);
  EXPECT_TRUE(frame_->MenuAction(101)->isChecked());
}

TEST_F(DesktopTest, F1InAnOpenMenuShowsTheHelpOfTheItemInsteadOfRunningIt) {
  Open();
  QAction* item = frame_->MenuAction(108);
  auto* menu = qobject_cast<QMenu*>(item->parent());
  ASSERT_NE(menu, nullptr);
  menu->popup(frame_->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
  menu->setActiveAction(item);
  const QtDialog* before = &FormDialog();
  QTest::keyClick(menu, Qt::Key_F1);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 105}));
  EXPECT_EQ(&FormDialog(), before);  // "&Neu" did not run
  EXPECT_FALSE(window_->InHelpMode());
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(DesktopTest, HelpViewerBrowsesTopicsByContext) {
  QtHelpViewer viewer(HelpTopics(), kHelpOnHelpContext);
  viewer.ShowContext(320);
  EXPECT_TRUE(viewer.Browser().toPlainText().contains("Basispreis"));
  viewer.Browser().setSource(QUrl("qvk:335"));
  EXPECT_TRUE(viewer.Browser().toPlainText().contains("Verfalldatum"));
  viewer.Browser().backward();
  EXPECT_TRUE(viewer.Browser().toPlainText().startsWith("Basispreis"));
  viewer.Browser().forward();
  EXPECT_TRUE(viewer.Browser().toPlainText().startsWith("Verfalldatum"));
  viewer.ShowIndex();
  EXPECT_TRUE(viewer.Browser().toPlainText().contains("Sensitivitätskennzahlen"));
  viewer.ShowHelpOnHelp();
  EXPECT_TRUE(viewer.Browser().toPlainText().startsWith("Hilfe über Hilfe"));
  viewer.close();
}

// F1 in a file dialog opens the help on it: the help window must take the pointer while the
// dialog is open, so that the user can scroll it and follow its links.
TEST_F(DesktopTest, TheHelpWindowStaysUsableWhileAModalDialogIsOpen) {
  Open();
  QtHelpViewer viewer(HelpTopics(), kHelpOnHelpContext);
  viewer.ShowContext(320);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&viewer));
  QPushButton* index = nullptr;
  for (QPushButton* button : viewer.findChildren<QPushButton*>()) {
    if (button->text() == QStringLiteral("&Index")) index = button;
  }
  ASSERT_NE(index, nullptr);
  QString shown;
  PassiveDialogEvents events;
  QTimer::singleShot(0, [&] {
    // A click as the window system delivers it, which a window blocked by the dialog drops.
    QTest::mouseClick(viewer.windowHandle(), Qt::LeftButton, {},
                      index->mapTo(&viewer, index->rect().center()));
    shown = viewer.Browser().toPlainText();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  frame_->RunModalDialog(kOpenDialog, events, nullptr);
  EXPECT_TRUE(shown.startsWith(QStringLiteral("Hilfeindex"))) << shown.left(40).toStdString();
  viewer.close();
}

TEST_F(DesktopTest, EscapeClosesTheHelpViewer) {
  QtHelpViewer viewer(HelpTopics(), kHelpOnHelpContext);
  viewer.ShowContext(320);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&viewer));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  EXPECT_FALSE(viewer.isVisible());
}

TEST_F(DesktopTest, ScreenshotsOfTheStockOptionForm) {
  QtMessageBoxes& boxes = realBoxes_;
  const auto opening = std::chrono::steady_clock::now();
  Open(&boxes);
  std::printf("Main window with its first form, built and shown: %.1f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - opening)
                  .count());
  boxes.SetOwner(frame_.get());
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "stock_option_empty");

  // The binomial model at 55 steps with sensitivities.
  FillOption();
  qobject_cast<QScrollBar*>(Widget(165))->setValue(70 - 55);  // as if dragged
  QTest::mouseClick(Widget(105), Qt::LeftButton);
  ClickInto(124);
  const auto started = std::chrono::steady_clock::now();
  Key(Qt::Key_Return);
  const auto elapsed = std::chrono::steady_clock::now() - started;
  std::printf("Start, binomial model, 55 steps, with sensitivities: %.1f ms\n",
              std::chrono::duration<double, std::milli>(elapsed).count());
  EXPECT_EQ(FormDialog().Find(101)->Text(), "Binomialmodell");
  EXPECT_EQ(FormDialog().Find(149)->Text(), "55");
  EXPECT_FALSE(Edit(107)->text().isEmpty());
  EXPECT_TRUE(FormDialog().Find(210)->IsVisible());
  QTest::qWait(50);
  SavePicture(WindowPicture(*frame_), "stock_option_sensitivities");

  // A validation message over the form: the box is photographed while it waits.
  Fill(124, "");
  EXPECT_TRUE(PhotographModal(*frame_, "stock_option_validation",
                              [&] { QTest::mouseClick(Widget(500), Qt::LeftButton); }));

  // The about box.
  EXPECT_TRUE(PhotographModal(*frame_, "about_box", [&] { frame_->MenuAction(307)->trigger(); }));
}

}  // namespace
}  // namespace qvk
