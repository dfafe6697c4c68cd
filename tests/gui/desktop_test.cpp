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
#include <QScrollBar>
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
#include "resources/help_topics.h"
#include "resources/program_icon.h"
#include "shell/instrument_forms.h"
#include "shell/main_window.h"
#include "windows/number_text.h"

namespace qvk {
namespace {

// One QApplication for the whole test program.
class QtEnvironment final : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "gui_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SetProgramIcon(ProgramIconPng());
  }
  void TearDown() override { application_.reset(); }

 private:
  std::unique_ptr<QApplication> application_;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// German settings: comma as decimal separator, dates as 24.12.2026.
const LocaleSettings kGerman{",", ".", "dd.MM.yyyy"};
const DayNumber kToday = DateToDayNumber(24, 12, 2026);

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FixToday(kToday);
    InitCalendar(kGerman, kToday);
    InitNumberText(kGerman);
    directory_ =
        std::filesystem::temp_directory_path() /
        ("qvk-gui-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(directory_);
    std::filesystem::create_directories(directory_);
    state_.Reset(kToday);
  }
  void TearDown() override {
    window_.reset();
    frame_.reset();
    std::filesystem::remove_all(directory_);
    FixToday(kNoDate);
  }

  // The main window on the desktop; message boxes go to `messages` (recorded by default, since
  // a real box would wait for a user).
  void Open(MessageBoxService* messages = nullptr) {
    MessageBoxService& boxes = messages ? *messages : platform_;
    frame_ = std::make_unique<QtFrame>(boxes);
    const PlatformServices services{frame_->Dialogs(), boxes, platform_, platform_};
    window_ = std::make_unique<MainWindow>(ShellServices{*frame_, boxes, platform_, platform_},
                                           state_, InstrumentForms(services, state_), directory_);
    frame_->show();
    frame_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame_.get()));
  }

  QtDialog& FormDialog() { return dynamic_cast<QtDialog&>(window_->Form()->FormDialog()); }
  QWidget* Widget(int id) { return FormDialog().Find(id)->Widget(); }
  QLineEdit* Edit(int id) { return qobject_cast<QLineEdit*>(Widget(id)); }
  QWidget* Focused() { return QApplication::focusWidget(); }

  void ClickInto(int id) {
    QTest::mouseClick(Widget(id), Qt::LeftButton);
    ASSERT_EQ(FormDialog().FocusedId(), id);
  }
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(Focused(), key, modifiers);
  }
  // Types text, character by character, into the focused field.
  void Type(const QString& text) {
    for (const QChar c : text) {
      QTest::sendKeyEvent(QTest::KeyAction::Click, Focused(), Qt::Key_unknown, QString(c),
                          Qt::NoModifier);
    }
  }
  void Fill(int id, const QString& text) {
    ClickInto(id);
    Edit(id)->selectAll();
    Type(text.isEmpty() ? QStringLiteral("\b") : text);
  }
  void FillOption() {
    Fill(124, "100");
    Fill(116, "95");
    Fill(120, "24.12.2027");
    Fill(122, "5");
    Fill(114, "25");
  }

  std::filesystem::path directory_;
  HeadlessPlatform platform_;
  InstrumentState state_;
  std::unique_ptr<QtFrame> frame_;
  std::unique_ptr<MainWindow> window_;
};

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

  ClickInto(124);
  Type("100");
  before = &FormDialog();
  Key(Qt::Key_A, Qt::ShiftModifier);  // "&Aktien" rebuilds the form
  EXPECT_NE(&FormDialog(), before);
  EXPECT_TRUE(frame_->MenuAction(100)->isChecked());

  // Ctrl+F1 is "&Bedienung"; Shift+R belongs to a disabled item and does nothing.
  Key(Qt::Key_F1, Qt::ControlModifier);
  EXPECT_EQ(platform_.HelpRequests().back(), (HelpRequest{HelpRequestKind::Context, 10}));
  before = &FormDialog();
  Key(Qt::Key_R, Qt::ShiftModifier);
  EXPECT_EQ(&FormDialog(), before);
  EXPECT_FALSE(frame_->MenuAction(101)->isEnabled());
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

// The window as a person sees it: a caption bar above the grabbed window.
QImage WindowPicture(QWidget& window, const QImage* overlay = nullptr,
                     const QString& overlayCaption = {}) {
  const QPixmap content = window.grab();
  const int captionHeight = 24;
  QImage image(content.width(), content.height() + captionHeight, QImage::Format_RGB32);
  image.fill(QColor(40, 70, 130));
  QPainter painter(&image);
  painter.setPen(Qt::white);
  QFont font = DialogFont();
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(8, 0, content.width() - 8, captionHeight), Qt::AlignVCenter,
                   window.windowTitle());
  painter.drawPixmap(0, captionHeight, content);
  if (overlay != nullptr) {
    // A message box with its own caption bar and frame, centred over the window.
    const int x = (image.width() - overlay->width()) / 2;
    const int y = (image.height() - overlay->height() - captionHeight) / 2;
    painter.fillRect(x - 2, y - 2, overlay->width() + 4, overlay->height() + captionHeight + 4,
                     QColor(40, 70, 130));
    painter.drawText(QRect(x + 6, y, overlay->width() - 6, captionHeight), Qt::AlignVCenter,
                     overlayCaption);
    painter.drawImage(x, y + captionHeight, *overlay);
  }
  return image;
}

void SavePicture(const QImage& image, const char* name) {
  QDir().mkpath(QVK_SCREENSHOT_DIR);
  const QString path = QStringLiteral(QVK_SCREENSHOT_DIR "/%1.png").arg(name);
  EXPECT_TRUE(image.save(path)) << path.toStdString();
}

// Runs `open`, which opens a modal box over the window, photographs window and box while the
// box waits, and closes it. True when the box was photographed.
bool PhotographModal(QWidget& window, const char* name, const std::function<void()>& open) {
  bool photographed = false;
  QTimer::singleShot(100, [&] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    const QImage overlay = box->grab().toImage();
    SavePicture(WindowPicture(window, &overlay, box->windowTitle()), name);
    photographed = true;
    box->close();
  });
  open();
  return photographed;
}

TEST_F(DesktopTest, ScreenshotsOfTheStockOptionForm) {
  QtMessageBoxes boxes;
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
