#pragma once
// The desktop front end under test: the main window with real widgets on the German settings,
// a user who clicks and types, and screenshots for a person to look at. One QApplication serves
// the whole test program (desktop_test.cpp makes it).

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/calendar.h"
#include "platform/headless/headless_platform.h"
#include "qt/qt_dialog.h"
#include "qt/qt_frame.h"
#include "qt/qt_services.h"
#include "shell/instrument_forms.h"
#include "shell/main_window.h"
#include "engine/number_text.h"

namespace qvk {

// German settings: comma as decimal separator, dates as 24.12.2026.
inline const LocaleSettings kGerman{",", ".", "dd.MM.yyyy"};
inline const DayNumber kToday = DateToDayNumber(24, 12, 2026);

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FixToday(kToday);
    InitCalendar(kGerman, kToday);
    InitNumberText(kGerman);
    directory_ =
        std::filesystem::temp_directory_path() /
        ("qvk-gui-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         // The same test may run in two programs at once (under a window manager too).
         "-" + std::to_string(QCoreApplication::applicationPid()));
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
  // a real box would wait for a user), the forms' cursor changes to `cursor` (recorded).
  // The chart and comparison requests go to `analysis` (recorded by default).
  void Open(MessageBoxService* messages = nullptr, CursorService* cursor = nullptr,
            AnalysisService* analysis = nullptr) {
    MessageBoxService& boxes = messages ? *messages : platform_;
    frame_ = std::make_unique<QtFrame>(boxes);
    const PlatformServices services{frame_->Dialogs(), boxes, platform_,
                                    cursor ? *cursor : platform_};
    window_ = std::make_unique<MainWindow>(ShellServices{*frame_, boxes, platform_, platform_,
                                                         analysis ? *analysis : platform_},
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
  // Chooses an entry of the "Art" list and waits for the posted module command that builds the
  // form of that kind.
  void ChooseKind(int index, int comboId = 135) {
    auto* kinds = qobject_cast<QComboBox*>(Widget(comboId));
    ASSERT_NE(kinds, nullptr);
    kinds->setCurrentIndex(index);
    emit kinds->activated(index);
    QTest::qWait(50);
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
  // Real message boxes for the tests that show them; they outlive the window, which may still
  // show a message while it closes.
  QtMessageBoxes realBoxes_;
  std::unique_ptr<QtFrame> frame_;
  std::unique_ptr<MainWindow> window_;
};

// The window as a person sees it: a caption bar above the grabbed window.
inline QImage WindowPicture(QWidget& window, const QImage* overlay = nullptr,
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

inline void SavePicture(const QImage& image, const char* name) {
  QDir().mkpath(QVK_SCREENSHOT_DIR);
  const QString path = QStringLiteral(QVK_SCREENSHOT_DIR "/%1.png").arg(name);
  EXPECT_TRUE(image.save(path)) << path.toStdString();
}

// Calls `act` with the modal box once it is up (polled, since a loaded machine may take a while
// to show it); after about ten seconds without a box it gives up, so a test fails instead of
// hanging.
inline void WhenModalIsUp(QTimer& poll, const std::function<void(QWidget&)>& act) {
  auto tries = std::make_shared<int>(0);
  poll.setInterval(50);
  QObject::connect(&poll, &QTimer::timeout, [&poll, act, tries] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) {
      if (++*tries > 200) poll.stop();
      return;
    }
    poll.stop();
    act(*box);
  });
  poll.start();
}

// Runs `open`, which opens a modal box over the window, photographs window and box while the
// box waits (`inspect` may look at the box first), and closes it. True when the box was
// photographed.
inline bool PhotographModal(QWidget& window, const char* name, const std::function<void()>& open,
                            const std::function<void(QWidget&)>& inspect = {}) {
  bool photographed = false;
  QTimer poll;
  WhenModalIsUp(poll, [&](QWidget& box) {
    QTest::qWait(50);  // let the box paint itself
    if (inspect) inspect(box);
    const QImage overlay = box.grab().toImage();
    SavePicture(WindowPicture(window, &overlay, box.windowTitle()), name);
    photographed = true;
    box.close();
  });
  open();
  poll.stop();
  return photographed;
}

}  // namespace qvk
